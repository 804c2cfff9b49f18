// The start menu's controller on its own: the easy-mode flag, the page rules
// of both series, the sound switch on the global audio pause, and the
// easy slots that the stored progress opens.

#include <gtest/gtest.h>

#include <string>

#include "menus/Progress.hpp"
#include "menus/buttonStartGame.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/store/KeyValueStore.hpp"

namespace game {
namespace {

// Builds a start menu by hand in an empty engine, wires its references to plain objects, then
// presses its buttons as method calls and reads which objects are shown. The objects carry no
// behaviour of their own, so a change in what is shown comes from the menu. Stored progress and
// the audio pause have to be set before build(), because its one frame is where the menu picks
// them up. The flag test does without build() and makes a bare menu in its own engine.
struct StartMenu : ::testing::Test {
  ef::Engine engine;
  buttonStartGame* menu = nullptr;

  ef::SceneObject& obj(const std::string& name, bool shown = true) {
    ef::SceneObject& o = engine.createObject(name);
    o.setActive(shown);
    return o;
  }
  bool shown(const ef::ObjectRef& r) { return r->activeSelf(); }

  // A menu with its pages, page buttons, sound buttons and three easy slots
  // (locks shown, buttons hidden, as the scene sets them); runs one frame.
  void build() {
    menu = &engine.createObject("Menu").addComponent<buttonStartGame>();
    menu->selectlv1to10 = &obj("N1");
    menu->selectlv11to20 = &obj("N2");
    menu->selectEasylv1to10 = &obj("E1");
    menu->selectEasylv11to20 = &obj("E2");
    menu->selectEasylv21to30 = &obj("E3");
    menu->buttonN = &obj("Next");
    menu->buttonP = &obj("Prev");
    menu->buttonNEasy = &obj("NextEasy");
    menu->buttonPEasy = &obj("PrevEasy");
    menu->btnOnS = &obj("On");
    menu->btnOffS = &obj("Off", false);
    menu->popSLM = &obj("Series", false);
    menu->popEasy = &obj("EasyPop", false);
    // Lock i and slot button i belong together by index, so both lists have to grow in step.
    for (int i = 0; i < 3; ++i) {
      menu->clockE.push_back(&obj("Lock" + std::to_string(i)));
      menu->buttonLVE.push_back(&obj("Slot" + std::to_string(i), false));
    }
    engine.frame(1.0 / 60);
  }
};

// The flag ends as 1 from a progress of 40 on and as 0 below it or with no progress stored: 39
// gives 0, 40 gives 1. The last case starts with the flag present at 0 and progress 52, and the
// flag must still be raised to 1.
TEST_F(StartMenu, TheEasyModeFlagIsCreatedOnceAndSetFromForty) {
  struct Case {
    bool present;
    int easy;
    bool has;
    int flag;
  } cases[] = {{false, 0, false, 0}, {false, 39, true, 0}, {false, 40, true, 1}, {true, 52, true, 1}};
  for (const Case& c : cases) {
    // A new engine for each case keeps one case's keys out of the next; the menu in it has no
    // references wired, and must start all the same.
    ef::Engine e;
    if (c.has) e.store().setInt(Progress::saveScenceEasy, c.easy);
    if (c.present) e.store().setInt(Progress::OpenEasyModeRB, 0);
    e.createObject("Menu").addComponent<buttonStartGame>();
    e.frame(1.0 / 60);
    EXPECT_TRUE(e.store().hasKey(Progress::OpenEasyModeRB)) << c.easy;
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(e.store().getInt(Progress::OpenEasyModeRB, -1), c.flag) << c.easy;
  }
}

// The easy series has three pages and the normal one two. The first page hides the way back, the
// last page hides the way on, and one page of slots is shown at a time.
TEST_F(StartMenu, PagesShowTheirSlotsAndOnlyTheButtonsThatLeadSomewhere) {
  build();
  struct Row {
    int index;
    bool prev, next, p1, p2, p3;
  } easy[] = {
      {1, false, true, true, false, false}, {2, true, true, false, true, false}, {3, true, false, false, false, true}};
  for (const Row& r : easy) {
    while (menu->pageEasy() < r.index) menu->btnNextEasy();
    while (menu->pageEasy() > r.index) menu->btnPreviewEasy();
    // The shown objects are read only after a frame, so the menu may apply a new page either in
    // the button call or in its update.
    engine.frame(1.0 / 60);
    EXPECT_EQ(shown(menu->buttonPEasy), r.prev) << r.index;
    EXPECT_EQ(shown(menu->buttonNEasy), r.next) << r.index;
    EXPECT_EQ(shown(menu->selectEasylv1to10), r.p1) << r.index;
    EXPECT_EQ(shown(menu->selectEasylv11to20), r.p2) << r.index;
    EXPECT_EQ(shown(menu->selectEasylv21to30), r.p3) << r.index;
  }
  menu->btnNext();
  engine.frame(1.0 / 60);
  EXPECT_TRUE(shown(menu->buttonP));
  EXPECT_FALSE(shown(menu->buttonN));
  EXPECT_FALSE(shown(menu->selectlv1to10));
  EXPECT_TRUE(shown(menu->selectlv11to20));
  // A page number out of range leaves everything as it stands.
  menu->btnNext();
  engine.frame(1.0 / 60);
  EXPECT_TRUE(shown(menu->selectlv11to20));
  EXPECT_FALSE(shown(menu->selectlv1to10));
}

// Onsound() is the press on the "On" button, so it pauses the audio and swaps to the "Off" button;
// OffSound() does the reverse.
TEST_F(StartMenu, TheSoundSwitchDrivesTheGlobalPauseAndShowsItAtTheNextStart) {
  build();
  ef::Audio& audio = *engine.system<ef::Audio>();
  menu->Onsound();
  EXPECT_TRUE(audio.isPaused());
  EXPECT_FALSE(shown(menu->btnOnS));
  EXPECT_TRUE(shown(menu->btnOffS));
  menu->OffSound();
  EXPECT_FALSE(audio.isPaused());
  EXPECT_TRUE(shown(menu->btnOnS));

  // The pause is set past the menu, and build() makes "On" shown and "Off" hidden again, so the
  // swapped buttons below prove that the new menu read the pause itself.
  audio.setPaused(true);
  build();  // a second menu, as after a scene change with the pause on
  EXPECT_FALSE(shown(menu->btnOnS));
  EXPECT_TRUE(shown(menu->btnOffS));
}

// A progress of 23 opens the slots at index 0 and 1 and leaves index 2 locked; opening a slot
// hides its lock and shows its button.
TEST_F(StartMenu, StoredEasyProgressOpensItsSlots) {
  engine.store().setInt(Progress::saveScenceEasy, 23);
  build();
  EXPECT_FALSE(shown(menu->clockE[0]));
  EXPECT_TRUE(shown(menu->buttonLVE[0]));
  EXPECT_FALSE(shown(menu->clockE[1]));
  EXPECT_TRUE(shown(menu->clockE[2]));
  EXPECT_FALSE(shown(menu->buttonLVE[2]));
}

// mainScreen() stays false while one popup gives way to the other, and turns true only when OK
// closes the last one.
TEST_F(StartMenu, PlayOpensTheSeriesPopupAndOkReturnsToTheMainScreen) {
  build();
  menu->btnPlay();
  EXPECT_FALSE(menu->mainScreen());
  EXPECT_TRUE(shown(menu->popSLM));
  menu->EasyMode();
  EXPECT_FALSE(shown(menu->popSLM));
  EXPECT_TRUE(shown(menu->popEasy));
  EXPECT_FALSE(menu->mainScreen());
  menu->buttonOK();
  EXPECT_FALSE(shown(menu->popEasy));
  EXPECT_TRUE(menu->mainScreen());
}

}  // namespace
}  // namespace game
