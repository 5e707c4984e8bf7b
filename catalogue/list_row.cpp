#include "catalogue/list_row.h"

#include "platform/cp852.h"
#include "platform/mouse.h"
#include "platform/text_screen.h"
#include "ui/format.h"
#include "ui/input.h"

namespace vorna {
namespace {

constexpr std::string_view kScreenHeader = "║ Gw-r  │nazwa│   HD   ║   RA   ║   DEC   ║mag1│mag2│⌂mag║ sep  │ PA ║aper│atr║"_cp;
constexpr std::string_view kScreenEmptyRow = "║       │     │        ║        ║         ║    │    │    ║      │    ║    │   ║"_cp;
constexpr std::string_view kFileHeader = "| Gw-r  |nazwa|   HD   |   RA   |   DEC   |mag1|mag2|⌂mag| sep  | PA |aper|atr|"_cp;
constexpr std::string_view kFileEmptyRow = "|       |     |        |        |         |    |    |    |      |    |    |   |";
constexpr std::string_view kShortFileHeader = "| Gw-r  |nazwa|   HD   |   RA   |   DEC   |mag1|mag2|⌂mag| sep  |aper|atr|"_cp;
constexpr std::string_view kShortFileEmptyRow = "|       |     |        |        |         |    |    |    |      |    |   |";

constexpr std::string_view kUpArrow = "▲"_cp;
constexpr std::string_view kDownArrow = "▼"_cp;
constexpr std::string_view kTrack = "▒"_cp;
constexpr std::string_view kThumb = "█"_cp;
constexpr std::string_view kDegree = "°"_cp;

constexpr int kStatusWidth = 79;

constexpr std::uint16_t kScrollBarX = MouseXOfColumn(kScrollBarColumn);              // 632
constexpr std::uint8_t kUpArrowY = static_cast<std::uint8_t>(MouseYOfRow(1));           // 0
constexpr std::uint8_t kDownArrowY = static_cast<std::uint8_t>(MouseYOfRow(kListLastRow));  // 184

std::string Attributes(const DoubleStarRecord& r) {
  std::string letters;
  if (r.colourful == 1) letters += 'k';
  if (r.multiple == 2) letters += 'w';
  if (r.test == 3) letters += 't';
  return letters;
}

}  // namespace

std::vector<PlacedText> ListRowValues(const DoubleStarRecord& r, ListLayout layout) {
  const bool screen = layout == ListLayout::kScreen;
  const bool withAngle = layout != ListLayout::kFileWithoutAngle;
  std::vector<PlacedText> values;
  values.reserve(12);
  values.push_back({2, r.constellation});
  values.push_back({10, r.name});
  values.push_back({16, FormatInt(r.hd)});
  values.push_back({26, FormatInt(r.raHours) + "h " + FormatInt(r.raMinutes) + "m"});
  values.push_back({35, FormatInt(r.decDegrees) + std::string(kDegree) + " " + FormatInt(r.decMinutes) + "`"});
  values.push_back({44, FormatFixed(r.mag1, 1)});
  values.push_back({49, FormatFixed(r.mag2, 1)});
  values.push_back({54, FormatFixed(MagnitudeDifference(r), 1)});
  values.push_back({59, FormatFixed(r.separation, 1) + (screen ? "`" : "\"")});
  if (withAngle) values.push_back({66, FormatInt(r.positionAngle) + std::string(kDegree)});
  values.push_back({withAngle ? 71 : 66, FormatInt(r.minAperture)});
  values.push_back({withAngle ? 76 : 71, Attributes(r)});
  return values;
}

std::string_view ListHeader(ListLayout layout) {
  switch (layout) {
    case ListLayout::kScreen: return kScreenHeader;
    case ListLayout::kFileWithAngle: return kFileHeader;
    case ListLayout::kFileWithoutAngle: return kShortFileHeader;
  }
  return kFileHeader;
}

std::string_view ListEmptyRow(ListLayout layout) {
  switch (layout) {
    case ListLayout::kScreen: return kScreenEmptyRow;
    case ListLayout::kFileWithAngle: return kFileEmptyRow;
    case ListLayout::kFileWithoutAngle: return kShortFileEmptyRow;
  }
  return kFileEmptyRow;
}

void OverlayText(std::string& line, int column, std::string_view text) {
  auto start = static_cast<std::size_t>(column - 1);
  if (line.size() < start + text.size()) line.resize(start + text.size(), ' ');
  line.replace(start, text.size(), text);
}

std::string ListLine(const DoubleStarRecord& record, ListLayout layout) {
  std::string line(ListEmptyRow(layout));
  for (const PlacedText& value : ListRowValues(record, layout)) OverlayText(line, value.column, value.text);
  return line;
}

int ListScreenRow(std::int64_t n, std::int64_t page) {
  std::int64_t row = n - (page - 1) * kListPageRows + 1;
  return row >= kListFirstRow && row <= kListLastRow ? static_cast<int>(row) : 0;
}

bool StepListSelection(std::int64_t& selected, std::int64_t& page, int step) {
  selected += step;
  std::int64_t row = selected - (page - 1) * kListPageRows + 1;
  if (step > 0 && row == kListLastRow + 1) {
    ++page;
    return true;
  }
  if (step < 0 && row == kListFirstRow - 1) {
    --page;
    return true;
  }
  return false;
}

std::string ListStatusLine(std::int64_t page, std::int64_t pageCount, std::int64_t count, bool hyphenBeforeHint) {
  std::string line = "Strona " + FormatInt(page) + " z " + FormatInt(pageCount) + ". Znaleziono " + FormatInt(count) +
                     " gwiazd " + std::string(kDownArrow) + "/" + std::string(kUpArrow) +
                     (hyphenBeforeHint ? "-" : " ") + "wyzej/nizej Esc-menu z-zapis do pliku";
  if (line.size() > kStatusWidth) line.resize(kStatusWidth);
  return line;
}

void DrawListFrame(std::string_view statusLine) {
  HideMousePointer();
  SetTextColour(7);
  SetBackground(0);
  ClearScreen();
  WriteText(kScreenHeader);
  WriteText(kUpArrow);
  for (int row = kListFirstRow; row < kListLastRow; ++row) {
    WriteText(kScreenEmptyRow);
    WriteText(kTrack);
  }
  WriteText(kScreenEmptyRow);
  WriteText(kDownArrow);
  WriteText(statusLine);
}

void DrawScrollThumb(int row) {
  GoTo(kScrollBarColumn, row);
  WriteText(kThumb);
}

void DrawListRow(const DoubleStarRecord& record, int row, bool highlighted) {
  if (highlighted) SetBackground(4);
  GoTo(1, row);
  WriteText(kScreenEmptyRow);
  for (const PlacedText& value : ListRowValues(record, ListLayout::kScreen)) {
    GoTo(value.column, row);
    WriteText(value.text);
  }
  SetBackground(0);
}

bool ClickOnScrollUp() {
  return inputState.mouseButtons == 1 && inputState.mouseX == kScrollBarX && inputState.mouseY == kUpArrowY;
}

bool ClickOnScrollDown() {
  return inputState.mouseButtons == 1 && inputState.mouseX == kScrollBarX && inputState.mouseY == kDownArrowY;
}

void WaitForListEvent() {
  for (;;) {
    inputState.keyCode = 32;
    PollInput();
    std::uint8_t key = inputState.keyCode;
    if (key == 13 || key == 27 || key == 72 || key == 80 || key == 90 || key == 122) break;
    if (ClickOnScrollUp() || ClickOnScrollDown()) break;
  }
  if (inputState.mouseButtons == 1) Delay(100);
}

}  // namespace vorna
