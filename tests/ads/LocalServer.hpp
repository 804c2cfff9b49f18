#pragma once
// A small HTTP server on 127.0.0.1 for the download tests: it serves what a
// test gives it, counts the requests of each path, and stops with the test.
// Nothing in the tests reaches another address.

#include <httplib.h>

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

namespace game::testutil {

class LocalServer {
 public:
  LocalServer() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LocalServer() {
    server_.stop();
    thread_.join();
  }
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  /// Serves `body` at `path` with `type`, after `delayMs` of waiting.
  void serve(const std::string& path, std::string body, const std::string& type = "image/png", int delayMs = 0) {
    server_.Get(path,
                [this, path, body = std::move(body), type, delayMs](const httplib::Request&, httplib::Response& res) {
                  count(path);
                  if (delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
                  res.set_content(body, type);
                });
  }
  /// Answers `status` with no body at `path`.
  void fail(const std::string& path, int status) {
    server_.Get(path, [this, path, status](const httplib::Request&, httplib::Response& res) {
      count(path);
      res.status = status;
    });
  }
  /// Redirects `path` to `to`.
  void redirect(const std::string& path, const std::string& to) {
    server_.Get(path, [this, path, to](const httplib::Request&, httplib::Response& res) {
      count(path);
      res.set_redirect(to);
    });
  }

  /// The address of `path` on this server.
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  /// How many requests `path` has had.
  int hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
  }

 private:
  void count(const std::string& path) {
    std::lock_guard lock(mutex_);
    ++hits_[path];
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, int> hits_;
};

/// A `w` × `h` PNG of one colour, as bytes.
inline std::string pngBytes(int w, int h, Uint32 argb = 0xff40a0ff) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, argb);
  const auto file = std::filesystem::temp_directory_path() /
                    ("ef-png-" + std::to_string(reinterpret_cast<std::uintptr_t>(s)) + ".png");
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::filesystem::remove(file);
  return bytes.str();
}

/// A PNG header that claims `w` × `h` pixels, followed by nothing a decoder could use.
inline std::string pngHeaderOnly(std::uint32_t w, std::uint32_t h) {
  std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (std::uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) b += char((v >> shift) & 0xff);
  b += std::string("\x08\x06\0\0\0", 5);
  return b;
}

}  // namespace game::testutil
