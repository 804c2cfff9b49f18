/*
 * Passes each message to stderr when echo is on, then to the subscribers in the order they joined.
 * Warnings and errors take the same path through write, and one shared state holds the listeners
 * and the echo switch.
 */
#include "platform/core/Log.hpp"

#include <cstdio>
#include <utility>
#include <vector>

namespace ef::Log {
namespace {

struct Subscriber {
  int id;
  LogListener listener;
};

struct State {
  std::vector<Subscriber> subscribers;
  int nextId = 1;
  bool echo = false;
};

State& state() {
  // Built on first use, so logging works even during the start-up of other static objects.
  static State s;
  return s;
}

std::string traceOf(const std::source_location& where) {
  std::string trace = where.function_name();
  trace += " (at ";
  trace += where.file_name();
  trace += ':';
  trace += std::to_string(where.line());
  trace += ')';
  return trace;
}

}  // namespace

void write(std::string_view text, LogType type, std::source_location where) {
  State& s = state();
  const std::string line(text);
  const std::string trace = traceOf(where);
  if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
  // Listeners may subscribe or unsubscribe while being called: work on a copy.
  const std::vector<Subscriber> current = s.subscribers;
  // A listener removed during this loop still gets the current message; one added gets only later
  // ones.
  for (const Subscriber& sub : current) sub.listener(line, trace, type);
}

void warning(std::string_view text, std::source_location where) { write(text, LogType::Warning, where); }

void error(std::string_view text, std::source_location where) { write(text, LogType::Error, where); }

int subscribe(LogListener listener) {
  State& s = state();
  s.subscribers.push_back({s.nextId, std::move(listener)});
  // Ids count up and are not reused, so an old id cannot remove a newer listener.
  return s.nextId++;
}

void unsubscribe(int id) {
  auto& subs = state().subscribers;
  std::erase_if(subs, [id](const Subscriber& sub) { return sub.id == id; });
}

void setEcho(bool on) { state().echo = on; }

}  // namespace ef::Log
