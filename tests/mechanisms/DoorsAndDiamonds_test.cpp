#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mechanisms/KCtext.hpp"
#include "mechanisms/KimCuong.hpp"
#include "mechanisms/OpenDoor.hpp"
#include "mechanisms/openDoorIce.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/ui/Text.hpp"

namespace game {
namespace {

enum Colour { Blue = 0, Red = 1, White = 2 };

// Places along x, far enough apart that nothing overlaps by accident.
constexpr float fireDoorX = -20;
constexpr float iceDoorX = -40;
constexpr float fireHome = 100;
constexpr float iceHome = 200;

// A level built the way a scene load builds it: the counter with its three
// texts, the two doors (with the real door controller), the diamonds and the
// two characters (dynamic bodies without gravity, moved by writing their
// position). Frames of 0.02 s run one physics step each.
struct DoorsTest : ::testing::Test {
  ef::Engine engine;
  KCtext* counter = nullptr;
  ef::Text *textBl = nullptr, *textWh = nullptr, *textRe = nullptr;
  OpenDoor* fireDoor = nullptr;
  openDoorIce* iceDoor = nullptr;
  ef::SceneObject* fire = nullptr;
  ef::SceneObject* ice = nullptr;
  std::vector<ef::ObjectRef> diamonds;  // empty once taken
  int nextDiamondX = 1000;
  int levels = 0;

  void SetUp() override {
    OpenDoor::openFire = true;  // left over from an earlier level: a new door clears it
    openDoorIce::openIce = true;
    KCtext::textKC = {};
  }

  // Builds a level with diamonds of the given colours.
  void build(std::vector<int> colours) {
    diamonds.clear();
    const std::string name = "level" + std::to_string(++levels);
    engine.scenes().addScene(name, [this, colours](ef::Engine& e) {
      makeCounter(e);
      fireDoor = &door<OpenDoor>(e, "fireDoor", fireDoorX);
      iceDoor = &door<openDoorIce>(e, "iceDoor", iceDoorX);
      for (int c : colours) diamonds.push_back(diamond(e, c).ref());
      fire = &character(e, "fire", "Player", fireHome);
      ice = &character(e, "ice", "PlayerIce", iceHome);
      return true;
    });
    ASSERT_TRUE(engine.start(name));
    frame();
  }

  void makeCounter(ef::Engine& e) {
    auto text = [&](const char* name) {
      ef::SceneObject& o = e.createObject(name);
      o.setLayer(ef::Layers::UI);
      return &o.addComponent<ef::Text>();
    };
    textBl = text("textBl");
    textWh = text("textWh");
    textRe = text("textRe");
    counter = &e.createObject("KC").addComponent<KCtext>();
    counter->textBl = textBl;
    counter->textWh = textWh;
    counter->textRe = textRe;
  }

  template <class Door>
  Door& door(ef::Engine& e, const char* name, float x) {
    ef::SceneObject& o = e.createObject(name);
    o.transform().setPosition({x, 0});
    o.addComponent<ef::Animator>().controller = "Door";
    auto& col = o.addComponent<ef::Collider>();
    col.setBox({2, 3});
    col.trigger = true;
    return o.addComponent<Door>();
  }

  ef::SceneObject& diamond(ef::Engine& e, int colour) {
    ef::SceneObject& o = e.createObject("diamond" + std::to_string(diamonds.size()));
    o.transform().setPosition({float(nextDiamondX), 0});
    nextDiamondX += 50;
    auto& col = o.addComponent<ef::Collider>();
    col.setBox({1, 1});
    col.trigger = true;
    auto& sound = o.addComponent<ef::AudioSource>();
    sound.clip = "diamond";
    auto& kc = o.addComponent<KimCuong>();
    kc.index = colour;
    kc.audioDiamond = &sound;
    return o;
  }

