#pragma once
// The panel manager of a play scene: the pause panel on the back key, the win,
// lose and revive panels, and home and replay through the scene's loading
// screen when it has one. The W and L keys call the win and the loss.

#include <cstdint>
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"

namespace game {

class LoadingScenesControll;

class GameManagerDemo : public ef::Component {
 public:
  /// The manager of the running scene, set when its object is created; empty once it is gone.
  static ef::Ref<GameManagerDemo> Instance;

  /// Level setting (may be empty): the loading screen of this scene.
  ef::Ref<LoadingScenesControll> _loading;
  /// Level settings: the win, pause, lose and revive panels. Only PausePanel is
  /// required; an absent panel counts as hidden and is never shown.
  ef::ObjectRef WinPanel, PausePanel, LosePanel, HsPanel;
  /// Level setting: the name of the menu scene that Home opens.
  std::string nameMenu;

  /// Makes this manager the running scene's (Instance).
  void onCreate() override;
  /// Time scale 1; the revive panel may be offered again.
  void start() override;
  /// Back key: home from the pause panel, else the pause panel when no other
  /// panel or the loading screen shows. Then the W key wins, or else the L key loses.
  void update() override;

  /// Opens nameMenu: at once without a loading screen, otherwise through it.
  void Home();
  /// Time scale 0; shows WinPanel.
  void WinCall();
  /// Time scale 0; the revive panel the first time in this scene (when there
  /// is one), the lose panel after that (and the revive panel goes).
  void LoseCall();
  /// Does nothing (bound to a revive-panel button).
  void hs();
  /// Time scale 1; hides PausePanel.
  void Resume();
  /// Writes "next" to the message log; nothing else.
  void Next();
  /// Opens the active scene afresh: at once by build index without a loading
  /// screen, otherwise by name through it.
  void Replay();

 private:
  std::int32_t countHS = 0;  // 1 once the revive panel was offered in this scene
};

}  // namespace game
