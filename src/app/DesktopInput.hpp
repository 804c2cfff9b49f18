#pragma once
// Turns SDL's keyboard, mouse, touch and game-controller events into the
// engine's input state. Every device feeds the same state: fingers and the
// mouse become pointers, the game controller's stick, d-pad and buttons become
// the keys the characters read, and the swap controls press the level's swap
// button on screen. The arrow keys also press the level's left, right and jump
// buttons on screen, so a keyboard player sees them pressed and the camera
// follows as it does for fingers on the buttons. The up arrow (and the
// controller's A) taps the jump button, down and up again two frames later,
// instead of holding it: the characters jump on the key itself, and a button
// that stays held would never re-arm their jump, so holding the key jumps at
// every landing. Where the keys move the UI's focus (a popup, a menu), the
// d-pad moves it, A presses the focused button (as Space) and B is the back
// key (Escape). Keys act through the game's bindings: in the two-player game
// the first controller presses player 1's keys and the second player 2's.
// Every device's input becomes input events fed through feedInput, the way an
// input script's are, and what was fed can be recorded as an input script,
// each event naming its player.

#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "app/InputScript.hpp"
#include "gameplay/Controls.hpp"
#include "platform/core/Input.hpp"

namespace ef {

class Engine;

class DesktopInput {
 public:
  /// Pointer id of the mouse; fingers get ids from 1 up.
  static constexpr int mousePointer = 0;
  /// Pointer ids used to press on-screen buttons from the keyboard or a controller.
  static constexpr int swapPointer = 900, leftPointer = 901, rightPointer = 902, jumpPointer = 903;

  explicit DesktopInput(Engine& engine);
  ~DesktopInput();
  DesktopInput(const DesktopInput&) = delete;
  DesktopInput& operator=(const DesktopInput&) = delete;

  /// Feeds one SDL event (window pixel coordinates already in `pixelScale`).
  void handle(const SDL_Event& event);
  /// The window's size in drawable pixels and the factor from window points to pixels.
  void setScreen(int pixelWidth, int pixelHeight, float pixelScale);

  /// Starts recording into an input script of the given scene.
  void startRecording(std::string scene, std::uint32_t seed);
  /// Names the advertisements' mode in the recording, so that its replay meets the same ones.
  void setRecordedAds(std::string mode) { script_.ads = std::move(mode); }
  /// Marks the start of frame `frame` lasting `seconds`; call it every frame
  /// before the frame's events (it also ends the jump button's tap).
  void beginFrame(int frame, double seconds);
  /// Frames that the jump button stays down after the jump key went down.
  static constexpr int jumpTapFrames = 2;

  /// The device the player used last: the on-screen buttons show for touch and
  /// mouse, and hide for the keyboard and the game controller.
  enum class Device { Touch, Keyboard, Controller };
  Device lastDevice() const { return lastDevice_; }
  /// True while the on-screen hold buttons should be drawn.
  bool touchControlsShown() const { return lastDevice_ == Device::Touch; }
  bool recording() const { return recording_; }
  /// The recorded script so far.
  const InputScript& recordedScript() const { return script_; }

 private:
  // A game controller: the first steers player 1 and the second player 2 in the
  // two-player game; in the one-player game every controller steers.
  struct Pad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    bool stickLeft = false, stickRight = false;
    Key stickLeftKey = Key::Unknown, stickRightKey = Key::Unknown;  // the keys the stick holds down
    Key buttonAKey = Key::Unknown;                                  // the key the A button went down as
    Key dpadKeys[4] = {};  // the keys the d-pad's left, right, up and down went down as
  };

  void key(Key k, bool down, int player = -1);
  void pointer(InputEvent::Kind kind, int id, Vec2 pos);
  void swapButton(bool down);
  void pressElement(const char* element, int pointerId, bool down);
  void stick(Pad& pad, float x);
  /// A d-pad direction (0 left, 1 right, 2 up, 3 down) went down or up: the arrow key
  /// where the keys move a focus, else the player's bound key; up lets go of the key it went down as.
  void dpad(Pad& pad, int direction, bool down, int player, game::Seat seat);
  void record(InputEvent e);
  int fingerId(SDL_FingerID finger);
  void openController(int deviceIndex);
  /// The pad of a joystick instance, or null; `index` is its place (0 first).
  Pad* pad(SDL_JoystickID id, int* index = nullptr);
  /// The pad of a joystick instance, taking it on when it is new.
  Pad& padOf(SDL_JoystickID id, int& index);
  /// Puts a new pad in the first free place (one a controller left) or at the end.
  Pad& takePlace(Pad p);
  /// The player whose key `k` is (1 or 2), or 0 when it is nobody's.
  static int playerOfKey(Key k);

  Engine& engine_;
  float pixelScale_ = 1;
  Vec2 screen_{1280, 720};
  std::map<SDL_FingerID, int> fingers_;
  std::vector<Pad> pads_;
  bool swapHeldKey_ = false;
  int jumpReleaseFrame_ = -1;  // frame at whose start the jump button's tap ends; -1 none
  Device lastDevice_ = Device::Touch;
  bool recording_ = false;
  int frame_ = 0;
  InputScript script_;
};

/// The engine's key for an SDL key, or Key::Unknown.
Key keyFromSdl(SDL_Keycode key);

}  // namespace ef
