#pragma once
// The showcase's provider: reads the list of other games and sets
// ConstantSdk::listMoreApp, once per run (its object survives scene loads; a
// second provider leaves a list that is set alone). The list's address is a
// setting: a file name of data/showcase/ (the list shipped with the game), or
// an http:// or https:// address, which is downloaded. It also sets the
// store's host and the hosts the game may open (openUrl.hpp).
//
// The list is JSON, at most maxListBytes:
//
//   {"version": 1, "games": [{"icon": "ember-run.png", "info": "", "id": "1",
//     "name": "Ember Run", "package_name": "com.maker.emberrun", "status": "new",
//     "url": "https://play.google.com/store/apps/details?id=com.maker.emberrun"}]}
//
// Every field is a text and may be left out (it is then empty); a field longer
// than maxFieldBytes is emptied. Only the first maxGames games are taken. A
// list that cannot be had, is not such JSON or is too big leaves the showcase
// empty (an empty list) and the log says why.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/MoreAppObject.hpp"
#include "platform/core/Component.hpp"

namespace game {

/// Largest list taken, bytes.
inline constexpr std::size_t maxListBytes = 256 * 1024;
/// Most games taken from a list.
inline constexpr std::size_t maxGames = 50;
/// Longest field taken, bytes.
inline constexpr std::size_t maxFieldBytes = 1024;

/// The games of a list's text, or nothing (and why) when it is not a list.
std::optional<std::vector<MoreAppObject>> parseMoreGamesList(std::string_view text, std::string* why = nullptr);

class MoreGamesProvider : public ef::Component {
 public:
  /// Level setting: where the list is (a file of data/showcase/ or an http(s) address).
  std::string listAddress = "list.json";
  /// Level setting: the store's host, where the games' listings are.
  std::string storeHost = "play.google.com";
  /// Level setting (may be left out): the hosts the game may open; the store's host alone when empty.
  std::vector<std::string> allowedHosts;

  /// Keeps its object across scene loads; sets the store's host and the allowed hosts.
  void onCreate() override;
  /// Reads the list (a file at once; a download on a later frame).
  void start() override;

 private:
  void take(std::string_view text, const std::string& from);
  void leaveEmpty(const std::string& why);
};

}  // namespace game
