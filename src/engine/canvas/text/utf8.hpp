#pragma once

#include <string>
#include <string_view>

namespace utf8 {

/// Takes the first character off a text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeFirst(std::string_view& text);
void RemoveLast(std::string& text);
int CountCharacters(std::string_view text);

}  // namespace utf8
