#pragma once
// The user-interface system: turns the frame's pointer events into presses,
// drags, releases and clicks on UI elements, keeps the selected element, and
// maps between screen pixels and canvas pixels.
//
// Screen and canvas. Pointers come in screen pixels (y down) of a screen of
// Input::screenSize(). The 1920 x 1080 canvas is scaled evenly to fit that
// screen and centred, with bars on the sides or at the top and bottom
// (letterboxed); canvas pixels have y up from the canvas' bottom-left corner.
//
// Elements. Every active object with an enabled UiRect is an element. They are
// drawn in tree order: root objects in scene order, each object before the
// objects below it, children in the order they were attached; so an element
// later in scene order or deeper in the tree is drawn later and lies on top.
// UiRect::sortOrder (summed down the tree) comes first: a higher order lies
// above every lower one.
//
// Hit testing. A pointer lands on the topmost element under it that catches
// pointers (an enabled Button, Slider, ScrollView or PointerEvents, an Image
// or Text with raycastTarget) and is not clipped away by an enclosing
// ScrollView's viewport. The press then goes to the control: that element, or
// the nearest enclosing element, with an enabled Button, Slider, ScrollView or
// PointerEvents. Each pointer id has its own press, so two fingers can hold
// two controls at once. The release of a pointer goes to the control that got
// its press, once, even if the pointer moved off it. A press on a button that
// is dragged further than dragThreshold passes to an enclosing ScrollView,
// and the button gets no click.
//
// Selection. The selected element is the control pressed last (a Button or
// Slider that is interactable, a ScrollView, a PointerEvents element); a press
// anywhere else, on the canvas or off it, clears it.
//
// Focus. Keys move a focus between the buttons that can take input now (an
// active, enabled, interactable Button that a pointer at its centre would
// reach): the arrow keys to the nearest one in that direction (up and down
// fall back to the previous and next one when none lies that way), Tab to the
// next one in drawing order (a scene lists a popup's
// main action first, and the focus starts there). Return or Space presses the focused button down
// and clicks it when the key comes up, as a pointer would. The keys navigate
// only while nobody plays with them: while a popup (an element over the whole
// canvas that takes the pointer, above other elements) shows, or when no
// active component is KeySteered. A pointer press hides the focus.
//
// The focus is worked out again (the walk over the focusable buttons and their
// hit tests) only in a frame that needs it: one with a focus key, a pointer
// event or a call of setFocused, or one in which something the focus depends
// on changed since the last time (the object tree, what is shown and enabled,
// where the elements lie and how large they are, what their components take
// from pointers, whether a button is interactable, whether a KeySteered
// component is active). A frame of play in which none of these changed skips
// it, and ends with the same focus as a walk would give it.

#include <cstdint>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/ObjectRef.hpp"
#include "platform/core/System.hpp"
#include "platform/core/Vec.hpp"
#include "platform/ui/UiRect.hpp"

namespace ef {

class Engine;
class SceneObject;
class Button;
class UiPointerTarget;

/// A component that reads the arrow keys in play (a character). While one is
/// active, the keys move the UI focus only while a popup shows.
class KeySteered {
 public:
  virtual ~KeySteered() = default;
};

class UiSystem : public System {
 public:
  /// How far a press moves before it counts as a drag, canvas pixels.
  static constexpr float dragThreshold = 10;

  explicit UiSystem(Engine& engine);

  /// Handles the frame's pointer events, in order.
  void input(Engine& engine) override;

  // Screen and canvas.
  /// Screen pixels per canvas pixel for the current screen size.
  float canvasScale() const;
  /// Where the canvas lies on the screen: x, y of its top-left corner, width and height, screen pixels.
  Rect canvasOnScreen() const;
  /// Maps a screen point (pixels, y down) to the canvas (pixels, y up).
  Vec2 screenToCanvas(Vec2 screen) const;
  /// Maps a canvas point (pixels, y up) to the screen (pixels, y down).
  Vec2 canvasToScreen(Vec2 canvas) const;

  // Elements.
  /// Every element (active object with an enabled UiRect), back to front. Valid until objects change.
  std::vector<UiRect*> elementsInDrawOrder() const;
  /// The topmost element that catches pointers at a canvas point, or null.
  SceneObject* elementAt(Vec2 canvas) const;
  /// The control a press at a canvas point would go to, or null.
  SceneObject* controlAt(Vec2 canvas) const;
  /// True when a screen point lies on an element that catches pointers (the game should ignore it).
  bool isOverUi(Vec2 screen) const;
  /// The screen position (pixels, y down) of the centre of the topmost active
  /// element named `name`, or nothing when there is none.
  std::optional<Vec2> locate(std::string_view name) const;

