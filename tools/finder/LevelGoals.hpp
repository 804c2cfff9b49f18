#pragma once
// What the replay finder knows of a level: the two characters, the diamonds
// each may take, the two doors, and the objects whose movement tells one
// state of the level from another (boxes, gates, lifts, mirrors). It samples
// a running level into a small plain record (LevelSample), scores the sample
// by how near the characters are to winning, and reduces it to a coarse key
// so that the search visits each state of the level once.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/ObjectRef.hpp"
#include "platform/core/Vec.hpp"

namespace ef {
class Engine;
}

namespace finder {

/// Diamond colours, as the diamonds' `index` setting numbers them.
enum Colour : int { Blue = 0, Red = 1, White = 2 };

struct Diamond {
  ef::ObjectRef object;
  ef::Vec2 at;
  int colour = White;
};

struct LevelGoals {
  ef::ObjectRef fire, ice;            ///< the characters' objects
  ef::Vec2 fireDoor, iceDoor;         ///< centres of the doors' trigger areas
  std::vector<Diamond> diamonds;      ///< every diamond that counts, in scene order (at most 64)
  std::vector<ef::ObjectRef> movers;  ///< world objects whose place and turn go into the state key
};

/// The state of a running level, as plain data (it travels between processes).
struct LevelSample {
  std::int32_t frame = 0;
  bool won = false;
  bool fireDead = false, iceDead = false;
  bool fireInControl = false;                  ///< the fire character has control (else the ice character)
  bool fireInDoor = false, iceInDoor = false;  ///< each stands in its opened door
  bool fireGrounded = false, iceGrounded = false;
  ef::Vec2 fire, ice;        ///< the characters' positions
  std::uint64_t taken = 0;   ///< bit i: diamond i of LevelGoals::diamonds is gone
  std::uint64_t movers = 0;  ///< hash of the movers' coarse places and turns
};

/// Reads the goals of the level running in `engine` (after its start). False,
/// with `error` naming what is missing, when the level lacks a character or a door.
bool readLevelGoals(ef::Engine& engine, LevelGoals& goals, std::string& error);

/// Samples the running level.
LevelSample sampleLevel(ef::Engine& engine, const LevelGoals& goals, int frame);

/// True when a character of this colour rule may take the diamond.
bool mayTake(bool fireCharacter, int colour);

/// Points of a goal reached (a diamond taken, a character in its opened door):
/// more than the distance to any next goal in a level, so that reaching a goal
/// always counts more than what is left to walk after it.
constexpr double kGoalPoints = 100;

/// One character's part of the score: kGoalPoints when it stands in its opened
/// door, else less the distance to its next goal (its nearest diamond still in
/// the level that it may take, else its door).
double characterProgress(const LevelGoals& goals, const LevelSample& s, bool fireCharacter);

/// How near the sample is to a win: a hundred points for each diamond taken and for
/// each character in its opened door, less the distance of each character to
/// its next goal (its nearest diamond still in the level, else its door).
double progressScore(const LevelGoals& goals, const LevelSample& s);

/// The distance that progressScore counts from `from` to `to`: a climb counts
/// more than a walk, since a goal above needs a way up.
float goalDistance(ef::Vec2 from, ef::Vec2 to);

/// A key that two samples share when their level states are alike: who has
/// control, each character's cell of half a unit, the diamonds taken, the doors
/// and the movers.
std::uint64_t stateKey(const LevelSample& s);

/// The pieces of the state keys: a value mixed into a hash, and the cell of
/// half a unit that a coordinate lies in.
std::uint64_t keyMix(std::uint64_t h, std::int64_t v);
std::int64_t keyCell(float v);

}  // namespace finder
