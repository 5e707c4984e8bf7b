#include "platform/key_buffer.h"

namespace vorna {

std::deque<std::uint8_t>& KeyBuffer() {
  static std::deque<std::uint8_t> buffer;
  return buffer;
}

}  // namespace vorna
