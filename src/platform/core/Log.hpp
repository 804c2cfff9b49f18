#pragma once
// The message log: a process-wide stream of text lines. Anything may write a
// line; every subscriber receives every line, with the place it came from as
// stack-trace text and the kind of line.

#include <functional>
#include <source_location>
#include <string>
#include <string_view>

namespace ef {

/// The kind of a log line, as subscribers see it.
enum class LogType { Log, Warning, Error };

/// Receives one line: its text, the stack-trace text of where it was written, its kind.
using LogListener = std::function<void(const std::string& text, const std::string& stackTrace, LogType type)>;

namespace Log {

/// Writes one line to the log. Subscribers are called at once, in subscription order.
void write(std::string_view text, LogType type = LogType::Log,
           std::source_location where = std::source_location::current());

/// Writes a warning line.
void warning(std::string_view text, std::source_location where = std::source_location::current());

/// Writes an error line.
void error(std::string_view text, std::source_location where = std::source_location::current());

/// Adds a subscriber; returns an id for unsubscribe. Lives until unsubscribed.
int subscribe(LogListener listener);

/// Removes a subscriber; an unknown id is ignored. Safe inside a listener.
void unsubscribe(int id);

/// Echo every line to stderr (off by default; the command line turns it on).
void setEcho(bool on);

}  // namespace Log
}  // namespace ef
