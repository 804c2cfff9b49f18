#include "gameplay/cameraControll.hpp"

#include <algorithm>
#include <cmath>

#include "gameplay/Controls.hpp"
#include "gameplay/InputManager.hpp"
#include "platform/core/Camera.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/ReferenceFrame.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/UiSystem.hpp"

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
  baseSize = targetSize = cam ? cam->orthographicSize : 0;
  if (Controls::twoPlayers) frameBoth(here.z);
}

void cameraControll::update() {
  // smoothingStep per 60 Hz frame of real time: 1.8 per second at any display rate.
  const float step = smoothingStep * ef::referenceFrames(engine().time().unscaledDeltaTime());
  if (std::fabs(smoothingGoal - smoothing) <= step)
    smoothing = smoothingGoal;
  else
    smoothing += smoothing < smoothingGoal ? step : -step;

  // A press in a frame that ran no physics step (one in six at 60 Hz): its
  // start point is taken now, where that step would have taken it (the camera
  // moves only in steps), so the drag does not start from the one before.
  if (!stepped_ && engine().input().pointerWentDown() && cam) mouse1 = pointerWorld();
  stepped_ = false;
}

void cameraControll::fixedUpdate() {
  stepped_ = true;
  ef::Input& input = engine().input();
  const ef::UiSystem* ui = engine().system<ef::UiSystem>();
  selBtn = ef::ObjectRef(ui ? ui->selected() : nullptr);

  if (Controls::twoPlayers) {
    // Both players' fingers are on their buttons: the camera follows the pair.
    frameBoth(transform().position().z);
    ease();
    return;
  }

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

ef::Vec3 cameraControll::pointerWorld() const { return cam->screenToWorld(engine().input().pointerPosition(), camDis); }

void cameraControll::frameCharacters(float camZ) {
  const ef::SceneObject* f = Pfire.get();
  const ef::SceneObject* w = Pwater.get();
  if (!f || !w) return;  // a level without both characters has nothing to frame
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

void cameraControll::frameBoth(float camZ) {
  const ef::SceneObject* f = Pfire.get();
  const ef::SceneObject* w = Pwater.get();
  if (!f || !w || !cam || baseSize <= 0) return;
  const ef::Vec3 pf = f->transform().position();
  const ef::Vec3 pw = w->transform().position();
  // The level: what the one-player camera can show, its target anywhere in the
  // bounds with the rectangle every screen shows around it.
  const float halfW0 = baseSize * ef::Camera::designAspect, halfH0 = baseSize;
  const float spanX = std::max(0.0f, highX - lowX), spanY = std::max(0.0f, highY - lowY);
  const float levelLeft = std::min(lowX, highX) - halfW0, levelBottom = std::min(lowY, highY) - halfH0;
  const float levelW = spanX + 2 * halfW0, levelH = spanY + 2 * halfH0;
  // As far out as the pair needs, but no further than the whole level.
  const float need = std::max({1.0f, (std::fabs(pw.x - pf.x) * 0.5f + frameMargin.x) / halfW0,
                               (std::fabs(pw.y - pf.y) * 0.5f + frameMargin.y) / halfH0});
  const float most = std::max(levelW / (2 * halfW0), levelH / (2 * halfH0));
  const float zoom = std::min(need, most);
  targetSize = baseSize * zoom;
  // The midpoint, with the view inside the level where the level is larger than the view.
  auto hold = [](float at, float half, float low, float size) {
    return 2 * half >= size ? low + size * 0.5f : std::clamp(at, low + half, low + size - half);
  };
  targetCamPos = {hold((pf.x + pw.x) * 0.5f, halfW0 * zoom, levelLeft, levelW),
                  hold((pf.y + pw.y) * 0.5f, halfH0 * zoom, levelBottom, levelH), camZ};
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
  if (Controls::twoPlayers && cam && targetSize > 0) cam->orthographicSize += (targetSize - cam->orthographicSize) * f;
}

EF_REGISTER_COMPONENT(cameraControll) {
  c.setting("smoothing", &cameraControll::smoothing, ef::Need::Optional, ef::SettingRange::atLeast(0));
  c.setting("lowX", &cameraControll::lowX);
  c.setting("highX", &cameraControll::highX);
  c.setting("lowY", &cameraControll::lowY, ef::Need::Optional);
  c.setting("highY", &cameraControll::highY, ef::Need::Optional);
}

}  // namespace game
