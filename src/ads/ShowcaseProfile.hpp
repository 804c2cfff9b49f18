#pragma once
// What the showcase layouts share: the games set in a scene (a store package
// and a picture each) and the making of one item from the item template.
//
// A scene gives a layout's games as two lists of the same length, the store
// packages ("ObjProfilePackages") and the pictures' sprite names
// ("ObjProfileSprites"); entry i of both is game i.

#include <string>
#include <vector>

#include "platform/core/ObjectRef.hpp"
#include "platform/core/Vec.hpp"

namespace ef {
class Engine;
class SceneObject;
class Transform;
}  // namespace ef

namespace game {

class itemMoreGame;

/// One game set in the scene: its store package and its picture (a sprite name).
struct Obj {
  std::string _package;
  std::string _sprite;
};
/// The records of the horizontal list and of the single game have the same shape.
using Obj1 = Obj;
using Obj2 = Obj;

/// The games of two parallel lists; a longer list's extra entries are logged
/// (naming `owner`) and left out.
std::vector<Obj> zipProfile(const std::vector<std::string>& packages, const std::vector<std::string>& sprites,
                            const ef::SceneObject& owner);

/// How makeItem places an item.
enum class Placing {
  AsGiven,  ///< the item's own rule: a zero position keeps what the parenting gives
  Exactly,  ///< a list's place, zero included (the content's centre)
};

/// Copies the item template `ObjMore` and sets the copy up with `entry`,
/// `size`, `pos` and `parent`. Null (logged, naming `owner`) when the template
/// is gone or has no itemMoreGame.
itemMoreGame* makeItem(ef::Engine& engine, const ef::ObjectRef& ObjMore, const Obj& entry, ef::Vec2 size, ef::Vec2 pos,
                       ef::Transform* parent, const ef::SceneObject& owner, Placing placing = Placing::AsGiven);

}  // namespace game
