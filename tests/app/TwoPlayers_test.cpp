// The two-player game through its real input paths: the keyboard and two game
// controllers fed as SDL events to the desktop bindings, two fingers on the
// level's buttons, the camera that frames both characters, the mode switch of
// the start menu, the revive, and the two-player replays of every level.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "../menus/ScriptEvents.hpp"
#include "app/CommandLine.hpp"
#include "app/ControlSetup.hpp"
#include "app/DesktopInput.hpp"
#include "app/EngineSetup.hpp"
#include "app/GameSession.hpp"
#include "app/HeadlessRunner.hpp"
#include "app/SceneStart.hpp"
#include "gameplay/Controls.hpp"
#include "gameplay/InputManager.hpp"
#include "platform/core/Camera.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/physics/Body.hpp"
#include "platform/scenefile/SceneFile.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"
#include "support/RunBinary.hpp"

namespace ef {
namespace {

SDL_Event keyEvent(bool down, SDL_Keycode sym) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = sym;
  return e;
}

SDL_Event padButton(bool down, SDL_JoystickID pad, Uint8 button) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = pad;
  e.cbutton.button = button;
  return e;
}

bool shown(Engine& e, const char* name) {
  const SceneObject* o = e.find(name);
  return o && o->activeInScene();
}

// A level in an engine, in the one- or two-player game, played through the
// window's bindings at 1/60 s a frame.
struct Level {
  /// The level `scene` of the game's build list, or the scene file `scene`.tmj
  /// of `folder` when one is given.
  explicit Level(const char* scene, bool twoPlayers, const std::filesystem::path& folder = {}) {
    ef::GameSession::resetClassWide();
    game::Controls::twoPlayers = twoPlayers;
    EXPECT_TRUE(prepareEngine(engine));
    if (folder.empty()) {
      EXPECT_TRUE(startFirstScene(engine, scene));
    } else {
      engine.scenes().setBuildList({scene});
      engine.scenes().setFinder(sceneFileFinder(folder));
      EXPECT_TRUE(engine.start(scene));
    }
    input.setScreen(1280, 720, 1.0f);
    run(30);  // the characters settle on the floor
  }
  ~Level() { ef::GameSession::resetClassWide(); }
  SceneObject& fire() { return *engine.findWithTag("Player"); }
  SceneObject& ice() { return *engine.findWithTag("PlayerIce"); }
  void run(int frames, const std::vector<SDL_Event>& first = {}) {
    for (int f = 0; f < frames; ++f, ++frame) {
      input.beginFrame(frame, 1.0 / 60);
      if (f == 0)
        for (const SDL_Event& e : first) input.handle(e);
      engine.frame(1.0 / 60);
    }
  }
  Engine engine;
  DesktopInput input{engine};
  int frame = 0;
};

struct Moved {
  float fireX, iceX, fireY, iceY;
};

// Where the characters went during `frames` frames after `events`.
Moved moveBy(Level& level, const std::vector<SDL_Event>& events, int frames) {
  const Vec3 f0 = level.fire().transform().position(), i0 = level.ice().transform().position();
  level.run(frames, events);
  const Vec3 f1 = level.fire().transform().position(), i1 = level.ice().transform().position();
  return {f1.x - f0.x, i1.x - i0.x, f1.y - f0.y, i1.y - i0.y};
}

TEST(TwoPlayerKeys, BothPlayersWalkAndJumpAtOnceWithTheirOwnKeys) {
  // Player 1 holds D and W, player 2 holds Left's opposite (Right) and Up, all at once.
  Level level("1", true);
  const Moved m = moveBy(
      level, {keyEvent(true, SDLK_d), keyEvent(true, SDLK_RIGHT), keyEvent(true, SDLK_w), keyEvent(true, SDLK_UP)}, 20);
  EXPECT_GT(m.fireX, 0.5f) << "D walks the fire character";
  EXPECT_GT(m.iceX, 0.5f) << "Right walks the ice character";
  EXPECT_GT(m.fireY, 0.3f) << "W jumps the fire character";
  EXPECT_GT(m.iceY, 0.3f) << "Up jumps the ice character";
  // Letting go of player 1's keys stops fire only.
  level.run(60, {keyEvent(false, SDLK_d), keyEvent(false, SDLK_w)});
  const Moved after = moveBy(level, {}, 20);
  EXPECT_NEAR(after.fireX, 0, 0.05f);
  EXPECT_GT(after.iceX, 0.5f);
}

