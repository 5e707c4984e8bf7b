// A small model of a terminal, enough to replay what the terminal front end sends: UTF-8
// text, cursor moves (CUP), colours (SGR: the 16 colours, reset), erasing the screen,
// showing and hiding the cursor, and sixel and kitty images (RGB or RGBA sent whole),
// which it decodes into pixels. Other
// control sequences and strings are read and ignored; a sequence it does not know how to
// read is counted, so a test sees output the model could not follow.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorna {

struct VtCell {
  char32_t character = U' ';
  int textColour = 7;  // 0-15 in the PC's numbering
  int background = 0;
};

// An image as the terminal drew it: its top left cell and its pixels (0xRRGGBB).
struct VtImage {
  int column = 0, row = 0;  // from 0
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
};

class VtModel {
 public:
  VtModel(int columns, int rows);

  void Feed(std::string_view bytes);

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  const VtCell& At(int column, int row) const { return cells_[static_cast<std::size_t>(row * columns_ + column)]; }
  int CursorColumn() const { return cursorColumn_; }  // from 0
  int CursorRow() const { return cursorRow_; }
  bool CursorVisible() const { return cursorVisible_; }
  // The images drawn since the screen was last erased, oldest first.
  const std::vector<VtImage>& Images() const { return images_; }
  // Sequences the model could not read.
  int Unread() const { return unread_; }

  // The cell size a sixel image's pixels are placed on.
  void SetCellPixels(int width, int height) { cellWidth_ = width, cellHeight_ = height; }

 private:
  void Print(char32_t c);
  void Csi(std::string_view parameters, char final);
  void Sgr(std::string_view parameters);
  void Sixel(std::string_view data);
  void Kitty(std::string_view body);

  int columns_, rows_;
  std::vector<VtCell> cells_;
  int cursorColumn_ = 0, cursorRow_ = 0;
  bool cursorVisible_ = true;
  int textColour_ = 7, background_ = 0;
  int cellWidth_ = 10, cellHeight_ = 20;
  std::vector<VtImage> images_;
  // A kitty image arriving in parts: its format (24 or 32 bits) and its bytes so far.
  VtImage kittyImage_;
  int kittyFormat_ = 0;
  std::string kittyData_;
  int unread_ = 0;
  std::string pending_;  // an incomplete sequence or UTF-8 character from the last feed
};

}  // namespace vorna
