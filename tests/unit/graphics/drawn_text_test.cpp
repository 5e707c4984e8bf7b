#include "platform/drawn_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "graphics_test_support.h"
#include "platform/program_state.h"

namespace vorna {
namespace {

using DrawnTextTest = GraphicsTest;

// The characters of the record that still show, as "x,y:c" in order.
std::string ShownText() {
  std::string text;
  for (const DrawnCharacter& drawn : Display().drawnText) {
    if (!StillShows(Display(), drawn)) continue;
    text += std::to_string(drawn.x) + "," + std::to_string(drawn.y) + ":" + static_cast<char>(drawn.character) + " ";
  }
  return text;
}

// What each drawing does to the record: written characters 8 pixels apart, those off the
// screen left out, one written at the very place of another in its stead; a Bar over a
// character's cell takes it away; a star's dot or a line over its glyph leaves it, drawing
// over most of its glyph hides it while it lies there; ClearDevice forgets everything.
TEST_F(DrawnTextTest, TheRecordFollowsTheDrawing) {
  struct Step {
    const char* what;
    void (*draw)();
    const char* shown;
  };
  const Step steps[] = {
      {"text", [] { SetColor(14); OutTextXY(100, 50, "ab c"); }, "100,50:a 108,50:b 116,50:  124,50:c "},
      {"off the left", [] { OutTextXY(-12, 0, "xyz"); }, "100,50:a 108,50:b 116,50:  124,50:c -4,0:y 4,0:z "},
      {"off the right and bottom", [] { OutTextXY(636, 476, "pq"); OutTextXY(10, 480, "r"); },
       "100,50:a 108,50:b 116,50:  124,50:c -4,0:y 4,0:z 636,476:p "},
      {"over another", [] { SetColor(10); OutTextXY(108, 50, "d"); },
       "100,50:a 116,50:  124,50:c -4,0:y 4,0:z 636,476:p 108,50:d "},
      // (123, 57) is the last pixel of the blank's cell and the first of c's.
      {"a bar over two cells' corners", [] { SetFillStyle(1, 0); Bar(123, 57, 200, 60); },
       "100,50:a -4,0:y 4,0:z 636,476:p 108,50:d "},
      {"a star's dot on a glyph", [] { PutPixel(103, 55, 3); PutPixel(104, 55, 3); PutPixel(104, 56, 3); },
       "100,50:a -4,0:y 4,0:z 636,476:p 108,50:d "},
      {"a line across a glyph", [] { SetColor(12); Line(100, 53, 107, 53); },
       "100,50:a -4,0:y 4,0:z 636,476:p 108,50:d "},
      {"lines over most of a glyph", [] { for (int y = 50; y < 55; ++y) Line(100, y, 107, y); },
       "-4,0:y 4,0:z 636,476:p 108,50:d "},
      {"the glyph's pixels back", [] { SetColor(14); OutTextXY(100, 50, "a"); },
       "-4,0:y 4,0:z 636,476:p 108,50:d 100,50:a "},
      {"cleared", [] { ClearDevice(); }, ""},
  };
  for (const Step& step : steps) {
    step.draw();
    EXPECT_EQ(ShownText(), step.shown) << step.what;
  }
}

// The record stays within its limit however much is written: what no longer shows goes
// first, then the oldest.
TEST_F(DrawnTextTest, TheRecordKeepsToItsLimit) {
  SetColor(15);
  OutTextXY(0, 0, "keep");
  SetColor(10);
  for (int i = 0; i < 6000; ++i) OutTextXY(i % 630, 16, "a");  // each over the last
  EXPECT_LE(Display().drawnText.size(), kMostDrawnCharacters);
  EXPECT_EQ(ShownText().substr(0, 24), "0,0:k 8,0:e 16,0:e 24,0:");
  for (int i = 0; i < 4000; ++i) OutTextXY(8 * (i % 80), 40 + 8 * (i / 80), "z");  // all showing
  EXPECT_LE(Display().drawnText.size(), kMostDrawnCharacters);
  EXPECT_EQ(Display().drawnText.back().y, 40 + 8 * 49);
  EXPECT_TRUE(StillShows(Display(), Display().drawnText.back()));
}

// A character shows while at least half its glyph's pixels on the screen have its colour:
// the same count, pixel by pixel, for cells wholly on the screen and those across an edge,
// on a screen of few colours so that about half of each glyph matches.
TEST_F(DrawnTextTest, AGlyphShowsWhileHalfItsPixelsKeepTheirColour) {
  std::mt19937 random(852);
  std::uniform_int_distribution<int> colourOf(0, 2);
  for (std::uint8_t& pixel : Display().pixels) pixel = static_cast<std::uint8_t>(colourOf(random));
  const int places[][2] = {{0, 0}, {632, 472}, {100, 200}, {-7, 10}, {-3, -3}, {636, 100}, {300, 476}, {633, 473}};
  int shown = 0, checked = 0;
  for (const auto& place : places) {
    for (int character = 0; character < 256; ++character) {
      for (std::uint8_t colour = 0; colour < 3; ++colour) {
        const DrawnCharacter drawn{static_cast<std::int16_t>(place[0]), static_cast<std::int16_t>(place[1]),
                                   static_cast<std::uint8_t>(character), colour, 0};
        int pixels = 0, kept = 0;
        for (int dy = 0; dy < kDrawnGlyphSize; ++dy) {
          for (int dx = 0; dx < kDrawnGlyphSize; ++dx) {
            const int x = drawn.x + dx, y = drawn.y + dy;
            if (x < 0 || y < 0 || x >= kGraphicsWidth || y >= kGraphicsHeight) continue;
            if (!GlyphCovers(drawn.character, dx, dy)) continue;
            ++pixels;
            kept += Display().Pixel(x, y) == colour ? 1 : 0;
          }
        }
        const bool expected = 2 * kept >= pixels;
        EXPECT_EQ(StillShows(Display(), drawn), expected) << place[0] << "," << place[1] << " " << character;
        shown += expected ? 1 : 0;
        ++checked;
      }
    }
  }
  EXPECT_GT(shown, checked / 20);  // both answers met
  EXPECT_LT(shown, checked - checked / 20);
}

// Text drawn at places across every edge of the screen, over a screen of every colour,
// sets exactly the pixels the glyphs set that lie on the screen and leaves every other
// one; the display's revision moves only when a pixel was drawn; the record holds the
// characters whose cells meet the screen.
TEST_F(DrawnTextTest, TextSetsItsGlyphsPixelsOnTheScreenAndNoOthers) {
  std::mt19937 random(640);
  std::uniform_int_distribution<int> colourOf(0, 15);
  // The full block first and last puts a glyph's every pixel at each edge: its first one
  // at 632 to 640 across, its last one at -32 to -24; a blank between.
  const std::string text = "\xDBg \xDB";
  const int xs[] = {-33, -32, -31, -25, -24, -23, 0, 1, 300, 631, 632, 633, 639, 640};
  const int ys[] = {-9, -8, -7, -1, 0, 1, 200, 471, 472, 473, 479, 480};
  for (std::uint8_t& pixel : Display().pixels) pixel = static_cast<std::uint8_t>(colourOf(random));
  const auto background = Display().pixels;
  for (const int x : xs) {
    for (const int y : ys) {
      SCOPED_TRACE(::testing::Message() << x << "," << y);
      Display().pixels = background;
      Display().drawnText.clear();
      auto expected = Display().pixels;
      const int colour = colourOf(random);
      bool drawn = false;
      std::string recorded;
      for (std::size_t i = 0; i < text.size(); ++i) {
        const int left = x + 8 * static_cast<int>(i);
        if (left > -8 && left < kGraphicsWidth && y > -8 && y < kGraphicsHeight) recorded += text[i];
        for (int dy = 0; dy < 8; ++dy) {
          for (int dx = 0; dx < 8; ++dx) {
            const int px = left + dx, py = y + dy;
            if (px < 0 || py < 0 || px >= kGraphicsWidth || py >= kGraphicsHeight) continue;
            if (!GlyphCovers(static_cast<std::uint8_t>(text[i]), dx, dy)) continue;
            expected[static_cast<std::size_t>(py * kGraphicsWidth + px)] = static_cast<std::uint8_t>(colour);
            drawn = true;
          }
        }
      }
      const std::uint64_t revision = Display().revision;
      SetColor(colour);
      OutTextXY(x, y, text);
      ASSERT_TRUE(Display().pixels == expected);
      EXPECT_EQ(Display().revision, revision + (drawn ? 1 : 0));
      std::string inRecord;
      for (const DrawnCharacter& character : Display().drawnText) inRecord += static_cast<char>(character.character);
      EXPECT_EQ(inRecord, recorded);
    }
  }
  const std::uint64_t revision = Display().revision;
  OutTextXY(100, 100, "    ");
  EXPECT_EQ(Display().revision, revision);  // blanks draw nothing
}

// The record against its plain definition, over many texts written over each other, bars
// and clearings: the characters in the order written, one written at the very place of
// an earlier one in its stead, those under a bar gone; past the limit the newest that
// still show, as many as a trim keeps; the characters of one call share a run that no
// other call has.
TEST_F(DrawnTextTest, TheRecordIsTheCharactersWrittenLastAtEachPlace) {
  struct Written {
    DrawnCharacter character;
    int call;
  };
  std::vector<Written> model;
  std::mt19937 random(4096);
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  int trims = 0;
  for (int call = 1; call <= 12000; ++call) {
    if (below(1000) == 0) {
      const int left = below(640), top = below(480);
      const int right = left + below(100), bottom = top + below(60);
      SetFillStyle(kSolidFill, 0);
      Bar(left, top, right, bottom);
      std::erase_if(model, [&](const Written& w) {
        return w.character.x <= right && w.character.x + 7 >= left && w.character.y <= bottom && w.character.y + 7 >= top;
      });
    } else if (below(5000) == 0) {
      ClearDevice();
      model.clear();
    }
    // Places on a coarse grid, so that many fall on earlier ones, a few across the edges.
    const int x = 8 * below(84) - 12 + (below(4) == 0 ? 1 : 0), y = 6 * below(83) - 6;
    std::string text(static_cast<std::size_t>(1 + below(5)), ' ');
    for (char& c : text) c = below(3) == 0 ? ' ' : static_cast<char>('a' + below(26));
    const int colour = 9 + below(7);
    SetColor(colour);
    OutTextXY(x, y, text);
    for (std::size_t i = 0; i < text.size(); ++i) {
      const int left = x + 8 * static_cast<int>(i);
      if (left <= -8 || left >= kGraphicsWidth || y <= -8 || y >= kGraphicsHeight) continue;
      std::erase_if(model, [&](const Written& w) { return w.character.x == left && w.character.y == y; });
      model.push_back({{static_cast<std::int16_t>(left), static_cast<std::int16_t>(y),
                        static_cast<std::uint8_t>(text[i]), static_cast<std::uint8_t>(colour), 0},
                       call});
    }
    if (model.size() > kMostDrawnCharacters) {
      ++trims;
      std::erase_if(model, [](const Written& w) { return !StillShows(Display(), w.character); });
      if (model.size() > kMostDrawnCharacters / 2) {
        model.erase(model.begin(), model.end() - static_cast<std::ptrdiff_t>(kMostDrawnCharacters / 2));
      }
    }
    if (call % 250 != 0 && call != 12000) continue;
    ASSERT_EQ(Display().drawnText.size(), model.size()) << call;
    auto written = model.begin();
    const DrawnCharacter* previous = nullptr;
    for (const DrawnCharacter& drawn : Display().drawnText) {
      ASSERT_TRUE(drawn.x == written->character.x && drawn.y == written->character.y &&
                  drawn.character == written->character.character && drawn.colour == written->character.colour)
          << call << ": " << drawn.x << "," << drawn.y;
      if (previous != nullptr) {
        EXPECT_EQ(drawn.run == previous->run, written->call == (written - 1)->call) << call;
      }
      previous = &drawn;
      ++written;
    }
    if (!model.empty()) {
      EXPECT_EQ(Display().drawnText.back().x, model.back().character.x);
    }
  }
  EXPECT_GT(trims, 3);
}

// A trim that a text brings about keeps that text: its pixels are drawn before the record
// looks at which characters still show.
TEST_F(DrawnTextTest, ATrimKeepsTheTextThatBroughtIt) {
  SetColor(15);
  for (int i = 0; i < static_cast<int>(kMostDrawnCharacters); ++i) OutTextXY(8 * (i % 80), 8 * (i / 80), "x");
  ASSERT_EQ(Display().drawnText.size(), kMostDrawnCharacters);
  SetColor(12);
  OutTextXY(300, 440, "new");  // over black, past the limit
  EXPECT_LT(Display().drawnText.size(), kMostDrawnCharacters);
  std::string newest;
  for (const DrawnCharacter& drawn : Display().drawnText) {
    if (drawn.colour == 12) newest += static_cast<char>(drawn.character);
  }
  EXPECT_EQ(newest, "new");
}

// The calls' count that tells the runs apart belongs to the display: it starts again with
// the program's state.
TEST_F(DrawnTextTest, RunsStartAgainWithTheProgramsState) {
  OutTextXY(0, 0, "ab");
  programState.Reset();
  InitGraph(kDriverVga, kModeVgaHi, "");
  OutTextXY(0, 0, "cd");
  EXPECT_EQ(Display().drawnText.back().run, 1U);
}

}  // namespace
}  // namespace vorna
