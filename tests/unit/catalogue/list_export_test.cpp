#include "catalogue/list_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/cp852.h"
#include "platform/display.h"
#include "platform/key_buffer.h"
#include "platform/keys.h"
#include "platform/text_screen.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scratch_directory.h"
#include "ui/input.h"

namespace vorna {
namespace {

// Runs the export in a fresh directory, the user pressing Enter at its closing message,
// and returns what it wrote.
class MatchListExport : public ::testing::Test {
 protected:
  void SetUp() override { directory_.Enter(); }

  std::string Export(const std::vector<DoubleStarRecord>& matches, bool showPositionAngle) {
    KeyBuffer().clear();
    KeyBuffer().push_back(kKeyEnter);
    SetTextColour(15);
    SetBackground(0);
    while (!Display().PointerShown()) ShowMousePointer();
    HideMousePointer();
    ExportList(matches, showPositionAngle);
    std::ifstream in(kExportFileName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  static std::string Row(int row) {
    std::string text;
    for (int c = 1; c <= kTextColumns; ++c) text += static_cast<char>(Display().Cell(c, row).character);
    return text;
  }

  testing::ScratchDirectory directory_{"vorna-export"};
};

// The lines joined by CR LF, the last one without a line ending.
std::string FileText(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) text.append(line).append("\r\n");
  text.resize(text.size() - 2);
  return text;
}

// A pair with every flag, one with a flag value that shows nothing, and one whose
// separation and aperture are wider than their columns.
const std::vector<DoubleStarRecord> kMatches = {
    {.constellation = "ORI", .name = "del", .hd = 36486, .raHours = 5, .raMinutes = 32, .decDegrees = 0,
     .decMinutes = 30, .mag1 = 2.2, .mag2 = 6.3, .separation = 52.6, .positionAngle = 0, .colourful = 1,
     .multiple = 2, .test = 3, .minAperture = 50},
    {.constellation = "SCO", .name = "nu", .hd = 145502, .raHours = 16, .raMinutes = 12, .decDegrees = -19,
     .decMinutes = 28, .mag1 = 6.5, .mag2 = 4.0, .separation = 41.1, .positionAngle = 337, .multiple = 1,
     .minAperture = 60},
    {.constellation = "CEP", .name = "xi", .hd = 209790, .raHours = 22, .raMinutes = 3, .decDegrees = -5,
     .decMinutes = 30, .mag1 = 4.4, .mag2 = 6.5, .separation = 1234.5, .positionAngle = 359,
     .minAperture = 65535},
};

// The file's two layouts: with the position angle column, as the search can ask, and
// without it.
TEST_F(MatchListExport, BothLayouts) {
  struct Case {
    bool showPositionAngle;
    std::string text;
  };
  const Case cases[] = {
      {true, FileText({
                 "| Gw-r  |nazwa|   HD   |   RA   |   DEC   |mag1|mag2|⌂mag| sep  | PA |aper|atr|"_cp,
                 "|ORI    |del  |36486   | 5h 32m | 0° 30`  |2.2 |6.3 |4.1 |52.6\" |0°  |50  |kwt|"_cp,
                 "|SCO    |nu   |145502  | 16h 12m| -19° 28`|6.5 |4.0 |-2.5|41.1\" |337°|60  |   |"_cp,
                 "|CEP    |xi   |209790  | 22h 3m | -5° 30` |4.4 |6.5 |2.1 |1234.5\"359°|65535   |"_cp,
                 "Znaleziono 3 gwiazd podwójnych"_cp,
             })},
      {false, FileText({
                  "| Gw-r  |nazwa|   HD   |   RA   |   DEC   |mag1|mag2|⌂mag| sep  |aper|atr|"_cp,
                  "|ORI    |del  |36486   | 5h 32m | 0° 30`  |2.2 |6.3 |4.1 |52.6\" |50  |kwt|"_cp,
                  "|SCO    |nu   |145502  | 16h 12m| -19° 28`|6.5 |4.0 |-2.5|41.1\" |60  |   |"_cp,
                  "|CEP    |xi   |209790  | 22h 3m | -5° 30` |4.4 |6.5 |2.1 |1234.5\"65535   |"_cp,
                  "Znaleziono 3 gwiazd podwójnych"_cp,
              })},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Export(kMatches, c.showPositionAngle), c.text) << "position angle " << c.showPositionAngle;
  }
}

TEST_F(MatchListExport, ReplacesAnOldFileAndShowsTheProgressScreen) {
  std::ofstream(kExportFileName) << std::string(5000, 'x');
  std::string written = Export({kMatches[0]}, true);
  EXPECT_EQ(written.size(), 81u + 81u + 30u);
  EXPECT_EQ(Row(1), std::string("Zapisywanie...") + std::string(66, ' '));
  // One pair fills the whole bar at once.
  EXPECT_EQ(Row(2), std::string(75, '\xDB') + std::string(5, ' '));
  EXPECT_EQ(Row(3), std::string("Lista zapisana w pliku lista.txt") + std::string(48, ' '));
  EXPECT_TRUE(Display().PointerShown());
}

using MatchListExportDeathTest = MatchListExport;

// A disk that fills up in the middle of the export: the run-time error as ever, the old
// list untouched and no partial file left beside it.
TEST_F(MatchListExportDeathTest, AFullDiskKeepsTheOldList) {
  const std::string old = "the list saved before\r\n";
  std::ofstream(kExportFileName) << old;
  const std::vector<DoubleStarRecord> many(200, kMatches[0]);  // about 16 kB
  EXPECT_EXIT(
      {
        LimitFileSize(8192);  // room for the death test's record of standard error
        Export(many, true);
      },
      ::testing::ExitedWithCode(101), "^Runtime error 101 at write lista.txt\\.\n$");
  std::ifstream in(kExportFileName, std::ios::binary);
  const std::string now(std::istreambuf_iterator<char>(in), {});
  EXPECT_TRUE(now == old) << "lista.txt now holds " << now.size() << " bytes";
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory_.Path())) {
    names.push_back(entry.path().filename());
  }
  EXPECT_EQ(names, std::vector<std::string>{kExportFileName});
}

}  // namespace
}  // namespace vorna
