/*
 * Checks a preference store kept in an SQLite file, and when the engine commits preferences. The
 * first group of tests opens stores in a temporary folder that is emptied before and after each
 * test, and gathers logged errors through a sink. FaultyVfs wraps the default file layer so that
 * writes can start to fail while a store is open. An open store keeps others out, so a test
 * releases one before it opens the next on the same folder. The last test swaps the database for
 * CountingBackend, which stores nothing and only counts commits.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/SqlitePreferences.h"

namespace engine::storage {
namespace {

namespace fs = std::filesystem;

// The default file layer with writes that fail on demand, as a full disk does.
struct FaultyVfs {
  static inline bool failWrites = false;
  static inline sqlite3_vfs* real = nullptr;
  // SQLite sees a file as one block that begins with an sqlite3_file. The base must therefore come
  // first, which lets Inner cast the pointer back to File and find the wrapped file.
  struct File {
    sqlite3_file base;
    sqlite3_file* inner;
  };
  static sqlite3_file* Inner(sqlite3_file* f) { return reinterpret_cast<File*>(f)->inner; }

  static void Register() {
    // SQLite keeps the pointer it is given at registration, so the object is static; it is built
    // on the first call, as a copy of the default layer with its own name, file size and open
    // function.
    static sqlite3_vfs vfs = [] {
      real = sqlite3_vfs_find(nullptr);
      sqlite3_vfs v = *real;
      v.zName = "faulty";
      // SQLite allocates this many bytes per file: room for File and, directly behind it, for the
      // default layer's own file object.
      v.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
      v.xOpen = Open;
      return v;
    }();
    // The zero leaves the default layer in place, so only stores opened with the name "faulty" go
    // through this one.
    sqlite3_vfs_register(&vfs, 0);
  }

  static int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    // Each open file points at this table until it is closed, so it is static too. The entries
    // pass their call on to the wrapped file; only the write entry looks at failWrites first and
    // reports a full disk.
    static const sqlite3_io_methods methods = {
        1,
        [](sqlite3_file* f) { return Inner(f)->pMethods->xClose(Inner(f)); },
        [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Inner(f)->pMethods->xRead(Inner(f), b, n, o); },
        [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
          return failWrites ? SQLITE_FULL : Inner(f)->pMethods->xWrite(Inner(f), b, n, o);
        },
        [](sqlite3_file* f, sqlite3_int64 s) { return Inner(f)->pMethods->xTruncate(Inner(f), s); },
        [](sqlite3_file* f, int flags) { return Inner(f)->pMethods->xSync(Inner(f), flags); },
        [](sqlite3_file* f, sqlite3_int64* s) { return Inner(f)->pMethods->xFileSize(Inner(f), s); },
        [](sqlite3_file* f, int l) { return Inner(f)->pMethods->xLock(Inner(f), l); },
        [](sqlite3_file* f, int l) { return Inner(f)->pMethods->xUnlock(Inner(f), l); },
        [](sqlite3_file* f, int* out) { return Inner(f)->pMethods->xCheckReservedLock(Inner(f), out); },
        [](sqlite3_file* f, int op, void* a) { return Inner(f)->pMethods->xFileControl(Inner(f), op, a); },
        [](sqlite3_file* f) { return Inner(f)->pMethods->xSectorSize(Inner(f)); },
        [](sqlite3_file* f) { return Inner(f)->pMethods->xDeviceCharacteristics(Inner(f)); },
        // Version 1 has no shared memory, which exclusive WAL does not use.
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    };
    auto* file = reinterpret_cast<File*>(f);
    // One File past the start is where the extra bytes reserved by szOsFile begin.
    file->inner = reinterpret_cast<sqlite3_file*>(file + 1);
    int rc = real->xOpen(real, name, file->inner, flags, outFlags);
    // SQLite may call xClose on a file whose methods are set even when its open failed, so a
    // failed open leaves them null.
    file->base.pMethods = rc == SQLITE_OK ? &methods : nullptr;
    return rc;
  }
};

class SqlitePreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    folder = fs::path(::testing::TempDir()) / ("hemline-prefs-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    // The sink captures this fixture, so TearDown has to remove it before the fixture is gone.
    sink = log::AddSink([this](LogLevel level, std::string_view text) {
      if (level == LogLevel::Error) errors.emplace_back(text);
    });
  }
  void TearDown() override {
    log::RemoveSink(sink);
    // The switch is static and outlives the test; left on after a failed assertion, it would break
    // writes in the next test that uses the faulty layer.
    FaultyVfs::failWrites = false;
    fs::remove_all(folder);
  }
  std::unique_ptr<PreferenceBackend> Open(const std::string& vfs = {}) { return OpenPreferences(folder, {vfs}); }
  static std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path folder;
  int sink = 0;
  std::vector<std::string> errors;
};

TEST_F(SqlitePreferencesTest, ValuesSurviveAReopenWithTheirKinds) {
  {
    auto store = Open();
    store->Write("Day", int64_t{12});
    store->Write("Money", 2.0);  // a whole real stays a real
    store->Write("StoreName", std::string("商店"));
    store->Write("Gone", int64_t{1});
    ASSERT_TRUE(store->Commit());
    // Erased after the commit, so that this and the write below both depend on the commit at
    // close.
    store->Erase("Gone");
    store->Write("Late", int64_t{1 << 30});  // not committed: closing commits it
  }
  auto store = Open();
  EXPECT_EQ(store->Read("Day"), PreferenceValue(int64_t{12}));
  EXPECT_EQ(store->Read("Money"), PreferenceValue(2.0));
  EXPECT_EQ(store->Read("StoreName"), PreferenceValue(std::string("商店")));
  EXPECT_EQ(store->Read("Late"), PreferenceValue(int64_t{1 << 30}));
  EXPECT_FALSE(store->Read("Gone"));

  store->EraseAll();
  store->Write("Fresh", std::string("yes"));
  // Assigning Open() directly would open the second store while the first still held the database,
  // and be refused; the old one has to go first.
  store.reset();
  store = Open();
  EXPECT_FALSE(store->Read("Day"));
  EXPECT_EQ(store->Read("Fresh"), PreferenceValue(std::string("yes")));
  EXPECT_TRUE(errors.empty());
}

TEST_F(SqlitePreferencesTest, ASecondOpenerIsRefusedWithAClearMessage) {
  auto store = Open();
  store->Write("Day", int64_t{3});
  try {
    Open();
    FAIL() << "the second opener got in";
  } catch (const DataError& e) {
    EXPECT_NE(std::string(e.what()).find("Another Hemline is already running"), std::string::npos) << e.what();
  }
  // The refusal moved nothing aside and the first store carries on.
  EXPECT_TRUE(store->Commit());
  EXPECT_FALSE(fs::exists(folder / "preferences.db.damaged-1"));
}

TEST_F(SqlitePreferencesTest, AnUnreadableFileIsMovedAsideNeverDeleted) {
  fs::create_directories(folder);
  for (int n = 1; n <= 2; ++n) {
    std::string junk = "not a database, take " + std::to_string(n) + std::string(4096, '#');
    // The temporary stream replaces the database left by the previous round and is closed at the
    // end of this statement, so the junk is complete before the store opens.
    std::ofstream(folder / kPreferencesFile, std::ios::binary) << junk;
    auto store = Open();
    EXPECT_FALSE(store->Read("Day"));
    store->Write("Day", int64_t{n});
    EXPECT_TRUE(store->Commit());
    store.reset();
    // The second round must take the next free number and leave the first damaged copy alone.
    EXPECT_EQ(Slurp(folder / ("preferences.db.damaged-" + std::to_string(n))), junk);
  }
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[1].find("preferences.db.damaged-2"), std::string::npos) << errors[1];
  EXPECT_EQ(Open()->Read("Day"), PreferenceValue(int64_t{2}));
}

TEST_F(SqlitePreferencesTest, AFailedCommitIsLoggedOnceKeptAndRetriedWhole) {
  FaultyVfs::Register();
  auto store = Open("faulty");
  store->Write("Money", 10.0);
  ASSERT_TRUE(store->Commit());

  FaultyVfs::failWrites = true;
  store->Write("Money", 4.0);
  store->Write("License", int64_t{1});
  EXPECT_FALSE(store->Commit());
  // The second failure in a row returns false again but adds no second error.
  EXPECT_FALSE(store->Commit());
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(store->Read("Money"), PreferenceValue(4.0));  // the game still sees its writes

  FaultyVfs::failWrites = false;
  EXPECT_TRUE(store->Commit());

  // A purchase whose commit fails up to the close lands not at all, rather than in part.
  FaultyVfs::failWrites = true;
  store->Write("Money", 1.0);
  store->Write("Section", int64_t{1});
  store.reset();
  FaultyVfs::failWrites = false;
  // Reopened through the default layer, the store shows the last commit that succeeded, with Money
  // at 4 and License set; it also proves that the retry wrote both values.
  store = Open();
  EXPECT_EQ(store->Read("Money"), PreferenceValue(4.0));
  EXPECT_EQ(store->Read("License"), PreferenceValue(int64_t{1}));
  EXPECT_FALSE(store->Read("Section"));
}

// Counts the commits that the frame loop, the notifications and the world's end ask for.
class CountingBackend final : public PreferenceBackend {
 public:
  // The counters belong to the test and are held by reference, because the backend itself is
  // handed over to prefs and the test keeps no pointer to it.
  explicit CountingBackend(int& commits, int& durable) : commits_(commits), durable_(durable) {}
  std::optional<PreferenceValue> Read(std::string_view) override { return std::nullopt; }
  void Write(std::string_view, const PreferenceValue&) override {}
  void Erase(std::string_view) override {}
  void EraseAll() override {}
  bool Commit() override { return ++commits_, true; }
  bool CommitDurably() override { return ++durable_, true; }

 private:
  int& commits_;
  int& durable_;
};

TEST(PreferenceCommits, OneCommitAFrameAndDurableOnPauseAndQuit) {
  int commits = 0;
  int durable = 0;
  prefs::SetBackend(std::make_unique<CountingBackend>(commits, durable));
  {
    World world;
    Install(world);
    prefs::SetInt("Money", 1);
    EXPECT_TRUE(prefs::Save());
    EXPECT_TRUE(prefs::Save());
    EXPECT_EQ(commits, 0);  // the flushes wait for the frame's one transaction
    world.RunFrame(1 / 60.0f);
    EXPECT_EQ(commits, 1);
    world.SendPause(true);
    world.SendPause(false);
    world.SendQuit();
    // One for the pause and one for the quit; resuming adds none.
    EXPECT_EQ(durable, 2);
  }
  EXPECT_EQ(durable, 3);  // and once more as the world ends
  prefs::Save();          // no world commits now: at once
  // The frame made the first commit and this save the second; the world's end counted as durable
  // only.
  EXPECT_EQ(commits, 2);
  // Drops the backend while the counters it refers to are still alive.
  prefs::SetBackend(nullptr);
}

}  // namespace
}  // namespace engine::storage
