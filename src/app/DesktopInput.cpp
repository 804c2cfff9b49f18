#include "app/DesktopInput.hpp"

#include <algorithm>
#include <cmath>

#include "app/InputEvent.hpp"
#include "gameplay/Controls.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/UiSystem.hpp"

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
    case SDLK_AC_BACK: return Key::Escape;  // a phone's back key
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_MENU: return Key::Menu;
    case SDLK_APPLICATION: return Key::Menu;
    case SDLK_LSHIFT: return Key::Shift;
    case SDLK_RSHIFT: return Key::Shift;
    default: return Key::Unknown;
  }
}

DesktopInput::DesktopInput(Engine& engine) : engine_(engine) {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) openController(i);
}

DesktopInput::~DesktopInput() {
  for (Pad& p : pads_)
    if (p.controller) SDL_GameControllerClose(p.controller);
}

void DesktopInput::openController(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
  if (!c) return;
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
  if (pad(id)) {  // already open (SDL reports the controllers present at start again)
    SDL_GameControllerClose(c);
    return;
  }
  takePlace({c, id});
  int index = 0;
  pad(id, &index);
  Log::write(std::string("game controller connected: ") + SDL_GameControllerName(c) + " (player " +
             std::to_string(index + 1) + ")");
}

DesktopInput::Pad& DesktopInput::takePlace(Pad p) {
  // The first place a controller left, so that the others keep their players.
  for (Pad& free : pads_)
    if (free.id == -1) return free = p;
  pads_.push_back(p);
  return pads_.back();
}

DesktopInput::Pad* DesktopInput::pad(SDL_JoystickID id, int* index) {
  for (std::size_t i = 0; i < pads_.size(); ++i)
    if (pads_[i].id == id) {
      if (index) *index = int(i);
      return &pads_[i];
    }
  return nullptr;
}

DesktopInput::Pad& DesktopInput::padOf(SDL_JoystickID id, int& index) {
  if (Pad* p = pad(id, &index)) return *p;
  // A controller that speaks before it was announced takes the next free place.
  Pad& p = takePlace({nullptr, id});
  index = int(&p - pads_.data());
  return p;
}

