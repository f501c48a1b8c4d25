#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace video {

// Reads the code point starting at text[i] and moves i past it. A broken sequence
// reads as U+FFFD and moves one byte, so a bad name never stops a text.
char32_t NextCodePoint(std::string_view text, size_t& i);
void AppendUtf8(std::string& out, char32_t cp);
size_t CodePointCount(std::string_view text);
// The first n code points of text.
std::string_view FirstCodePoints(std::string_view text, size_t n);

}  // namespace video
