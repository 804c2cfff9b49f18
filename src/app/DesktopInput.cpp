#include "app/DesktopInput.hpp"

#include <algorithm>
#include <cmath>

#include "app/AdInput.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/UiSystem.hpp"

namespace ef {

Key keyFromSdl(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: return Key::Return;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_AC_BACK: return Key::Escape;   // a phone's back key
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_MENU: return Key::Menu;
    case SDLK_APPLICATION: return Key::Menu;
    default: return Key::Unknown;
  }
}

DesktopInput::DesktopInput(Engine& engine) : engine_(engine) {
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i))
      if (SDL_GameController* c = SDL_GameControllerOpen(i)) controllers_.push_back(c);
}

DesktopInput::~DesktopInput() {
  for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
}

void DesktopInput::setScreen(int w, int h, float pixelScale) {
  screen_ = {float(w), float(h)};
  pixelScale_ = pixelScale;
  engine_.input().setScreenSize(screen_);
}

void DesktopInput::startRecording(std::string scene, std::uint32_t seed) {
  recording_ = true;
  script_ = InputScript{};
  script_.scene = std::move(scene);
  script_.seed = seed;
  script_.screen = screen_;
}

void DesktopInput::beginFrame(int frame, double seconds) {
  frame_ = frame;
  if (jumpReleaseFrame_ >= 0 && frame >= jumpReleaseFrame_) {
    jumpReleaseFrame_ = -1;
    pressElement("BtnJump", jumpPointer, false);
  }
  if (recording_) {
    script_.steps.push_back(seconds);
    script_.frames = frame + 1;
  }
}

void DesktopInput::record(ScriptEvent e) {
  if (!recording_) return;
  e.frame = frame_;
  script_.events.push_back(std::move(e));
}

void DesktopInput::key(Key k, bool down) {
  if (k == Key::Unknown) return;
  Input& in = engine_.input();
  if (adTakesKey(k, down)) {
    // Recorded all the same: a replay hands it to the advertisement as well.
    ScriptEvent e;
    e.kind = down ? ScriptEvent::Kind::KeyDown : ScriptEvent::Kind::KeyUp;
    e.key = k;
    record(e);
    return;
  }
  if (down == in.key(k)) return;
  if (down) in.pressKey(k); else in.releaseKey(k);
  ScriptEvent e;
  e.kind = down ? ScriptEvent::Kind::KeyDown : ScriptEvent::Kind::KeyUp;
  e.key = k;
  record(e);
  if (k == Key::Left) pressElement("BtnLeft", leftPointer, down);
  if (k == Key::Right) pressElement("BtnRight", rightPointer, down);
  if (k == Key::Up && down) {
    // A tap, so that the button re-arms the jump while the key stays down.
    pressElement("BtnJump", jumpPointer, true);
    jumpReleaseFrame_ = frame_ + jumpTapFrames;
  }
}

void DesktopInput::pointer(ScriptEvent::Kind kind, int id, Vec2 pos) {
  Input& in = engine_.input();
  // Recorded positions are on the screen the recording began with (the window
  // may have been resized since).
  const Vec2 onScript{screen_.x > 0 ? pos.x * script_.screen.x / screen_.x : pos.x,
                      screen_.y > 0 ? pos.y * script_.screen.y / screen_.y : pos.y};
  switch (kind) {
    case ScriptEvent::Kind::PointerDown: if (!adTakesPointerDown(id, pos, screen_)) in.pointerDown(id, pos); break;
    case ScriptEvent::Kind::PointerMove: if (!adTakesPointerMove(id)) in.pointerMove(id, pos); break;
    case ScriptEvent::Kind::PointerUp: if (!adTakesPointerUp(id)) in.pointerUp(id, pos); break;
    default: return;
  }
  ScriptEvent e;
  e.kind = kind;
  e.pointer = id;
  e.position = onScript;
  e.hasPosition = true;
  record(e);
}

void DesktopInput::swapButton(bool down) { pressElement("BtnSwap", swapPointer, down); }

void DesktopInput::pressElement(const char* element, int pointerId, bool down) {
  // The level's buttons are hold buttons on screen: press one with a pointer of our own.
  const bool held = std::any_of(engine_.input().pointers().begin(), engine_.input().pointers().end(),
                                [&](const Pointer& p) { return p.id == pointerId && p.down; });
  if (held == down) return;
  ScriptEvent e;
  e.kind = down ? ScriptEvent::Kind::PointerDown : ScriptEvent::Kind::PointerUp;
  e.pointer = pointerId;
  if (down) e.element = element;   // an up lifts the pointer where it went down
  InputScript press;
  press.events.push_back(e);
  std::string error;
  if (!applyScriptFrame(press, 0, engine_, error)) return;   // no such button in this scene
  record(e);
}