TEST(TwoPlayerKeys, TheOnePlayerGameKeepsItsKeysAndItsSwap) {
  // W A D steer nobody in the one-player game; the arrows steer the character in control (ice).
  Level level("1", false);
  const Moved wad = moveBy(level, {keyEvent(true, SDLK_d)}, 20);
  EXPECT_NEAR(wad.fireX, 0, 0.05f);
  EXPECT_NEAR(wad.iceX, 0, 0.05f);
  const Moved arrows = moveBy(level, {keyEvent(false, SDLK_d), keyEvent(true, SDLK_RIGHT)}, 20);
  EXPECT_GT(arrows.iceX, 0.5f);
  EXPECT_NEAR(arrows.fireX, 0, 0.05f);
  EXPECT_TRUE(shown(level.engine, "BtnSwap"));
  EXPECT_TRUE(shown(level.engine, "ImaBlue"));
  EXPECT_FALSE(shown(level.engine, "IceLeft"));
}

TEST(TwoPlayerKeys, NobodySwapsAndTheControlIndicatorIsHidden) {
  Level level("21", true);  // a level with the indicator beside the swap button too
  const auto& all = level.engine.objects();
  ASSERT_TRUE(std::any_of(all.begin(), all.end(), [](const auto& o) { return o->name() == "ImaControl"; }));
  for (const char* name : {"BtnSwap", "ImaRed", "ImaBlue", "ImaControl"})
    EXPECT_FALSE(shown(level.engine, name)) << name;
  const bool fireBefore = game::InputManager::fire;
  level.run(10, {keyEvent(true, SDLK_s)});
  level.run(10, {keyEvent(false, SDLK_s)});
  EXPECT_EQ(game::InputManager::fire, fireBefore) << "the swap key hands nothing over";
}

TEST(TwoPlayerKeys, ARecordingNamesThePlayersAndReplaysTheSame) {
  // Recorded in the window: each key is named for its player, with the game and the bindings.
  Level level("1", true);
  level.input.startRecording("1", 1);
  level.run(20, {keyEvent(true, SDLK_d), keyEvent(true, SDLK_LEFT)});
  level.run(5, {keyEvent(false, SDLK_d), keyEvent(false, SDLK_LEFT)});
  const InputScript& rec = level.input.recordedScript();
  EXPECT_EQ(rec.players, 2);
  ASSERT_TRUE(rec.bindings);
  std::vector<std::pair<Key, int>> players;
  for (const ScriptEvent& e : rec.events) players.emplace_back(e.key, e.player);
  EXPECT_EQ(players, (std::vector<std::pair<Key, int>>{{Key::D, 1}, {Key::Left, 2}, {Key::D, 1}, {Key::Left, 2}}));
  // Played back in a run whose store holds the one-player game and other keys:
  // the script's game and keys win.
  std::string error;
  const auto back = parseInputScript(writeInputScript(rec), "rec.json", error);
  ASSERT_TRUE(back) << error;
  ef::GameSession::resetClassWide();
  game::Controls::bindings.player1 = {Key::J, Key::L, Key::I};
  game::Controls::save(level.engine.store());
  setUpControls(level.engine, back->players, back->bindings);
  EXPECT_TRUE(game::Controls::twoPlayers);
  EXPECT_EQ(game::Controls::bindings.key(game::Seat::Player1, game::Action::Right), Key::D);
  // Without them, the store's.
  setUpControls(level.engine, 0, std::nullopt);
  EXPECT_FALSE(game::Controls::twoPlayers);
  EXPECT_EQ(game::Controls::bindings.key(game::Seat::Player1, game::Action::Right), Key::L);
}

TEST(TwoPlayerControllers, TheFirstControllerIsPlayer1sAndTheSecondPlayer2s) {
  struct Case {
    const char* name;
    SDL_JoystickID pad;
    bool fireWalks;
  };
  for (const Case& c : {Case{"first controller", 10, true}, Case{"second controller", 11, false}}) {
    SCOPED_TRACE(c.name);
    Level level("1", true);
    // Both controllers make themselves known (the first with a press of nothing).
    level.run(1, {padButton(true, 10, SDL_CONTROLLER_BUTTON_X), padButton(true, 11, SDL_CONTROLLER_BUTTON_X)});
    const Moved m = moveBy(level, {padButton(true, c.pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)}, 20);
    EXPECT_EQ(m.fireX > 0.5f, c.fireWalks) << m.fireX;
    EXPECT_EQ(m.iceX > 0.5f, !c.fireWalks) << m.iceX;
    const Moved jump = moveBy(level, {padButton(true, c.pad, SDL_CONTROLLER_BUTTON_A)}, 15);
    EXPECT_EQ(jump.fireY > 0.3f, c.fireWalks);
    EXPECT_EQ(jump.iceY > 0.3f, !c.fireWalks);
  }
}

