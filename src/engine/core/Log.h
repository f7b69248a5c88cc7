#pragma once
// The engine's console: three levels, a filter, and sinks that tests can watch.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Message = 0, Warning = 1, Error = 2 };

namespace log {

using Sink = std::function<void(LogLevel, std::string_view)>;

void Write(LogLevel level, std::string_view text);
inline void Message(std::string_view text) { Write(LogLevel::Message, text); }
inline void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
inline void Error(std::string_view text) { Write(LogLevel::Error, text); }

template <class... A>
void Messagef(fmt::format_string<A...> f, A&&... a) {
  Write(LogLevel::Message, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warningf(fmt::format_string<A...> f, A&&... a) {
  Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Errorf(fmt::format_string<A...> f, A&&... a) {
  Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}

// Lines below this level reach no sink (the console filter).
void SetFilter(LogLevel minimum);
LogLevel Filter();

// Adds a sink that sees every line, whatever the filter; returns a token for RemoveSink.
int AddSink(Sink sink);
void RemoveSink(int token);
// Where filtered lines go; by default standard error.
void SetConsole(Sink console);
// Switches the console off (no line reaches it, whatever the filter) or on again.
void SetConsoleEnabled(bool enabled);
bool ConsoleEnabled();

// Counts the errors written since start-up; tests read it to fail on errors they did not expect.
int ErrorCount();

}  // namespace log
}  // namespace engine
