#include "search/search_form.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/cp852.h"
#include "platform/mouse.h"
#include "platform/text_screen.h"
#include "search/criteria_choosers.h"
#include "search/criteria_editors.h"
#include "search/search_criteria.h"
#include "ui/format.h"
#include "ui/input.h"

namespace vorna {

FormFocus formFocus;

namespace {

constexpr std::uint8_t kEnter = 13, kEsc = 27, kSpace = 32, kUp = 72, kLeft = 75, kRight = 77, kDown = 80;

constexpr std::array<std::string_view, 25> kPicture = {
    "┌──────────────────────────┬─────────────────────────────────┬────────────────┐"_cp,
    "│  ┌─┐                     │                                 │ Gwiazdozbiór   │"_cp,
    "│  │ │ Aktualnie widoczne  │ Minimalna jasnosc:              │  ┌──────────┐  │"_cp,
    "│  └─┘                     │                       ┌────┐    │  │Wszystkie │  │"_cp,
    "│ Miejsce obserwacji       │  składnika pierwszego │    │mag │  └──────────┘  │"_cp,
    "│                          │                       └────┘    │                │"_cp,
    "│  ┌──┐  ┌──┐  ┌──┐   ┌─┐  │                       ┌────┐    │ Sortuj według  │"_cp,
    "│  │  │o │  │` │  │\"  │ │  │  składnika drugiego   │    │mag │  ┌───────────┐ │"_cp,
    "│  └──┘  └──┘  └──┘   └─┘  │                       └────┘    │  │Konstelacja│ │"_cp,
    "│                          │                       ┌────┐    │  └───────────┘ │"_cp,
    "│  ┌──┐  ┌──┐  ┌──┐   ┌─┐  │ Maksymalna separacja  │    │\"   │                │"_cp,
    "│  │  │o │  │` │  │\"  │ │  │                       └────┘    ├────────────────┤"_cp,
    "│  └──┘  └──┘  └──┘   └─┘  │                       ┌────┐    │    Wyświetl    │"_cp,
    "│  Czas                    │ Minimalna apertura    │    │mm  │ kąt pozycyjny  │"_cp,
    "│   ┌──┐  ┌──┐  ┌──┐  ┌─┐  │                       └────┘    │      ┌─┐       │"_cp,
    "│   │  │h │  │m │  │s │ │  ├─────────────────────┬▄▄▄▄▄▄▄▄▄▄▄┤      │ │       │"_cp,
    "│   └──┘  └──┘  └──┘  └─┘  │ Gwiazda:            │███████████│      └─┘       │"_cp,
    "│   ┌──┐ ┌──┐ ┌────┐       │                 ┌─┐ ├▀▀▀▀▀▀▀▀▀▀▀┴────────────────│"_cp,
    "│   │  │-│  │-│    │       │ Kolorowa        │ │ │                            │"_cp,
    "│   └──┘ └──┘ └────┘       │                 ├─┤ │      ┌─────────────┐       │"_cp,
    "│    ┌─────────────┐       │ Wielokrotna     │ │ │      │  Wyszukaj   │       │"_cp,
    "│    │Aktualny czas│       │                 ├─┤ │      └─────────────┘       │"_cp,
    "│    └─────────────┘       │ Do testów       │ │ │                            │"_cp,
    "│                          │                 └─┘ │                            │"_cp,
    "└──────────────────────────┴─────────────────────┴────────────────────────────┘"_cp,
};

// The part of the left panel that only counts while "Aktualnie widoczne" is checked.
constexpr int kSiteTimeFirstRow = 5, kSiteTimeLastRow = 24;
constexpr int kLeftPanelFirstColumn = 2, kLeftPanelLastColumn = 27;

struct Highlight {
  int column, row;
  std::string_view text;
};

struct Field {
  FormFocus focus;
  int firstColumn, lastColumn, row;  // the mouse area
  bool needsVisibleNow;
};

constexpr std::array<Field, 17> kFields = {{
    {{1, 1}, 5, 24, 3, false},  {{1, 2}, 5, 24, 8, true},   {{1, 3}, 5, 24, 12, true},
    {{1, 4}, 6, 24, 16, true},  {{1, 5}, 6, 19, 19, true},  {{1, 6}, 7, 19, 22, true},
    {{2, 1}, 53, 55, 5, false}, {{2, 2}, 53, 56, 8, false}, {{2, 3}, 53, 56, 11, false},
    {{2, 4}, 53, 56, 14, false}, {{2, 5}, 47, 47, 19, false}, {{2, 6}, 47, 47, 21, false},
    {{2, 7}, 47, 47, 23, false}, {{3, 1}, 66, 75, 4, false}, {{3, 2}, 66, 76, 9, false},
    {{3, 3}, 70, 70, 16, false}, {{3, 4}, 58, 70, 21, false},
}};

std::string_view PictureSlice(int column, int row, std::size_t length) {
  // The picture rows are code page 852, one byte a cell.
  return kPicture[static_cast<std::size_t>(row - 1)].substr(static_cast<std::size_t>(column - 1), length);
}

void HighlightFocus() {
  const FormFocus f = formFocus;
  auto put = [](int column, int row, std::string_view text) {
    GoTo(column, row);
    WriteText(text);
  };
  SetBackground(6);
  if (f.column == 1) {
    switch (f.row) {
      case 1: put(4, 3, "│ │ Aktualnie widoczne"_cp); break;
      case 2: put(4, 8, PictureSlice(4, 8, 22)); break;
      case 3: put(4, 12, PictureSlice(4, 12, 22)); break;
      case 4: put(5, 16, "│  │h │  │m │  │s │ │"_cp); break;
      case 5: put(5, 19, "│  │-│  │-│    │"_cp); break;
      case 6: put(6, 22, "│Aktualny czas│"_cp); break;
      default: break;
    }
  } else if (f.column == 2) {
    switch (f.row) {
      case 1: put(31, 5, "składnika pierwszego │    │mag"_cp); break;
      case 2: put(31, 8, "składnika drugiego   │    │mag"_cp); break;
      case 3: put(30, 11, PictureSlice(30, 11, 30)); break;
      case 4: put(30, 14, "Minimalna apertura    │    │mm"_cp); break;
      case 5: put(30, 19, "Kolorowa        │ │"_cp); break;
      case 6: put(30, 21, "Wielokrotna     │ │"_cp); break;
      case 7: put(30, 23, "Do testów       │ │"_cp); break;
      default: break;
    }
  } else {
    switch (f.row) {
      case 1: put(65, 4, "│          │"_cp); break;
      case 2: put(65, 9, "│           │"_cp); break;
      case 3:
        put(67, 13, "Wyświetl"_cp);
        put(64, 14, "kąt pozycyjny"_cp);
        put(69, 16, "│ │"_cp);
        break;
      case 4: put(57, 21, "│  Wyszukaj   │"_cp); break;
      default: break;
    }
  }
  SetBackground(0);
}

void WriteAt(int column, int row, std::string_view text) {
  GoTo(column, row);
  WriteText(text);
}

std::string_view Check(std::uint8_t flag) { return flag != 0 ? "X" : " "; }

void WriteValues() {
  const SearchCriteria& c = searchCriteria;
  WriteAt(5, 3, Check(c.visibleNow));
  WriteAt(5, 8, FormatInt(c.siteLatDeg));
  WriteAt(11, 8, FormatInt(c.siteLatMin));
  WriteAt(17, 8, FormatInt(c.siteLatSec));
  WriteAt(24, 8, c.siteNorth != 0 ? "N" : "S");
  WriteAt(5, 12, FormatInt(c.siteLonDeg));
  WriteAt(11, 12, FormatInt(c.siteLonMin));
  WriteAt(17, 12, FormatInt(c.siteLonSec));
  WriteAt(24, 12, c.siteEast != 0 ? "E" : "W");
  WriteAt(6, 16, FormatInt(c.hour));
  WriteAt(12, 16, FormatInt(c.minute));
  WriteAt(18, 16, FormatInt(c.second));
  WriteAt(24, 16, c.summerTime != 0 ? "L" : "Z");
  WriteAt(6, 19, FormatInt(c.day));
  WriteAt(11, 19, FormatInt(c.month));
  WriteAt(16, 19, FormatInt(c.year));
  WriteAt(53, 5, FormatFixed(c.maxMag1, 1));
  WriteAt(53, 8, FormatFixed(c.maxMag2, 1));
  WriteAt(53, 11, FormatInt(c.maxSeparation));
  WriteAt(53, 14, FormatInt(c.aperture));
  WriteAt(47, 19, Check(c.wantColourful));
  WriteAt(47, 21, Check(c.wantMultiple));
  WriteAt(47, 23, Check(c.wantTest));
  WriteAt(66, 4, "         ");
  WriteAt(66, 4, c.constellation >= 1 && c.constellation <= kConstellationCount
                     ? ConstellationAbbreviations[c.constellation - 1]
                     : "Wszystkie");
  WriteAt(66, 9, SortKeyLabels[static_cast<std::size_t>(c.sortKey >= 1 && c.sortKey <= kSortKeyCount ? c.sortKey - 1 : 0)]);
  WriteAt(70, 16, Check(c.showPositionAngle));
}

// The field whose mouse area holds the pointer, active or not.
const Field* FieldUnderMouse() {
  int column = ColumnAtMouseX(inputState.mouseX);
  int row = RowAtMouseY(inputState.mouseY);
  for (const Field& field : kFields) {
    if (row == field.row && column >= field.firstColumn && column <= field.lastColumn) return &field;
  }
  return nullptr;
}

void MoveLeft(FormFocus& f, bool visible) {
  if (f.column == 2) {
    if (f.row == 1) {
      f = {1, 1};
    } else if (!visible) {
      f = {1, 1};
    } else if (f.row <= 6) {
      f.column = 1;
    } else {
      f = {1, 6};
    }
  } else if (f.column == 3) {
    f.column = 2;
    if (f.row == 3) {
      f.row = 4;
    } else if (f.row == 4) {
      f.row = 5;
    }
  }
}

void MoveRight(FormFocus& f) {
  if (f.column == 2) {
    f.column = 3;
    if (f.row == 3) {
      f.row = 2;
    } else if (f.row == 4) {
      f.row = 3;
    } else if (f.row >= 5) {
      f.row = 4;
    }
  } else if (f.column == 1) {
    f.column = 2;
  }
}

void MoveUp(FormFocus& f, bool visible) {
  if (f.column == 1 && f.row == 6 && !visible) f.row = 1;
  if (f.row > 1) --f.row;
}

void MoveDown(FormFocus& f, bool visible) {
  if (f.column == 1) {
    if (f.row >= 2 && f.row <= 5) {
      ++f.row;
    } else if (f.row == 1 && visible) {
      f.row = 2;
    }
  } else if ((f.column == 2 && f.row < 7) || (f.column == 3 && f.row < 4)) {
    ++f.row;
  }
}

void Toggle(std::uint8_t& flag) { flag = flag != 0 ? 0 : 1; }

// Enter or Space on the focused field.
void ActOnFocus(std::uint8_t key) {
  SearchCriteria& c = searchCriteria;
  const FormFocus f = formFocus;
  bool enter = key == kEnter;
  if (key != kEnter && key != kSpace) return;
  if (f == FormFocus{1, 1}) Toggle(c.visibleNow);
  if (f == FormFocus{2, 5}) Toggle(c.wantColourful);
  if (f == FormFocus{2, 6}) Toggle(c.wantMultiple);
  if (f == FormFocus{2, 7}) Toggle(c.wantTest);
  if (f == FormFocus{3, 3}) Toggle(c.showPositionAngle);
  if (!enter) return;
  if (f == FormFocus{1, 2}) EditLatitude();
  if (f == FormFocus{1, 3}) EditLongitude();
  if (f == FormFocus{1, 4}) EditTime();
  if (f == FormFocus{1, 5}) EditDate();
  if (f == FormFocus{1, 6}) ReadClockIntoCriteria(c);
  if (f == FormFocus{2, 1}) EditMagnitudeLimit1();
  if (f == FormFocus{2, 2}) EditMagnitudeLimit2();
  if (f == FormFocus{2, 3}) EditSeparationLimit();
  if (f == FormFocus{2, 4}) EditAperture();
  if (f == FormFocus{3, 1}) ChooseConstellation();
  if (f == FormFocus{3, 2}) ChooseSortKey();
}

bool IsFormKey(std::uint8_t key) {
  return key == kEnter || key == kEsc || key == kSpace || key == kUp || key == kLeft || key == kRight || key == kDown;
}

}  // namespace

void DrawSearchForm() {
  HideMousePointer();
  SetTextColour(15);
  SetBackground(0);
  ClearScreen();
  bool grey = searchCriteria.visibleNow == 0;
  for (int row = 1; row <= 25; ++row) {
    std::string_view line = kPicture[static_cast<std::size_t>(row - 1)];
    GoTo(1, row);
    if (grey && row >= kSiteTimeFirstRow && row <= kSiteTimeLastRow) {
      WriteText(line.substr(0, kLeftPanelFirstColumn - 1));
      SetTextColour(7);
      WriteText(line.substr(kLeftPanelFirstColumn - 1, kLeftPanelLastColumn - kLeftPanelFirstColumn + 1));
      SetTextColour(15);
      WriteText(line.substr(kLeftPanelLastColumn));
    } else {
      WriteText(line);
    }
  }
  HighlightFocus();
  WriteValues();
  GoTo(1, 1);
  ShowMousePointer();
}

bool RunSearchForm() {
  formFocus = {1, 1};
  DrawSearchForm();
  FormFocus previous = formFocus;
  for (;;) {
    inputState.keyCode = 0;
    do {
      PollInput();
    } while (!IsFormKey(inputState.keyCode) && !MouseChanged());
    bool click = inputState.mouseButtons == 1;
    if (click) inputState.keyCode = kEnter;
    RememberMouse();

    // The pointer on a field takes the focus there, so a click acts on that field; a
    // click off every field acts on the field that has the focus. The site and time
    // fields are dead while "Aktualnie widoczne" is unchecked: a click on them does
    // nothing at all.
    const Field* hit = FieldUnderMouse();
    bool active = hit != nullptr && !(hit->needsVisibleNow && searchCriteria.visibleNow == 0);
    if (active) {
      formFocus = hit->focus;
    } else if (hit != nullptr && click) {
      inputState.keyCode = 0;
    }

    std::uint8_t key = inputState.keyCode;
    bool visible = searchCriteria.visibleNow != 0;
    if (key == kLeft) MoveLeft(formFocus, visible);
    if (key == kRight) MoveRight(formFocus);
    if (key == kUp) MoveUp(formFocus, visible);
    if (key == kDown) MoveDown(formFocus, visible);
    if (key == kEnter && formFocus == FormFocus{3, 4}) return true;
    if (key == kEsc) return false;
    ActOnFocus(key);

    if (!(formFocus == previous) || key == kEnter || key == kSpace) DrawSearchForm();
    previous = formFocus;
  }
}

}  // namespace vorna
