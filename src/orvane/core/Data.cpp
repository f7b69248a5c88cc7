/*
 * Keeps one process-wide store of byte values by string key and saves it to a file per profile.
 * Reads and writes of entries work on memory; the file changes only through the save calls. Both
 * kinds of save first raise the save event, then encode the store, and differ in whether the
 * writer is told to write now or is handed the bytes to post. Loading replaces or clears what is
 * in memory.
 */
#include "orvane/core/Data.h"

#include <fmt/format.h>

#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "orvane/core/AtomicFile.h"
#include "orvane/core/BackgroundWriter.h"

namespace Orvane {
namespace {

struct State {
  bool isInitialized = false;
  int profile = 0;
  // Absent only after Restore of bytes that hold no dictionary.
  std::optional<Data::Store> datas = Data::Store();
  ConcurrentEvent<> onSave;
  BackgroundWriter writer;
};

State& state() {
  static State s;
  return s;
}

Data::Store EmptyStore() { return Data::Store(Data::INIT_SIZE); }

// The store, read from the file first when there is none; throws when there still is none.
Data::Store& LoadedStore() {
  // After a Restore that left no store, the first access through here falls back to the current
  // profile's file.
  std::optional<Data::Store>& datas = state().datas;
  if (!datas) Data::LoadAll();
  if (!datas) throw engine::NullReferenceError("The data store is missing.");
  return *datas;
}

// Both members can be empty: well-formed bytes may encode an absent store, which is not an error.
struct Decoded {
  std::optional<Data::Store> store;
  std::optional<std::string> error;  // set when the bytes are malformed
};

Decoded Decode(std::span<const uint8_t> bytes) {
  try {
    return {Serialize::FromBinary<std::optional<Data::Store>>(bytes), std::nullopt};
  } catch (const engine::DataError& e) {
    return {std::nullopt, e.what()};
  }
}

// Keeps a copy of a damaged file beside it before the next save replaces it.
void KeepDamaged(const std::string& path, std::span<const uint8_t> bytes, const std::string& error) {
  const std::string copy = path + ".damaged";
  // A failed copy is logged rather than thrown, so loading can still go on with an empty store.
  try {
    files::WriteAtomically(copy, bytes);
    engine::log::Warningf("Orvane data file {} is damaged ({}); kept as {}", path, error, copy);
  } catch (const std::exception& e) {
    engine::log::Warningf("Orvane data file {} is damaged ({}); no copy kept: {}", path, error, e.what());
  }
}

void ReportBackgroundFailure() {
  if (auto failure = state().writer.TakeFailure())
    engine::log::Errorf("Orvane data file: a background save failed: {}", *failure);
}

// Raises the save event and encodes the store as it then is.
Bytes PrepareSave() {
  ReportBackgroundFailure();
  state().onSave.Invoke();
  return Data::Backup();
}

}  // namespace

void Data::Init() {
  State& s = state();
  if (s.isInitialized) return;
  s.isInitialized = true;
  LoadAll();
}

bool Data::IsInitialized() { return state().isInitialized; }

void Data::OnApplicationFocus(bool focus) {
  if (!focus) SaveAll();
}

std::string Data::GetPath() {
  std::filesystem::path folder = engine::device::Get().PersistentDataPath();
  return (folder / fmt::format("masterdata_{}.fo", state().profile)).string();
}

// The order matters because GetPath depends on the profile. Going from 0 to 2 saves
// masterdata_0.fo, switches, then loads masterdata_2.fo; switching first would write the old
// profile's data into the new one's file.
void Data::ChangeProfile(int profile) {
  State& s = state();
  if (profile == s.profile) return;
  SaveAll();
  s.profile = profile;
  LoadAll();
}

bool Data::VerifyProfile(int profile) { return profile == state().profile; }

void Data::SaveAll() {
  Bytes bytes = PrepareSave();
  state().writer.WriteNow(GetPath(), bytes);
}

void Data::SaveAllAsync() {
  Bytes bytes = PrepareSave();
  // The path and bytes are fixed here, so later changes to the profile or the store do not alter
  // what this save writes.
  state().writer.Post(GetPath(), std::move(bytes));
}

void Data::WaitForBackgroundSave() {
  state().writer.Wait();
  ReportBackgroundFailure();
}

void Data::LoadAll() {
  const std::string path = GetPath();
  Bytes bytes = files::ReadOrCreate(path);
  State& s = state();
  // An empty file counts as an empty store, not as damage, so no copy is kept.
  if (bytes.empty()) {
    if (s.datas)
      s.datas->Clear();
    else
      s.datas.emplace();
    return;
  }
  Decoded decoded = Decode(bytes);
  if (decoded.error) KeepDamaged(path, bytes, *decoded.error);
  // Unlike Restore, this puts an empty store in place when decoding yields none, whether through
  // an error or an encoded absence.
  s.datas = decoded.store ? std::move(decoded.store) : EmptyStore();
}

// Does not trigger a load: with no store present the answer is simply false.
bool Data::HasKey(std::string_view key) {
  const auto& datas = state().datas;
  return datas && datas->Contains(key);
}

void Data::DeleteKey(std::string_view key) {
  if (auto& datas = state().datas) datas->Remove(key);
}

void Data::DeleteAll() {
  if (auto& datas = state().datas) datas->Clear();
}

Bytes Data::Backup() { return Serialize(state().datas); }

// Drops the decode error: malformed bytes discard the present store and leave none, without a log
// entry.
void Data::Restore(std::span<const uint8_t> bytes) { state().datas = Decode(bytes).store; }

void Data::RequireNullCheck() { LoadedStore(); }

ConcurrentEvent<>& Data::OnSaveEvent() { return state().onSave; }

void Data::Put(std::string_view key, Bytes bytes) { LoadedStore().Set(std::string(key), std::move(bytes)); }

const Bytes* Data::Find(std::string_view key) { return LoadedStore().Find(key); }

}  // namespace Orvane
