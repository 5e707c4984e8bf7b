// The terminal's input decoder: any bytes as the terminal sends them, cut into reads at
// points taken from the input, each read decoded as the terminal front end does (an
// incomplete sequence waits, and after a pause a lone Esc counts as the key), with the
// keys of the linux console's description (whose function keys the common sequences do
// not cover) or none; the mouse as the driver reads it in both modes.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>

#include "platform/terminal/terminal_description.h"
#include "platform/terminal/terminal_input.h"
#include "platform/terminal/terminal_layout.h"
#include "tests/fuzz/fuzz_support.h"

using namespace vorna;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::InputReader in(data, size);
  static const TerminalDescription linux = DescribeTerminal("linux");
  TerminalInputDecoder decoder;
  if (size > 0 && (data[0] & 1)) decoder.SetKeySequences(linux.keys);
  std::deque<std::uint8_t> keys;
  while (!in.Rest().empty()) {
    const auto step = in.Take<std::uint8_t>();
    const auto chunk = in.TakeBytes(step & 0x3F);
    decoder.Feed(std::string_view(reinterpret_cast<const char*>(chunk.data()), chunk.size()));
    decoder.Decode(keys, (step & 0x40) != 0);
    const TerminalSize size{80 + (step & 0x07) * 20, 25 + (step & 0x38)};
    DriverMouseStatus(decoder.mouse, (step & 0x80) != 0 ? DisplayMode::kGraphics : DisplayMode::kText, size,
                      WholeTerminal(size));
  }
  decoder.Decode(keys, true);
  return 0;
}
