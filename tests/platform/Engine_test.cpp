// The frame loop: the order of hooks within a frame and across frames, start
// timing for objects shown later, and destroy and scene-load timing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"

namespace ef {
namespace {

// Points at the running fixture's log and is null at other times. The engine member is destroyed
// after TearDown, so hooks that run while it goes find null here and write nothing.
std::vector<std::string>* journal = nullptr;

// Writes "name:hook" into the journal for every hook it gets.
class Recorder : public Component {
 public:
  // The default name is what a recorder made through the registry carries, because create() is
  // given no name. Its lines then read "r:update" and the like.
  explicit Recorder(std::string n = "r") : name(std::move(n)) {}
  std::string name;
  void note(const char* hook) {
    if (journal) journal->push_back(name + ":" + hook);
  }
  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void fixedUpdate() override { note("fixed"); }
  void lateUpdate() override { note("late"); }
  void onGui() override { note("gui"); }
  void onDestroy() override { note("destroy"); }
  void onAppPause(bool p) override { note(p ? "pause" : "resume"); }
  void ping() { note("ping"); }
};

// Puts the class in the registry under "Recorder", the name find() is given below, and makes ping
// callable by its name as text.
EF_REGISTER_COMPONENT(Recorder) { c.operation("ping", &Recorder::ping); }

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { journal = &log; }
  void TearDown() override { journal = nullptr; }
  // Hands over the lines so far and leaves the log empty, so each check sees only the hooks since
  // the previous take(). Call it after a setup step whose hooks are not of interest.
  std::vector<std::string> take() { return std::exchange(log, {}); }
  std::vector<std::string> log;
  Engine engine;
};

constexpr double kFrame = 1.0 / 60.0;

TEST_F(EngineTest, HooksRunInFrameOrder) {
  engine.scenes().addScene("s", [](Engine& e) {
    e.createObject("a").addComponent<Recorder>("a");
    return true;
  });
  ASSERT_TRUE(engine.start("s"));
  // Starting the engine runs create and enable only. The start hook waits for the first frame.
  EXPECT_EQ(take(), (std::vector<std::string>{"a:create", "a:enable"}));
  // A frame of 0.02 s holds exactly one fixed step.
  engine.frame(0.02);
  // The start hook comes before the fixed step, so a component is never stepped or updated before
  // it has started. The second frame below has no start line, since that hook runs once.
  EXPECT_EQ(take(), (std::vector<std::string>{"a:start", "a:fixed", "a:update", "a:late", "a:gui"}));
  engine.frame(0.02);
  EXPECT_EQ(take(), (std::vector<std::string>{"a:fixed", "a:update", "a:late", "a:gui"}));
}

// Unregistered classes: the frame loop calls the hooks a class has, its own or
// inherited from a class between it and Component, and no others.
class UpdatesOnly : public Component {
 public:
  void update() override {
    if (journal) journal->push_back("update");
  }
};
// Has its own lateUpdate, but gets update only through UpdatesOnly. A check that looked at this
// class's own overrides alone would miss the inherited one.
class InheritsUpdate : public UpdatesOnly {
 public:
  void lateUpdate() override {
    if (journal) journal->push_back("late");
  }
};

// The whole frame must give two lines. One missing means an inherited hook was overlooked.
TEST_F(EngineTest, AddedComponentsGetTheHooksTheirClassHasInherited) {
  engine.createObject("a").addComponent<InheritsUpdate>();
  engine.frame(0.02);
  EXPECT_EQ(take(), (std::vector<std::string>{"update", "late"}));
}

// A subclass of a registered class that is not registered itself: only its
// own override may run for it, never the registered class's.
class LoudRecorder : public Recorder {
 public:
  using Recorder::Recorder;
  void update() override { note("loud update"); }
};

// Adds a Recorder to its object in its first update.
class Spawner : public Component {
 public:
  // The flag keeps this to one new recorder. Without it each frame would add another and the
  // second list of updates would not hold.
  void update() override {
    if (done) return;
    done = true;
    object().addComponent<Recorder>("spawned");
  }
  bool done = false;
};

// The scene mixes plain, disabled, unregistered, registry-made and doomed components to show that
// updates follow the order in which components were added. They are not grouped by class or by
// object: "doomed" sits on another object, yet updates between "r" and "e", because "e" was added
// to the first object after it.
TEST_F(EngineTest, UpdatesRunInSceneOrderWhateverClassAndHowEachWasMade) {
  Recorder* off = nullptr;
  Recorder* doomed = nullptr;
  engine.scenes().addScene("s", [&](Engine& e) {
    SceneObject& o = e.createObject("o");
    o.addComponent<Recorder>("a");
    o.addComponent<Recorder>("b");
    off = &o.addComponent<Recorder>("off");
    o.attach(std::make_unique<LoudRecorder>("c"));
    o.addComponent<Recorder>("d");
    o.attach(ComponentRegistry::instance().find("Recorder")->create());
    doomed = &e.createObject("doomed").addComponent<Recorder>("doomed");
    o.addComponent<Spawner>();
    o.addComponent<Recorder>("e");
    return true;
  });
  ASSERT_TRUE(engine.start("s"));
  // Disabled before the first frame, so "off" must be missing from both lists, while its
  // neighbours keep their order.
  off->setEnabled(false);
  engine.destroy(doomed->object());  // it goes at the end of the next frame
  // Runs one frame and keeps only the update lines. The match is on the end of the line, so
  // "c:loud update" stays in, while start, fixed, late, gui and destroy lines drop out.
  const auto updates = [&] {
    engine.frame(0.02);
    std::vector<std::string> out;
    for (const std::string& line : take())
      if (line.ends_with("update")) out.push_back(line);
    return out;
  };
  // The recorder spawned during the first frame's updates waits for the next frame's.
  EXPECT_EQ(updates(), (std::vector<std::string>{"a:update", "b:update", "c:loud update", "d:update", "r:update",
                                                 "doomed:update", "e:update"}));
  EXPECT_EQ(updates(), (std::vector<std::string>{"a:update", "b:update", "c:loud update", "d:update", "r:update",
                                                 "e:update", "spawned:update"}));
}

// The pool that objects and components come from keeps their classes' alignment.
class alignas(64) WideComponent : public Component {
 public:
  char bytes[40] = {};
};

TEST_F(EngineTest, ObjectsAndComponentsHaveTheAlignmentTheirClassesAsk) {
  // One block can be aligned by luck. Fifty pairs of object and component take many places in the
  // pool.
  for (int i = 0; i < 50; ++i) {
    SceneObject& o = engine.createObject("o");
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&o) % alignof(SceneObject), 0u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&o.addComponent<WideComponent>()) % 64, 0u);
  }
}

