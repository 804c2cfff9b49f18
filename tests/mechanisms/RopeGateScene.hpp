#pragma once
// Rope gates built in code for the gate tests. A gate rig stands in its own
// stretch of x on a long static floor whose top is y = 0:
//   - the button: the component's object with a 2 x 0.5 trigger on the floor;
//   - its visible part (nutbam) 0.15 above its sunk marker; both button
//     markers are children of the visible part;
//   - the gate (Rope), a static 0.5 x 2 collider 4 to the right, with its
//     rest marker where it starts and its open marker 2 higher; both gate
//     markers are children of the gate, so a gate that did not detach them
//     would chase its own open marker.
// Pressers are dynamic bodies under gravity that rest on the floor (characters
// 0.8 x 1.8, boxes 1 x 1) and never sleep; they are put on a button or taken
// off it by writing their position. One frame is one physics step (0.02 s).

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "mechanisms/controllerRope.hpp"
#include "mechanisms/controllerRope2.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Sprite.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/UiRect.hpp"

namespace ef {
/// Positions in failure messages.
inline void PrintTo(const Vec3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
}  // namespace ef

namespace game::test {

/// Heights of a rig, world units.
namespace Gate {
inline constexpr float nutUp = 0.15f;  // the button's raised marker; its sunk one is at 0
inline constexpr float gateRest = 1;   // the gate's centre at rest
inline constexpr float gateOpen = 3;   // the gate's centre when open
inline constexpr float gateDx = 4;     // the gate stands this far right of its button
inline constexpr float step = 0.02f;   // one frame of scaled time, and the most a move may cover in it
}  // namespace Gate

/// One gate with its button and markers.
template <class G>
struct Rig {
  G* ctl = nullptr;
  ef::SceneObject* button = nullptr;  // carries the trigger and the component
  ef::SceneObject* nut = nullptr;
  ef::SceneObject* gate = nullptr;
  ef::SceneObject *pos1 = nullptr, *pos2 = nullptr, *pos1nut = nullptr, *pos2nut = nullptr;
  float x = 0;

  G* operator->() const { return ctl; }
  ef::Vec3 gatePos() const { return gate->transform().position(); }
  ef::Vec3 nutPos() const { return nut->transform().position(); }
  ef::Vec3 restPos() const { return {x + Gate::gateDx, Gate::gateRest, 0}; }
  ef::Vec3 openPos() const { return {x + Gate::gateDx, Gate::gateOpen, 0}; }
  ef::Vec3 raisedNut() const { return {x, Gate::nutUp, 0}; }
  ef::Vec3 sunkNut() const { return {x, 0, 0}; }
};

/// Builds a gate rig whose button is centred on x (see the file comment).
template <class G>
Rig<G> makeRig(ef::Engine& engine, const std::string& name, float x) {
  Rig<G> r;
  r.x = x;
  ef::SceneObject& button = engine.createObject(name);
  button.transform().setPosition({x, 0.25f, 0});
  auto& area = button.addComponent<ef::Collider>();
  area.setBox({2, 0.5f});
  area.trigger = true;

  ef::SceneObject& nut = engine.createObject(name + ".nutbam");
  nut.transform().setPosition(r.raisedNut());
  nut.addComponent<ef::Sprite>().sprite = "ropeButton";
  ef::SceneObject& pos1nut = engine.createObject(name + ".pos1nut", &nut);
  pos1nut.transform().setPosition(r.raisedNut());
  ef::SceneObject& pos2nut = engine.createObject(name + ".pos2nut", &nut);
  pos2nut.transform().setPosition(r.sunkNut());

  ef::SceneObject& gate = engine.createObject(name + ".Rope");
  gate.transform().setPosition(r.restPos());
  gate.addComponent<ef::Collider>().setBox({0.5f, 2});
  gate.addComponent<ef::Sprite>().sprite = "ropeGate";
  ef::SceneObject& pos1 = engine.createObject(name + ".pos1", &gate);
  pos1.transform().setPosition(r.restPos());
  ef::SceneObject& pos2 = engine.createObject(name + ".pos2", &gate);
  pos2.transform().setPosition(r.openPos());

  G& g = button.addComponent<G>();
  g.Rope = gate.ref();
  g.pos1 = pos1.ref();
  g.pos2 = pos2.ref();
  g.pos1nut = pos1nut.ref();
  g.pos2nut = pos2nut.ref();
  g.nutbam = nut.ref();
  r.ctl = &g;
  r.button = &button;
  r.nut = &nut;
  r.gate = &gate;
  r.pos1 = &pos1;
  r.pos2 = &pos2;
  r.pos1nut = &pos1nut;
  r.pos2nut = &pos2nut;
  return r;
}

class RopeGateScene : public ::testing::Test {
 public:
  ef::Engine engine;

