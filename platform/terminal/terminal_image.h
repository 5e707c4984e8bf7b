// The graphics screen as an image, for terminals that show images: sixel, written here
// with the 16 colours defined exactly (chafa's sixel palette, built for photographs,
// merges the colour of a lone pixel into its neighbours'), the kitty graphics protocol
// and iTerm2's inline images, which carry true colours, encoded by chafa. The picture is scaled by
// the front end, never by the encoder: by a whole factor (every pixel a square of pixels)
// when the terminal has room, else down to what fits with the same rule as the dots (a
// pixel of another colour than black wins its area), and padded to whole cells, so that
// what the terminal shows is the screen's own pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/terminal/terminal_layout.h"

namespace vorna {

enum class ImageProtocol { kNone, kSixel, kKitty, kIterm2 };

// Where the image stands and how large it is.
struct ImagePlan {
  int left = 0, top = 0;        // its top left cell, from 0
  int columns = 0, rows = 0;    // the cells it covers
  int width = 0, height = 0;    // its pixels: whole cells
  int shownWidth = 0, shownHeight = 0;  // the screen's picture in it, from its top left corner
};

// The image's place in a terminal whose cell size is known, in the terminal's middle and
// above its last row (an image that reached the last row would scroll the terminal),
// within the terminal's image limit.
// No plan (columns 0) when the terminal's cell size is not known.
ImagePlan PlanImage(const TerminalSize& size);
// The part of the terminal the screen's 640 x 480 pixels cover.
PictureArea PictureAreaOf(const ImagePlan& plan, const TerminalSize& size);

// The graphics screen scaled as the plan says, as colour numbers, `plan.width` wide.
std::vector<std::uint8_t> ScaledPicture(const DisplayState& display, const ImagePlan& plan);

// Appends the sequences that draw `pixels` (as ScaledPicture makes them) with the cursor
// at the image's top left cell, in the colours of TerminalPalette().
void AppendImage(ImageProtocol protocol, const std::vector<std::uint8_t>& pixels, const ImagePlan& plan,
                 std::string& out);

}  // namespace vorna
