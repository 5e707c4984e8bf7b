#include "platform/text_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp852.h"
#include "platform/display.h"
#include "platform/key_buffer.h"
#include "platform/mouse.h"
#include "tests/support/fake_backend.h"

namespace vorna {
namespace {

class TextScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetTextColour(7);
    SetBackground(0);
    ClearScreen();
    KeyBuffer().clear();
  }

  static std::string RowText(int row) {
    std::string text;
    for (int column = 1; column <= kTextColumns; ++column) text += static_cast<char>(Display().Cell(column, row).character);
    return text;
  }
  static std::pair<int, int> Cursor() { return {WhereColumn(), WhereRow()}; }

  testing::FakeBackend backend;  // counts the keyboard polls; delivers no key
};

TEST_F(TextScreenTest, WritesFromTheCursorInTheCurrentAttribute) {
  GoTo(10, 3);
  SetTextColour(14);
  SetBackground(1);
  WriteText("Ab"_cp);
  EXPECT_EQ(Display().Cell(10, 3).character, 'A');
  EXPECT_EQ(Display().Cell(11, 3).character, 'b');
  EXPECT_EQ(Display().Cell(10, 3).attribute, MakeAttribute(14, 1));
  EXPECT_EQ(Display().Cell(12, 3).attribute, MakeAttribute(7, 0));  // untouched
  EXPECT_EQ(Cursor(), std::make_pair(12, 3));
  // Control codes and the PC's glyph bytes are characters, not cursor movements.
  WriteText("\x1E\x1F\r\n");
  EXPECT_EQ(Display().Cell(12, 3).character, 0x1E);
  EXPECT_EQ(Display().Cell(15, 3).character, '\n');
  EXPECT_EQ(Cursor(), std::make_pair(16, 3));
}

TEST_F(TextScreenTest, WrapsAtColumn80AndScrollsOnlyPastTheLastCell) {
  GoTo(1, 1);
  WriteText("top");
  GoTo(1, 24);
  WriteText(std::string(80, 'x'));
  EXPECT_EQ(Cursor(), std::make_pair(1, 25));
  EXPECT_EQ(RowText(1).substr(0, 3), "top");  // no scroll yet

  SetBackground(2);
  WriteText(std::string(79, 'y'));
  EXPECT_EQ(Cursor(), std::make_pair(80, 25));
  EXPECT_EQ(RowText(1).substr(0, 3), "top");
  WriteText("z");  // column 80 of row 25: everything moves up one row
  EXPECT_EQ(Cursor(), std::make_pair(1, 25));
  EXPECT_EQ(RowText(23), std::string(80, 'x'));
  EXPECT_EQ(RowText(24), std::string(79, 'y') + "z");
  EXPECT_EQ(RowText(25), std::string(80, ' '));
  EXPECT_EQ(Display().Cell(1, 25).attribute, MakeAttribute(7, 2));  // the new row is in the current background
  EXPECT_EQ(RowText(1).substr(0, 3), "   ");
}

TEST_F(TextScreenTest, LineBreaks) {
  GoTo(5, 10);
  WriteLine("ab");
  EXPECT_EQ(Cursor(), std::make_pair(1, 11));
  WriteLine();
  EXPECT_EQ(Cursor(), std::make_pair(1, 12));
  // A full row already moved the cursor on; the break then leaves one row empty.
  WriteLine(std::string(80, 'w'));
  EXPECT_EQ(Cursor(), std::make_pair(1, 14));

  GoTo(1, 1);
  WriteText("first");
  GoTo(3, 25);
  WriteLine("last");
  EXPECT_EQ(Cursor(), std::make_pair(1, 25));
  EXPECT_EQ(RowText(24).substr(0, 6), "  last");
  EXPECT_EQ(RowText(1).substr(0, 5), "     ");
}

TEST_F(TextScreenTest, BackgroundKeepsOnlyTheLowThreeBits) {
  struct Case {
    int textAsked, backgroundAsked, textShown, backgroundShown;
  };
  const Case cases[] = {{15, 0, 15, 0}, {0, 15, 0, 7}, {15, 8, 15, 0}, {7, 4, 7, 4}, {14, 13, 14, 5}};
  for (const Case& c : cases) {
    SetTextColour(c.textAsked);
    SetBackground(c.backgroundAsked);
    GoTo(1, 1);
    WriteText("x");
    EXPECT_EQ(TextColourOf(Display().Cell(1, 1).attribute), c.textShown) << c.textAsked;
    EXPECT_EQ(BackgroundOf(Display().Cell(1, 1).attribute), c.backgroundShown) << c.backgroundAsked;
  }
}

