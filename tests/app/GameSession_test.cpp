// A game session starts every run the same way: the class-wide values of an
// earlier run in the same process are gone, and a run without a data folder
// plays with its progress in memory.

#include <gtest/gtest.h>

#include <sstream>

#include "app/GameSession.hpp"
#include "gameplay/Controls.hpp"
#include "gameplay/InputManager.hpp"
#include "gameplay/PlayerCharacter.hpp"
#include "mechanisms/OpenDoor.hpp"
#include "menus/Settings.hpp"
#include "platform/core/Engine.hpp"
#include "platform/downloads/OpenUrl.hpp"
#include "platform/store/KeyValueStore.hpp"

namespace ef {
namespace {

void openNowhere(const std::string&) {}

TEST(GameSession, AnEarlierRunsClassWideValuesAreGone) {
  game::PlayerCharacter::deaths = 7;
  game::InputManager::fire = true;
  game::Controls::twoPlayers = true;
  game::Settings::musicVolume = 0;
  game::OpenDoor::openFire = true;
  ef::openUrl = &openNowhere;
  {
    std::ostringstream err;
    GameSession session({}, err);
    ASSERT_TRUE(session.ready()) << err.str();
    EXPECT_EQ(game::PlayerCharacter::deaths, 0);
    EXPECT_FALSE(game::InputManager::fire);
    EXPECT_FALSE(game::Controls::twoPlayers);
    EXPECT_EQ(game::Settings::musicVolume, game::Settings::defaultMusicVolume);
    EXPECT_FALSE(game::OpenDoor::openFire);
    EXPECT_EQ(ef::openUrl, &ef::writeUrlToLog);
    game::PlayerCharacter::deaths = 3;
  }
  // The values a session leaves behind go with it.
  EXPECT_EQ(game::PlayerCharacter::deaths, 0);
}

TEST(GameSession, StartsTheFirstLevelInMemoryAndTheRunsOwnOpener) {
  std::ostringstream err;
  SessionOptions options;
  options.players = 2;
  options.urlOpener = &openNowhere;
  GameSession session(std::move(options), err);
  ASSERT_TRUE(session.ready()) << err.str();
  EXPECT_FALSE(session.engine().store().isPersistent());
  EXPECT_TRUE(game::Controls::twoPlayers);
  EXPECT_EQ(ef::openUrl, &openNowhere);
  std::string why;
  ASSERT_TRUE(session.start("1", &why)) << why;
  EXPECT_EQ(session.engine().scenes().activeName(), "1");
  EXPECT_FALSE(session.start("no such scene", &why));
  EXPECT_NE(why.find("no such scene"), std::string::npos) << why;
}

}  // namespace
}  // namespace ef