 protected:
  RopeGateScene() {
    controllerRope::down1 = controllerRope::down2 = controllerRope::down = false;
    engine.time().setTimeScale(1);
    ef::SceneObject& floor = engine.createObject("floor");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<ef::Collider>().setBox({2000, 1});
  }

  /// A gate rig whose button is centred on x.
  template <class G>
  Rig<G> rig(const std::string& name, float x) {
    return makeRig<G>(engine, name, x);
  }

  /// A timed controllerRope2 rig with its switch object and slider.
  Rig<controllerRope2> timedRig(const std::string& name, float x, float timeOpen, float sliderStart = 0) {
    Rig<controllerRope2> r = rig<controllerRope2>(name, x);
    r->deNut = engine.createObject(name + ".deNut").ref();
    r->timeOpen = timeOpen;
    ef::SceneObject& s = engine.createObject(name + ".timeSlider");
    s.setLayer(ef::Layers::UI);
    s.addComponent<ef::UiRect>().size = {300, 30};
    ef::Slider& slider = s.addComponent<ef::Slider>();
    slider.interactable = false;
    slider.value = sliderStart;
    r->timeSlider = &slider;
    return r;
  }

  /// A presser resting with its feet on the floor at x.
  ef::SceneObject& presser(const std::string& name, const std::string& tag, float x) {
    const bool box = tag == "box";
    const ef::Vec2 size = box ? ef::Vec2{1, 1} : ef::Vec2{0.8f, 1.8f};
    ef::SceneObject& o = engine.createObject(name);
    o.setTag(tag);
    o.transform().setPosition({x, size.y / 2 + 0.01f, 0});
    ef::Body& b = o.addComponent<ef::Body>();
    b.setFixedRotation(true);
    b.setCanSleep(false);
    o.addComponent<ef::Collider>().setBox(size);
    return o;
  }

  /// Puts a presser (back) on the floor at x.
  static void putAt(ef::SceneObject& who, float x) {
    const float y = who.compareTag("box") ? 0.51f : 0.91f;
    who.transform().setPosition({x, y, 0});
  }

  /// Runs `frames` frames of one physics step each.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.frame(ef::Time::fixedStep);
  }

  /// Runs frames until `done` holds, at most `limit`; returns the frames run.
  template <class F>
  int stepUntil(F done, int limit = 1000) {
    int n = 0;
    while (!done() && n < limit) {
      step();
      ++n;
    }
    return n;
  }

  /// Runs `frames` frames and checks that `what` moves by at most one frame's
  /// delta time in each; returns how far it went in total.
  template <class F>
  float stepCheckingSpeed(F position, int frames) {
    float total = 0;
    ef::Vec3 last = position();
    for (int i = 0; i < frames; ++i) {
      step();
      const ef::Vec3 now = position();
      const float d = (now - last).length();
      EXPECT_LE(d, Gate::step + 1e-5f) << "frame " << i;
      total += d;
      last = now;
    }
    return total;
  }
};

/// Collects the error lines written while it lives.
class Errors {
 public:
  Errors() {
    id_ = ef::Log::subscribe([this](const std::string& text, const std::string&, ef::LogType type) {
      if (type == ef::LogType::Error) lines.push_back(text);
    });
  }
  ~Errors() { ef::Log::unsubscribe(id_); }
  Errors(const Errors&) = delete;
  Errors& operator=(const Errors&) = delete;
  std::vector<std::string> lines;

 private:
  int id_ = 0;
};

}  // namespace game::test
