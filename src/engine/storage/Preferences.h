#pragma once
// The key-value preference store: each value an integer, a real or a text.
// Writes stay in memory until a commit: the end-of-frame commit of a world that
// installed it (one transaction for the frame), Save outside such a world, and a
// durable commit on pause and quit.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class World;

using PreferenceValue = std::variant<int64_t, double, std::string>;

// Where preferences are kept; the SQLite store in the data folder, or memory in tests.
class PreferenceBackend {
 public:
  virtual ~PreferenceBackend() = default;
  virtual std::optional<PreferenceValue> Read(std::string_view key) = 0;
  virtual void Write(std::string_view key, const PreferenceValue& value) = 0;
  virtual void Erase(std::string_view key) = 0;
  virtual void EraseAll() = 0;
  // Makes every write so far durable as one transaction; false when it failed (writes stay pending).
  virtual bool Commit() = 0;
  // Commits, then makes sure everything committed so far survives a power loss (pause, quit).
  virtual bool CommitDurably() { return Commit(); }
};

namespace prefs {

// Replaces the store (the host installs the database; tests a fresh memory store).
void SetBackend(std::unique_ptr<PreferenceBackend> backend);
PreferenceBackend& Backend();
std::unique_ptr<PreferenceBackend> MakeMemoryBackend();

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
// A value of another kind reads as the fallback, as a missing one does.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
// The game's "flush at once". In a world that installed the frame commit, the
// writes land with that frame's one transaction (so a purchase and its price land
// together); elsewhere they are committed now. False only when a commit made now failed.
bool Save();

}  // namespace prefs

namespace storage {
// Commits the frame's preference writes at loop::CommitPreferences, and
// everything durably when the world pauses, quits or ends.
void Install(World& world);
}  // namespace storage
}  // namespace engine
