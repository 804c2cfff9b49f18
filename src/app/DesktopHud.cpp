/*
 * Decides what to leave undrawn when keys or a controller are in use, and what the swap chip shows
 * instead. refresh collects handle keys and the indicator from the live scene; hides and chip then
 * answer from that until the next refresh.
 */
#include "app/DesktopHud.hpp"

#include "gameplay/Controls.hpp"
#include "gameplay/InputManager.hpp"
#include "gameplay/touchButton.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/Image.hpp"

namespace ef {
namespace {

// The chip sits in the top bar, left of the pause button (canvas pixels, y up).
constexpr Rect kChip{1330, 976, 440, 80};
// Sits 16 pixels in from the chip's left and centred in its height: 8 + 64 + 8 = 80.
constexpr Rect kIcon{1346, 984, 64, 64};

const Image* shownImage(const SceneObject* o) {
  if (!o || !o->activeInScene()) return nullptr;
  const Image* img = o->getComponent<Image>();
  return img && img->enabled() ? img : nullptr;
}

}  // namespace

void DesktopHud::refresh(const Engine& engine) {
  // Cleared before the early returns, so nothing stays hidden from an earlier frame.
  hidden_.clear();
  indicator_ = nullptr;
  if (touchControlsShown()) return;
  for (const auto& o : engine.objects())
    if (o->activeInScene() && o->getComponent<game::touchButton>()) hidden_.insert(ObjectRef(o.get()).key());
  const game::InputManager* manager = game::InputManager::IM.get();
  if (!manager) return;
  for (const ObjectRef* ref : {&manager->ImaRed, &manager->ImaBlue})
    if (const SceneObject* o = ref->get()) {
      // Hidden even when not shown; if both are shown, ImaBlue, the later one, becomes the
      // indicator.
      hidden_.insert(ObjectRef(o).key());
      if (shownImage(o)) indicator_ = o;
    }
}

bool DesktopHud::hides(const SceneObject& element) const {
  if (hidden_.empty()) return false;
  // Starts at the element itself, so a hidden button takes its children along.
  for (const Transform* t = &element.transform(); t; t = t->parent())
    if (hidden_.count(ObjectRef(&t->object()).key())) return true;
  return false;
}

std::optional<DesktopHud::Chip> DesktopHud::chip() const {
  const Image* img = shownImage(indicator_);
  if (touchControlsShown() || !img) return std::nullopt;
  // The hint names the key the swap is bound to now.
  const std::string key(keyName(game::Controls::bindings.key(game::Seat::Solo, game::Action::Swap)));
  return Chip{kChip, kIcon, img, controls_ == Controls::Controller ? "LB / RB: swap" : key + ": swap"};
}

}  // namespace ef
