#pragma once
// A slider: a value between minValue and maxValue. The game sets it from code;
// while interactable a pointer may also press and drag it: the value follows
// the pointer along the element's width, minValue at the left edge, maxValue
// at the right. Optional parts show the value: an Image whose fillAmount
// follows it, and a handle object moved along the width.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"
#include "platform/core/OperationCall.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiPointerTarget.hpp"

namespace ef {

class Slider : public Component, public UiPointerTarget {
 public:
  Slider() = default;
  /// Copies the settings; change actions added from code and the drag are not copied.
  Slider(const Slider& other);

  /// The current value (setting "value", default 0). Change it with setValue.
  float value = 0;
  /// The range (settings "minValue", default 0, and "maxValue", default 1).
  float minValue = 0;
  float maxValue = 1;
  /// Values are rounded to whole numbers (setting "wholeNumbers", default false).
  bool wholeNumbers = false;
  /// Pointers may drag it (setting "interactable", default true).
  bool interactable = true;
  /// Image whose fillAmount shows the value (setting "fill", optional).
  Ref<Image> fill;
  /// Object moved along the width to the value (setting "handle", optional).
  ObjectRef handle;
  /// The scene-bound call on a change (settings "onValueChangedTarget" and "onValueChanged", optional).
  ObjectRef onValueChangedTarget;
  std::string onValueChanged;

  /// Sets the value, kept within the range (and rounded with wholeNumbers);
  /// a change runs the scene-bound call and then the change actions.
  void setValue(float v);
  /// Sets the value without running any change action.
  void setValueWithoutNotify(float v);
  /// The value as 0 (minValue) to 1 (maxValue); 0 when the range is empty.
  float normalizedValue() const;
  void setNormalizedValue(float t);
  /// Changes the range and keeps the value within it (a change notifies).
  void setRange(float min, float max);
  /// Adds an action run with the new value on every change.
  void addOnValueChanged(std::function<void(float)> action);
  void removeAllOnValueChanged();
  /// True while a pointer drags the slider.
  bool isDragging() const { return dragId_ >= 0; }

  void onCreate() override;
  void start() override;
  void onDisable() override;

  bool catchesPointers() const override { return true; }
  bool handlesPointers() const override { return true; }
  bool selectable() const override { return interactable; }
  void pointerDown(const UiPointer& p) override;
  void pointerDrag(const UiPointer& p) override;
  void pointerUp(const UiPointer& p, bool over) override;
  void pointerCancel(const UiPointer& p) override;

 private:
  float limited(float v) const;
  void set(float v, bool notify);
  void follow(Vec2 canvas);
  void showValue();

  std::vector<std::function<void(float)>> actions_;
  int dragId_ = -1;
};

}  // namespace ef
