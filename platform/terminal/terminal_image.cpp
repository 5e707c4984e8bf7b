#include "platform/terminal/terminal_image.h"

#include <chafa.h>

#include <algorithm>
#include <array>

#include "platform/terminal/terminal_colours.h"

namespace vorna {

ImagePlan PlanImage(const TerminalSize& size) {
  ImagePlan plan;
  if (size.cellWidth <= 0 || size.cellHeight <= 0 || size.columns < 1 || size.rows < 2) return plan;
  // The whole cells of the terminal (above its last row) that lie within its image limit.
  std::int64_t roomWidth = std::int64_t{size.columns} * size.cellWidth;
  std::int64_t roomHeight = std::int64_t{size.rows - 1} * size.cellHeight;
  if (size.imageWidthLimit > 0) roomWidth = std::min<std::int64_t>(roomWidth, size.imageWidthLimit / size.cellWidth * size.cellWidth);
  if (size.imageHeightLimit > 0) {
    roomHeight = std::min<std::int64_t>(roomHeight, size.imageHeightLimit / size.cellHeight * size.cellHeight);
  }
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

std::vector<std::uint8_t> ScaledPicture(const DisplayState& display, const ImagePlan& plan) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(plan.width) * static_cast<std::size_t>(plan.height), 0);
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
          static_cast<std::uint8_t>(colour);
    }
  }
  return pixels;
}

namespace {

// Sixel data of the picture's 16 colours, each defined exactly (in percent, the nearest
// sixel has): six rows a band, each colour's pixels of the band as one run-length coded
// row of sixels, overprinted after a carriage return.
void AppendSixel(const std::vector<std::uint8_t>& pixels, const ImagePlan& plan, std::string& out) {
  const Palette& palette = TerminalPalette();
  out += "\x1bP0;1;0q\"1;1;" + std::to_string(plan.width) + ";" + std::to_string(plan.height);
  for (int colour = 0; colour < 16; ++colour) {
    const std::uint32_t rgb = palette[static_cast<std::size_t>(colour)];
    out += "#" + std::to_string(colour) + ";2";
    for (int shift : {16, 8, 0}) out += ";" + std::to_string((((rgb >> shift) & 0xFF) * 100 + 127) / 255);
  }
  std::vector<std::uint8_t> sixels(static_cast<std::size_t>(plan.width));
  for (int top = 0; top < plan.height; top += 6) {
    const int rows = std::min(6, plan.height - top);
    std::uint16_t present = 0;
    for (int dy = 0; dy < rows; ++dy) {
      for (int x = 0; x < plan.width; ++x) {
        present = static_cast<std::uint16_t>(present | 1u << pixels[static_cast<std::size_t>((top + dy) * plan.width + x)]);
      }
    }
    bool first = true;
    for (int colour = 0; colour < 16; ++colour) {
      if (!(present & (1u << colour))) continue;
      std::fill(sixels.begin(), sixels.end(), 0);
      int end = 0;  // past the last sixel with a pixel of this colour
      for (int dy = 0; dy < rows; ++dy) {
        for (int x = 0; x < plan.width; ++x) {
          if (pixels[static_cast<std::size_t>((top + dy) * plan.width + x)] != colour) continue;
          sixels[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(sixels[static_cast<std::size_t>(x)] | 1 << dy);
          end = std::max(end, x + 1);
        }
      }
      if (!first) out += '$';
      first = false;
      out += "#" + std::to_string(colour);
      for (int x = 0; x < end;) {
        int run = 1;
        while (x + run < end && sixels[static_cast<std::size_t>(x + run)] == sixels[static_cast<std::size_t>(x)]) ++run;
        const char sixel = static_cast<char>('?' + sixels[static_cast<std::size_t>(x)]);
        if (run > 3) {
          out += "!" + std::to_string(run) + sixel;
        } else {
          out.append(static_cast<std::size_t>(run), sixel);
        }
        x += run;
      }
    }
    out += '-';
  }
  out += "\x1b\\";
}

// The kitty and iTerm2 images, which carry the colours themselves, by chafa.
void AppendChafaImage(ChafaPixelMode mode, const std::vector<std::uint8_t>& pixels, const ImagePlan& plan,
                      std::string& out) {
  const Palette& palette = TerminalPalette();
  std::vector<std::uint8_t> rgba(pixels.size() * 4);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const std::uint32_t rgb = palette[pixels[i] & 0x0F];
    rgba[4 * i] = static_cast<std::uint8_t>(rgb >> 16);
    rgba[4 * i + 1] = static_cast<std::uint8_t>(rgb >> 8);
    rgba[4 * i + 2] = static_cast<std::uint8_t>(rgb);
    rgba[4 * i + 3] = 0xFF;
  }
  ChafaCanvasConfig* config = chafa_canvas_config_new();
  chafa_canvas_config_set_pixel_mode(config, mode);
  chafa_canvas_config_set_geometry(config, plan.columns, plan.rows);
  chafa_canvas_config_set_cell_geometry(config, plan.width / plan.columns, plan.height / plan.rows);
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

}  // namespace

void AppendImage(ImageProtocol protocol, const std::vector<std::uint8_t>& pixels, const ImagePlan& plan,
                 std::string& out) {
  if (plan.columns == 0) return;
  switch (protocol) {
    case ImageProtocol::kSixel: AppendSixel(pixels, plan, out); break;
    case ImageProtocol::kKitty: AppendChafaImage(CHAFA_PIXEL_MODE_KITTY, pixels, plan, out); break;
    case ImageProtocol::kIterm2: AppendChafaImage(CHAFA_PIXEL_MODE_ITERM2, pixels, plan, out); break;
    case ImageProtocol::kNone: break;
  }
}

}  // namespace vorna