// The component on "first" looks for "second" in its create hook, although the builder makes
// "second" later. If addComponent ran the hook at once during scene building, the search would
// find nothing.
TEST_F(EngineTest, CreationStepsRunAfterTheWholeSceneIsBuilt) {
  struct Probe : Component {
    bool sawOther = false;
    void onCreate() override { sawOther = engine().find("second") != nullptr; }
  };
  Probe* probe = nullptr;
  engine.scenes().addScene("s", [&](Engine& e) {
    probe = &e.createObject("first").addComponent<Probe>();
    e.createObject("second");
    return true;
  });
  engine.start("s");
  EXPECT_TRUE(probe->sawOther);
}

// A fixed step covers 0.02 s of scaled time. One second at full speed gives 50 steps, a second at
// scale 0 adds none, and a second at half speed adds 25, which makes 75. Scaled time ends at 1 + 0
// + 0.5 = 1.5 s, while real time ignores the scale and reaches 3 s.
TEST_F(EngineTest, FixedStepsFollowScaledTime) {
  struct Counter : Component {
    int steps = 0;
    void fixedUpdate() override { ++steps; }
  };
  auto& c = engine.createObject("c").addComponent<Counter>();
  for (int i = 0; i < 60; ++i) engine.frame(kFrame);  // one second
  EXPECT_EQ(c.steps, 50);
  engine.time().setTimeScale(0);
  for (int i = 0; i < 60; ++i) engine.frame(kFrame);
  EXPECT_EQ(c.steps, 50);
  engine.time().setTimeScale(0.5f);
  for (int i = 0; i < 60; ++i) engine.frame(kFrame);
  EXPECT_EQ(c.steps, 75);
  EXPECT_NEAR(engine.time().time(), 1.5, 1e-6);
  EXPECT_NEAR(engine.time().realTime(), 3.0, 1e-6);
}

