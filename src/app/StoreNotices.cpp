/*
 * Picks the store's warnings and errors out of the message log by their prefix and copies them to
 * a stream, and turns down a store that is not persistent.
 */
#include "app/StoreNotices.hpp"

#include <string>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/store/KeyValueStore.hpp"

namespace ef {

StoreNotices::StoreNotices(std::ostream& err) {
  // The listener keeps a reference to `err`, so the stream must outlive this object.
  listener_ = Log::subscribe([&err](const std::string& text, const std::string&, LogType type) {
    if (type != LogType::Log && text.rfind("KeyValueStore: ", 0) == 0) err << "emberfrost: " << text << "\n";
  });
}

StoreNotices::~StoreNotices() { Log::unsubscribe(listener_); }

bool storeIsUsable(Engine& engine, const std::filesystem::path& dataDir, std::ostream& err) {
  if (engine.store().isPersistent()) return true;
  err << "emberfrost: the saved progress cannot be kept in " << dataDir.string()
      << " (see above); give --data-dir a folder that can be written\n";
  return false;
}

}  // namespace ef
