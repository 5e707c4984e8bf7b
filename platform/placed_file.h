// Writing a whole file so that no reader ever finds half of it: the bytes go into a new
// file beside the target, named for this process and this write, which is then put in
// place. Two programs doing the same at once (the desktop entry opened twice) each put a
// whole file there.
#pragma once

#include <string>
#include <string_view>

namespace vorna {

// Writes `bytes` as `target`: over it, or with `keepExisting` only where there is no
// `target` yet (one made meanwhile stays). False with errno set when it fails, with no
// new file left behind.
bool PlaceFile(const std::string& target, std::string_view bytes, bool keepExisting);

}  // namespace vorna