TEST_F(TextScreenTest, ClearFillsWithBlanksInTheCurrentBackgroundAndHomesTheCursor) {
  WriteText("junk");
  SetTextColour(15);
  SetBackground(15);
  GoTo(40, 20);
  ClearScreen();
  EXPECT_EQ(Cursor(), std::make_pair(1, 1));
  for (const TextCell& cell : Display().cells) {
    ASSERT_EQ(cell.character, ' ');
    ASSERT_EQ(BackgroundOf(cell.attribute), 7);
  }
}

TEST_F(TextScreenTest, GoToOffTheScreenLeavesTheCursor) {
  GoTo(7, 8);
  for (auto [column, row] : {std::pair{0, 5}, {81, 5}, {5, 0}, {5, 26}, {-3, -3}}) {
    GoTo(column, row);
    EXPECT_EQ(Cursor(), std::make_pair(7, 8)) << column << "," << row;
  }
  GoTo(80, 25);
  EXPECT_EQ(Cursor(), std::make_pair(80, 25));
}

TEST_F(TextScreenTest, EveryChangeRaisesTheRevision) {
  auto changes = [](auto action) {
    std::uint64_t before = Display().revision;
    action();
    return Display().revision > before;
  };
  EXPECT_TRUE(changes([] { WriteText("a"); }));
  EXPECT_TRUE(changes([] { WriteLine(); }));
  EXPECT_TRUE(changes([] { GoTo(3, 3); }));
  EXPECT_TRUE(changes([] { ClearScreen(); }));
  EXPECT_TRUE(changes([] { MouseShowCursor(); }));
  EXPECT_TRUE(changes([] { MouseHideCursor(); }));
}

TEST_F(TextScreenTest, ExtendedKeyReadsAsZeroThenScanCodeWithoutWaiting) {
  for (std::uint8_t code : {kKeyExtended, scan::kUp, std::uint8_t{'a'}}) KeyBuffer().push_back(code);
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_EQ(ReadKey(), 72);
  EXPECT_EQ(ReadKey(), 'a');
  EXPECT_EQ(backend.polls + backend.blockingPolls, 0);  // the backend is asked only when the buffer is empty
  EXPECT_FALSE(KeyPressed());
  EXPECT_EQ(backend.polls, 1);
  EXPECT_EQ(backend.blockingPolls, 0);
}

TEST_F(TextScreenTest, ReadLineEchoesAndErases) {
  GoTo(1, 5);
  for (std::uint8_t code : {kKeyBackspace, std::uint8_t{'a'}, std::uint8_t{'b'}, kKeyBackspace, kKeyExtended, scan::kLeft,
                            std::uint8_t{'c'}, kKeyEnter, std::uint8_t{'n'}}) {
    KeyBuffer().push_back(code);
  }
  ReadLine();
  EXPECT_EQ(RowText(5).substr(0, 4), "ac  ");  // the Backspace before any text erased nothing
  EXPECT_EQ(Cursor(), std::make_pair(1, 6));
  EXPECT_EQ(ReadKey(), 'n');  // keys after Enter stay in the buffer
}

TEST(MousePointer, FollowsTheDriversCounter) {
  Display().pointerLevel = -1;
  MouseShowCursor();
  EXPECT_TRUE(Display().PointerShown());
  MouseShowCursor();  // never above 0
  MouseHideCursor();
  EXPECT_FALSE(Display().PointerShown());
  MouseHideCursor();
  MouseShowCursor();  // two hides need two shows
  EXPECT_FALSE(Display().PointerShown());
  MouseShowCursor();
  EXPECT_TRUE(Display().PointerShown());
}

// Every cell is reported at its top left corner on the 640 x 200 grid, and every position
// of the grid lies in exactly the cell that is reported there.
TEST(MouseGrid, CellsAndPositions) {
  EXPECT_EQ(MouseXOfColumn(1), 0);
  EXPECT_EQ(MouseXOfColumn(kTextColumns), 632);
  EXPECT_EQ(MouseYOfRow(kTextRows), 192);
  for (int x = 0; x < 640; ++x) {
    int column = ColumnAtMouseX(x);
    ASSERT_TRUE(column >= 1 && column <= kTextColumns) << x;
    ASSERT_TRUE(MouseXOfColumn(column) <= x && x < MouseXOfColumn(column + 1)) << x;
  }
  for (int y = 0; y < 200; ++y) {
    int row = RowAtMouseY(y);
    ASSERT_TRUE(row >= 1 && row <= kTextRows) << y;
    ASSERT_TRUE(MouseYOfRow(row) <= y && y < MouseYOfRow(row + 1)) << y;
  }
}

}  // namespace
}  // namespace vorna