  ef::SceneObject& character(ef::Engine& e, const char* name, const char* tag, float x) {
    ef::SceneObject& o = e.createObject(name);
    o.setTag(tag);
    o.transform().setPosition({x, 0});
    auto& body = o.addComponent<ef::Body>();
    body.setGravityScale(0);
    body.setFixedRotation(true);
    body.setCanSleep(false);
    o.addComponent<ef::Collider>().setBox({0.8f, 1.6f});
    return o;
  }

  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine.frame(0.02);
  }
  // Puts a character at x and lets the physics world notice (enter, then stay).
  void moveTo(ef::SceneObject* who, float x, int frames = 3) {
    who->transform().setPosition({x, 0});
    frame(frames);
  }
  void take(ef::SceneObject* who, const ef::ObjectRef& d, int frames = 3) {
    moveTo(who, d->transform().position().x, frames);
  }
  int diamondSounds() const {
    int n = 0;
    for (const ef::AudioRequest& r : engine.system<ef::Audio>()->requests())
      if (r.kind == ef::AudioRequestKind::Play && r.clip == "diamond") ++n;
    return n;
  }
  static bool alive(const ef::ObjectRef& o) { return bool(o); }
  const std::string& fireDoorState() const { return fireDoor->object().getComponent<ef::Animator>()->currentState(); }
};

TEST_F(DoorsTest, CountsAndTextsAtLevelStart) {
  build({Blue, Red, Red, White, White, White, 7});
  EXPECT_EQ(KCtext::textKC.get(), counter);
  EXPECT_EQ(counter->kcBl, 1);
  EXPECT_EQ(counter->kcRe, 2);
  EXPECT_EQ(counter->kcWh, 3);
  EXPECT_EQ(textBl->text, " 1");
  EXPECT_EQ(textRe->text, " 2");
  EXPECT_EQ(textWh->text, " 3");
  EXPECT_FALSE(counter->blueOK || counter->redOK || counter->whiteOK);
  EXPECT_FALSE(OpenDoor::openFire);
  EXPECT_FALSE(openDoorIce::openIce);
  EXPECT_EQ(fireDoorState(), "closed");
}

TEST_F(DoorsTest, OnlyTheAllowedCharacterTakesADiamond) {
  struct Case {
    int colour;
    bool byFire;
    bool taken;
  };
  const Case cases[] = {
      {Blue, true, false}, {Blue, false, true},  {Red, true, true}, {Red, false, false},
      {White, true, true}, {White, false, true}, {5, true, false},  {-1, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("colour " + std::to_string(k.colour) + (k.byFire ? " by fire" : " by ice"));
    build({k.colour, k.colour});  // two, so that a pickup leaves one of its colour
    // By colour index: blue, red, white.
    const int before[] = {counter->kcBl, counter->kcRe, counter->kcWh};
    const std::string texts[] = {textBl->text, textRe->text, textWh->text};
    take(k.byFire ? fire : ice, diamonds[0]);
    EXPECT_EQ(!alive(diamonds[0]), k.taken);
    EXPECT_EQ(diamondSounds(), k.taken ? 1 : 0);
    const int after[] = {counter->kcBl, counter->kcRe, counter->kcWh};
    const std::string textsAfter[] = {textBl->text, textRe->text, textWh->text};
    for (int c = 0; c < 3; ++c) {
      const bool thisColour = k.taken && c == k.colour;
      EXPECT_EQ(after[c], before[c] - (thisColour ? 1 : 0)) << "colour " << c;
      if (!thisColour) {
        EXPECT_EQ(textsAfter[c], texts[c]) << "colour " << c;
      }
    }
    if (k.taken) {
      EXPECT_EQ(textsAfter[k.colour], " 1");
    }
    // A pickup completes every colour left at 0; without one nothing completes.
    if (!k.taken) {
      EXPECT_FALSE(counter->blueOK || counter->redOK || counter->whiteOK);
    }
    engine.system<ef::Audio>()->clearRequests();
  }
}

TEST_F(DoorsTest, LastDiamondOfAColourReadsZeroAndCompletesIt) {
  build({Red, Red, Blue});
  take(fire, diamonds[0]);
  EXPECT_EQ(textRe->text, " 1");
  EXPECT_FALSE(counter->redOK);
  take(fire, diamonds[1]);
  EXPECT_EQ(textRe->text, " 0");
  EXPECT_EQ(counter->kcRe, 0);
  EXPECT_TRUE(counter->redOK);
  EXPECT_TRUE(counter->whiteOK);  // no white in this level: complete from the first pickup on
  EXPECT_FALSE(counter->blueOK);
  EXPECT_EQ(textBl->text, " 1");
}

TEST_F(DoorsTest, WhiteDiamondCountsForBothDoors) {
  build({White});
  moveTo(fire, fireDoorX);
  moveTo(ice, iceDoorX);
  EXPECT_FALSE(OpenDoor::openFire);
  EXPECT_FALSE(openDoorIce::openIce);
  // The fire character leaves its door to fetch the white diamond and comes back.
  take(fire, diamonds[0]);
  EXPECT_TRUE(counter->whiteOK && counter->redOK && counter->blueOK);
  EXPECT_TRUE(openDoorIce::openIce);  // opened while the ice character waited inside
  moveTo(fire, fireDoorX);
  EXPECT_TRUE(OpenDoor::openFire);
  EXPECT_TRUE(openDoorIce::openIce);
}

TEST_F(DoorsTest, DoorOpensAtTheNextStepWhenTheOtherCharacterTakesTheLastDiamond) {
  build({Red, White});
  take(fire, diamonds[0]);
  moveTo(fire, fireDoorX, 10);
  EXPECT_FALSE(OpenDoor::openFire);  // white still missing: waiting changes nothing
  EXPECT_EQ(fireDoorState(), "closed");
  ice->transform().setPosition(diamonds[1]->transform().position());
  int frames = 0;
  while (alive(diamonds[1]) && frames < 5) {
    frame();
    ++frames;
  }
  ASSERT_FALSE(alive(diamonds[1]));
  ASSERT_TRUE(counter->whiteOK);
  if (!OpenDoor::openFire) frame();  // the pickup came after the door's check in that step
  EXPECT_TRUE(OpenDoor::openFire);
  frame(30);
  EXPECT_EQ(fireDoorState(), "open");
}

// Each door asks for all of its two colours; the characters wait in their
// doors after the pickups.
TEST_F(DoorsTest, EachDoorNeedsBothOfItsColours) {
  struct Case {
    std::vector<int> taken;
    bool fireOpen, iceOpen;
  };
  const Case cases[] = {
      {{}, false, false},          {{Red}, false, false},
      {{White}, false, false},     {{Blue}, false, false},
      {{Red, White}, true, false}, {{Blue, White}, false, true},
      {{Red, Blue}, false, false}, {{Red, White, Blue}, true, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::PrintToString(k.taken));
    build({Red, White, Blue});
    for (int c : k.taken) take(c == Blue ? ice : fire, diamonds[c == Red ? 0 : c == White ? 1 : 2]);
    moveTo(fire, fireDoorX);
    moveTo(ice, iceDoorX);
    EXPECT_EQ(OpenDoor::openFire, k.fireOpen);
    EXPECT_EQ(openDoorIce::openIce, k.iceOpen);
  }
}

TEST_F(DoorsTest, LevelWithoutDiamondsNeverOpensADoor) {
  build({});
  moveTo(fire, fireDoorX);
  moveTo(ice, iceDoorX, 100);
  EXPECT_FALSE(OpenDoor::openFire);
  EXPECT_FALSE(openDoorIce::openIce);
  EXPECT_EQ(fireDoorState(), "closed");
}

TEST_F(DoorsTest, ColourWithoutDiamondsCompletesOnlyAtTheFirstPickup) {
  build({Red});
  moveTo(ice, iceDoorX, 10);
  EXPECT_FALSE(openDoorIce::openIce);  // no blue and no white, yet not complete
  take(fire, diamonds[0]);
  EXPECT_TRUE(openDoorIce::openIce);
}

TEST_F(DoorsTest, LeavingClosesTheDoorAndClearsItsFlag) {
  build({Red});
  take(fire, diamonds[0]);
  moveTo(fire, fireDoorX, 30);
  ASSERT_TRUE(OpenDoor::openFire);
  ef::Animator& anim = *fireDoor->object().getComponent<ef::Animator>();
  EXPECT_TRUE(anim.getBool("isOpen"));
  EXPECT_FALSE(anim.getBool("isClose"));
  EXPECT_EQ(anim.currentState(), "open");
  moveTo(fire, fireHome);
  EXPECT_FALSE(OpenDoor::openFire);
  EXPECT_FALSE(anim.getBool("isOpen"));
  EXPECT_TRUE(anim.getBool("isClose"));
  frame(30);
  EXPECT_EQ(anim.currentState(), "closed");
  // The complete flags stay: coming back opens it again at once.
  moveTo(fire, fireDoorX);
  EXPECT_TRUE(OpenDoor::openFire);
  EXPECT_FALSE(anim.getBool("isClose"));
}

TEST_F(DoorsTest, LeavingAClosedDoorSetsItClosed) {
  build({Red});
  moveTo(fire, fireDoorX);
  moveTo(fire, fireHome);
  ef::Animator& anim = *fireDoor->object().getComponent<ef::Animator>();
  EXPECT_TRUE(anim.getBool("isClose"));
  EXPECT_FALSE(OpenDoor::openFire);
  EXPECT_EQ(anim.currentState(), "closed");
}

TEST_F(DoorsTest, TheOtherCharacterNeitherOpensNorClosesADoor) {
  build({White});
  // The ice character walks through the closed fire door: the door is not told to close.
  moveTo(ice, fireDoorX);
  moveTo(ice, iceHome);
  ef::Animator& fireAnim = *fireDoor->object().getComponent<ef::Animator>();
  EXPECT_FALSE(fireAnim.getBool("isClose"));
  EXPECT_FALSE(fireAnim.getBool("isOpen"));
  take(ice, diamonds[0]);
  // Each character in the other's door: nothing opens.
  moveTo(ice, fireDoorX);
  moveTo(fire, iceDoorX);
  EXPECT_FALSE(OpenDoor::openFire);
  EXPECT_FALSE(openDoorIce::openIce);
  // Both in their own doors, then each walks through the other's door and out again.
  moveTo(fire, fireDoorX);
  moveTo(ice, iceDoorX);
  ASSERT_TRUE(OpenDoor::openFire && openDoorIce::openIce);
  ef::SceneObject* fireDoorObject = &fireDoor->object();
  fire->transform().setPosition({fireDoorX + 0.5f, 0});  // stays inside its own door
  frame(2);
  moveTo(ice, fireDoorX - 0.5f);
  moveTo(ice, iceHome, 30);
  EXPECT_TRUE(OpenDoor::openFire);
  EXPECT_FALSE(fireDoorObject->getComponent<ef::Animator>()->getBool("isClose"));
  EXPECT_EQ(fireDoorObject->getComponent<ef::Animator>()->currentState(), "open");
  EXPECT_FALSE(openDoorIce::openIce);  // the ice character left its own door
}

TEST_F(DoorsTest, BothCharactersOnOneWhiteDiamondInOneStepTakeItOnce) {
  build({White, White});
  fire->transform().setPosition(diamonds[0]->transform().position());
  ice->transform().setPosition(diamonds[0]->transform().position());
  frame(3);
  EXPECT_FALSE(alive(diamonds[0]));
  EXPECT_EQ(counter->kcWh, 1);
  EXPECT_EQ(textWh->text, " 1");
  EXPECT_EQ(diamondSounds(), 1);
  EXPECT_FALSE(counter->whiteOK);
}

TEST_F(DoorsTest, NewDoorsClearTheFlagsOfTheLevelBefore) {
  build({Red});
  take(fire, diamonds[0]);
  moveTo(fire, fireDoorX);
  ASSERT_TRUE(OpenDoor::openFire);
  // The next level: its doors and counter are new.
  build({Red});
  EXPECT_FALSE(OpenDoor::openFire);
  EXPECT_FALSE(openDoorIce::openIce);
  EXPECT_FALSE(counter->redOK || counter->whiteOK || counter->blueOK);
  EXPECT_EQ(counter->kcRe, 1);
}

// The counter on its own: every index, and flags that never go back.
TEST(KCtextTest, InitAndDestroyFollowTheColourTable) {
  ef::Engine engine;
  ef::SceneObject& o = engine.createObject("KC");
  ef::Text& bl = engine.createObject("bl").addComponent<ef::Text>();
  ef::Text& wh = engine.createObject("wh").addComponent<ef::Text>();
  ef::Text& re = engine.createObject("re").addComponent<ef::Text>();
  KCtext& kc = o.addComponent<KCtext>();
  kc.textBl = &bl;
  kc.textWh = &wh;
  kc.textRe = &re;
  EXPECT_EQ(KCtext::textKC.get(), &kc);
  engine.frame(0.02);
  for (int i = 0; i < 3; ++i) kc.InitKc(Red);
  kc.InitKc(Blue);
  kc.InitKc(3);
  kc.InitKc(-2);
  EXPECT_EQ(re.text, " 3");
  EXPECT_EQ(bl.text, " 1");
  EXPECT_EQ(wh.text, "");
  EXPECT_EQ(kc.kcRe, 3);
  EXPECT_EQ(kc.kcBl, 1);
  EXPECT_EQ(kc.kcWh, 0);

  // An index outside the table changes no count, but still evaluates the flags.
  kc.DestroyKimcuong(9);
  EXPECT_EQ(kc.kcRe, 3);
  EXPECT_TRUE(kc.whiteOK);
  EXPECT_FALSE(kc.redOK || kc.blueOK);
  kc.DestroyKimcuong(Blue);
  EXPECT_EQ(bl.text, " 0");
  EXPECT_TRUE(kc.blueOK);
  // A count that rises again (a diamond made later) does not clear a set flag.
  kc.InitKc(Blue);
  kc.DestroyKimcuong(Red);
  EXPECT_TRUE(kc.blueOK);
  EXPECT_EQ(re.text, " 2");
}

TEST(KCtextTest, StartClearsTheFlagsButKeepsTheCounts) {
  ef::Engine engine;
  KCtext& kc = engine.createObject("KC").addComponent<KCtext>();
  kc.kcRe = 2;
  kc.redOK = kc.blueOK = kc.whiteOK = true;
  engine.frame(0.02);
  EXPECT_FALSE(kc.redOK || kc.blueOK || kc.whiteOK);
  EXPECT_EQ(kc.kcRe, 2);
}

TEST(KCtextTest, CounterReferenceGoesWithItsObjectAndTextsMayBeMissing) {
  ef::Engine engine;
  ef::SceneObject& o = engine.createObject("KC");
  KCtext& kc = o.addComponent<KCtext>();
  kc.InitKc(White);  // no texts wired: counts only
  kc.DestroyKimcuong(White);
  EXPECT_TRUE(kc.whiteOK);
  engine.destroy(o);
  engine.frame(0.02);
  EXPECT_FALSE(KCtext::textKC);
}

}  // namespace
}  // namespace game
