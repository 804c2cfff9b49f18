/*
 * Times a level, counts the deaths and the diamonds taken, and saves the better results on a win.
 * start() takes the baselines, update() adds frame time until InputManager sets isCalWin, and
 * finish() then runs once, because done_ shuts update() off. The free functions own the store
 * keys, so finish() reads and writes the records through them.
 */
#include "gameplay/LevelStats.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "gameplay/InputManager.hpp"
#include "gameplay/PlayerCharacter.hpp"
#include "mechanisms/KCtext.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/ui/Text.hpp"

namespace game {
namespace {

std::string bestTimeKey(int buildIndex) { return "bestTime" + std::to_string(buildIndex); }
std::string fewestDeathsKey(int buildIndex) { return "fewestDeaths" + std::to_string(buildIndex); }

void setText(const ef::Ref<ef::Text>& text, const std::string& value) {
  if (ef::Text* t = text.get()) t->text = value;
}

// Negative counters are raised to 0 so that one cannot hide the diamonds of another: -1, 2 and 0
// give 2.
std::int32_t diamondsLeft() {
  const KCtext* c = KCtext::textKC.get();
  return c ? std::max(0, c->kcBl) + std::max(0, c->kcRe) + std::max(0, c->kcWh) : 0;
}

}  // namespace

LevelRecord levelStats(const ef::KeyValueStore& store, int buildIndex) {
  LevelRecord r;
  const std::int32_t millis = store.getInt(bestTimeKey(buildIndex), -1);
  const std::int32_t deaths = store.getInt(fewestDeathsKey(buildIndex), -1);
  // Both values must be valid; with one missing, the next win overwrites the pair.
  if (millis < 0 || deaths < 0) return r;
  r.won = true;
  r.bestMillis = millis;
  r.fewestDeaths = deaths;
  return r;
}

LevelRecord recordLevelWin(ef::KeyValueStore& store, int buildIndex, std::int32_t millis, std::int32_t deaths) {
  // A negative value would read back as no win.
  millis = std::max<std::int32_t>(0, millis);
  deaths = std::max<std::int32_t>(0, deaths);
  LevelRecord r = levelStats(store, buildIndex);
  if (!r.won) {
    r = {true, millis, deaths};
  } else {
    r.bestMillis = std::min(r.bestMillis, millis);
    r.fewestDeaths = std::min(r.fewestDeaths, deaths);
  }
  store.setInt(bestTimeKey(buildIndex), r.bestMillis);
  store.setInt(fewestDeathsKey(buildIndex), r.fewestDeaths);
  return r;
}

std::string formatLevelTime(std::int32_t millis) {
  // Cut, not rounded: 42399 ms gives 423 tenths, shown as 0:42.3.
  const std::int32_t tenths = std::max<std::int32_t>(0, millis) / 100;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d:%02d.%d", tenths / 600, tenths / 10 % 60, tenths % 10);
  return buf;
}

void LevelStats::start() {
  elapsed_ = 0;
  // The death count runs on between levels, so finish() subtracts this value.
  deathsAtStart_ = PlayerCharacter::deaths;
  done_ = false;
  leftDiamonds_ = mostDiamonds_ = diamondsLeft();
}

void LevelStats::update() {
  if (done_) return;
  // The diamonds register with the counter as the level starts; the most it
  // held is the level's number of diamonds.
  leftDiamonds_ = diamondsLeft();
  mostDiamonds_ = std::max(mostDiamonds_, leftDiamonds_);
  const InputManager* manager = InputManager::IM.get();
  // The diamond count is refreshed above first, so a change seen in the winning frame still
  // reaches finish().
  if (manager && manager->isCalWin) {
    finish();
    return;
  }
  elapsed_ += engine().time().deltaTime();
}

void LevelStats::finish() {
  done_ = true;
  // Capped before rounding so that the result fits 32 bits.
  const double ms = std::min(elapsed_ * 1000.0, double(std::numeric_limits<std::int32_t>::max()));
  const auto millis = static_cast<std::int32_t>(std::lround(ms));
  ef::KeyValueStore& store = engine().store();
  const int index = engine().scenes().activeIndex();
  // Read before recordLevelWin, which may replace the old best. A time equal to the old best is
  // not a new one.
  const LevelRecord before = levelStats(store, index);
  const LevelRecord r = recordLevelWin(store, index, millis, PlayerCharacter::deaths - deathsAtStart_);
  const bool newBest = !before.won || millis < before.bestMillis;
  setText(textTime, "Time " + formatLevelTime(millis));
  setText(textDiamonds,
          "Diamonds " + std::to_string(mostDiamonds_ - leftDiamonds_) + "/" + std::to_string(mostDiamonds_));
  setText(textBest, (newBest ? "New best " : "Best ") + formatLevelTime(r.bestMillis));
}

EF_REGISTER_COMPONENT(LevelStats) {
  c.setting("textTime", &LevelStats::textTime);
  c.setting("textDiamonds", &LevelStats::textDiamonds);
  c.setting("textBest", &LevelStats::textBest);
}

}  // namespace game
