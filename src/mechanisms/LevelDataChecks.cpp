// What a level must give each mechanism for it to work, checked when the
// scene file is read (see platform/scenefile/SceneFileChecks.hpp): a gate needs the
// object it moves and both of its markers, a timed gate's slider a range it
// can fill, a beam a direction. Each problem names the file, the object and
// the setting. A diamond of no colour is only warned about.

#include <cstdio>
#include <string>

#include "platform/scenefile/SceneFileChecks.hpp"

namespace game {
namespace {

std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// A button senses what stands on it through a trigger collider of its own object.
void needTriggerArea(const ef::SceneCheck& c) {
  const ef::SceneComponent* collider = ef::SceneCheck::componentOn(c.object(), "Collider");
  if (!collider || !c.about(c.object(), *collider).flag("trigger", false))
    c.error("",
            "a button senses what stands on it through a trigger Collider on its own object, and this object has none");
}

constexpr const char* kGateMarkers =
    "a gate moves its Rope object between its rest marker pos1 and its open marker pos2";

void checkButtonPart(const ef::SceneCheck& c) {
  if (c.referred("nutbam"))
    c.needObjects({"pos1nut", "pos2nut"}, "the button part nutbam moves between its raised and sunk markers");
  needTriggerArea(c);
}

// Two markers that give a beam its direction must stand apart.
void needDirection(const ef::SceneCheck& c, const char* from, const char* towards) {
  const ef::SceneFileObject* a = c.referred(from);
  const ef::SceneFileObject* b = c.referred(towards);
  if (a && b && a->position == b->position)
    c.error(towards, std::string("stands on ") + from + "; the beam points from " + from + " towards " + towards +
                         " and needs them apart");
}

}  // namespace

// A diamond's colour index outside the table is ignored, not refused: the
// diamond stays in the level, uncounted and never taken.
EF_SCENE_CHECK(KimCuong) {
  const double index = c.number("index", 0);
  if (index < 0 || index > 2)
    c.warning("index",
              "colour " + number(index) +
                  " is none of 0 (blue), 1 (red) and 2 (white); the diamond is not counted and cannot be taken");
}

// The plain gates of a level share one pressed state, so one gate may have
// several buttons: a button whose component moves no gate (Rope empty) only
// sinks its own part and presses them all.
EF_SCENE_CHECK(controllerRope) {
  if (c.referred("Rope"))
    c.needObjects({"pos1", "pos2"}, kGateMarkers);
  else if (!c.referred("nutbam"))
    c.error("", "the button moves neither a gate (Rope) nor a button part (nutbam)");
  checkButtonPart(c);
}

EF_SCENE_CHECK(controllerRope2) {
  c.needObjects({"Rope", "pos1", "pos2"}, kGateMarkers);
  checkButtonPart(c);
  // A timed gate (deNut set) may show its time on a slider; it fills the
  // slider from its minValue up to timeOpen.
  if (!c.referred("deNut")) return;
  const ef::SceneFileObject* slider = c.referred("timeSlider");
  const ef::SceneComponent* range = slider ? ef::SceneCheck::componentOn(*slider, "Slider") : nullptr;
  if (!range) return;
  const double timeOpen = c.number("timeOpen", 0);
  const double low = c.about(*slider, *range).number("minValue", 0);
  if (!(timeOpen > low))
    c.error("timeOpen", "a timed gate's time fills its slider from minValue up to timeOpen, and timeOpen " +
                            number(timeOpen) + " is not above the minValue " + number(low) + " of '" + slider->label() +
                            "'");
}

EF_SCENE_CHECK(tia) {
  const ef::Vec2 d = c.vector("huongChieu", {});
  if (d.x == 0 && d.y == 0) c.error("huongChieu", "a beam needs a direction, not (0, 0)");
  if (c.referred("Rope"))
    c.needObjects({"pos1", "pos2"}, "the beam's gate moves between its rest marker pos1 and its open marker pos2");
}

EF_SCENE_CHECK(tia2) {
  c.needObjects({"pos1", "pos2"}, "the beam starts at pos2 and points towards pos1");
  needDirection(c, "pos2", "pos1");
  if (c.referred("lr2")) c.needObjects({"pos3"}, "the second segment (lr2) aims at pos3");
  if (c.referred("Rope")) c.needObjects({"posR1", "posR2"}, "the first gate (Rope) moves between posR1 and posR2");
  if (c.referred("Rope2")) c.needObjects({"posR3", "posR4"}, "the second gate (Rope2) moves between posR4 and posR3");
  if (c.referred("Rope3")) c.needObjects({"posR5", "posR6"}, "the third gate (Rope3) moves between posR5 and posR6");
}

EF_SCENE_CHECK(tialv3) {
  c.needObjects({"pos1", "pos2"}, "the beam starts at pos2 and points towards pos1");
  needDirection(c, "pos2", "pos1");
}

EF_SCENE_CHECK(moveGround) {
  c.needObjects({"pos1", "pos2"}, "moving ground travels between its markers pos1 and pos2");
}

EF_SCENE_CHECK(gatCan) {
  if (c.referred("Rope"))
    c.needObjects({"pos1", "pos2"}, "the lever's gate (Rope) moves between pos1 and pos2");
  else
    c.needObjects({"guong", "guong2"}, "a lever without a gate (Rope) turns the mirrors guong and guong2");
}

EF_SCENE_CHECK(dongBang) { c.needObjects({"snow"}, "freezing shows the ice object snow"); }

EF_SCENE_CHECK(tanBang) { c.needObjects({"water"}, "thawing shows the water object"); }

EF_SCENE_CHECK(TiaController) { c.needObjects({"guong"}, "the indicator turns its mirror guong"); }

}  // namespace game
