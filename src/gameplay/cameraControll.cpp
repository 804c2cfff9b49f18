#include "gameplay/cameraControll.hpp"

#include <algorithm>
#include <cmath>

#include "gameplay/InputManager.hpp"
#include "gameplay/ReferenceFrame.hpp"
#include "platform/Camera.hpp"
#include "platform/ComponentRegistry.hpp"
#include "platform/Engine.hpp"
#include "platform/SceneObject.hpp"
#include "platform/UiSystem.hpp"

namespace game {

void cameraControll::start() {
  Pfire = ef::ObjectRef(engine().findWithTag("Player"));
  Pwater = ef::ObjectRef(engine().findWithTag("PlayerIce"));
  cam = ef::Ref<ef::Camera>(ef::Camera::main());
  camDis = 10;
  // Aim at the character in control; the camera itself stays where it is.
  const ef::Vec3 here = transform().position();
  const ef::SceneObject* who = inControl();
  const ef::Vec3 at = who ? who->transform().position() : here;
  targetCamPos = {at.x, at.y, here.z};
}

void cameraControll::update() {
  // smoothingStep per 60 Hz frame of real time: 1.8 per second at any display rate.
  const float step = smoothingStep * referenceFrames(engine().time().unscaledDeltaTime());
  if (std::fabs(smoothingGoal - smoothing) <= step)
    smoothing = smoothingGoal;
  else
    smoothing += smoothing < smoothingGoal ? step : -step;
}

void cameraControll::fixedUpdate() {
  ef::Input& input = engine().input();
  const ef::UiSystem* ui = engine().system<ef::UiSystem>();
  selBtn = ef::ObjectRef(ui ? ui->selected() : nullptr);

  if (input.pointerWentDown() && cam) mouse1 = pointerWorld();

  if (input.pointerHeld()) {
    const float camZ = transform().position().z;
    if (selBtn && selBtn->layer() == ef::Layers::UI)
      frameCharacters(camZ);
    else
      drag(camZ);
  }
  bound();
  ease();
}

ef::SceneObject* cameraControll::inControl() const { return InputManager::fire ? Pfire.get() : Pwater.get(); }

ef::Vec3 cameraControll::pointerWorld() const {
  return cam->screenToWorld(engine().input().pointerPosition(), camDis);
}

void cameraControll::frameCharacters(float camZ) {
  const ef::SceneObject* f = Pfire.get();
  const ef::SceneObject* w = Pwater.get();
  if (!f || !w) return;   // a level without both characters has nothing to frame
  const ef::Vec3 pf = f->transform().position();
  const ef::Vec3 pw = w->transform().position();
  const float dx = std::fabs(pw.x - pf.x);
  const float dy = std::fabs(pw.y - pf.y);
  if (dx >= frameApartX || dy >= frameApartY) {
    const ef::Vec3 at = inControl()->transform().position();
    targetCamPos = {at.x, at.y, camZ};
  } else {
    targetCamPos = {(pw.x + pf.x) * 0.5f, (pw.y + pf.y) * 0.5f, camZ};
  }
}

// mouse1 stays as it was when the pointer went down, so every step takes the
// pointer's whole offset from that point, measured through the camera where it
// is now: the camera swings about the point where the drag comes to rest.
void cameraControll::drag(float camZ) {
  if (!cam) return;
  mouse2 = pointerWorld();
  dir = {mouse2.x - mouse1.x, mouse2.y - mouse1.y};
  targetCamPos.x -= dir.x;
  targetCamPos.y -= dir.y;
  targetCamPos.z = camZ;
}

// Low first, then high: when a low bound exceeds its high bound the high one wins.
void cameraControll::bound() {
  if (targetCamPos.x < lowX) targetCamPos.x = lowX;
  if (targetCamPos.x > highX) targetCamPos.x = highX;
  if (targetCamPos.y < lowY) targetCamPos.y = lowY;
  if (targetCamPos.y > highY) targetCamPos.y = highY;
}

void cameraControll::ease() {
  const float f = std::clamp(smoothing * engine().time().deltaTime(), 0.0f, 1.0f);
  const ef::Vec3 p = transform().position();
  transform().setPosition(p + (targetCamPos - p) * f);
}

EF_REGISTER_COMPONENT(cameraControll) {
  c.setting("smoothing", &cameraControll::smoothing, ef::Need::Optional, ef::SettingRange::atLeast(0));
  c.setting("lowX", &cameraControll::lowX);
  c.setting("highX", &cameraControll::highX);
  c.setting("lowY", &cameraControll::lowY, ef::Need::Optional);
  c.setting("highY", &cameraControll::highY, ef::Need::Optional);
}

}  // namespace game
