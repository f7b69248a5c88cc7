/*
 * Sends each log line to the registered sinks and then, if the filter and switch allow, to the
 * console. All functions work on one shared State.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace engine::log {
namespace {

struct State {
  LogLevel filter = LogLevel::Message;
  std::map<int, Sink> sinks;
  int nextToken = 1;
  int errors = 0;
  bool consoleEnabled = true;
  Sink console = [](LogLevel level, std::string_view text) {
    static constexpr const char* kPrefix[] = {"", "warning: ", "error: "};
    // A string_view need not end in a null, so its length is passed along.
    std::fprintf(stderr, "%s%.*s\n", kPrefix[static_cast<int>(level)], static_cast<int>(text.size()), text.data());
  };
};

// Built on first use, so logging works even during static initialisation.
State& state() {
  static State s;
  return s;
}

}  // namespace

void Write(LogLevel level, std::string_view text) {
  State& s = state();
  // Counted first, so neither the filter nor a disabled console hides an error from ErrorCount.
  if (level == LogLevel::Error) ++s.errors;
  for (auto& [token, sink] : s.sinks) sink(level, text);
  if (level >= s.filter && s.consoleEnabled && s.console) s.console(level, text);
}

void SetFilter(LogLevel minimum) { state().filter = minimum; }
LogLevel Filter() { return state().filter; }

int AddSink(Sink sink) {
  State& s = state();
  s.sinks.emplace(s.nextToken, std::move(sink));
  // Tokens count up from 1, so a removed sink's token is not handed out again.
  return s.nextToken++;
}

void RemoveSink(int token) { state().sinks.erase(token); }
void SetConsole(Sink console) { state().console = std::move(console); }
void SetConsoleEnabled(bool enabled) { state().consoleEnabled = enabled; }
bool ConsoleEnabled() { return state().consoleEnabled; }
int ErrorCount() { return state().errors; }

}  // namespace engine::log
