#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/AnalyticsEvent.h"

namespace services {

// An event's parameters as the backends store them: a JSON list of [name, value]
// pairs in order. Throws StoreError on a text that is not UTF-8.
std::string EncodeEventParameters(const AnalyticsEvent& event);
// Stored parameters back; pairs of another shape are skipped.
AnalyticsEvent DecodeEvent(std::string name, const std::string& parameters);

// A whole event as the client sends it to the server: {"name": ..., "parameters":
// [...]}. Throws StoreError on a text that is not UTF-8.
std::string EncodeEvent(const AnalyticsEvent& event);
// Empty, with the reason, for anything else: no pair may be of another shape.
std::optional<AnalyticsEvent> ParseEvent(std::string_view text, std::string* why);

}  // namespace services