TEST(TwoPlayerControllers, AControllerThatLeavesKeepsTheOthersPlayers) {
  Level level("1", true);
  level.run(1, {padButton(true, 10, SDL_CONTROLLER_BUTTON_X), padButton(true, 11, SDL_CONTROLLER_BUTTON_X)});
  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  removed.cdevice.which = 10;
  level.run(1, {removed});
  const Moved second = moveBy(level, {padButton(true, 11, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)}, 20);
  EXPECT_GT(second.iceX, 0.5f) << "the second controller still steers ice";
  EXPECT_NEAR(second.fireX, 0, 0.05f);
  level.run(1, {padButton(false, 11, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)});
  // A controller that comes next takes the free place: player 1's.
  const Moved next = moveBy(level, {padButton(true, 12, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)}, 20);
  EXPECT_GT(next.fireX, 0.5f);
  EXPECT_NEAR(next.iceX, 0, 0.05f);
}

TEST(TwoPlayerTouch, EachFingerHoldsItsPlayersButton) {
  Level level("1", true);
  EXPECT_FALSE(shown(level.engine, "BtnJump")) << "the one-player jump button makes way";
  for (const char* name : {"FireJump", "IceLeft", "IceRight", "IceJump", "BtnLeft", "BtnRight"})
    EXPECT_TRUE(shown(level.engine, name)) << name;
  InputScript fingers;
  for (auto [id, element] : {std::pair{1, "BtnRight"}, std::pair{2, "IceRight"}, std::pair{3, "IceJump"}}) {
    ScriptEvent e;
    e.kind = ScriptEvent::Kind::PointerDown;
    e.pointer = id;
    e.element = element;
    fingers.events.push_back(e);
  }
  std::string error;
  ASSERT_TRUE(applyScriptFrame(fingers, 0, level.engine, error)) << error;
  const Moved m = moveBy(level, {}, 20);
  EXPECT_GT(m.fireX, 0.5f);
  EXPECT_GT(m.iceX, 0.5f);
  EXPECT_GT(m.iceY, 0.3f) << "ice's jump button jumps ice";
  EXPECT_LT(m.fireY, 0.1f) << "and not fire";
}

TEST(TwoPlayerTouch, TwoFingersOnTheScreenAreTwoPointers) {
  // SDL's finger events, as a tablet sends them, on fire's right and ice's jump button.
  Level level("1", true);
  const UiSystem* ui = level.engine.system<UiSystem>();
  auto finger = [&](Uint32 type, SDL_FingerID id, const char* element) {
    const Vec2 at = *ui->locate(element);
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = at.x / 1280;
    e.tfinger.y = at.y / 720;
    return e;
  };
  const Moved m = moveBy(level, {finger(SDL_FINGERDOWN, 71, "BtnRight"), finger(SDL_FINGERDOWN, 72, "IceJump")}, 20);
  EXPECT_GT(m.fireX, 0.5f);
  EXPECT_GT(m.iceY, 0.3f);
  // The first finger lifts; the second stays on its button.
  level.run(30, {finger(SDL_FINGERUP, 71, "BtnRight")});
  const Moved after = moveBy(level, {}, 20);
  EXPECT_NEAR(after.fireX, 0, 0.05f);
}

// True when `world` is inside the view of the main camera.
bool inView(Engine& e, Vec3 world) {
  const Camera* cam = Camera::main();
  const Vec2 p = cam->worldToScreen(world);
  const Vec2 size = e.input().screenSize();
  return p.x >= 0 && p.x <= size.x && p.y >= 0 && p.y <= size.y;
}

TEST(TwoPlayerCamera, TheCameraZoomsOutToShowBothCharactersApart) {
  // A room three screens wide (every shipped level fits one screen, with a
  // still camera). The ice character is carried 30 units to the right (it
  // falls onto the floor there); then the camera has time to settle.
  for (bool two : {false, true}) {
    SCOPED_TRACE(two ? "two players" : "one player");
    Level level("wide-room", two, std::filesystem::path(EMBERFROST_SOURCE_DIR) / "tests" / "scenes" / "levels");
    const float size0 = Camera::main()->orthographicSize;
    Vec3 at = level.ice().transform().position();
    at.x += 30;
    at.y += 2;
    level.ice().getComponent<Body>()->place(at);
    level.run(300);
    if (!two) {
      EXPECT_EQ(Camera::main()->orthographicSize, size0) << "one player: the camera keeps its size";
      continue;
    }
    EXPECT_TRUE(inView(level.engine, level.fire().transform().position()));
    EXPECT_TRUE(inView(level.engine, level.ice().transform().position()));
    EXPECT_GT(Camera::main()->orthographicSize, size0 * 1.05f) << "zoomed out";
    // Together again, the camera comes back to its size.
    level.ice().getComponent<Body>()->place(level.fire().transform().position() + Vec3{1, 1, 0});
    level.run(300);
    EXPECT_NEAR(Camera::main()->orthographicSize, size0, 0.05f);
  }
}