void DesktopInput::stick(float x) {
  const bool left = x < -0.4f, right = x > 0.4f;
  if (left != stickLeft_) key(Key::Left, stickLeft_ = left);
  if (right != stickRight_) key(Key::Right, stickRight_ = right);
}

int DesktopInput::fingerId(SDL_FingerID finger) {
  auto it = fingers_.find(finger);
  if (it != fingers_.end()) return it->second;
  int id = 1;
  for (bool taken = true; taken; ++id) {
    taken = false;
    for (const auto& [f, used] : fingers_) taken |= used == id;
    if (!taken) break;
  }
  fingers_[finger] = id;
  return id;
}

void DesktopInput::handle(const SDL_Event& ev) {
  switch (ev.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (ev.key.repeat) return;
      const bool down = ev.type == SDL_KEYDOWN;
      if (down) lastDevice_ = Device::Keyboard;
      const SDL_Keycode k = ev.key.keysym.sym;
      if (k == SDLK_LSHIFT || k == SDLK_RSHIFT || k == SDLK_s) {
        if (down != swapHeldKey_) swapButton(swapHeldKey_ = down);
        return;
      }
      key(keyFromSdl(k), down);
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) return;
      if (ev.type == SDL_MOUSEBUTTONDOWN) lastDevice_ = Device::Touch;
      pointer(ev.type == SDL_MOUSEBUTTONDOWN ? ScriptEvent::Kind::PointerDown : ScriptEvent::Kind::PointerUp,
              mousePointer, {ev.button.x * pixelScale_, ev.button.y * pixelScale_});
      return;
    case SDL_MOUSEMOTION:
      if (ev.motion.which == SDL_TOUCH_MOUSEID) return;
      pointer(ScriptEvent::Kind::PointerMove, mousePointer, {ev.motion.x * pixelScale_, ev.motion.y * pixelScale_});
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const int id = fingerId(ev.tfinger.fingerId);
      const Vec2 pos{ev.tfinger.x * screen_.x, ev.tfinger.y * screen_.y};
      const auto kind = ev.type == SDL_FINGERDOWN   ? ScriptEvent::Kind::PointerDown
                        : ev.type == SDL_FINGERUP ? ScriptEvent::Kind::PointerUp
                                                  : ScriptEvent::Kind::PointerMove;
      if (ev.type == SDL_FINGERDOWN) lastDevice_ = Device::Touch;
      pointer(kind, id, pos);
      if (ev.type == SDL_FINGERUP) fingers_.erase(ev.tfinger.fingerId);
      return;
    }
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* c = SDL_GameControllerOpen(ev.cdevice.which)) {
        controllers_.push_back(c);
        Log::write(std::string("game controller connected: ") + SDL_GameControllerName(c));
      }
      return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const bool down = ev.type == SDL_CONTROLLERBUTTONDOWN;
      if (down) lastDevice_ = Device::Controller;
      switch (ev.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: key(Key::Left, down); break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: key(Key::Right, down); break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: key(Key::Up, down); break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: key(Key::Down, down); break;
        case SDL_CONTROLLER_BUTTON_A: {
          // A jumps in play and presses the focused button where the keys move a focus;
          // it lets go of the key it went down as.
          if (down) {
            const UiSystem* ui = engine_.system<UiSystem>();
            buttonAKey_ = ui && ui->keysNavigate() ? Key::Space : Key::Up;
          }
          if (buttonAKey_ != Key::Unknown) key(buttonAKey_, down);
          if (!down) buttonAKey_ = Key::Unknown;
          break;
        }
        case SDL_CONTROLLER_BUTTON_B: key(Key::Escape, down); break;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: swapButton(down); break;
        case SDL_CONTROLLER_BUTTON_START:
        case SDL_CONTROLLER_BUTTON_BACK: key(Key::Escape, down); break;
        default: break;
      }
      return;
    }
    case SDL_CONTROLLERAXISMOTION:
      if (ev.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX) return;
      if (std::abs(ev.caxis.value) > 13000) lastDevice_ = Device::Controller;
      stick(ev.caxis.value / 32767.0f);
      return;
    case SDL_WINDOWEVENT:
      if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Let go of everything, through the recorder, so a replay sees it too.
        for (int k = 1; k < static_cast<int>(Key::Count); ++k) key(static_cast<Key>(k), false);
        for (const Pointer& p : std::vector<Pointer>(engine_.input().pointers()))
          if (p.down) pointer(ScriptEvent::Kind::PointerUp, p.id, p.position);
        if (swapHeldKey_) swapButton(swapHeldKey_ = false);
        jumpReleaseFrame_ = -1;
      }
      return;
    default:
      return;
  }
}

}  // namespace ef
