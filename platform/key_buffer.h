// The keyboard buffer: the codes a backend has delivered and the program has not read
// yet, an extended key as 0 and then its scan code. KeyPressed and ReadKey take from it
// and ask the backend for more only when it is empty; the unit tests fill and empty it
// directly, as they read the display model.
#pragma once

#include <cstdint>
#include <deque>

namespace vorna {

std::deque<std::uint8_t>& KeyBuffer();

}  // namespace vorna