TEST_F(EngineTest, HiddenObjectStartsInTheFrameItIsShown) {
  SceneObject* hidden = nullptr;
  engine.scenes().addScene("s", [&](Engine& e) {
    hidden = &e.createObject("h");
    hidden->addComponent<Recorder>("h");
    // Hiding the object after adding the component still prevents its create hook, because the
    // hooks wait until the builder has returned.
    hidden->setActive(false);
    return true;
  });
  engine.start("s");
  engine.frame(kFrame);
  engine.frame(kFrame);
  EXPECT_TRUE(take().empty()) << "a hidden object neither is created nor starts";

  // Calls setActive(true) again in each later frame too. On an object already shown this must do
  // nothing, or extra hooks would appear in the journal.
  struct Shower : Component {
    ObjectRef target;
    void update() override {
      if (target) target->setActive(true);
    }
  };
  auto& shower = engine.createObject("shower").addComponent<Shower>();
  shower.target = hidden;
  engine.frame(kFrame);  // the shower starts; its update shows the object
  const auto frame = take();
  // There is no fixed or update line: the object appeared while updates were already running, so
  // it joins the frame from the late hook on. Its start still comes before that first hook.
  const std::vector<std::string> expected{"h:create", "h:enable", "h:start", "h:late", "h:gui"};
  EXPECT_EQ(frame, expected) << "shown during update: created at once, started in the same frame";
  engine.frame(kFrame);
  // Four frames of 1/60 s make about 0.067 s, and the third fixed step, due at 0.06 s, falls in
  // this one. With "h:fixed" in front, create, enable and start have not run a second time.
  EXPECT_EQ(take().front(), "h:fixed");
}

TEST_F(EngineTest, ObjectShownBeforeUpdateStartsAndUpdatesInThatFrame) {
  auto& o = engine.createObject("h");
  o.setActive(false);
  // Added to an object that is already hidden, so no hook runs until the object is shown.
  o.addComponent<Recorder>("h");
  engine.frame(kFrame);
  take();
  o.setActive(true);  // between frames, as input handling does
  engine.frame(kFrame);
  const auto frame = take();
  // Guards the indexing below. The rest of the frame is not compared, only that create, enable and
  // start come first and in this order.
  ASSERT_GE(frame.size(), 3u);
  EXPECT_EQ(frame[0], "h:create");
  EXPECT_EQ(frame[1], "h:enable");
  EXPECT_EQ(frame[2], "h:start");
}

TEST_F(EngineTest, HidingAParentDeactivatesTheChildren) {
  auto& parent = engine.createObject("p");
  auto& child = engine.createObject("c", &parent);
  child.addComponent<Recorder>("c");
  engine.frame(kFrame);
  take();
  // Works at once, without a frame. The child keeps its own active flag and is inactive only
  // through its parent, which is why showing the parent brings it back with a single enable hook.
  parent.setActive(false);
  EXPECT_FALSE(child.activeInScene());
  EXPECT_TRUE(child.activeSelf());
  EXPECT_EQ(take(), (std::vector<std::string>{"c:disable"}));
  EXPECT_EQ(engine.find("c"), nullptr) << "find sees active objects only";
  parent.setActive(true);
  EXPECT_EQ(take(), (std::vector<std::string>{"c:enable"})) << "created and started once only";
  EXPECT_EQ(engine.find("c"), &child);
}

