#include "tools/termtest/replay_backend.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/cp852.h"
#include "platform/display.h"
#include "platform/drawn_text.h"
#include "platform/headless/snapshot.h"
#include "platform/terminal/terminal_colours.h"

namespace vorna {
namespace {

int failures = 0;

void ExitOnFailures() {
  if (failures == 0) return;
  std::fprintf(stderr, "vorna-termreplay: %d snapshot(s) differ in the terminal\n", failures);
  std::fflush(stderr);
  std::_Exit(1);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Where(int column, int row) {
  return "cell " + std::to_string(column + 1) + "," + std::to_string(row + 1);
}

std::string Utf8(char32_t c) {
  std::string text;
  AppendUtf8(text, c);
  return text;
}

}  // namespace

bool ParseReplayOptions(const char* size, const char* picture, ReplayOptions& options) {
  if (size != nullptr) {
    int columns = 0, rows = 0, width = 10, height = 20;
    const int read = std::sscanf(size, "%dx%dx%dx%d", &columns, &rows, &width, &height);
    if (read != 2 && read != 4) return false;
    if (columns < 1 || rows < 1 || columns > 1000 || rows > 1000 || width < 1 || height < 1) return false;
    options.size = TerminalSize{columns, rows, width, height};
  }
  if (picture != nullptr) {
    const std::string kind = picture;
    if (kind == "braille") {
      options.picture = PictureKind{ImageProtocol::kNone, DotStyle::kBraille};
    } else if (kind == "blocks") {
      options.picture = PictureKind{ImageProtocol::kNone, DotStyle::kHalfBlocks};
    } else if (kind == "sixel") {
      options.picture = PictureKind{ImageProtocol::kSixel, DotStyle::kBraille};
    } else if (kind == "kitty") {
      options.picture = PictureKind{ImageProtocol::kKitty, DotStyle::kBraille};
    } else {
      return false;
    }
  }
  return true;
}

ReplayBackend::ReplayBackend(ScriptedBackend& scripted, std::vector<ScriptCommand> commands, std::string directory,
                             const ReplayOptions& options)
    : scripted_(scripted),
      commands_(std::move(commands)),
      directory_(std::move(directory)),
      options_(options),
      screen_(options.picture),
      terminal_(options.size.columns, options.size.rows) {
  screen_.Resize(options.size);
  terminal_.SetCellPixels(options.size.cellWidth, options.size.cellHeight);
  std::atexit(ExitOnFailures);
}

void ReplayBackend::Show() {
  // The pointer's place is never reported: no text pointer is drawn, as in a terminal
  // before the first mouse report, so the cells are the snapshot's own.
  screen_.Update(Display(), TerminalMouse{}, bytes_);
  terminal_.Feed(bytes_);
  bytes_.clear();
}

void ReplayBackend::PollKeyboard(std::deque<std::uint8_t>& keys, bool blocking) {
  const std::size_t before = scripted_.AppliedCount();
  scripted_.PollKeyboard(keys, blocking);
  Show();
  for (std::size_t i = before; i < scripted_.AppliedCount() && i < commands_.size(); ++i) {
    if (commands_[i].kind == ScriptCommand::Kind::kSnap) Check(commands_[i].name);
  }
}

void ReplayBackend::Delay(unsigned milliseconds) {
  scripted_.Delay(milliseconds);
  Show();
}

void ReplayBackend::Fail(const std::string& name, const std::string& what) {
  ++failures;
  std::fprintf(stderr, "vorna-termreplay: snapshot %s: %s\n", name.c_str(), what.c_str());
}

void ReplayBackend::Check(const std::string& name) {
  if (terminal_.Unread() != 0) Fail(name, std::to_string(terminal_.Unread()) + " sequences the model cannot read");
  if (Display().mode == DisplayMode::kText) {
    CheckText(name);
  } else if (options_.picture.image == ImageProtocol::kNone) {
    CheckDots(name);
  } else {
    CheckImage(name);
  }
}

void ReplayBackend::CheckText(const std::string& name) {
  const std::string text = ReadFile(directory_ + "/" + name + ".txt");
  const std::string attributes = ReadFile(directory_ + "/" + name + ".attr");
  const CellOffset offset = TextScreenOffset(options_.size);
  std::size_t textPos = 0, attributePos = 0;
  int differing = 0;
  for (int row = 0; row < options_.size.rows; ++row) {
    for (int column = 0; column < options_.size.columns; ++column) {
      const int c = column - offset.left, r = row - offset.top;
      VtCell expected;  // beyond the text screen: blank on black
      if (c >= 0 && c < kTextColumns && r >= 0 && r < kTextRows) {
        if (textPos >= text.size() || attributePos + 2 > attributes.size()) {
          Fail(name, "the snapshot is short");
          return;
        }
        expected.character = DecodeUtf8(text, textPos);
        expected.textColour = std::stoi(attributes.substr(attributePos, 1), nullptr, 16);
        expected.background = std::stoi(attributes.substr(attributePos + 1, 1), nullptr, 16);
        attributePos += 2;
        if (c == kTextColumns - 1) {
          ++textPos;       // the line's end
          ++attributePos;
        }
      }
      const VtCell& shown = terminal_.At(column, row);
      if (shown.character != expected.character || shown.textColour != expected.textColour ||
          shown.background != expected.background) {
        if (++differing <= 5) {
          Fail(name, Where(column, row) + " shows '" + Utf8(shown.character) + "' " +
                         std::to_string(shown.textColour) + "/" + std::to_string(shown.background) + ", the snapshot '" +
                         Utf8(expected.character) + "' " + std::to_string(expected.textColour) + "/" +
                         std::to_string(expected.background));
        }
      }
    }
  }
  const std::string cursorLine = attributes.substr(attributePos);
  int cursorColumn = 0, cursorRow = 0;
  if (std::sscanf(cursorLine.c_str(), "cursor %d %d", &cursorColumn, &cursorRow) != 2) {
    Fail(name, "the snapshot names no cursor");
  } else if (terminal_.CursorColumn() != cursorColumn - 1 + offset.left ||
             terminal_.CursorRow() != cursorRow - 1 + offset.top || !terminal_.CursorVisible()) {
    Fail(name, "the cursor stands at " + Where(terminal_.CursorColumn(), terminal_.CursorRow()) +
                   (terminal_.CursorVisible() ? "" : " hidden") + ", the snapshot's at " +
                   Where(cursorColumn - 1 + offset.left, cursorRow - 1 + offset.top));
  }
}

void ReplayBackend::CheckDots(const std::string& name) {
  const int columns = options_.size.columns, rows = options_.size.rows;
  // What the front end composed, and what the snapshot's pixels alone make.
  CellGrid composed;
  composed.Reset(columns, rows);
  ComposeDotPicture(Display(), options_.picture.dots, composed);
  IndexedImage png;
  std::string error;
  if (!ReadIndexedPng(directory_ + "/" + name + ".png", png, error) || png.width != kGraphicsWidth ||
      png.height != kGraphicsHeight) {
    Fail(name, "the PNG cannot be read: " + error);
    return;
  }
  static DisplayState pixelsOnly;
  std::copy(png.indices.begin(), png.indices.end(), pixelsOnly.pixels.begin());
  pixelsOnly.drawnText.clear();
  CellGrid fromPng;
  fromPng.Reset(columns, rows);
  ComposeDotPicture(pixelsOnly, options_.picture.dots, fromPng);

  // The cells whose pixels a shown character's glyph meets, where its pixels make no dots.
  std::vector<std::uint8_t> underText(composed.cells.size());
  for (const DrawnCharacter& drawn : Display().drawnText) {
    if (!StillShows(Display(), drawn)) continue;
    for (int y = std::max<int>(drawn.y, 0); y < std::min(drawn.y + kDrawnGlyphSize, kGraphicsHeight); ++y) {
      for (int x = std::max<int>(drawn.x, 0); x < std::min(drawn.x + kDrawnGlyphSize, kGraphicsWidth); ++x) {
        // The cell whose part of the screen (from pixel cell * 640 / columns on) holds it.
        const int row = ((y + 1) * rows - 1) / kGraphicsHeight, column = ((x + 1) * columns - 1) / kGraphicsWidth;
        underText[static_cast<std::size_t>(row * columns + column)] = 1;
      }
    }
  }

  std::string characters, colours;
  int differing = 0;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const VtCell& shown = terminal_.At(column, row);
      const TerminalCell& cell = composed.At(column, row);
      AppendUtf8(characters, shown.character);
      static constexpr char kHex[] = "0123456789abcdef";
      colours += kHex[shown.textColour & 15];
      colours += kHex[shown.background & 15];
      std::string what;
      if (shown.character != cell.character || shown.textColour != cell.textColour ||
          shown.background != cell.background) {
        what = "shows '" + Utf8(shown.character) + "', the front end composed '" + Utf8(cell.character) + "'";
      } else if (!cell.text && !underText[static_cast<std::size_t>(row * columns + column)] &&
                 !(cell == fromPng.At(column, row))) {
        what = "shows '" + Utf8(shown.character) + "', the PNG's pixels make '" +
               Utf8(fromPng.At(column, row).character) + "'";
      }
      if (!what.empty() && ++differing <= 5) Fail(name, Where(column, row) + " " + what);
    }
    characters += '\n';
    colours += '\n';
  }
  std::ofstream out(directory_ + "/" + name + ".cells", std::ios::binary);
  out << characters << colours;
}