int DesktopInput::playerOfKey(Key k) {
  const auto bound = game::Controls::bindings.actionOf(k, game::Controls::twoPlayers);
  if (!bound) return 0;
  return bound->first == game::Seat::Player2 ? 2 : 1;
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
  // The mode and bindings it is made with, so that it replays the same whatever is saved then.
  script_.players = game::Controls::twoPlayers ? 2 : 1;
  script_.bindings = game::Controls::bindings;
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

void DesktopInput::record(InputEvent e) {
  if (!recording_) return;
  e.frame = frame_;
  script_.events.push_back(std::move(e));
}

void DesktopInput::key(Key k, bool down, int player) {
  if (k == Key::Unknown) return;
  InputEvent e;
  e.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
  e.key = k;
  e.player = player >= 0 ? player : playerOfKey(k);
  const InputOutcome fed = feedInput(e, engine_);
  if (fed == InputOutcome::Unchanged) return;
  record(e);  // also what the advertisement took: a replay hands it to the advertisement as well
  if (fed != InputOutcome::Fed) return;
  if (game::Controls::twoPlayers) return;  // both characters read their keys; no swap
  // The one-player game's keys also press the level's buttons on screen.
  using game::Action;
  const auto bound = game::Controls::bindings.actionOf(k, false);
  const Action action = bound ? bound->second : Action::Pause;
  if (k == Key::Shift || (bound && action == Action::Swap)) {
    if (down != swapHeldKey_) swapButton(swapHeldKey_ = down);
    return;
  }
  if (!bound) return;
  if (action == Action::Left) pressElement("BtnLeft", leftPointer, down);
  if (action == Action::Right) pressElement("BtnRight", rightPointer, down);
  if (action == Action::Jump && down) {
    // A tap, so that the button re-arms the jump while the key stays down.
    pressElement("BtnJump", jumpPointer, true);
    jumpReleaseFrame_ = frame_ + jumpTapFrames;
  }
}

void DesktopInput::pointer(InputEvent::Kind kind, int id, Vec2 pos) {
  InputEvent e;
  e.kind = kind;
  e.pointer = id;
  e.position = pos;
  e.hasPosition = true;
  // Two players share a touch screen by halves: the left is player 1's, the right player 2's.
  e.player = game::Controls::twoPlayers && pos.x >= screen_.x / 2 ? 2 : 1;
  feedInput(e, engine_);
  // Recorded positions are on the screen the recording began with (the window
  // may have been resized since).
  e.position = {screen_.x > 0 ? pos.x * script_.screen.x / screen_.x : pos.x,
                screen_.y > 0 ? pos.y * script_.screen.y / screen_.y : pos.y};
  record(e);
}

void DesktopInput::swapButton(bool down) { pressElement("BtnSwap", swapPointer, down); }

void DesktopInput::pressElement(const char* element, int pointerId, bool down) {
  // The level's buttons are hold buttons on screen: press one with a pointer of our own.
  const bool held = std::any_of(engine_.input().pointers().begin(), engine_.input().pointers().end(),
                                [&](const Pointer& p) { return p.id == pointerId && p.down; });
  if (held == down) return;
  InputEvent e;
  e.kind = down ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp;
  e.pointer = pointerId;
  e.player = 1;                   // only the one-player game presses buttons for keys
  if (down) e.element = element;  // an up lifts the pointer where it went down
  if (feedInput(e, engine_) == InputOutcome::NoSuchElement) return;  // no such button in this scene
  record(e);
}

void DesktopInput::stick(Pad& p, float x) {
  const bool left = x<-0.4f, right = x> 0.4f;
  int index = 0;
  pad(p.id, &index);
  const int player = game::Controls::twoPlayers ? index + 1 : 1;
  const game::Seat seat = game::Controls::twoPlayers ? static_cast<game::Seat>(player) : game::Seat::Solo;
  const UiSystem* ui = engine_.system<UiSystem>();
  const bool navigate = ui && ui->keysNavigate();
  if (left != p.stickLeft) {
    p.stickLeft = left;
    if (left) p.stickLeftKey = navigate ? Key::Left : game::Controls::bindings.key(seat, game::Action::Left);
    key(p.stickLeftKey, left, player);
  }
  if (right != p.stickRight) {
    p.stickRight = right;
    if (right) p.stickRightKey = navigate ? Key::Right : game::Controls::bindings.key(seat, game::Action::Right);
    key(p.stickRightKey, right, player);
  }
}

void DesktopInput::dpad(Pad& p, int direction, bool down, int player, game::Seat seat) {
  static constexpr Key arrows[4] = {Key::Left, Key::Right, Key::Up, Key::Down};
  static constexpr game::Action actions[3] = {game::Action::Left, game::Action::Right, game::Action::Jump};
  Key& k = p.dpadKeys[direction];
  if (down) {
    const UiSystem* ui = engine_.system<UiSystem>();
    const bool navigate = ui && ui->keysNavigate();
    k = navigate || direction == 3 ? arrows[direction] : game::Controls::bindings.key(seat, actions[direction]);
  }
  key(k, down, player);
  if (!down) k = Key::Unknown;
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
      key(keyFromSdl(ev.key.keysym.sym), down);
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) return;
      if (ev.type == SDL_MOUSEBUTTONDOWN) lastDevice_ = Device::Touch;
      pointer(ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp,
              mousePointer, {ev.button.x * pixelScale_, ev.button.y * pixelScale_});
      return;
    case SDL_MOUSEMOTION:
      if (ev.motion.which == SDL_TOUCH_MOUSEID) return;
      pointer(InputEvent::Kind::PointerMove, mousePointer, {ev.motion.x * pixelScale_, ev.motion.y * pixelScale_});
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const int id = fingerId(ev.tfinger.fingerId);
      const Vec2 pos{ev.tfinger.x * screen_.x, ev.tfinger.y * screen_.y};
      const auto kind = ev.type == SDL_FINGERDOWN ? InputEvent::Kind::PointerDown
                        : ev.type == SDL_FINGERUP ? InputEvent::Kind::PointerUp
                                                  : InputEvent::Kind::PointerMove;
      if (ev.type == SDL_FINGERDOWN) lastDevice_ = Device::Touch;
      pointer(kind, id, pos);
      if (ev.type == SDL_FINGERUP) fingers_.erase(ev.tfinger.fingerId);
      return;
    }
    case SDL_CONTROLLERDEVICEADDED: openController(ev.cdevice.which); return;
    case SDL_CONTROLLERDEVICEREMOVED: {
      int index = 0;
      if (Pad* p = pad(ev.cdevice.which, &index)) {
        stick(*p, 0);  // lets go of what its stick held
        if (p->controller) SDL_GameControllerClose(p->controller);
        *p = Pad{};  // its place stays free: the other controllers keep their players
      }
      return;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const bool down = ev.type == SDL_CONTROLLERBUTTONDOWN;
      int index = 0;
      Pad* p = &padOf(ev.cbutton.which, index);
      if (down) lastDevice_ = Device::Controller;
      // In the two-player game the first controller is player 1's and the second player 2's;
      // a third steers nobody. In the one-player game each one steers.
      const bool two = game::Controls::twoPlayers;
      if (two && index > 1) return;
      const int player = two ? index + 1 : 1;
      const game::Seat seat = two ? static_cast<game::Seat>(player) : game::Seat::Solo;
      const game::Bindings& b = game::Controls::bindings;
      switch (ev.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: dpad(*p, 0, down, player, seat); break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: dpad(*p, 1, down, player, seat); break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: dpad(*p, 2, down, player, seat); break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: dpad(*p, 3, down, player, seat); break;
        case SDL_CONTROLLER_BUTTON_A: {
          // A jumps in play and presses the focused button where the keys move a focus;
          // it lets go of the key it went down as.
          if (down) {
            const UiSystem* ui = engine_.system<UiSystem>();
            p->buttonAKey = ui && ui->keysNavigate() ? Key::Space : b.key(seat, game::Action::Jump);
          }
          if (p->buttonAKey != Key::Unknown) key(p->buttonAKey, down, player);
          if (!down) p->buttonAKey = Key::Unknown;
          break;
        }
        case SDL_CONTROLLER_BUTTON_B: key(Key::Escape, down, player); break;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
          if (!two) swapButton(down);
          break;
        case SDL_CONTROLLER_BUTTON_START: key(b.key(game::Seat::Solo, game::Action::Pause), down, player); break;
        case SDL_CONTROLLER_BUTTON_BACK: key(Key::Escape, down, player); break;
        default: break;
      }
      return;
    }
    case SDL_CONTROLLERAXISMOTION: {
      if (ev.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX) return;
      int index = 0;
      Pad* p = &padOf(ev.caxis.which, index);
      if (game::Controls::twoPlayers && index > 1) return;
      if (std::abs(ev.caxis.value) > 13000) lastDevice_ = Device::Controller;
      stick(*p, ev.caxis.value / 32767.0f);
      return;
    }
    case SDL_WINDOWEVENT:
      if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Let go of everything, through the recorder, so a replay sees it too.
        for (int k = 1; k < static_cast<int>(Key::Count); ++k) key(static_cast<Key>(k), false);
        for (const Pointer& p : std::vector<Pointer>(engine_.input().pointers()))
          if (p.down) pointer(InputEvent::Kind::PointerUp, p.id, p.position);
        if (swapHeldKey_) swapButton(swapHeldKey_ = false);
        for (Pad& p : pads_) {
          p.stickLeft = p.stickRight = false;
          p.buttonAKey = Key::Unknown;
          for (Key& k : p.dpadKeys) k = Key::Unknown;
        }
        jumpReleaseFrame_ = -1;
      }
      return;
    default: return;
  }
}

}  // namespace ef
