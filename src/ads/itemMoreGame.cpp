/*
 * Fills in a copied item template and keeps its shake going. init stores the address that ClickMe
 * later opens, places the item, and enters the cycle through rung, which schedules callrung by
 * name.
 */
#include "ads/itemMoreGame.hpp"

#include "platform/animation/Animator.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/downloads/OpenUrl.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiRect.hpp"

namespace game {

// Compares the squared length, which avoids a root: the limit is a length of 0.00001, so
// (0.000001, 0) counts as zero.
bool isZeroVector(ef::Vec2 v) { return v.x * v.x + v.y * v.y < 1e-10f; }

void itemMoreGame::init(const std::string& _str, const std::string& _spr, ef::Vec2 size, ef::Vec2 pos,
                        ef::Transform* _trsPa) {
  if (ef::Image* img = _img.get()) img->sprite = _spr;
  urlMore = ef::appDetailsUrl(_str);
  ef::UiRect* rect = _rect.get();
  if (rect && !isZeroVector(size)) rect->size = size;
  // The parent comes first because the position set next is local to it.
  object().transform().setParent(_trsPa);
  if (!isZeroVector(pos)) object().transform().setLocalPosition({pos.x, pos.y, 0});
  rung();
}

void itemMoreGame::rung() {
  if (ef::Animator* ani = _ani.get()) ani->play("idle");
  // The string has to match the operation name registered below. The random delay keeps several
  // items from shaking in step.
  callLater("callrung", engine().random().range(0.8f, 2.0f));
}

void itemMoreGame::callrung() {
  if (ef::Animator* ani = _ani.get()) ani->play("rung");
}

void itemMoreGame::ClickMe() { ef::openStorePage(urlMore); }

EF_REGISTER_COMPONENT(itemMoreGame) {
  c.setting("_img", &itemMoreGame::_img);
  c.setting("_rect", &itemMoreGame::_rect);
  c.setting("_ani", &itemMoreGame::_ani);
  c.operation("rung", &itemMoreGame::rung);
  c.operation("callrung", &itemMoreGame::callrung);
  c.operation("ClickMe", &itemMoreGame::ClickMe);
}

}  // namespace game
