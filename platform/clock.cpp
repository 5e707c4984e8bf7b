#include "platform/clock.h"

namespace vorna {

// Not built yet.
SystemDate GetSystemDate() { return {2000, 1, 1, 6}; }
SystemTime GetSystemTime() { return {0, 0, 0, 0}; }

}  // namespace vorna