TEST_F(EngineTest, DestroyHappensAtTheEndOfTheFrame) {
  auto& victim = engine.createObject("victim");
  victim.addComponent<Recorder>("v");
  auto& child = engine.createObject("child", &victim);
  const ObjectRef victimRef = victim.ref();
  const ObjectRef childRef = child.ref();

  // Destroys its target and tests the handle straight away. In later frames the handle is empty
  // and the first line of update returns early.
  struct Killer : Component {
    ObjectRef target;
    bool sawAfterDestroy = false;
    void update() override {
      if (!target) return;
      engine().destroy(*target);
      sawAfterDestroy = static_cast<bool>(target);
    }
  };
  auto& killer = engine.createObject("killer").addComponent<Killer>();
  killer.target = victimRef;
  // After this frame the references victim and child are dangling. Only the handles taken earlier
  // may be used, since they can tell that their object is gone.
  engine.frame(kFrame);  // starts; the victim still runs its late and GUI hooks
  EXPECT_TRUE(killer.sawAfterDestroy) << "the object lives until the end of the frame";
  const auto frame = take();
  ASSERT_GE(frame.size(), 2u);
  EXPECT_EQ(frame[frame.size() - 3], "v:gui");
  EXPECT_EQ(frame[frame.size() - 2], "v:disable");
  EXPECT_EQ(frame.back(), "v:destroy");
  EXPECT_FALSE(victimRef) << "a handle to a destroyed object tests as empty";
  EXPECT_FALSE(childRef) << "children go with their parent";
  EXPECT_EQ(victimRef.get(), nullptr);
}

// The new object may take the place of the destroyed one. The old handle must then neither come
// alive again nor equal the new object's handle, so the place alone cannot identify an object.
TEST_F(EngineTest, StaleHandleStaysEmptyWhenTheSlotIsReused) {
  auto& a = engine.createObject("a");
  const ObjectRef old = a.ref();
  engine.destroy(a);
  engine.frame(kFrame);
  auto& b = engine.createObject("b");
  EXPECT_FALSE(old);
  EXPECT_TRUE(b.ref());
  EXPECT_FALSE(old == b.ref());
}

// The load is requested in the middle of a frame, from a component of the scene that is about to
// go. Applying it on the spot would destroy that component while its own update is running.
TEST_F(EngineTest, SceneLoadAppliesAtTheEndOfTheFrameAndKeepsLongLivedObjects) {
  engine.scenes().addScene("one", [](Engine& e) {
    e.createObject("in-one").addComponent<Recorder>("one");
    return true;
  });
  engine.scenes().addScene("two", [](Engine& e) {
    e.createObject("in-two").addComponent<Recorder>("two");
    return true;
  });
  engine.start("one");
  auto& kept = engine.createObject("kept");
  // Only the parent is marked. The child made below it survives the load because it belongs to a
  // kept object.
  engine.keepAcrossLoads(kept);
  auto& keptChild = engine.createObject("kept-child", &kept);
  engine.frame(kFrame);
  take();

  struct Loader : Component {
    void update() override { engine().scenes().load("two"); }
  };
  engine.find("in-one")->addComponent<Loader>();
  engine.frame(kFrame);  // starts the loader; its update asks for the load
  EXPECT_EQ(engine.scenes().activeName(), "two");
  const auto frame = take();
  // The old scene ran its whole frame, then went, then the new one was created.
  const std::vector<std::string> tail{"one:late", "one:gui", "one:disable", "one:destroy", "two:create", "two:enable"};
  ASSERT_GE(frame.size(), tail.size());
  // Only the last six lines are compared, because the lines before them depend on whether this
  // frame happened to hold a fixed step.
  EXPECT_EQ(std::vector<std::string>(frame.end() - tail.size(), frame.end()), tail);
  EXPECT_EQ(engine.find("in-one"), nullptr);
  EXPECT_EQ(engine.find("kept"), &kept);
  EXPECT_EQ(engine.find("kept-child"), &keptChild);
  EXPECT_EQ(engine.scenes().activeIndex(), engine.scenes().buildIndexOf("two"));
}

