#include "menus/openUrl.hpp"

#include <string_view>

#include "platform/Log.hpp"

namespace game {

namespace {

constexpr std::string_view kScheme = "https://";

// Changes ASCII letters only and does not depend on the locale, as std::tolower would.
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

void writeUrlToLog(const std::string& url) { ef::Log::write(url); }

UrlOpener openUrl = &writeUrlToLog;

bool isOpenableUrl(std::string_view url) {
  if (url.size() > maxUrlLength || !startsWithScheme(url)) return false;
  const std::string_view rest = url.substr(kScheme.size());
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
  for (char c : url)
    if (!allowedInUrl(c)) return false;
  return true;
}

bool openStorePage(std::string_view url) {
  if (!isOpenableUrl(url)) {
    ef::Log::error("address not opened (only https:// addresses are): '" + printable(url) + "'");
    return false;
  }
  const std::string address(url);
  if (openUrl)
    openUrl(address);
  else
    writeUrlToLog(address);
  return true;
}

std::string appDetailsUrl(std::string_view package) {
  return "https://play.google.com/store/apps/details?id=" + std::string(package);
}

}  // namespace game
