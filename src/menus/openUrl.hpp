#pragma once
// Opening an address in the system (a store page in the browser or the store
// app). The engine layer has no such call: the front end that can open one
// sets the hook `openUrl` at start-up; until then the address goes to the
// message log. Game code calls openStorePage, which hands over only plain
// https:// addresses, so nothing else ever reaches the system.

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

/// Opens one checked address in the system. It must start no shell and must
/// return at once.
using UrlOpener = void (*)(const std::string& url);

/// The hook that opens an address; lives for the whole run. Set by the front
/// end; the default, writeUrlToLog, writes the address to the message log
/// (as does a null hook).
extern UrlOpener openUrl;

/// The default hook: writes the address as one line of the message log.
void writeUrlToLog(const std::string& url);

/// Longest address that is handed over, bytes.
inline constexpr std::size_t maxUrlLength = 2048;

/// True for an address that may be handed to the system: the https scheme
/// (in any case), a host after "https://", at most maxUrlLength bytes, and
/// only printable ASCII characters that an address may hold (no spaces,
/// control characters, quotes, angle brackets, backslashes, braces, bars,
/// carets or backquotes).
bool isOpenableUrl(std::string_view url);

/// The store's app-details address of the store package `package`.
std::string appDetailsUrl(std::string_view package);

/// Hands `url` to openUrl when isOpenableUrl holds; otherwise writes an error
/// line to the message log and hands over nothing. Returns true when handed over.
bool openStorePage(std::string_view url);

}  // namespace game
