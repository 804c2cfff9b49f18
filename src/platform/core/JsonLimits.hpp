#pragma once
// Limits that every JSON file the game reads is held to before it is parsed:
// how deep arrays and objects may nest (a deeper file could exhaust the stack
// of whatever walks it), and the whole numbers taken from a file, checked in
// the type they are used in.

#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ef {

/// How deep arrays and objects may nest in a file the game reads.
inline constexpr int maxJsonDepth = 64;

/// True when arrays and objects in `text` nest at most `limit` deep (brackets
/// inside strings do not count). Runs in one pass without recursion.
bool jsonNestsWithin(std::string_view text, int limit = maxJsonDepth);

/// The value as a whole number from `min` to `max`, or nothing: for a value
/// that is not a whole number, or one out of range (no silent wrapping).
std::optional<std::int64_t> wholeNumber(const nlohmann::json& value, std::int64_t min, std::int64_t max);

}  // namespace ef
