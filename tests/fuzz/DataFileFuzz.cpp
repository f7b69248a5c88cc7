// Feeds arbitrary bytes to the data file's reader and to the decoder of every
// stored value type. A crash, a sanitizer report, an escaped exception or a
// store that does not survive its own encoding is a finding.

#include <cstdlib>
#include <optional>
#include <span>
#include <string>

#include "orvane/core/Data.h"

namespace {

template <class T>
void Decode(std::span<const uint8_t> bytes) {
  try {
    T value = Orvane::Serialize::FromBinary<T>(bytes);
    Orvane::Bytes again = Orvane::Serialize::ToBinary(value);
    // A string of lone surrogates and the like may re-encode differently; it must still decode.
    (void)Orvane::Serialize::FromBinary<T>(again);
  } catch (const engine::DataError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> bytes(data, size);
  Orvane::Data::Restore(bytes);
  Orvane::Bytes encoded = Orvane::Data::Backup();
  Orvane::Data::Restore(encoded);
  if (Orvane::Data::Backup() != encoded) std::abort();

  Decode<bool>(bytes);
  Decode<int32_t>(bytes);
  Decode<float>(bytes);
  Decode<std::optional<std::string>>(bytes);
  Decode<Orvane::DateTime>(bytes);
  Decode<engine::Color>(bytes);
  Decode<engine::Vec2>(bytes);
  Decode<engine::Vec2i>(bytes);
  Decode<engine::Vec3>(bytes);
  Decode<std::optional<Orvane::Data::Store>>(bytes);
  return 0;
}
