#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/video/DrawList.h"

namespace ui {

// Rich-text markup: <color=red>, <color=#RRGGBB> or <color=#RRGGBBAA> with
// </color>, and <size=N> (pixels) or <size=N%> with </size>; names of tags and
// colours in any case; tags nest. Whatever is not such a tag, or closes nothing,
// is shown as written. &lt; &gt; and &amp; show as < > and &, which is how
// text from outside is kept from being read as markup (EscapeRichText).
struct RichToken {
  enum class Kind { Text, Tag, Escape };
  Kind kind = Kind::Text;
  std::string_view raw;  // a view into the parsed text
};

// The text split into plain text, tags and escapes, in order; tags that would be
// shown as written come out as text.
std::vector<RichToken> TokenizeRichText(std::string_view text);

// Runs of visible text with their colour and size.
std::vector<video::TextRun> ParseRichText(std::string_view text, engine::Color baseColor,
                                          float baseSize);

// The visible text alone.
std::string StripRichText(std::string_view text);

// Makes text from outside (player names, typed text) show exactly as it is.
std::string EscapeRichText(std::string_view text);

// "#RRGGBB", "#RRGGBBAA" or a colour name, in any case; none for anything else.
std::optional<engine::Color> ParseColorValue(std::string_view value);

}  // namespace ui
