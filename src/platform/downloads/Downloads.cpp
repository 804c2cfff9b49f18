/*
 * Downloads each distinct URL at most once on a worker thread and reports the result through
 * callbacks run from input(). fetch() files the callback under its URL and starts a thread; run()
 * does the blocking transfer and queues the result in arrived_; input() empties that queue, stores
 * the result and calls whoever waits. The mutex guards arrived_, which the workers share, while
 * input() uses transfers_ outside the lock, so fetch() and input() belong on the same thread.
 */
#include "platform/downloads/Downloads.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "platform/core/Log.hpp"

namespace ef {

EF_REGISTER_SYSTEM(Downloads, 33);

namespace {

struct Body {
  std::string text;
  std::size_t cap = 0;
  bool tooBig = false;
};

// Takes a chunk whole or not at all: with a cap of 100 and 90 bytes held, 10 more fit, but 20 set
// tooBig and end the transfer.
std::size_t keep(char* data, std::size_t size, std::size_t count, void* user) {
  Body& body = *static_cast<Body*>(user);
  const std::size_t n = size * count;
  if (body.text.size() + n > body.cap) {
    body.tooBig = true;
    return 0;  // makes libcurl end the transfer with a write error
  }
  body.text.append(data, n);
  return n;
}

// A nonzero return makes libcurl abort the transfer; with a null flag it runs until it ends by
// itself.
int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* stop = static_cast<const std::atomic<bool>*>(user);
  return stop && stop->load() ? 1 : 0;
}

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

}  // namespace

bool isDownloadableUrl(const std::string& url) {
  const std::string l = lower(url.substr(0, 8));
  const std::size_t after = l.rfind("https://", 0) == 0 ? 8 : l.rfind("http://", 0) == 0 ? 7 : 0;
  return after > 0 && url.size() > after && url.find_first_of(" \t\r\n", 0) == std::string::npos;
}

DownloadResult downloadNow(const std::string& url, const DownloadLimits& limits, const std::atomic<bool>* stop) {
  static std::once_flag once;
  // Several workers can arrive here at once, and libcurl's global setup has to be finished before
  // any of them makes a handle.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  DownloadResult r;
  if (!isDownloadableUrl(url)) {
    r.error = "only http:// and https:// addresses are downloaded";
    return r;
  }
  CURL* curl = curl_easy_init();
  if (!curl) {
    r.error = "libcurl cannot start a transfer";
    return r;
  }
  Body body;
  body.cap = limits.maxBytes;
  char message[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Applies the same restriction to redirect targets, so a server cannot send the transfer on to
  // another scheme.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, limits.maxRedirects);
  // Bounds the whole transfer, body included, not just the wait for the first byte.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.timeoutMs);
  // Lets libcurl refuse a body by its announced length; keep() still counts the bytes that really
  // arrive.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBytes));
  // Keeps libcurl from using signals for timeouts, which do not suit a process with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, keep);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  // Progress reporting is off by default, and progress() would then not be called to notice the
  // stop flag.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(stop));
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "Emberfrost");
  const CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
  curl_easy_cleanup(curl);

  // Tested first because a stop from keep() otherwise shows up as a plain write error. The HTTP
  // status is looked at last, once the transfer itself has succeeded; a 404 ends there and its
  // body is dropped.
  if (body.tooBig || code == CURLE_FILESIZE_EXCEEDED) {
    r.error = "larger than " + std::to_string(limits.maxBytes) + " bytes";
  } else if (code == CURLE_TOO_MANY_REDIRECTS) {
    r.error = "more than " + std::to_string(limits.maxRedirects) + " redirects";
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    r.error = "no answer within " + std::to_string(limits.timeoutMs) + " ms";
  } else if (code != CURLE_OK) {
    r.error = message[0] ? std::string(message) : std::string(curl_easy_strerror(code));
  } else if (r.status < 200 || r.status > 299) {
    r.error = "the server answered " + std::to_string(r.status);
  } else {
    r.ok = true;
    r.body = std::move(body.text);
  }
  return r;
}

Downloads::Downloads(Engine&) {}

Downloads::~Downloads() {
  // Set before joining so that running transfers abort through progress(). The joins are needed
  // because the workers still use this object's mutex and queue.
  stopping_ = true;
  for (std::thread& t : threads_)
    if (t.joinable()) t.join();
}

void Downloads::fetch(const std::string& url, DownloadDone done, const DownloadLimits& limits) {
  // One entry per URL, kept after it finishes, so a failed download is not tried again and the
  // limits of later requests for that URL have no effect.
  auto [it, fresh] = transfers_.try_emplace(url);
  Transfer& t = it->second;
  if (t.finished) {
    // Known already: told in the next frame, as a download would be.
    std::lock_guard lock(mutex_);
    t.waiting.push_back(std::move(done));
    arrived_.emplace_back(url, t.result);
    return;
  }
  t.waiting.push_back(std::move(done));
  if (!fresh) return;  // the first request's download is under way
  ++started_;
  if (!isDownloadableUrl(url)) {
    DownloadResult refused;
    refused.error = "only http:// and https:// addresses are downloaded";
    std::lock_guard lock(mutex_);
    // Queued like a real result, so the callback runs from input() and not inside fetch().
    arrived_.emplace_back(url, std::move(refused));
    return;
  }
  ++running_;
  threads_.emplace_back(&Downloads::run, this, url, limits);
}

void Downloads::run(std::string url, DownloadLimits limits) {
  DownloadResult r = downloadNow(url, limits, &stopping_);
  std::lock_guard lock(mutex_);
  arrived_.emplace_back(std::move(url), std::move(r));
  --running_;
}

bool Downloads::busy() const {
  std::lock_guard lock(mutex_);
  return running_ > 0 || !arrived_.empty();
}

void Downloads::input(Engine&) {
  std::vector<std::pair<std::string, DownloadResult>> arrived;
  {
    // The lock is held just for the swap; callbacks run without it, since one that calls fetch()
    // may lock the same mutex.
    std::lock_guard lock(mutex_);
    arrived.swap(arrived_);
  }
  for (auto& [url, result] : arrived) {
    Transfer& t = transfers_[url];
    // A repeat request for a finished URL queues another arrival, which must not log the failure
    // again. Two repeats in one frame are both answered by the first arrival, and the second finds
    // an empty list.
    if (!t.finished) {
      t.finished = true;
      t.result = result;
      if (!result.ok) Log::warning("download of " + url + " failed: " + result.error);
    }
    // Callers may ask again from inside a callback: take the list first.
    std::vector<DownloadDone> waiting;
    waiting.swap(t.waiting);
    for (DownloadDone& done : waiting)
      if (done) done(t.result);
  }
}

}  // namespace ef
