#pragma once
// Opening an address in the system (a store page in the browser or the store
// app). The engine layer has no such call: the front end that can open one
// sets the hook `openUrl` at start-up; until then the address goes to the
// message log. Game code calls openStorePage, which hands over only plain
// https:// addresses of the allowed hosts (the store's), so nothing else ever
// reaches the system.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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

/// The store's host, where the listing addresses of games point (a setting;
/// the showcase's provider may set it from its scene). Lives for the whole run.
extern std::string storeHost;
/// The hosts whose addresses openStorePage hands over (a setting, as
/// storeHost); by default the store's host alone. Compared without case.
extern std::vector<std::string> allowedHosts;

/// The host of an address as isOpenableUrl takes it, in lower case and without
/// a port; empty when there is none or when the address names a user before
/// the host ("https://store@elsewhere.example/" has no host that counts).
std::string urlHost(std::string_view url);

/// `value` with every byte but the unreserved ones (letters, digits, "-._~")
/// written as %XX, for a query value.
std::string percentEncode(std::string_view value);

/// The store's listing page of the package `package` on `host`:
/// https://HOST/store/apps/details?id=PACKAGE, the package percent-encoded.
std::string storeListingUrl(std::string_view host, std::string_view package);

/// The listing page of `package` on storeHost.
std::string appDetailsUrl(std::string_view package);

/// Hands `url` to openUrl when isOpenableUrl holds and its host is one of
/// allowedHosts; otherwise writes an error line to the message log and hands
/// over nothing. Returns true when handed over.
bool openStorePage(std::string_view url);

}  // namespace game
