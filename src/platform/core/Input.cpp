/*
 * Turns key and pointer calls into held state that lasts and changes that count for one frame.
 * Each accepted pointer call updates its entry in a list sorted by id, appends an event, then
 * recomputes the primary pointer from both. endFrame clears the changes and events, so it must run
 * after the frame's readers.
 */
#include "platform/core/Input.hpp"

#include <algorithm>

namespace ef {
namespace {

constexpr std::string_view kKeyNames[] = {
    "Unknown", "Left", "Right", "Up", "Down", "Space", "Return", "Escape", "Tab", "Backspace", "Menu", "A",
    "B",       "C",    "D",     "E",  "F",    "G",     "H",      "I",      "J",   "K",         "L",    "M",
    "N",       "O",    "P",     "Q",  "R",    "S",     "T",      "U",      "V",   "W",         "X",    "Y",
    "Z",       "0",    "1",     "2",  "3",    "4",     "5",      "6",      "7",   "8",         "9",    "F1",
    "F2",      "F3",   "F4",    "F5", "F6",   "F7",    "F8",     "F9",     "F10", "F11",       "F12",  "Shift"};
// Catches a missing or extra name but not a swapped one: names must stand in enum order, since
// both lookups use the position as the key's value.
static_assert(std::size(kKeyNames) == static_cast<std::size_t>(Key::Count));

}  // namespace

std::string_view keyName(Key key) { return kKeyNames[static_cast<std::size_t>(key)]; }

std::optional<Key> keyFromName(std::string_view name) {
  // Starts at 1, so the text "Unknown" gives nothing instead of Key::Unknown.
  for (std::size_t i = 1; i < std::size(kKeyNames); ++i)
    if (kKeyNames[i] == name) return static_cast<Key>(i);
  return std::nullopt;
}

void Input::pressKey(Key k) {
  if (k == Key::Unknown || k == Key::Count) return;
  // Only a change from up to down counts, so a repeated press of a held key adds nothing. A press
  // and release within one frame leave both flags set, so a quick tap is still seen.
  if (!held_[index(k)]) pressed_[index(k)] = true;
  held_[index(k)] = true;
}

void Input::releaseKey(Key k) {
  if (k == Key::Unknown || k == Key::Count) return;
  if (held_[index(k)]) released_[index(k)] = true;
  held_[index(k)] = false;
}

// The result points into pointers_ and goes stale when the list grows or is sorted, hence the
// second lookup after an insertion.
Pointer* Input::find(int id) {
  auto it = std::find_if(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.id == id; });
  return it == pointers_.end() ? nullptr : &*it;
}

void Input::pointerDown(int id, Vec2 position) {
  Pointer* p = find(id);
  if (!p) {
    pointers_.push_back({id, position, false, false, false});
    std::sort(pointers_.begin(), pointers_.end(), [](const Pointer& a, const Pointer& b) { return a.id < b.id; });
    p = find(id);
  }
  if (p->down) return;
  p->position = position;
  p->down = true;
  p->wentDown = true;
  // Must come before updatePrimary, which falls back to the last event's position when no pointer
  // is down.
  events_.push_back({PointerEvent::Kind::Down, id, position});
  updatePrimary();
}

void Input::pointerMove(int id, Vec2 position) {
  Pointer* p = find(id);
  if (!p) {
    // A mouse that moves with no button down still has a position.
    pointers_.push_back({id, position, false, false, false});
    std::sort(pointers_.begin(), pointers_.end(), [](const Pointer& a, const Pointer& b) { return a.id < b.id; });
    p = find(id);
  }
  p->position = position;
  events_.push_back({PointerEvent::Kind::Move, id, position});
  updatePrimary();
}

void Input::pointerUp(int id, Vec2 position) {
  Pointer* p = find(id);
  if (!p || !p->down) return;
  p->position = position;
  p->down = false;
  p->wentUp = true;
  events_.push_back({PointerEvent::Kind::Up, id, position});
  updatePrimary();
}

void Input::releaseAll() {
  for (std::size_t i = 0; i < kKeys; ++i)
    if (held_[i]) releaseKey(static_cast<Key>(i));
  for (Pointer& p : pointers_)
    if (p.down) pointerUp(p.id, p.position);
}

void Input::updatePrimary() {
  // The primary pointer is the lowest-numbered one that is down; with none down,
  // the one that changed most recently keeps the position.
  const bool wasHeld = primaryHeld_;
  const Pointer* primary = nullptr;
  // The list is sorted by id, so the first pointer down is the lowest. If 1 and 2 are down and 1
  // lifts, the position jumps to 2 but the button stays held and no release is reported.
  for (const Pointer& p : pointers_)
    if (p.down) {
      primary = &p;
      break;
    }
  if (primary) {
    primaryPosition_ = primary->position;
    primaryHeld_ = true;
  } else {
    if (!events_.empty()) primaryPosition_ = events_.back().position;
    primaryHeld_ = false;
  }
  if (!wasHeld && primaryHeld_) primaryWentDown_ = true;
  if (wasHeld && !primaryHeld_) primaryWentUp_ = true;
}

void Input::endFrame() {
  pressed_.fill(false);
  released_.fill(false);
  events_.clear();
  primaryWentDown_ = primaryWentUp_ = false;
  // A lifted pointer stays listed until here so that its wentUp can be read. Pointer 0 is kept
  // even when up.
  std::erase_if(pointers_, [](const Pointer& p) { return !p.down && p.id != 0; });
  for (Pointer& p : pointers_) p.wentDown = p.wentUp = false;
}

}  // namespace ef