  // Presses and selection.
  /// The control that holds the press of pointer `id`, or null.
  SceneObject* pressedBy(int id) const;
  /// True while pointer `id` is held after going down on an element that catches pointers.
  bool isPressOnUi(int id) const;
  /// The selected element, or null (none, destroyed or hidden).
  SceneObject* selected() const;
  /// Selects an element (null clears the selection).
  void setSelected(SceneObject* element);

  // Focus and hover.
  /// Pointer id of the presses made by the keys on the focused button.
  static constexpr int keyPointer = 950;
  /// The buttons that can take input now, in drawing order (the order Tab follows).
  std::vector<SceneObject*> focusableButtons() const;
  /// True when the keys move the focus now (a popup shows, or nothing is steered by the keys).
  bool keysNavigate() const;
  /// True while a popup (an element over the whole canvas that takes the pointer, above others) shows.
  bool popupShown() const;
  /// The focused button while the focus shows, or null.
  SceneObject* focused() const;
  /// Shows the focus on an element (null hides it).
  void setFocused(SceneObject* element);
  /// The button under the mouse while no pointer is held, or null.
  SceneObject* hovered() const;

 private:
  struct Press {
    int id = 0;
    ObjectRef hit;      // the element the pointer went down on
    ObjectRef control;  // the control that receives this pointer's events (may be empty)
    Vec2 pressCanvas;
    Vec2 lastCanvas;
    bool dragging = false;
  };

  void pointerDown(int id, Vec2 screen);
  void pointerMove(int id, Vec2 screen);
  void pointerUp(int id, Vec2 screen);
  Press* findPress(int id);
  const Press* findPress(int id) const;
  void navigate(Engine& engine);
  void moveFocus(Vec2 direction, int fallbackStep);
  void pressFocused(bool down);
  /// Brings uiRoots_, keySteered_ and watched_ up to date with the object tree.
  void refreshLists() const;
  /// True when the trees below uiRoots_ hold the objects of watched_, in its order.
  bool treesAsListed() const;
  /// What the lists look for in a component, known once per class.
  enum ClassTrait : unsigned { RectClass = 1, ButtonClass = 2, TargetClass = 4, KeySteeredClass = 8 };
  unsigned traitsOf(const Component& c) const;
  /// Reads what the focus depends on; true when it differs from the last reading.
  bool focusInputsChanged();

  // An object of the user interface's trees, in tree order, with what the
  // focus reads of it.
  struct Watched {
    const SceneObject* object;
    std::size_t subtreeEnd;                // index past the last object below it
    const UiRect* rect;                    // its UiRect, or null
    const Button* button;                  // its first Button, or null
    std::size_t targetsBegin, targetsEnd;  // its components in watchedTargets_
  };
  struct WatchedTarget {
    const Component* component;
    const UiPointerTarget* target;
  };

  Engine& engine_;
  // Drawn from the object tree when its structure last changed (see
  // Engine::structureVersion), so that a frame does not search every object.
  mutable std::uint64_t listsVersion_ = ~std::uint64_t(0);
  mutable std::uint64_t contentsVersion_ = ~std::uint64_t(0);  // Engine::contentsVersion when they were drawn
  mutable std::uint64_t listsDrawn_ = 0;                       // counts the times they were drawn
  mutable std::vector<const SceneObject*> uiRoots_;   // root objects with an element at or below them, in scene order
  mutable std::vector<const Component*> keySteered_;  // every KeySteered component
  mutable std::unordered_map<const std::type_info*, unsigned> classTraits_;  // of each class met
  mutable std::vector<Watched> watched_;  // every object below uiRoots_, in tree order
  mutable std::vector<WatchedTarget> watchedTargets_;
  mutable std::size_t readingSize_ = 0;  // the longest a reading of the lists can be
  // The last reading of what the focus depends on, and the buffer the next one is made in.
  std::vector<std::uint32_t> focusInputs_, focusInputsNext_;
  bool focusStale_ = true;  // the focus must be worked out in the next frame
  ObjectRef focus_;
  ObjectRef keyHeld_;          // the button that the keys hold down
  std::optional<Vec2> mouse_;  // the mouse's last position, screen pixels
  bool focusShown_ = false;    // a key went down since the last pointer press
  std::vector<Press> presses_;
  ObjectRef selected_;
};

}  // namespace ef
