/*
 * Serves preference reads and writes through one process-wide backend, which keeps values in
 * memory until SetBackend replaces it. Install adds a module that ties the backend to a world: it
 * commits in the loop's commit phase, and durably on pause, on quit and when the world ends. With
 * no such world, Save commits by itself.
 */
#include "engine/storage/Preferences.h"

#include <map>

#include "engine/scene/World.h"

namespace engine {
namespace {

// The world whose frame loop commits the preferences, while there is one.
World* committingWorld = nullptr;

class PreferenceCommits final : public WorldModule {
 public:
  explicit PreferenceCommits(World& world) : world_(world) {
    // The callbacks fetch the backend when they run, so one set after Install is the one
    // committed.
    world.SetSystem<loop::CommitPreferences>([] { prefs::Backend().Commit(); });
    world.pauseChanged += Callback<bool>::Function(nullptr, [](bool paused) {
      if (paused) prefs::Backend().CommitDurably();
    });
    world.quitting += Callback<>::Function(nullptr, [] { prefs::Backend().CommitDurably(); });
    committingWorld = &world;
  }
  // The world's end is the application's end too: nothing waits for a later commit.
  ~PreferenceCommits() override {
    if (committingWorld == &world_) committingWorld = nullptr;
    prefs::Backend().CommitDurably();
  }

 private:
  World& world_;
};

class MemoryBackend final : public PreferenceBackend {
 public:
  std::optional<PreferenceValue> Read(std::string_view key) override {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  void Write(std::string_view key, const PreferenceValue& value) override { values_[std::string(key)] = value; }
  void Erase(std::string_view key) override {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
  }
  void EraseAll() override { values_.clear(); }
  bool Commit() override { return true; }

 private:
  std::map<std::string, PreferenceValue, std::less<>> values_;
};

// Built on first use, so preferences work before any SetBackend call.
std::unique_ptr<PreferenceBackend>& backend() {
  static std::unique_ptr<PreferenceBackend> b = std::make_unique<MemoryBackend>();
  return b;
}

}  // namespace

namespace prefs {

// Null goes back to a fresh, empty memory backend; values are not carried over from the old one.
void SetBackend(std::unique_ptr<PreferenceBackend> b) { backend() = b ? std::move(b) : MakeMemoryBackend(); }
PreferenceBackend& Backend() { return *backend(); }
std::unique_ptr<PreferenceBackend> MakeMemoryBackend() { return std::make_unique<MemoryBackend>(); }

bool HasKey(std::string_view key) { return Backend().Read(key).has_value(); }
void DeleteKey(std::string_view key) { Backend().Erase(key); }
void DeleteAll() { Backend().EraseAll(); }

// The stored type must match: SetFloat writes a double, so GetInt gives the fallback for that key
// instead of converting.
int GetInt(std::string_view key, int fallback) {
  auto v = Backend().Read(key);
  return v && std::holds_alternative<int64_t>(*v) ? static_cast<int>(std::get<int64_t>(*v)) : fallback;
}
float GetFloat(std::string_view key, float fallback) {
  auto v = Backend().Read(key);
  return v && std::holds_alternative<double>(*v) ? static_cast<float>(std::get<double>(*v)) : fallback;
}
std::string GetString(std::string_view key, std::string_view fallback) {
  auto v = Backend().Read(key);
  return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::string(fallback);
}
void SetInt(std::string_view key, int value) { Backend().Write(key, PreferenceValue(static_cast<int64_t>(value))); }
void SetFloat(std::string_view key, float value) { Backend().Write(key, PreferenceValue(static_cast<double>(value))); }
void SetString(std::string_view key, std::string_view value) {
  Backend().Write(key, PreferenceValue(std::string(value)));
}
// With a committing world, true means the commit is left to the loop, not that it is done.
bool Save() { return committingWorld ? true : Backend().Commit(); }

}  // namespace prefs

namespace storage {
void Install(World& world) {
  // A second call does nothing, so the pause and quit callbacks are not added twice.
  if (!world.FindModule<PreferenceCommits>()) world.AddModule(std::make_unique<PreferenceCommits>(world));
}
}  // namespace storage
}  // namespace engine
