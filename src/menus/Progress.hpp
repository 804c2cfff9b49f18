#pragma once
// The keys of the saved progress and the rules that change them. Levels are
// scenes told apart by build index: up to 21 the normal series, 22 to 50 the
// easy series, 51 the last level of the game.

#include <cstdint>

namespace ef {
class KeyValueStore;
}

namespace game::Progress {

inline constexpr const char* LevelPassed = "LevelPassed";
inline constexpr const char* saveScence = "saveScence";
inline constexpr const char* saveScenceEasy = "saveScenceEasy";
inline constexpr const char* OpenEasyModeRB = "OpenEasyModeRB";
inline constexpr const char* block = "block";
inline constexpr const char* odul =
    "\xC3\xB6"
    "d\xC3\xBC"
    "l";  // "ödül"
inline constexpr const char* consent = "consent";
inline constexpr const char* levelReached = "levelReached";

/// The last normal-series build index, the last easy-series one, the last level.
inline constexpr int lastNormal = 21;
inline constexpr int lastEasy = 50;
inline constexpr int lastLevel = 51;

/// Records a win at build index b: "block" = 1, then the series key grows to b
/// (with an explicit save) unless it already holds more; nothing more above 50.
void recordWin(ef::KeyValueStore& store, int buildIndex);

/// Records a level passed at build index b, against "LevelPassed" as read at
/// level start: writes b when it is higher; nothing for the last level. No save.
void recordLevelPassed(ef::KeyValueStore& store, int buildIndex, std::int32_t levelPassedAtStart);

/// Deletes every key of the store, those of the game and any other. No save.
void resetAll(ef::KeyValueStore& store);

}  // namespace game::Progress
