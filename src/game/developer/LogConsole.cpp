/*
 * Listens to the game's log while enabled, keeps the latest 12 lines and rewrites the whole label
 * for each new one. Lines gathered before a disabling stay for the next time.
 */
#include "game/developer/LogConsole.h"

#include <fmt/format.h>

namespace game {
namespace {
const char* ColorOf(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Error:
      return "<#FF7B6B>";
    case engine::LogLevel::Warning:
      return "<#FFD36B>";
    default:
      return "<#FFFFFF>";
  }
}

// A log line never styles the console: its '<' becomes a look-alike that starts no tag.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (char c : text) escaped += c == '<' ? std::string("\u2039") : std::string(1, c);
  return escaped;
}
}  // namespace

void LogConsole::Enabled() {
  sink_ = engine::log::AddSink([self = engine::Ref<LogConsole>(this)](engine::LogLevel level, std::string_view text) {
    if (self) self->Add(level, text);
  });
}

// A sink_ of -1 means none is registered, so a repeated call removes nothing.
void LogConsole::Disabled() {
  if (sink_ >= 0) engine::log::RemoveSink(sink_);
  sink_ = -1;
}

void LogConsole::Add(engine::LogLevel level, std::string_view text) {
  // The cut comes before the escaping: a '<' grows from one byte to three, so a kept line can be
  // longer than 160 bytes.
  std::string line = Escaped(text.substr(0, kLineLength));
  lines_.push_back(fmt::format("{}{}</color>", ColorOf(level), line));
  while (lines_.size() > kLines) lines_.pop_front();
  Show();
}

void LogConsole::Show() {
  std::string text;
  for (const std::string& line : lines_) text += (text.empty() ? "" : "\n") + line;
  if (engine::Text* l = label.TryGet()) l->SetText(text);
}

}  // namespace game
