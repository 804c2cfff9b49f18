#pragma once
// Downloads over HTTP and HTTPS with libcurl, each on a thread of its own;
// the results reach the game on the frame loop (the input phase of a frame),
// never on the download's thread. Each address is downloaded at most once per
// engine (per run): a later request of the same address gets the same result,
// at once when it is known, else when the first download ends.
//
// Only http:// and https:// addresses are fetched, also across redirects;
// every download has a size cap, a time cap and a cap on redirects, and is
// told apart by its result: ok with the body, or an error text.

#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/System.hpp"

namespace ef {

class Engine;

/// What a download may take.
struct DownloadLimits {
  std::size_t maxBytes = 2 * 1024 * 1024;  ///< body size cap, bytes
  long timeoutMs = 10000;                  ///< whole transfer, milliseconds of real time
  long maxRedirects = 5;                   ///< redirects followed
};

/// How a download ended.
struct DownloadResult {
  bool ok = false;    ///< a 2xx answer within the limits
  long status = 0;    ///< the HTTP status of the last answer; 0 when none came
  std::string body;   ///< the answer's body when ok
  std::string error;  ///< why not, when not ok
};

using DownloadDone = std::function<void(const DownloadResult&)>;

class Downloads : public System {
 public:
  explicit Downloads(Engine& engine);
  /// Ends the downloads that run (they stop within a fraction of a second) and waits for their threads.
  ~Downloads() override;

  /// Fetches `url` within `limits` (the limits of the address's first request
  /// hold) and calls `done` on the frame loop with the result. An address
  /// that is not http:// or https:// fails at once (delivered in the next frame).
  void fetch(const std::string& url, DownloadDone done, const DownloadLimits& limits = {});

  /// Delivers the results that have come in since the last frame.
  void input(Engine& engine) override;

  /// How many transfers have been started (each address counts once).
  int started() const { return started_; }
  /// True while a transfer runs or a result waits to be delivered.
  bool busy() const;

 private:
  struct Transfer {
    bool finished = false;
    DownloadResult result;
    std::vector<DownloadDone> waiting;  // callers to tell once the result is delivered
  };
  void run(std::string url, DownloadLimits limits);

  std::map<std::string, Transfer> transfers_;  // by address; frame-loop side
  mutable std::mutex mutex_;
  std::vector<std::pair<std::string, DownloadResult>> arrived_;  // filled by the threads
  std::vector<std::thread> threads_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> running_{0};
  int started_ = 0;
};

/// Downloads `url` on the calling thread within `limits`; the worker of
/// Downloads, and usable alone. `stop`, when given, aborts the transfer once it is set.
DownloadResult downloadNow(const std::string& url, const DownloadLimits& limits,
                           const std::atomic<bool>* stop = nullptr);

/// True for an address that may be downloaded: http:// or https:// (any case) followed by a host.
bool isDownloadableUrl(const std::string& url);

}  // namespace ef
