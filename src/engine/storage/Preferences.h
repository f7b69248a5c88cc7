#pragma once
// The key-value preference store: each value an integer, a real or a text.
// Writes stay in memory until Save (or the end-of-frame commit) makes them durable.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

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
// Commits now (the game's "flush at once").
bool Save();

}  // namespace prefs
}  // namespace engine
