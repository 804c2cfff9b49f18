/*
 * Holds a number inside a range and mirrors it in an optional fill image and handle. Once onCreate
 * has run, value changes made through the methods pass through set, which limits the value, stops
 * if nothing changed, updates the visible parts and then notifies. Pointer input joins that path
 * through follow, which turns a place on the canvas into a fraction of the width. dragId_ lets one
 * pointer at a time drive the value, with -1 for none.
 */
#include "platform/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/UiRect.hpp"

namespace ef {

EF_REGISTER_COMPONENT(Slider) {
  // The value and its bounds take no SettingRange here; onCreate checks them against each other.
  c.setting("value", &Slider::value, Need::Optional);
  c.setting("minValue", &Slider::minValue, Need::Optional);
  c.setting("maxValue", &Slider::maxValue, Need::Optional);
  c.setting("wholeNumbers", &Slider::wholeNumbers, Need::Optional);
  c.setting("interactable", &Slider::interactable, Need::Optional);
  c.setting("fill", &Slider::fill, Need::Optional);
  c.setting("handle", &Slider::handle, Need::Optional);
  c.setting("onValueChangedTarget", &Slider::onValueChangedTarget, Need::Optional);
  c.setting("onValueChanged", &Slider::onValueChanged, Need::Optional);
}

// Written out by hand, so a new setting field must be added here or copies fall back to its
// default.
Slider::Slider(const Slider& other)
    : Component(other),
      UiPointerTarget(other),
      value(other.value),
      minValue(other.minValue),
      maxValue(other.maxValue),
      wholeNumbers(other.wholeNumbers),
      interactable(other.interactable),
      fill(other.fill),
      handle(other.handle),
      onValueChangedTarget(other.onValueChangedTarget),
      onValueChanged(other.onValueChanged) {}

void Slider::onCreate() {
  const std::string where = "Slider on '" + object().name() + "': ";
  // The range is repaired before the value is looked at, because limited passes it to std::clamp,
  // which requires a lower bound not above the upper one.
  if (!std::isfinite(minValue) || !std::isfinite(maxValue)) {
    Log::error(where + "minValue and maxValue must be finite; using 0 to 1");
    minValue = 0;
    maxValue = 1;
  } else if (minValue > maxValue) {
    Log::error(where + "minValue " + std::to_string(minValue) + " is above maxValue " + std::to_string(maxValue) +
               "; they are swapped");
    std::swap(minValue, maxValue);
  }
  if (!std::isfinite(value) || value < minValue || value > maxValue)
    Log::error(where + "value " + std::to_string(value) + " is outside " + std::to_string(minValue) + " to " +
               std::to_string(maxValue) + "; it is kept within");
  // Rounding happens here without a message: with wholeNumbers, 2.4 in a range of 0 to 10 becomes
  // 2.
  value = limited(value);
}

void Slider::start() {
  if (const OperationCall call{onValueChangedTarget, onValueChanged}; call.bound())
    if (std::string why = call.problem(); !why.empty())
      Log::error("Slider on '" + object().name() + "': onValueChanged: " + why);
  // onCreate only corrects the fields, so this is the first time the fill and handle are matched
  // to the value.
  showValue();
}

void Slider::onDisable() { dragId_ = -1; }

float Slider::limited(float v) const {
  if (!std::isfinite(v)) v = minValue;
  v = std::clamp(v, minValue, maxValue);
  if (wholeNumbers) {
    // Rounding can leave the range, so the result is limited again to the whole numbers inside it:
    // for 0.5 to 3.7 these are 1 to 3, and 3.6 rounds to 4 but ends as 3. For 0.2 to 0.8, lo is 1
    // and hi is 0.
    const float lo = std::ceil(minValue), hi = std::floor(maxValue);
    if (lo <= hi) v = std::clamp(std::round(v), lo, hi);  // a range with no whole number keeps v as it is
  }
  return v;
}

void Slider::setValue(float v) { set(v, true); }

void Slider::setValueWithoutNotify(float v) { set(v, false); }

void Slider::set(float v, bool notify) {
  v = limited(v);
  // Compared after limiting, so dragging within one whole-number step, or beyond an end, does not
  // notify again.
  if (v == value) return;
  value = v;
  // The parts are updated before any handler runs, so handlers find them matching the new value.
  showValue();
  if (!notify) return;
  OperationCall{onValueChangedTarget, onValueChanged}.invoke("Slider on '" + object().name() + "'");
  const std::vector<std::function<void(float)>> actions = actions_;
  // Reads the field on each pass: if an action sets another value, the actions after it receive
  // that newer one.
  for (const auto& action : actions) action(value);
}

float Slider::normalizedValue() const {
  const float range = maxValue - minValue;
  // An empty range would divide by zero, so it counts as 0.
  return range > 0 ? std::clamp((value - minValue) / range, 0.0f, 1.0f) : 0.0f;
}

void Slider::setNormalizedValue(float t) {
  // Ignored here, whereas setValue turns a non-finite number into minValue.
  if (!std::isfinite(t)) return;
  setValue(minValue + std::clamp(t, 0.0f, 1.0f) * (maxValue - minValue));
}

void Slider::setRange(float min, float max) {
  if (!std::isfinite(min) || !std::isfinite(max) || min > max) {
    Log::error("Slider on '" + object().name() + "': range " + std::to_string(min) + " to " + std::to_string(max) +
               " is not a range; it stays " + std::to_string(minValue) + " to " + std::to_string(maxValue));
    return;
  }
  minValue = min;
  maxValue = max;
  // Even an unchanged value moves on screen when the range changes: 5 is halfway in 0 to 10 but a
  // quarter in 0 to 20. That case redraws without notifying.
  if (const float now = limited(value); now != value)
    set(now, true);
  else
    showValue();
}

void Slider::addOnValueChanged(std::function<void(float)> action) {
  if (action) actions_.push_back(std::move(action));
}

void Slider::removeAllOnValueChanged() { actions_.clear(); }

void Slider::follow(Vec2 canvas) {
  const UiRect* rect = object().getComponent<UiRect>();
  if (!rect || rect->size.x <= 0) return;
  const Vec3 local = transform().inverseTransformPoint({canvas.x, canvas.y, 0});
  // Local x is 0 at the centre, so half the width is added first: at width 200, x = -50 gives (-50
  // + 100) / 200 = 0.25. Places beyond the edges are limited by setNormalizedValue.
  setNormalizedValue((local.x + rect->size.x * 0.5f) / rect->size.x);
}

void Slider::showValue() {
  if (Image* image = fill.get()) image->setFillAmount(normalizedValue());
  SceneObject* h = handle.get();
  const UiRect* rect = object().getComponent<UiRect>();
  if (!h || !rect) return;
  Vec3 local = transform().inverseTransformPoint(h->transform().position());
  // The inverse of follow: 0.25 at width 200 gives -50. Only x in the slider's own space is
  // replaced, so the handle keeps its offset across the track, and with wholeNumbers it snaps to
  // the rounded value.
  local.x = (normalizedValue() - 0.5f) * rect->size.x;
  h->transform().setPosition(transform().transformPoint(local));
}

void Slider::pointerDown(const UiPointer& p) {
  if (!interactable || isDragging()) return;
  dragId_ = p.id;
  follow(p.canvas);
}

void Slider::pointerDrag(const UiPointer& p) {
  // Turning interactable off during a drag stops the value from following but keeps dragId_, so
  // the drag resumes if it is turned on again before the pointer goes up.
  if (p.id == dragId_ && interactable) follow(p.canvas);
}

void Slider::pointerUp(const UiPointer& p, bool) {
  if (p.id == dragId_) dragId_ = -1;
}

void Slider::pointerCancel(const UiPointer& p) {
  if (p.id == dragId_) dragId_ = -1;
}

}  // namespace ef
