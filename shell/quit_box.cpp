#include "shell/quit_box.h"

#include "platform/cp852.h"
#include "platform/mouse.h"
#include "platform/text_screen.h"
#include "shell/program.h"
#include "ui/input.h"
#include "ui/program_state.h"

namespace vorna {
namespace {

constexpr int kBoxColumn = 30, kQuestionRow = 13, kButtonRow = 14;
constexpr int kYesColumn = 36, kNoColumn = 48;
constexpr int kBoxBackground = 4, kChosenBackground = 5;

void DrawButtons() {
  SetBackground(quitChoice ? kChosenBackground : kBoxBackground);
  GoTo(kYesColumn, kButtonRow);
  WriteText("[TAK]");
  SetBackground(quitChoice ? kBoxBackground : kChosenBackground);
  GoTo(kNoColumn, kButtonRow);
  WriteText("[NIE]");
  GoTo((quitChoice ? kYesColumn : kNoColumn) + 1, kButtonRow);
}

}  // namespace

void RunQuitBox() {
  quitChoice = true;
  SetBackground(kBoxBackground);
  GoTo(kBoxColumn, kQuestionRow);
  WriteText(" Czy na pewno chcesz zakończyć? "_cp);
  GoTo(kBoxColumn, kButtonRow);
  WriteText("      [TAK]       [NIE]         ");
  SetBackground(kChosenBackground);
  GoTo(kYesColumn, kButtonRow);
  WriteText("[TAK]");
  GoTo(kNoColumn + 1, kButtonRow);
  SetBackground(0);

  do {
    inputState.keyCode = 32;
    do {
      PollInput();
    } while (inputState.keyCode != 13 && inputState.keyCode != 75 && inputState.keyCode != 77 && !MouseChanged());
    if (inputState.mouseButtons == 1) inputState.keyCode = 13;
    RememberMouse();

    if (inputState.keyCode == 75 && !quitChoice) quitChoice = true;
    if (inputState.keyCode == 77 && quitChoice) quitChoice = false;
    // On row 14 the yes button spans columns 36 to 40, the no button 48 to 53.
    bool onButtonRow = inputState.mouseY == MouseYOfRow(14);
    if (onButtonRow && inputState.mouseX >= MouseXOfColumn(36) && inputState.mouseX <= MouseXOfColumn(40)) {
      quitChoice = true;
    }
    if (onButtonRow && inputState.mouseX >= MouseXOfColumn(48) && inputState.mouseX <= MouseXOfColumn(53)) {
      quitChoice = false;
    }
    DrawButtons();
  } while (inputState.keyCode != 13);

  returnToMenu = true;
  SetBackground(0);
}

}  // namespace vorna
