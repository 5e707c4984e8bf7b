#include "search/criteria_editors.h"

#include <string>
#include <string_view>

#include "platform/colours.h"
#include "platform/cp852.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "records/real6.h"
#include "search/search_criteria.h"
#include "search/search_form.h"
#include "ui/field_editors.h"
#include "ui/format.h"
#include "ui/input.h"

namespace vorna {
namespace {

constexpr int kMessageColumn = 30, kMessageRow = 13;
constexpr unsigned kMessagePause = 1000;
// The four boxes of a latitude or longitude row from column 4, marks included.
constexpr std::string_view kPositionRowBoxes = "│  │o │  │` │  │\"  │ │"_cp;

void WriteAt(int column, int row, std::string_view text) {
  GoTo(column, row);
  WriteText(text);
}

// Clears the two cells of a number box and types the number into it again while it is
// above `limit`.
void EditBoxedNumber(int column, int row, std::uint16_t& value, std::uint16_t limit) {
  do {
    WriteAt(column, row, "  │"_cp);
    GoTo(column, row);
    EditWordField(value);
  } while (value > limit);
}

// The letter box on the right of a row of number boxes: Up and Down switch between the
// two letters, Enter keeps the letter shown.
void ChooseLetter(int row, std::uint8_t& flag, std::string_view setLetter, std::string_view clearLetter) {
  bool set = flag != 0;
  for (;;) {
    GoTo(23, row);
    ReadKeyBlocking();
    std::uint8_t key = inputState.keyCode;
    if (key == kKeyEnter) break;
    if (key == scan::kUp || key == scan::kDown) {
      set = !set;
      WriteAt(24, row, set ? setLetter : clearLetter);
    }
  }
  flag = set ? 1 : 0;
}

struct AngleField {
  int row;
  std::uint16_t& degrees;
  std::uint16_t& minutes;
  std::uint16_t& seconds;
  std::uint16_t degreeLimit;
  std::uint8_t& flag;
  std::string_view setLetter, clearLetter;
};

void EditAngle(const AngleField& a) {
  SetBackground(kEditorBackground);
  std::string boxes(kPositionRowBoxes);
  boxes[24 - 4] = (a.flag != 0 ? a.setLetter : a.clearLetter)[0];
  WriteAt(4, a.row, boxes);
  EditBoxedNumber(5, a.row, a.degrees, a.degreeLimit);
  EditBoxedNumber(11, a.row, a.minutes, 60);
  EditBoxedNumber(17, a.row, a.seconds, 60);
  ChooseLetter(a.row, a.flag, a.setLetter, a.clearLetter);
  SetBackground(kNormalBackground);
}

// Shows a refusal on red for a second, then the form again.
void ShowRefusal(std::string_view firstLine, const std::string& secondLine) {
  SetBackground(kRefusalBackground);
  WriteAt(kMessageColumn, kMessageRow, firstLine);
  if (!secondLine.empty()) WriteAt(kMessageColumn, kMessageRow + 1, secondLine);
  SetBackground(kNormalBackground);
  Delay(kMessagePause);
  DrawSearchForm();
}

void RefuseLimit(char comparison, const std::string& bound) {
  ShowRefusal("    Nieprawidłowa wartość!    "_cp,
              std::string("    Wprowadź wartość "_cp) + comparison + bound + "     ");
}

void WriteBox(int row, std::string_view box) {
  SetBackground(kEditorBackground);
  WriteAt(52, row, box);
  GoTo(53, row);
}

// A magnitude limit: the faint limit of one component may not be brighter than that of
// the other; `comparison` is the sign the message shows before the other limit.
void EditMagnitudeLimit(int row, Real6& value, char comparison, const Real6& other) {
  for (;;) {
    WriteBox(row, "│    │mag"_cp);
    EditRealField(value);
    SetBackground(kNormalBackground);
    if (comparison == '<' ? value <= other : value >= other) return;
    RefuseLimit(comparison, FormatFixed(other, 1));
  }
}

// The separation limit or the aperture: at least 1, and the aperture must resolve the
// separation limit. The message shows what the other field asks of this one.
void EditResolutionLimit(int row, std::string_view box, std::uint16_t& value, const std::uint16_t& other) {
  const SearchCriteria& c = searchCriteria;
  for (;;) {
    WriteBox(row, box);
    EditWordField(value);
    SetBackground(kNormalBackground);
    if (value >= 1 && ResolutionBound(c.maxSeparation) <= c.aperture) return;
    RefuseLimit('>', FormatInt(ResolutionBound(other)));
  }
}

}  // namespace

std::uint16_t ResolutionBound(std::uint16_t value) {
  constexpr std::uint16_t kResolutionConstant = 140;
  return value == 0 ? kResolutionConstant : static_cast<std::uint16_t>(kResolutionConstant / value);
}

bool IsValidDate(std::uint16_t day, std::uint16_t month, std::uint16_t year) {
  if (day == 0 || month == 0 || year == 0 || month > 12) return false;
  switch (month) {
    case 4: case 6: case 9: case 11: return day <= 30;
    case 2: return day <= (year % 4 == 0 ? 29 : 28);
    default: return day <= 31;
  }
}

void EditLatitude() {
  SearchCriteria& c = searchCriteria;
  EditAngle({8, c.siteLatDeg, c.siteLatMin, c.siteLatSec, 90, c.siteNorth, "N", "S"});
}

void EditLongitude() {
  SearchCriteria& c = searchCriteria;
  EditAngle({12, c.siteLonDeg, c.siteLonMin, c.siteLonSec, 180, c.siteEast, "E", "W"});
}

void EditTime() {
  SearchCriteria& c = searchCriteria;
  SetBackground(kEditorBackground);
  WriteAt(5, 16, "│  │h │  │m │  │s"_cp);
  EditBoxedNumber(6, 16, c.hour, 23);
  EditBoxedNumber(12, 16, c.minute, 60);
  EditBoxedNumber(18, 16, c.second, 60);
  ChooseLetter(16, c.summerTime, "L", "Z");
  SetBackground(kNormalBackground);
}

void EditDate() {
  SearchCriteria& c = searchCriteria;
  for (;;) {
    SetBackground(kEditorBackground);
    WriteAt(5, 19, "│  │-│  │-│    │"_cp);
    WriteAt(6, 19, "  │"_cp);
    GoTo(6, 19);
    EditWordField(c.day);
    WriteAt(11, 19, "  │"_cp);
    GoTo(11, 19);
    EditWordField(c.month);
    WriteAt(16, 19, "    │"_cp);
    GoTo(16, 19);
    EditWordField(c.year);
    if (IsValidDate(c.day, c.month, c.year)) break;
    ShowRefusal("  Nieprawidłowy format daty   "_cp, "");
  }
  // A new date may lie on the other side of a switch of the clock: the letter follows
  // the zone again (the time editor still lets the user choose).
  SetSummerTimeFromZone(c);
  SetBackground(kNormalBackground);
}

void EditMagnitudeLimit1() { EditMagnitudeLimit(5, searchCriteria.maxMag1, '<', searchCriteria.maxMag2); }

void EditMagnitudeLimit2() { EditMagnitudeLimit(8, searchCriteria.maxMag2, '>', searchCriteria.maxMag1); }

void EditSeparationLimit() { EditResolutionLimit(11, "│    │\""_cp, searchCriteria.maxSeparation, searchCriteria.aperture); }

void EditAperture() { EditResolutionLimit(14, "│    │mm"_cp, searchCriteria.aperture, searchCriteria.maxSeparation); }

}  // namespace vorna
