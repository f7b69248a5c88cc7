#pragma once
// The framework's persistent key-value store: one table from string keys to the
// encoded bytes of one value each, kept in memory and read from and written to
// "masterdata_{profile}.fo" in the persistent-data folder as a whole. Main thread only.

#include <span>
#include <string>
#include <string_view>

#include "orvane/core/ByteStream.h"
#include "orvane/core/ConcurrentEvent.h"
#include "orvane/core/Dictionary.h"
#include "orvane/core/Serialize.h"

namespace Orvane {

class Data {
 public:
  using Store = Dictionary<std::string, Bytes>;
  // Capacity of the empty store that replaces a file without a dictionary.
  static constexpr int INIT_SIZE = 64;

  Data() = delete;

  // Once per process: loads the current profile's file. Later calls return at once.
  static void Init();
  static bool IsInitialized();
  // The App's focus callback: losing focus writes the whole store.
  static void OnApplicationFocus(bool focus);

  // Full path of the current profile's data file.
  static std::string GetPath();
  // Another profile: writes the current file, switches, and loads the new one.
  static void ChangeProfile(int profile);
  static bool VerifyProfile(int profile);

  // Raises OnSaveEvent, encodes the store and replaces the file with it.
  static void SaveAll();
  // The same, with only the file write left to a background thread. A failure of
  // that write is logged as an error at the next save.
  static void SaveAllAsync();
  // Blocks until the writes of SaveAllAsync have reached the disk (or failed).
  static void WaitForBackgroundSave();
  // Replaces the store with the file's content; a malformed file gives an empty
  // store and is kept beside it as "<file>.damaged".
  static void LoadAll();

  static bool HasKey(std::string_view key);
  // Removes the key from memory; the file changes at the next whole-store save.
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // The encoding of the whole store: the bytes SaveAll would write.
  static Bytes Backup();
  // The store becomes the dictionary decoded from the bytes; malformed bytes, or
  // bytes holding no dictionary, leave no store until the file is loaded again.
  static void Restore(std::span<const uint8_t> bytes);

  // Stores the encoding of `data` under the key, replacing an older value where it stands.
  template <class T>
  static void Save(std::string_view key, const T& data) {
    Put(key, Serialize<T>(data));
  }
  // The stored value; `defaultValue` when the key is missing, its bytes are empty
  // or they do not decode as a T.
  template <class T>
  static T Load(std::string_view key, T defaultValue) {
    const Bytes* bytes = Find(key);
    if (!bytes || bytes->empty()) return defaultValue;
    try {
      return Deserialize<T>(*bytes);
    } catch (const engine::DataError&) {
      return defaultValue;
    }
  }
  // False and a zero T when the key is missing; true and the stored value (a zero
  // T when it does not decode) when present.
  template <class T>
  static bool TryLoad(std::string_view key, T& data) {
    const Bytes* bytes = Find(key);
    data = bytes ? Load<T>(key, T{}) : T{};
    return bytes != nullptr;
  }

  template <class T>
  static Bytes Serialize(const T& data) {
    return ::Orvane::Serialize::ToBinary(data);
  }
  template <class T>
  static T Deserialize(std::span<const uint8_t> bytes) {
    return ::Orvane::Serialize::FromBinary<T>(bytes);
  }

  // Loads the file when there is no store; throws engine::NullReferenceError when there still is none.
  static void RequireNullCheck();

  // Raised at the start of every whole-store save, so that subscribers can put
  // their latest values into the store. Any thread may subscribe.
  static ConcurrentEvent<>& OnSaveEvent();

 private:
  static void Put(std::string_view key, Bytes bytes);
  static const Bytes* Find(std::string_view key);
};

}  // namespace Orvane
