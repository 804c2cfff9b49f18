/*
 * Keeps one program-wide pointer to the current SDK, and carries an SDK's results to their
 * subscribers through a queue. Events are posted under a lock and handed over in batches by
 * deliverEvents(), which matches each one to the subscriptions by object and kind. The
 * subscription map has no lock, so subscribing, unsubscribing and delivering belong on one thread;
 * post() may run on another.
 */
#include "ads/AdSdk.hpp"

namespace game {

namespace {
AdSdk* installed = nullptr;
}  // namespace

AdSdk::~AdSdk() {
  // Destroying an SDK that is not the installed one leaves the installed one in place.
  if (installed == this) installed = nullptr;
}

AdSdk* AdSdk::current() { return installed; }

AdSdk* AdSdk::install(AdSdk* sdk) {
  AdSdk* previous = installed;
  installed = sdk;
  return previous;
}

AdView AdSdk::view(ef::Vec2) const { return {}; }
bool AdSdk::pointerDown(int, ef::Vec2, ef::Vec2) { return false; }
bool AdSdk::pointerMove(int) const { return false; }
bool AdSdk::pointerUp(int) { return false; }
bool AdSdk::key(ef::Key, bool) { return false; }
std::optional<ef::Vec2> AdSdk::locate(std::string_view, ef::Vec2) const { return std::nullopt; }

int AdSdk::subscribe(int object, AdEventKind kind, AdHandler handler) {
  const int id = nextSubscription_++;
  subscriptions_.emplace(id, Subscription{object, kind, std::move(handler)});
  return id;
}

void AdSdk::unsubscribe(int subscription) { subscriptions_.erase(subscription); }

void AdSdk::dropSubscriptions(int object) {
  std::erase_if(subscriptions_, [object](const auto& s) { return s.second.object == object; });
}

void AdSdk::post(AdEvent event) {
  const std::lock_guard<std::mutex> lock(queueLock_);
  queue_.push_back(std::move(event));
}

void AdSdk::deliverEvents() {
  beforeDelivery();
  std::vector<AdEvent> events;
  {
    const std::lock_guard<std::mutex> lock(queueLock_);
    // The swap empties the queue and the lock ends before a handler runs, so a handler may cause a
    // new post() without deadlock; that event waits for the next call.
    events.swap(queue_);
  }
  for (const AdEvent& e : events) {
    // A handler may subscribe or unsubscribe (a closed ad starts the next
    // load): take the subscribers first, and skip any that went meanwhile.
    std::vector<int> ids;
    for (const auto& [id, s] : subscriptions_)
      if (s.object == e.object && s.kind == e.kind) ids.push_back(id);
    for (const int id : ids) {
      auto it = subscriptions_.find(id);
      if (it == subscriptions_.end()) continue;
      const AdHandler handler = it->second.handler;  // a copy: the handler may unsubscribe itself
      if (handler) handler(e);
    }
  }
}

}  // namespace game
