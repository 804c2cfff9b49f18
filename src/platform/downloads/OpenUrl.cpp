/*
 * Builds store addresses and passes on those that meet the rules. openStorePage is the gate:
 * isOpenableUrl checks the form, urlHost takes out the host, the host is looked up in
 * allowedHosts, and only then does the hook openUrl get the address. The building functions check
 * nothing themselves, so what they return still has to go through the gate. The hook and both host
 * settings are globals read anew at each call.
 */
#include "platform/downloads/OpenUrl.hpp"

#include <algorithm>
#include <string_view>

#include "platform/core/Log.hpp"

namespace ef {

namespace {

constexpr std::string_view kScheme = "https://";

// Changes only A to Z, whatever the locale, so both sides of a host or scheme comparison are
// folded alike.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool startsWithScheme(std::string_view url) {
  if (url.size() < kScheme.size()) return false;
  for (std::size_t i = 0; i < kScheme.size(); ++i)
    if (lower(url[i]) != kScheme[i]) return false;
  return true;
}

// Printable ASCII that may stand in an address as it is (RFC 3986 leaves the
// others to percent-encoding).
bool allowedInUrl(char c) {
  const auto u = static_cast<unsigned char>(c);
  // Tested as unsigned, since a plain char may be signed and a byte from 0x80 up would then
  // compare as negative.
  if (u <= 0x20 || u >= 0x7F) return false;
  return std::string_view("\"<>\\^`{|}").find(c) == std::string_view::npos;
}

// The address as it may be shown in one log line: the first 200 bytes, with
// anything unprintable replaced by '?'.
std::string printable(std::string_view url) {
  std::string out(url.substr(0, 200));
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '?';
  return out;
}

}  // namespace

void writeUrlToLog(const std::string& url) { Log::write(url); }

UrlOpener openUrl = &writeUrlToLog;
std::string storeHost = "play.google.com";
// Separate from storeHost: a new storeHost must be listed here too, or openStorePage refuses the
// addresses that appDetailsUrl makes.
std::vector<std::string> allowedHosts = {"play.google.com"};

bool isOpenableUrl(std::string_view url) {
  if (url.size() > maxUrlLength || !startsWithScheme(url)) return false;
  const std::string_view rest = url.substr(kScheme.size());
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
  for (char c : url)
    if (!allowedInUrl(c)) return false;
  return true;
}

std::string urlHost(std::string_view url) {
  if (!startsWithScheme(url)) return {};
  const std::string_view rest = url.substr(kScheme.size());
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.find('@') != std::string_view::npos) return {};
  std::string host(authority.substr(0, authority.find(':')));
  for (char& c : host) c = lower(c);
  return host;
}

std::string percentEncode(std::string_view value) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : value) {
    const auto u = static_cast<unsigned char>(c);
    const bool unreserved = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || c == '-' ||
                            c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += c;
    } else {
      out += '%';
      // The high four bits give the first digit, the low four the second: '/' is 0x2F, so 2 and 15
      // make "%2F". A UTF-8 character is written byte by byte.
      out += hex[u >> 4];
      out += hex[u & 15];
    }
  }
  return out;
}

std::string storeListingUrl(std::string_view host, std::string_view package) {
  return std::string(kScheme) + std::string(host) + "/store/apps/details?id=" + percentEncode(package);
}

std::string appDetailsUrl(std::string_view package) { return storeListingUrl(storeHost, package); }

bool openStorePage(std::string_view url) {
  if (!isOpenableUrl(url)) {
    Log::error("address not opened (only https:// addresses are): '" + printable(url) + "'");
    return false;
  }
  const std::string host = urlHost(url);
  // An empty host is refused before the search, so an empty entry in allowedHosts can never match
  // it.
  const bool allowed =
      !host.empty() && std::any_of(allowedHosts.begin(), allowedHosts.end(), [&](const std::string& h) {
        // urlHost has already lowered its side, so a copy of the entry is lowered to match. An
        // entry with a port never matches, as the host has had its port cut off.
        std::string l = h;
        for (char& c : l) c = lower(c);
        return l == host;
      });
  if (!allowed) {
    Log::error("address not opened (its host is not one of the allowed hosts): '" + printable(url) + "'");
    return false;
  }
  const std::string address(url);
  if (openUrl)
    openUrl(address);
  else
    writeUrlToLog(address);
  return true;
}

}  // namespace ef