void ReplayBackend::CheckImage(const std::string& name) {
  IndexedImage png;
  std::string error;
  if (!ReadIndexedPng(directory_ + "/" + name + ".png", png, error)) {
    Fail(name, "the PNG cannot be read: " + error);
    return;
  }
  const ImagePlan& plan = screen_.Plan();
  if (terminal_.Images().empty()) {
    Fail(name, "no image was sent");
    return;
  }
  const VtImage& image = terminal_.Images().back();
  if (image.column != plan.left || image.row != plan.top || image.width < plan.shownWidth ||
      image.height < plan.shownHeight) {
    Fail(name, "the image of " + std::to_string(image.width) + " x " + std::to_string(image.height) + " at " +
                   Where(image.column, image.row) + " is not the planned " + std::to_string(plan.shownWidth) + " x " +
                   std::to_string(plan.shownHeight) + " at " + Where(plan.left, plan.top));
    return;
  }
  // Each pixel the colour nearest to what the terminal decoded (sixel colours are in
  // percent), against the PNG's pixel it was scaled from.
  const Palette& palette = TerminalPalette();
  auto nearest = [&](std::uint32_t rgb) {
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < 16; ++i) {
      const std::uint32_t p = palette[static_cast<std::size_t>(i)];
      long distance = 0;
      for (int shift : {0, 8, 16}) {
        const long d = static_cast<long>((rgb >> shift) & 0xFF) - static_cast<long>((p >> shift) & 0xFF);
        distance += d * d;
      }
      if (bestDistance < 0 || distance < bestDistance) best = i, bestDistance = distance;
    }
    return best;
  };
  int differing = 0;
  for (int y = 0; y < plan.shownHeight; ++y) {
    for (int x = 0; x < plan.shownWidth; ++x) {
      const int sx = x * kGraphicsWidth / plan.shownWidth, sy = y * kGraphicsHeight / plan.shownHeight;
      const int expected = png.indices[static_cast<std::size_t>(sy * png.width + sx)];
      const int shown = nearest(image.pixels[static_cast<std::size_t>(y * image.width + x)]);
      if (shown != expected && ++differing <= 5) {
        Fail(name, "image pixel " + std::to_string(x) + "," + std::to_string(y) + " is colour " + std::to_string(shown) +
                       ", the PNG's pixel " + std::to_string(sx) + "," + std::to_string(sy) + " colour " +
                       std::to_string(expected));
      }
    }
  }
}

}  // namespace vorna
