/*
 * Bounds the nesting of raw JSON text before parsing, and takes integers from parsed values only
 * when they fit a range.
 */
#include "platform/core/JsonLimits.hpp"

namespace ef {

bool jsonNestsWithin(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

std::optional<std::int64_t> wholeNumber(const nlohmann::json& value, std::int64_t min, std::int64_t max) {
  if (value.is_number_unsigned()) {
    const std::uint64_t u = value.get<std::uint64_t>();
    // A negative max is ruled out first: cast to unsigned, -1 would become the largest value and
    // let every number through.
    if (max < 0 || u > std::uint64_t(max)) return std::nullopt;
    const auto v = std::int64_t(u);
    return v >= min ? std::optional(v) : std::nullopt;
  }
  // Also true for unsigned values, so those must be handled above. A float such as 3.0 gives
  // nothing.
  if (value.is_number_integer()) {
    const std::int64_t v = value.get<std::int64_t>();
    return v >= min && v <= max ? std::optional(v) : std::nullopt;
  }
  return std::nullopt;
}

}  // namespace ef