// The headless binary on a store of this test's own.
class TwoPlayerRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("ef-2p-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
           std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string run(const std::string& script, int frames, const std::function<void(Engine&)>& finish = {}) {
    const auto file = dir / "script.json";
    std::ofstream(file) << script;
    std::string error;
    auto cl = parseCommandLine({"--headless", "--frames", std::to_string(frames), "--input", file.string(),
                                "--data-dir", (dir / "data").string()},
                               error);
    EXPECT_TRUE(cl) << error;
    std::ostringstream out, err;
    EXPECT_EQ(runHeadless(*cl, out, err, {}, finish), 0) << err.str();
    return out.str();
  }
  std::filesystem::path dir;
};

std::string taps(const std::vector<std::pair<int, const char*>>& at) {
  game::testutil::Events events;
  for (auto [frame, element] : at) events.tap(frame, element);
  return events.script("lv0");
}

TEST_F(TwoPlayerRuns, TheStartMenuSwitchesTheModeAndTheStoreKeepsIt) {
  // Switch to two players, open level "1": it plays as two players.
  const std::string first = run(taps({{3, "PlayerMode"}, {6, "Play"}, {9, "Normal"}, {12, "Normal1"}}), 40,
                                [](Engine& e) { EXPECT_EQ(e.store().getInt(game::Controls::modeKey), 1); });
  EXPECT_NE(first.find("scene=1 "), std::string::npos) << first;
  EXPECT_NE(first.find(" players=2"), std::string::npos) << first;
  // The next start shows and plays the mode kept; a second click goes back to one player.
  const std::string again = run(
      taps({}), 5, [](Engine& e) { EXPECT_EQ(e.find("PlayerModeLabel")->getComponent<Text>()->text, "Two players"); });
  EXPECT_NE(again.find(" players=2"), std::string::npos) << again;
  const std::string back = run(taps({{3, "PlayerMode"}}), 8, [](Engine& e) {
    EXPECT_EQ(e.find("PlayerModeLabel")->getComponent<Text>()->text, "One player");
  });
  EXPECT_NE(back.find(" players=1"), std::string::npos) << back;
}

TEST_F(TwoPlayerRuns, ADeathOffersTheReviveOnceAndTheRewardRevivesTheDead) {
  // Player 1 walks fire into the water at once; the video brings it back; player 2 then still steers ice.
  const std::string out = testutil::gameStdout("--headless --input data/replays/two-players/1-revive.json --data-dir " +
                                               (dir / "data").string());
  EXPECT_NE(out.find(" won=true deaths=1 "), std::string::npos) << out;
  EXPECT_NE(out.find(" rewards=1 "), std::string::npos) << out;
  EXPECT_NE(out.find(" players=2"), std::string::npos) << out;
}

// Frames in which both players hold a key or a finger of theirs down, by the script.
int framesBothHold(const std::string& file) {
  std::ifstream in(file);
  const nlohmann::json script = nlohmann::json::parse(in);
  std::map<std::string, int> held;  // what is down -> its player
  int both = 0, last = 0;
  for (const auto& e : script["events"]) {
    const int frame = e["frame"];
    std::set<int> players;
    for (const auto& [what, player] : held) players.insert(player);
    if (players.size() == 2) both += frame - last;
    last = frame;
    const std::string what = e.contains("key") ? e["key"].get<std::string>() : "p" + std::to_string(int(e["pointer"]));
    if (e["action"] == "down") held[what] = e["player"];
    if (e["action"] == "up") held.erase(what);
  }
  return both;
}

