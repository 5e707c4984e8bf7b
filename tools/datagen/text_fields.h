// Small text helpers for the source files' fields.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorna::datagen {

// The pieces between the separators, empty ones included ("a||b" -> "a", "", "b").
std::vector<std::string_view> Split(std::string_view text, char separator);
// Without leading and trailing white space.
std::string Trim(std::string_view text);

}  // namespace vorna::datagen
