#pragma once
// The start menu's controller: the popup that chooses the series, the pages of
// normal and easy level slots with their lock markers, the sound switch on the
// global audio pause, the rating link and the back key.

#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/ObjectRef.hpp"

namespace ef {
class AudioSource;
}

namespace game {

class buttonStartGame : public ef::Component {
 public:
  /// Level settings: the sound-is-on and sound-is-off buttons; one of them shows.
  ef::ObjectRef btnOnS, btnOffS;
  /// Level settings: lock markers and buttons of the normal slots (slot k opens level "k").
  std::vector<ef::ObjectRef> clock, buttonLV;
  /// Level settings: lock markers and buttons of the easy slots; entry i of both is slot i.
  std::vector<ef::ObjectRef> clockE, buttonLVE;
  /// Level settings (may be empty): click sounds of the menu buttons and of the first-level buttons.
  ef::Ref<ef::AudioSource> audioClick, audioClickLv;
  /// Level settings: the two pages of normal slots and the three pages of easy slots.
  ef::ObjectRef selectlv1to10, selectlv11to20;
  ef::ObjectRef selectEasylv1to10, selectEasylv11to20, selectEasylv21to30;
  /// Level settings: next-page and previous-page buttons of both series.
  ef::ObjectRef buttonN, buttonP, buttonNEasy, buttonPEasy;
  /// Level settings: the series popup, the page popups, a popup the scene opens, the coming-soon popup.
  ef::ObjectRef popSLM, popNormal, popEasy, popOpenNor, popComingSoon;
  /// Level setting: the store package identifier that Rate opens.
  std::string storePackage = "com.emberfrost.game";

  /// Prepares the menu: the easy-mode flag, pages back to 1, time scale 1,
  /// the sound switch as the global pause stands, the unlocked slots.
  void start() override;
  /// The back key, then the page rules of both series.
  void update() override;

  void btnPlay();
  void NormalMode();
  void EasyMode();
  void comingSoon();
  /// Hides every popup and returns to the main screen.
  void buttonOK();
  void btnNext();
  void btnPreview();
  void btnNextEasy();
  void btnPreviewEasy();
  /// Turns the global audio pause on (the button shown while sound is on).
  void Onsound();
  /// Turns the global audio pause off.
  void OffSound();
  /// Opens the store page of `storePackage`.
  void Rate();
  /// Both load the scene named "1".
  void lv1();
  void EasyLv1();
  /// Loads the scene "lv0".
  void anasayfa();

  /// True while the main screen shows with no series popup open.
  bool mainScreen() const { return Bg; }
  int page() const { return index; }
  int pageEasy() const { return indexEasy; }

  /// True when normal slot k (1 to 20) is open for "saveScence" = v: slot 1
  /// always, slot k once level k - 1 (build index k) has been won.
  static bool normalSlotOpen(int k, int v);
  /// True when easy slot i is open for "saveScenceEasy" = v (default 21): v >= i + 22.
  static bool easySlotOpen(int i, int v);

 private:
  void click();
  void hidePopups();
  bool anyPopupShown() const;

  bool Bg = true;
  int index = 1;
  int indexEasy = 1;
};

}  // namespace game
