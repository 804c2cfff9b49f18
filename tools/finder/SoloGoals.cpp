/*
 * Reduces a level sample to what matters for one character: a score that ranks states and a key
 * that matches alike ones. Both depend on the diamond mask, which the score computes itself and
 * the key takes from its caller.
 */
#include "SoloGoals.hpp"

#include <cmath>

namespace finder {

std::optional<Solo> soloFromName(std::string_view name) {
  if (name == "fire") return Solo::Fire;
  if (name == "ice") return Solo::Ice;
  return std::nullopt;
}

std::string_view soloName(Solo solo) {
  switch (solo) {
    case Solo::Fire: return "fire";
    case Solo::Ice: return "ice";
    case Solo::None: break;
  }
  return "";
}

std::uint64_t soloDiamonds(const LevelGoals& goals, bool fireCharacter) {
  std::uint64_t mask = 0;
  // Bit i is diamond i, so the mask has room for 64 diamonds; a shift by 64 or more is undefined.
  for (std::size_t i = 0; i < goals.diamonds.size(); ++i)
    if (mayTake(fireCharacter, goals.diamonds[i].colour)) mask |= std::uint64_t(1) << i;
  return mask;
}

bool soloReached(const LevelSample& s, bool fireCharacter) { return fireCharacter ? s.fireInDoor : s.iceInDoor; }

double soloScore(const LevelGoals& goals, const LevelSample& s, bool fireCharacter) {
  // With taken 0b0111 and a mask of 0b0101, two diamonds count.
  const std::uint64_t mine = s.taken & soloDiamonds(goals, fireCharacter);
  return kGoalPoints * static_cast<double>(__builtin_popcountll(mine)) + characterProgress(goals, s, fireCharacter);
}

std::uint64_t soloStateKey(const LevelSample& s, bool fireCharacter, std::uint64_t mayTakeMask) {
  const ef::Vec2 at = fireCharacter ? s.fire : s.ice;
  std::uint64_t h = keyMix(0, fireCharacter ? 3 : 4);
  h = keyMix(h, keyCell(at.x));
  h = keyMix(h, keyCell(at.y));
  // The mask must belong to the same character: taken 0b0110 under mask 0b0011 mixes in 0b0010.
  h = keyMix(h, static_cast<std::int64_t>(s.taken & mayTakeMask));
  h = keyMix(h, soloReached(s, fireCharacter) ? 1 : 0);
  h = keyMix(h, static_cast<std::int64_t>(s.movers));
  // The partner gets no input, but the character can push it about and stand
  // on it; where it was pushed to counts like a box's place, in whole units.
  const ef::Vec2 partner = fireCharacter ? s.ice : s.fire;
  // Floor keeps cells equally wide across zero: -0.5 goes to -1 and 0.5 to 0, where a bare cast
  // gives 0 for both.
  h = keyMix(h, static_cast<std::int64_t>(std::floor(partner.x)));
  h = keyMix(h, static_cast<std::int64_t>(std::floor(partner.y)));
  return h;
}

}  // namespace finder
