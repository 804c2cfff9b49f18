/*
 * Fetches the list of other games from a file or a download, parses it and publishes it through
 * ConstantSdk::listMoreApp. Both routes end in take(), which sets the parsed list, or in
 * leaveEmpty(), which logs the reason and sets an empty one. Text that breaks the list's form is
 * refused whole, while a bad entry or field costs only itself.
 */
#include "ads/MoreGamesProvider.hpp"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "ads/ConstantSdk.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/JsonLimits.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Paths.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/downloads/Downloads.hpp"
#include "platform/downloads/OpenUrl.hpp"

namespace game {

std::optional<std::vector<MoreAppObject>> parseMoreGamesList(std::string_view text, std::string* why) {
  auto fail = [why](std::string reason) {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  if (text.size() > maxListBytes) return fail("larger than " + std::to_string(maxListBytes) + " bytes");
  // The depth is checked before parsing, so deeply nested text never reaches the parser.
  if (!ef::jsonNestsWithin(text, 16)) return fail("nested deeper than a list of games is");
  // Parsed without exceptions, so that no text can throw.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) return fail("not JSON");
  if (!j.is_object() || !j.contains("games") || !j["games"].is_array())
    return fail("not a list of games (an object with a \"games\" array)");
  // A list without a version is accepted; the text "1" is not equal to the number 1 and is
  // refused.
  if (j.contains("version") && j["version"] != 1) return fail("a list of version " + j["version"].dump() + ", not 1");
  std::vector<MoreAppObject> games;
  for (const nlohmann::json& g : j["games"]) {
    // Tested before an entry is taken, so a list of exactly 50 games gives no warning. Entries
    // that are not objects are skipped and do not count towards the 50.
    if (games.size() == maxGames) {
      ef::Log::warning("the list of other games has more than " + std::to_string(maxGames) +
                       " games; the rest are left out");
      break;
    }
    if (!g.is_object()) continue;
    MoreAppObject game;
    // A field that is missing, not a string or too long stays empty, and the game is still listed.
    auto field = [&](const char* name, std::string& into) {
      if (!g.contains(name) || !g[name].is_string()) return;
      std::string value = g[name].get<std::string>();
      if (value.size() > maxFieldBytes) {
        ef::Log::warning(std::string("a game's \"") + name + "\" is longer than " + std::to_string(maxFieldBytes) +
                         " bytes and is left empty");
        return;
      }
      into = std::move(value);
    };
    field("icon", game.icon);
    field("info", game.info);
    field("id", game.id);
    field("name", game.name);
    field("package_name", game.package_name);
    field("status", game.status);
    field("url", game.url);
    games.push_back(std::move(game));
  }
  return games;
}

void MoreGamesProvider::onCreate() {
  engine().keepAcrossLoads(object());
  // The hosts are set here even when a list exists already, since only start() checks for one.
  ef::storeHost = storeHost;
  ef::allowedHosts = allowedHosts.empty() ? std::vector<std::string>{storeHost} : allowedHosts;
}

void MoreGamesProvider::start() {
  if (ConstantSdk::listMoreApp) return;  // a list is set already
  if (ef::isDownloadableUrl(listAddress)) {
    ef::Downloads* downloads = engine().system<ef::Downloads>();
    if (!downloads) return leaveEmpty("no downloads in this engine");
    ef::DownloadLimits limits;
    limits.maxBytes = maxListBytes;
    // The answer may come after this provider is gone. The callback therefore holds a reference
    // that it tests before use, and its own copy of the address for the messages.
    ef::Ref<MoreGamesProvider> self(this);
    const std::string from = listAddress;
    downloads->fetch(
        listAddress,
        [self, from](const ef::DownloadResult& r) {
          MoreGamesProvider* provider = self.get();
          if (!provider) return;
          if (!r.ok) return provider->leaveEmpty(from + ": " + r.error);
          provider->take(r.body, from);
        },
        limits);
    return;
  }
  // Only a bare file name passes, which keeps the path inside showcase/: "list.json" is accepted,
  // "../list.json" fails on its slash and ".." on its leading dot.
  if (listAddress.empty() || listAddress.find_first_of("/\\:") != std::string::npos || listAddress.front() == '.')
    return leaveEmpty("'" + listAddress.substr(0, 200) +
                      "' is neither an http(s) address nor a file of data/showcase/");
  const auto file = ef::assetDir() / "showcase" / listAddress;
  std::ifstream in(file, std::ios::binary);
  if (!in) return leaveEmpty(file.string() + ": cannot be read");
  // One byte of room beyond the limit tells a full list from one that is too big: 262144 bytes
  // pass, while a longer file yields 262145 and parseMoreGamesList() refuses it by size instead of
  // parsing a cut text.
  std::string text(maxListBytes + 1, '\0');
  in.read(text.data(), std::streamsize(text.size()));
  text.resize(std::size_t(in.gcount()));
  take(text, file.string());
}

void MoreGamesProvider::take(std::string_view text, const std::string& from) {
  std::string why;
  std::optional<std::vector<MoreAppObject>> games = parseMoreGamesList(text, &why);
  if (!games) return leaveEmpty(from + ": " + why);
  ef::Log::write("the list of other games has " + std::to_string(games->size()) + " games (" + from + ")");
  ConstantSdk::listMoreApp = std::make_shared<const std::vector<MoreAppObject>>(std::move(*games));
}

void MoreGamesProvider::leaveEmpty(const std::string& why) {
  ef::Log::warning("no other games to show: " + why);
  // An empty list still counts as set, so after a failure a later provider's start() returns early
  // and does not try again in this run.
  ConstantSdk::listMoreApp = std::make_shared<const std::vector<MoreAppObject>>();
}

EF_REGISTER_COMPONENT(MoreGamesProvider) {
  c.setting("listAddress", &MoreGamesProvider::listAddress, ef::Need::Optional);
  c.setting("storeHost", &MoreGamesProvider::storeHost, ef::Need::Optional);
  c.setting("allowedHosts", &MoreGamesProvider::allowedHosts, ef::Need::Optional);
}

}  // namespace game
