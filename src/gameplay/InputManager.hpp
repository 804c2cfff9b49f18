#pragma once
// The level manager: the referee of a level. It hands control between the two
// characters, pauses, detects the win from the two door flags, records the
// progress, runs the victory sequence and serves the level's popups.

#include <cstdint>

#include "gameplay/touchButton.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"

namespace ef {
class Animator;
class AudioSource;
}  // namespace ef

namespace game {

class InputManager : public ef::Component {
 public:
  /// The manager that started first; a second one destroys its own object.
  static ef::Ref<InputManager> instance;
  /// The manager of the running level (set when its object is created, and
  /// handed to `instance` by a second manager that removes itself); empty once it is gone.
  static ef::Ref<InputManager> IM;
  /// True while the fire character has control. False when the app starts;
  /// no level start resets it.
  static bool fire;

  ef::ObjectRef levelSign;       ///< the label "LevelNumber", found at level start; may be empty
  ef::ObjectRef gameOverText;    ///< level setting: shown by youLose
  std::int32_t sceneIndex = 0;   ///< build index of the level's scene, taken at level start
  std::int32_t levelPassed = 0;  ///< "LevelPassed" as read at level start; not refreshed
  ef::Ref<touchButton> btnSwap;  ///< level setting: the swap button
  /// Level settings: the victory sound, the background music, the popup buttons' click.
  ef::Ref<ef::AudioSource> audioWin, audioBG, audioClick;
  bool win = false;             ///< both doors were open in some frame; never cleared
  ef::ObjectRef Pfire, Pwater;  ///< the characters ("Player", "PlayerIce"), found by tag at level start
  ef::ObjectRef doorF, doorI;   ///< level settings: the fire and the ice door (positions only)
  /// Level settings: the pause, victory, game-over and revive popups.
  ef::ObjectRef popPause, popVic, popGO, popHS;
  /// Level settings: the characters' whole-body controllers (parameter "isVic").
  ef::Ref<ef::Animator> animF, animI;
  /// Level settings: character parts hidden for the victory pose.
  ef::ObjectRef BodyF, HeadF, sangF, HeadI, sangI;
  ef::ObjectRef ImaRed, ImaBlue;  ///< level settings: the control indicator (fire, ice)
  bool isCalWin = false;          ///< the win has been processed in this level load
  bool swap = true;               ///< the swap button is armed for the next hand-over
  std::int32_t counths = 0;       ///< 1 once the revive offer was made in this level load

  /// Makes this manager the running level's (IM).
  void onCreate() override;
  /// Level-start advertisements, second-manager removal, then finds the label,
  /// the build index, "LevelPassed" and the characters.
  void start() override;
  /// Reward poll, control indicator, swap, Escape pause, win test and win processing.
  void update() override;

  /// A character's death animation has ended: the revive offer the first time in
  /// this level load, the game-over popup after that; nothing while either is shown.
  void die();
  /// The player accepts the revive offer: asks the ad manager for a rewarded video.
  void yesHoiSinh();
  /// The player declines the revive offer: the game-over popup.
  void noHoiSinh();
  /// The rewarded video's reward has been earned: raises "ödül" and revives.
  void Reward();
  /// Revives the dead characters and closes the revive popup, without the store write.
  void odull();
  /// Pause popup and time scale 0, unless the game-over or victory popup is shown.
  void btnPause();
  /// Closes the pause popup; time scale 1.
  void btnResume();
  /// Loads the same level afresh; time scale 1.
  void btnReplay();
  /// Loads the scene "lv0"; time scale 1.
  void btnHome();
  /// Time scale 1, then loadNextLevel.
  void btnNext();
  /// Records the level passed and loads the next level 1 s of scaled time later;
  /// on the last level only the menu 1 s later.
  void youWin();
  /// Shows the game-over text and loads "MainMenu" 1 s of scaled time later.
  void youLose();
  /// Records the level passed and loads the next build index; after the last
  /// level falls back to "MainMenu" 1 s of scaled time later when no scene follows.
  void loadNextLevel();
  /// Loads the scene "MainMenu".
  void loadMainMenu();

 private:
  /// Places the characters on their doors, waits 1 s of scaled time, then the victory pose.
  ef::Routine victory();
  /// Calls `operation` after the level-end delay: of scaled time while the
  /// game runs, of real time while the clock is stopped (a popup's button),
  /// where a scaled wait would never end.
  void scheduleLevelEnd(const char* operation);
  ef::Routine levelEndInRealTime(const char* operation);
  /// Revives each character whose class-wide Die flag is set.
  void reviveDead();
};

}  // namespace game
