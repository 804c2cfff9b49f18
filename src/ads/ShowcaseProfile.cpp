/*
 * Pairs a scene's two lists into game records and turns a record into a live item. A layout calls
 * zipProfile once to get its games, then makeItem for each of them, which copies the template,
 * activates the copy and lets its itemMoreGame set itself up.
 */
#include "ads/ShowcaseProfile.hpp"

#include "ads/itemMoreGame.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"

namespace game {

std::vector<Obj> zipProfile(const std::vector<std::string>& packages, const std::vector<std::string>& sprites,
                            const ef::SceneObject& owner) {
  if (packages.size() != sprites.size())
    ef::Log::warning("'" + owner.name() + "': " + std::to_string(packages.size()) + " store packages but " +
                     std::to_string(sprites.size()) + " pictures; the games without both are left out");
  std::vector<Obj> games;
  // Stops at the shorter list: 3 packages with 2 pictures give 2 games, and the third package is
  // dropped.
  for (std::size_t i = 0; i < std::min(packages.size(), sprites.size()); ++i)
    games.push_back({packages[i], sprites[i]});
  return games;
}

itemMoreGame* makeItem(ef::Engine& engine, const ef::ObjectRef& ObjMore, const Obj& entry, ef::Vec2 size, ef::Vec2 pos,
                       ef::Transform* parent, const ef::SceneObject& owner, Placing placing) {
  const ef::SceneObject* original = ObjMore.get();
  if (!original) {
    ef::Log::warning("'" + owner.name() + "': the item template is gone");
    return nullptr;
  }
  ef::SceneObject& copy = engine.copy(*original);
  copy.setActive(true);
  itemMoreGame* item = copy.getComponent<itemMoreGame>();
  if (!item) {
    ef::Log::warning("'" + owner.name() + "': the item template '" + original->name() + "' has no itemMoreGame");
    // The copy already exists by now, so it is destroyed before returning null; otherwise an item
    // without content would stay in the scene.
    engine.destroy(copy);
    return nullptr;
  }
  // init has to run before the exact placement below, which then overrides whatever position init
  // left.
  item->init(entry._package, entry._sprite, size, pos, parent);
  // The lists' places are measured from the content's centre, where zero is a
  // place like any other (the middle item of an odd number).
  if (placing == Placing::Exactly) copy.transform().setLocalPosition({pos.x, pos.y, 0});
  return item;
}

}  // namespace game