TEST_F(TwoPlayerRuns, BothPlayersMovingInTheSameFramesWinSooner) {
  // Level 1 (both walk at once) and level 3 (one stands on a gate's button while
  // the other passes, and walks on while the other is still on the way).
  const auto frames = [](const std::string& summary) { return std::stoi(summary.substr(summary.find("frames=") + 7)); };
  for (const char* level : {"1", "3"}) {
    SCOPED_TRACE(level);
    const std::string together = std::string("data/replays/two-players/") + level + "-together.json";
    const std::string inTurn = std::string("data/replays/two-players/") + level + ".json";
    EXPECT_GT(framesBothHold(std::string(EMBERFROST_SOURCE_DIR) + "/" + together), 100);
    const std::string a =
        testutil::gameStdout("--headless --input " + together + " --data-dir " + (dir / level / "a").string());
    const std::string b =
        testutil::gameStdout("--headless --input " + inTurn + " --data-dir " + (dir / level / "b").string());
    EXPECT_NE(a.find(" won=true deaths=0 "), std::string::npos) << a;
    EXPECT_NE(a.find(" players=2"), std::string::npos) << a;
    EXPECT_LT(frames(a), frames(b) - 100) << a << b;
  }
}

TEST(TwoPlayerScripts, AKeyNamedForTheWrongPlayerIsRefused) {
  const struct {
    const char* script;
    const char* error;  // empty: accepted
  } cases[] = {
      {R"({"version": 2, "players": 2, "bindings": {}, "events": [{"frame": 1, "key": "W", "action": "down", "player": 1}]})",
       ""},
      {R"({"version": 2, "players": 2, "bindings": {}, "events": [{"frame": 1, "key": "W", "action": "down", "player": 2}]})",
       "the key W is player 1's, not player 2's"},
      {R"({"version": 2, "players": 2, "events": [{"frame": 1, "key": "W", "action": "down", "player": 3}]})",
       "\"player\" must be 1 or 2"},
      {R"({"version": 1, "events": [{"frame": 1, "key": "W", "action": "down", "player": 1}]})",
       "\"player\" needs version 2"},
      {R"({"version": 2, "players": 3})", "\"players\" must be 1 or 2"},
      {R"({"version": 2, "bindings": {"player1": {"left": "Left"}}})", "bound twice"},
      {R"({"version": 2, "bindings": {"solo": {"hop": "Left"}}})", "unknown action \"hop\""},
      {R"({"version": 3})", "version 3 is not supported"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    std::string error;
    const auto s = parseInputScript(c.script, "t.json", error);
    if (*c.error == 0) {
      EXPECT_TRUE(s) << error;
    } else {
      EXPECT_FALSE(s);
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
}

TEST(TwoPlayerScripts, AScriptWritesAndReadsItsPlayersAndBindings) {
  InputScript s;
  s.players = 2;
  game::Bindings b;
  ASSERT_FALSE(b.bind(game::Seat::Player1, game::Action::Jump, Key::Space));
  s.bindings = b;
  ScriptEvent e;
  e.key = Key::Space;
  e.player = 1;
  s.events.push_back(e);
  std::string error;
  const auto back = parseInputScript(writeInputScript(s), "t.json", error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->players, 2);
  ASSERT_TRUE(back->bindings);
  EXPECT_EQ(back->bindings->key(game::Seat::Player1, game::Action::Jump), Key::Space);
  EXPECT_EQ(back->events.at(0).player, 1);
}

// Every level's two-player replay (data/replays/two-players/N.json).
std::vector<std::string> twoPlayerReplays() {
  std::vector<std::string> levels;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(EMBERFROST_SOURCE_DIR) + "/data/replays/two-players")) {
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() == ".json" && std::all_of(stem.begin(), stem.end(), ::isdigit)) levels.push_back(stem);
  }
  std::sort(levels.begin(), levels.end(),
            [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); });
  return levels;
}

TEST(TwoPlayerReplays, EveryLevelWithAOnePlayerReplayHasATwoPlayerOne) {
  std::vector<std::string> missing;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(EMBERFROST_SOURCE_DIR) + "/data/replays")) {
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() == ".json" && std::all_of(stem.begin(), stem.end(), ::isdigit) &&
        !std::filesystem::exists(entry.path().parent_path() / "two-players" / entry.path().filename()))
      missing.push_back(stem);
  }
  EXPECT_TRUE(missing.empty()) << "run tools/replays/two_players.py; missing: " << missing.size();
}

class TwoPlayerReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(TwoPlayerReplay, WinsWithTwoPlayers) {
  const std::string level = GetParam();
  const auto dir = std::filesystem::temp_directory_path() / ("ef-2p-replay-" + level + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  const std::string out = testutil::gameStdout("--headless --frames 7200 --input data/replays/two-players/" + level +
                                               ".json --data-dir " + dir.string());
  EXPECT_NE(out.find(" won=true deaths=0 "), std::string::npos) << out;
  EXPECT_NE(out.find(" players=2"), std::string::npos) << out;
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Levels, TwoPlayerReplay, ::testing::ValuesIn(twoPlayerReplays()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return "level" + info.param; });

}  // namespace
}  // namespace ef