// Tries an unknown name, an index past the single scene and a negative index. Each must log one
// line and leave nothing pending, so the frame that follows keeps the running scene.
TEST_F(EngineTest, UnknownSceneLoadChangesNothingAndLogs) {
  engine.scenes().addScene("one", [](Engine& e) {
    e.createObject("in-one");
    return true;
  });
  engine.start("one");
  std::vector<std::string> lines;
  const int sub = Log::subscribe([&](const std::string& t, const std::string&, LogType) { lines.push_back(t); });
  engine.scenes().load("nowhere");
  engine.scenes().load(99);
  engine.scenes().load(-1);
  EXPECT_FALSE(engine.scenes().hasPending());
  engine.frame(kFrame);
  // The subscriber writes into the local vector, so it has to be removed before the test returns.
  Log::unsubscribe(sub);
  EXPECT_EQ(lines.size(), 3u);
  EXPECT_NE(engine.find("in-one"), nullptr);
  EXPECT_EQ(engine.scenes().activeName(), "one");
}

// The root refers to its child both as an object and as a component. In the copy both references
// must lead to the copied child: if they were carried over as they are, the copy would still act
// on the original's child.
TEST_F(EngineTest, CopyRunsCreationAtOnceAndPointsReferencesIntoTheCopy) {
  struct Pointing : Component {
    ObjectRef other;
    Ref<Recorder> rec;
  };
  EXPECT_TRUE(registerComponent<Pointing>("Pointing", nullptr));
  auto& root = engine.createObject("root");
  root.transform().setPosition({3, 4});
  auto& child = engine.createObject("child", &root);
  auto& r = child.addComponent<Recorder>("orig");
  auto& p = root.addComponent<Pointing>();
  auto& outside = engine.createObject("outside");
  p.other = child.ref();
  p.rec = Ref<Recorder>(&r);
  auto& keepOutside = outside.addComponent<Pointing>();
  keepOutside.other = outside.ref();
  take();

  SceneObject& copy = engine.copy(root);
  // No frame has run, so these hooks come from copy() itself. The name "orig" shows that the
  // recorder's data was copied too, and start is absent because it waits for a frame.
  EXPECT_EQ(take(), (std::vector<std::string>{"orig:create", "orig:enable"}));
  ASSERT_EQ(copy.transform().children().size(), 1u);
  SceneObject& copiedChild = copy.transform().children()[0]->object();
  auto* cp = copy.getComponent<Pointing>();
  ASSERT_NE(cp, nullptr);
  EXPECT_EQ(cp->other.get(), &copiedChild);
  EXPECT_EQ(cp->rec.get(), copiedChild.getComponent<Recorder>());
  EXPECT_EQ(copy.transform().position(), (Vec3{3, 4, 0}));
  EXPECT_EQ(p.other.get(), &child) << "the original is untouched";
}

TEST_F(EngineTest, AppPauseReachesActiveComponents) {
  engine.createObject("a").addComponent<Recorder>("a");
  take();
  engine.setAppPaused(true);
  engine.setAppPaused(false);
  // Both hooks arrive during the calls, without a frame, and reach a component that has not
  // started yet.
  EXPECT_EQ(take(), (std::vector<std::string>{"a:pause", "a:resume"}));
}

// An unknown name returns false and runs nothing. The journal therefore holds two pings, one
// called on the component and one sent through its object.
TEST_F(EngineTest, OperationsAreCalledByName) {
  auto& r = engine.createObject("a").addComponent<Recorder>("a");
  take();
  EXPECT_TRUE(r.callOperation("ping"));
  EXPECT_FALSE(r.callOperation("nothing"));
  EXPECT_TRUE(r.object().sendOperation("ping"));
  EXPECT_EQ(take(), (std::vector<std::string>{"a:ping", "a:ping"}));
}

// The hidden object was tagged first, so a search that ignored the active state would return it
// instead of "b".
TEST_F(EngineTest, FindByTagSeesActiveObjectsOnly) {
  auto& a = engine.createObject("a");
  a.setTag("Player");
  auto& b = engine.createObject("b");
  b.setTag("Player");
  a.setActive(false);
  EXPECT_EQ(engine.findWithTag("Player"), &b);
  EXPECT_EQ(engine.findAllWithTag("Player").size(), 1u);
  EXPECT_EQ(engine.findWithTag("Nobody"), nullptr);
}

}  // namespace
}  // namespace ef
