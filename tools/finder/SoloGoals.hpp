#pragma once
// The replay finder's guide when it steers one character alone (`--solo`):
// that character's goals only, the diamonds it may take and its own door.
// The partner never moves of its own accord and its goals do not count; the
// movers (boxes, gates, lifts) tell states apart, since the character may have
// moved them, and so does the partner's place, coarsely, since the character
// may have pushed it.

#include <cstdint>
#include <optional>
#include <string_view>

#include "LevelGoals.hpp"

namespace finder {

/// Whom the search steers: both characters in turn (the normal search), or one alone.
enum class Solo : std::uint8_t { None, Fire, Ice };

/// "fire" or "ice" (the words of the command line); nothing for any other word.
std::optional<Solo> soloFromName(std::string_view name);
std::string_view soloName(Solo solo);  ///< "fire", "ice" or "" (None)

/// Bit i set: the solo character may take diamond i of LevelGoals::diamonds.
std::uint64_t soloDiamonds(const LevelGoals& goals, bool fireCharacter);

/// True when the character stands in its own opened door.
bool soloReached(const LevelSample& s, bool fireCharacter);

/// How near the character is to its opened door: a hundred points for each
/// diamond taken that it may take and for standing in its opened door, less
/// the way to its next goal (as progressScore counts it for one character).
double soloScore(const LevelGoals& goals, const LevelSample& s, bool fireCharacter);

/// A key that two samples share when the solo character's state is alike: its
/// cell of half a unit, the diamonds it may take that are gone, its door, the
/// movers and the partner's cell of a whole unit (it moves only when pushed).
/// The diamonds only the partner may take are left out.
std::uint64_t soloStateKey(const LevelSample& s, bool fireCharacter, std::uint64_t mayTakeMask);

}  // namespace finder
