#include "platform/terminal/terminal_image.h"

#include <chafa.h>

#include <algorithm>
#include <array>

#include "platform/terminal/terminal_colours.h"

namespace vorna {

ImagePlan PlanImage(const TerminalSize& size) {
  ImagePlan plan;
  if (size.cellWidth <= 0 || size.cellHeight <= 0 || size.columns < 1 || size.rows < 2) return plan;
  const std::int64_t roomWidth = std::int64_t{size.columns} * size.cellWidth;
  const std::int64_t roomHeight = std::int64_t{size.rows - 1} * size.cellHeight;
  const std::int64_t factor = std::min(roomWidth / kGraphicsWidth, roomHeight / kGraphicsHeight);
  if (factor >= 1) {
    plan.shownWidth = static_cast<int>(factor * kGraphicsWidth);
    plan.shownHeight = static_cast<int>(factor * kGraphicsHeight);
  } else if (roomWidth * kGraphicsHeight < roomHeight * kGraphicsWidth) {  // narrower than 4:3
    plan.shownWidth = static_cast<int>(roomWidth);
    plan.shownHeight = static_cast<int>(roomWidth * kGraphicsHeight / kGraphicsWidth);
  } else {
    plan.shownHeight = static_cast<int>(roomHeight);
    plan.shownWidth = static_cast<int>(roomHeight * kGraphicsWidth / kGraphicsHeight);
  }
  if (plan.shownWidth < 1 || plan.shownHeight < 1) return ImagePlan{};
  plan.columns = (plan.shownWidth + size.cellWidth - 1) / size.cellWidth;
  plan.rows = (plan.shownHeight + size.cellHeight - 1) / size.cellHeight;
  plan.width = plan.columns * size.cellWidth;
  plan.height = plan.rows * size.cellHeight;
  plan.left = (size.columns - plan.columns) / 2;
  plan.top = (size.rows - 1 - plan.rows) / 2;
  return plan;
}

PictureArea PictureAreaOf(const ImagePlan& plan, const TerminalSize& size) {
  return PictureArea{static_cast<double>(plan.left), static_cast<double>(plan.top),
                     static_cast<double>(plan.shownWidth) / size.cellWidth,
                     static_cast<double>(plan.shownHeight) / size.cellHeight};
}

std::vector<std::uint32_t> ScaledPicture(const DisplayState& display, const ImagePlan& plan) {
  const Palette& palette = TerminalPalette();
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(plan.width) * static_cast<std::size_t>(plan.height),
                                    palette[0]);
  for (int y = 0; y < plan.shownHeight; ++y) {
    const int y0 = static_cast<int>(std::int64_t{y} * kGraphicsHeight / plan.shownHeight);
    const int y1 = std::max(y0 + 1, static_cast<int>(std::int64_t{y + 1} * kGraphicsHeight / plan.shownHeight));
    for (int x = 0; x < plan.shownWidth; ++x) {
      const int x0 = static_cast<int>(std::int64_t{x} * kGraphicsWidth / plan.shownWidth);
      const int x1 = std::max(x0 + 1, static_cast<int>(std::int64_t{x + 1} * kGraphicsWidth / plan.shownWidth));
      // Enlarged, each pixel is its source pixel; reduced, the colour most of the area's
      // pixels have that is not black, black only when nothing else is there.
      int colour = display.Pixel(x0, y0) & 0x0F;
      if (x1 - x0 > 1 || y1 - y0 > 1) {
        std::array<int, 16> counts{};
        for (int sy = y0; sy < y1; ++sy) {
          for (int sx = x0; sx < x1; ++sx) ++counts[static_cast<std::size_t>(display.Pixel(sx, sy) & 0x0F)];
        }
        colour = 0;
        for (int c = 1; c < 16; ++c) {
          if (counts[static_cast<std::size_t>(c)] > 0 &&
              (colour == 0 || counts[static_cast<std::size_t>(c)] > counts[static_cast<std::size_t>(colour)])) {
            colour = c;
          }
        }
      }
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(plan.width) + static_cast<std::size_t>(x)] =
          palette[static_cast<std::size_t>(colour)];
    }
  }
  return pixels;
}

void AppendImage(ImageProtocol protocol, const std::vector<std::uint32_t>& pixels, const ImagePlan& plan,
                 std::string& out) {
  ChafaPixelMode mode = CHAFA_PIXEL_MODE_SIXELS;
  if (protocol == ImageProtocol::kKitty) mode = CHAFA_PIXEL_MODE_KITTY;
  if (protocol == ImageProtocol::kIterm2) mode = CHAFA_PIXEL_MODE_ITERM2;
  if (protocol == ImageProtocol::kNone || plan.columns == 0) return;

  std::vector<std::uint8_t> rgba(pixels.size() * 4);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    rgba[4 * i] = static_cast<std::uint8_t>(pixels[i] >> 16);
    rgba[4 * i + 1] = static_cast<std::uint8_t>(pixels[i] >> 8);
    rgba[4 * i + 2] = static_cast<std::uint8_t>(pixels[i]);
    rgba[4 * i + 3] = 0xFF;
  }
  ChafaCanvasConfig* config = chafa_canvas_config_new();
  chafa_canvas_config_set_pixel_mode(config, mode);
  chafa_canvas_config_set_geometry(config, plan.columns, plan.rows);
  chafa_canvas_config_set_cell_geometry(config, plan.width / plan.columns, plan.height / plan.rows);
  // The picture's colours as they are: no dithering, no contrast stretch.
  chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
  chafa_canvas_config_set_preprocessing_enabled(config, FALSE);
  ChafaCanvas* canvas = chafa_canvas_new(config);
  chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba.data(), plan.width, plan.height,
                               plan.width * 4);
  // The fallback description holds every protocol's sequences; which one the terminal
  // speaks was asked of it.
  ChafaTermInfo* terminal = chafa_term_db_get_fallback_info(chafa_term_db_get_default());
  GString* printed = chafa_canvas_print(canvas, terminal);
  out.append(printed->str, printed->len);
  g_string_free(printed, TRUE);
  chafa_term_info_unref(terminal);
  chafa_canvas_unref(canvas);
  chafa_canvas_config_unref(config);
}

}  // namespace vorna
