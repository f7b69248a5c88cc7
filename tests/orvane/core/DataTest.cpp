/*
 * Checks the key-value store behind Data: its byte format, its files per profile, and what happens
 * to damaged input. Data is static, so the fixture resets it for each test and gives it a
 * temporary folder. Saving a value changes the store in memory, while SaveAll, a loss of focus or
 * a change of profile writes it to the file. Many tests therefore clear or reload the store before
 * looking, to tell what is in memory from what reached the disk. Background saves must be waited
 * for before their file is read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "orvane/core/Data.h"
#include "orvane/core/TempDevice.h"

namespace Orvane {
namespace {

namespace fs = std::filesystem;

// "on" saved as true, then "n" as 7.
const Bytes kWorkedExample = {0x00, 0x02, 0x00, 0x00, 0x00,                           // marker, 2 entries
                              0x02, 0x00, 0x00, 0x00, 0x6F, 0x00, 0x6E, 0x00,         // "on"
                              0x00, 0x01, 0x00, 0x00, 0x00, 0x01,                     // [true]
                              0x01, 0x00, 0x00, 0x00, 0x6E, 0x00,                     // "n"
                              0x00, 0x04, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00};  // [7]

Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty array, not an error.
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, std::span<const uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class DataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Does nothing if profile 0 is already current, so LoadAll is still needed to drop what an
    // earlier test left in the store.
    Data::ChangeProfile(0);
    Data::LoadAll();
    // The damaged files that these tests load on purpose are warned about.
    engine::log::SetFilter(engine::LogLevel::Error);
  }
  void TearDown() override { engine::log::SetFilter(engine::LogLevel::Message); }
  fs::path File(int profile = 0) const { return device_.Folder() / ("masterdata_" + std::to_string(profile) + ".fo"); }
  // Loads the bytes as the data file; the damaged copy it may leave is removed.
  void LoadFile(std::span<const uint8_t> bytes) {
    WriteFile(File(), bytes);
    Data::LoadAll();
    // += extends the file name, where / would add a folder level. Removing a file that is not
    // there is no error, so this also works after a clean load.
    fs::remove(fs::path(File()) += ".damaged");
  }

  testing::TempDeviceScope device_;
};

TEST_F(DataTest, WritesTheWorkedExampleByteForByte) {
  // An empty store is the marker and a count of zero.
  EXPECT_EQ(Data::Backup(), Bytes({0, 0, 0, 0, 0}));
  Data::Save("on", true);
  Data::Save("n", 7);
  // Entries follow the order of saving. A key is its length in characters and then two bytes for
  // each; a value is a marker, its length in bytes and the bytes.
  EXPECT_EQ(Data::Backup(), kWorkedExample);
  Data::SaveAll();
  EXPECT_EQ(ReadFile(File()), kWorkedExample);
  EXPECT_FALSE(fs::exists(fs::path(File()) += ".tmp"));

  LoadFile(kWorkedExample);
  EXPECT_TRUE(Data::Load("on", false));
  EXPECT_EQ(Data::Load("n", 0), 7);
}

// Every truncation and every single-byte change of the example loads, and what
// loads encodes again to a store that decodes to itself.
TEST_F(DataTest, EveryTruncationAndByteChangeOfTheExampleLoads) {
  // Compares the store with its own encoding and not with the input, because changed input may
  // legitimately decode to something else or to nothing.
  const auto expectStable = [] {
    Bytes again = Data::Backup();
    Data::Restore(again);
    EXPECT_EQ(Data::Backup(), again);
  };
  // Stops one short of the full length. The value of "n" ends at the last byte, so any cut loses
  // it.
  for (size_t length = 0; length < kWorkedExample.size(); ++length) {
    SCOPED_TRACE(length);
    LoadFile(std::span(kWorkedExample).first(length));
    EXPECT_FALSE(Data::HasKey("n"));
    expectStable();
  }
  // All 256 values for each byte go through Restore in memory; the file path, which is slower,
  // gets one changed byte for each position.
  for (size_t at = 0; at < kWorkedExample.size(); ++at) {
    for (int value = 0; value < 256; ++value) {
      Bytes changed = kWorkedExample;
      changed[at] = static_cast<uint8_t>(value);
      Data::Restore(changed);
      expectStable();
    }
    Bytes flipped = kWorkedExample;
    flipped[at] ^= 0xFF;
    LoadFile(flipped);
    expectStable();
  }
}

TEST_F(DataTest, MalformedFileGivesAnEmptyStoreAndIsKeptAsDamaged) {
  std::vector<std::string> warnings;
  // The sink must receive the warning even though SetUp limits the log filter to errors.
  int sink = engine::log::AddSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
  });
  // Twenty bytes hold the whole "on" entry and the first byte of the next key length. The store
  // must still come out empty, with no partly loaded content.
  Bytes cut(kWorkedExample.begin(), kWorkedExample.begin() + 20);
  // Written directly, because LoadFile would delete the damaged copy that is checked below.
  WriteFile(File(), cut);
  Data::LoadAll();
  engine::log::RemoveSink(sink);
  EXPECT_FALSE(Data::HasKey("on"));
  EXPECT_EQ(ReadFile(fs::path(File()) += ".damaged"), cut);
  EXPECT_EQ(ReadFile(File()), cut) << "the damaged file stays until the next save";
  ASSERT_EQ(warnings.size(), 1u);

  const Bytes malformed[] = {
      {0x02, 0, 0, 0, 0},                                                              // unknown marker
      {0x00, 0xFF, 0xFF, 0xFF, 0xFF},                                                  // negative count
      {0x00, 0xFF, 0xFF, 0xFF, 0x7F},                                                  // a count far past the end
      {0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0, 0, 0, 0},                    // null key
      {0x00, 2, 0, 0, 0, 0, 0, 0, 0, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0, 0, 0, 0},  // repeated key
  };
  for (const Bytes& bytes : malformed) {
    // Puts a key back before each case, so that its absence shows the old store was replaced and
    // not just empty from the case before.
    Data::Save("k", 1);
    LoadFile(bytes);
    EXPECT_FALSE(Data::HasKey("k"));
  }
}

TEST_F(DataTest, FirstRunCreatesAnEmptyFileAndFocusLossWritesTheStore) {
  fs::remove(File());
  Data::LoadAll();
  EXPECT_TRUE(fs::exists(File()));
  // The new file has no bytes at all, unlike the five bytes of an encoded empty store.
  EXPECT_EQ(fs::file_size(File()), 0u);

  Data::Save("first_open_timestamp", DateTime(638'000'000'000'000'000, DateTimeKind::Utc));
  // Gaining focus must not write; losing it, below, must.
  Data::OnApplicationFocus(true);
  EXPECT_EQ(fs::file_size(File()), 0u);
  Data::OnApplicationFocus(false);
  // Clears memory only, so the value found after the load has to come from the file.
  Data::DeleteAll();
  Data::LoadAll();
  EXPECT_EQ(Data::Load("first_open_timestamp", DateTime()).Ticks(), 638'000'000'000'000'000);
}

TEST_F(DataTest, KeysKeepTheirPlaceAndDeletesReachTheFileOnlyOnSave) {
  Data::Save("a", 1);
  Data::Save("b", 2);
  // Saving an existing key replaces its value in place, so "a" stays ahead of "b".
  Data::Save("a", 3);
  Data::SaveAll();
  Data::LoadAll();
  std::vector<std::string> keys;
  for (const auto& entry : Data::Deserialize<Data::Store>(Data::Backup())) keys.push_back(entry.first);
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Data::Load("a", 0), 3);

  Data::DeleteKey("a");
  Data::DeleteKey("missing");
  EXPECT_FALSE(Data::HasKey("a"));
  Data::LoadAll();
  EXPECT_TRUE(Data::HasKey("a")) << "a delete without a save comes back";
  Data::DeleteKey("a");
  Data::SaveAll();
  Data::LoadAll();
  EXPECT_FALSE(Data::HasKey("a"));
  EXPECT_TRUE(Data::HasKey("b"));
}

TEST_F(DataTest, LoadAndTryLoadTellMissingFromStoredZeroAndBadBytes) {
  EXPECT_EQ(Data::Load("missing", 5), 5);
  Data::Save("zero", 0);
  EXPECT_EQ(Data::Load("zero", 5), 0);
  // A stored none is encoded as length -1 and counts as present, so Load returns it and not the
  // default.
  Data::Save("none", std::optional<std::string>());
  EXPECT_EQ(Data::Serialize(std::optional<std::string>()), Bytes({0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(Data::Load("none", std::optional<std::string>("default")), std::nullopt);

  Data::Save("short", true);  // one byte: not an int
  EXPECT_EQ(Data::Load("short", 5), 5);
  int value = 9;
  // TryLoad answers whether the key exists: it returns true even for bytes that do not decode, and
  // sets the value to 0. Load falls back to its default for the same entry.
  EXPECT_TRUE(Data::TryLoad("short", value));
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(Data::TryLoad("missing", value));
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(Data::TryLoad("zero", value));

  // Bytes that are no date give the minimum date, not the default passed in, unlike the int above.
  Data::Save("date", std::string("not a date"));
  EXPECT_EQ(Data::Load("date", DateTime(5, DateTimeKind::Utc)), DateTime::MinValue());
}

TEST_F(DataTest, ChangeProfileWritesTheOldFileAndReadsTheNew) {
  Data::Save("p", 0);
  Data::ChangeProfile(1);
  EXPECT_TRUE(Data::VerifyProfile(1));
  EXPECT_TRUE(fs::exists(File(1)));
  EXPECT_EQ(fs::file_size(File(1)), 0u);
  EXPECT_FALSE(Data::HasKey("p"));
  EXPECT_EQ(Data::GetPath(), File(1).string());
  Data::Save("p", 1);
  // If this wrote the store, the file would no longer be empty, since "p" is unsaved.
  Data::ChangeProfile(1);
  EXPECT_EQ(fs::file_size(File(1)), 0u) << "the current profile: nothing happens";
  Data::ChangeProfile(0);
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Data::Load("p", -1), 0);
  EXPECT_FALSE(Data::VerifyProfile(1));
}

TEST_F(DataTest, InitLoadsOncePerProcess) {
  Data::Init();
  EXPECT_TRUE(Data::IsInitialized());
  Data::Save("k", 1);
  Data::SaveAll();
  // The file still holds "k", so a second load by Init would bring it back.
  Data::DeleteAll();
  Data::Init();
  EXPECT_FALSE(Data::HasKey("k"));
}

TEST_F(DataTest, RestoreOfNoDictionaryLeavesNoStoreUntilTheFileIsRead) {
  Data::Save("k", 1);
  Data::SaveAll();
  // The single byte 01 stands for no dictionary at all. The deletes below must cope with that, and
  // Backup gives the same byte back.
  Data::Restore(Bytes{0x01});
  EXPECT_FALSE(Data::HasKey("k"));
  Data::DeleteKey("k");
  Data::DeleteAll();
  EXPECT_EQ(Data::Backup(), Bytes{0x01});
  EXPECT_EQ(Data::Load("k", 0), 1) << "a load reads the file first";

  // Read from a file, the same byte gives an empty store instead.
  LoadFile(Bytes{0x01});
  EXPECT_EQ(Data::Backup(), Bytes({0, 0, 0, 0, 0}));
}

TEST_F(DataTest, SaveEventRunsBeforeTheStoreIsEncoded) {
  struct Saver : engine::Object {
    void Store() { Data::Save("late", 42); }
  } saver;
  // Kept in a variable because the same callback is needed to unsubscribe, which has to happen
  // before the local saver goes away.
  auto callback = engine::Bind<&Saver::Store>(&saver);
  Data::OnSaveEvent() += callback;
  Data::SaveAll();
  Data::OnSaveEvent() -= callback;
  Data::DeleteAll();
  Data::LoadAll();
  EXPECT_EQ(Data::Load("late", 0), 42);
}

TEST_F(DataTest, FileErrorsPropagateAndLeaveTheStoreAsItWas) {
  Data::Save("k", 1);
  fs::remove(File());
  // With a folder at that path, both reading the file and replacing it fail.
  fs::create_directory(File());  // a folder where the file should be
  EXPECT_THROW(Data::LoadAll(), fs::filesystem_error);
  EXPECT_THROW(Data::SaveAll(), fs::filesystem_error);
  EXPECT_EQ(Data::Load("k", 0), 1);
  fs::remove(File());
}

TEST_F(DataTest, BackgroundSaveWritesACopyAndNeverOverwritesALaterSave) {
  Data::Save("k", 1);
  Data::SaveAllAsync();
  Data::Save("k", 2);  // the background write has its own copy
  Data::WaitForBackgroundSave();
  Data::LoadAll();
  // The copy was taken at the call to SaveAllAsync, so the later 2 is not in the file.
  EXPECT_EQ(Data::Load("k", 0), 1);

  // This queues a copy with 1. If it landed after the SaveAll below, the load would give 1 and not
  // 3.
  Data::SaveAllAsync();
  Data::Save("k", 3);
  Data::SaveAll();
  Data::WaitForBackgroundSave();
  Data::LoadAll();
  EXPECT_EQ(Data::Load("k", 0), 3);
}

TEST_F(DataTest, BackgroundSaveFailureIsLoggedAtTheNextSave) {
  fs::remove(File());
  fs::create_directory(File());
  int errors = engine::log::ErrorCount();
  Data::SaveAllAsync();
  Data::WaitForBackgroundSave();
  // The failure does not throw; it is logged once by the time the wait returns. The count from
  // before is subtracted because the counter is shared.
  EXPECT_EQ(engine::log::ErrorCount(), errors + 1);
  fs::remove(File());
}

}  // namespace
}  // namespace Orvane
