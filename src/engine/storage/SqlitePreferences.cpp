/*
 * Keeps all preferences in memory and mirrors them into one SQLite table. Opening connects,
 * configures and checks the database, then loads each row that holds a preference kind; a damaged
 * file is renamed and the opening tried once more. From then on reads are answered from the loaded
 * map, while writes and erasures change that map and are also queued. Commit replays the queue in
 * a single transaction and empties it only after that succeeded, so a failed commit loses nothing
 * that the next one could still write.
 */
#include "engine/storage/SqlitePreferences.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace engine::storage {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, PreferenceValue, std::less<>>;

// Damaged copies kept side by side before we give up looking for a free name.
constexpr int kMaxDamagedCopies = 1000;

// A prepared statement, finalised with its owner.
class Statement {
 public:
  Statement() = default;
  // A failed prepare leaves the pointer null. Configure and LoadAll notice it at the first step,
  // which then returns neither a row nor the end of the rows.
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
  Statement(Statement&& other) noexcept : statement_(std::exchange(other.statement_, nullptr)) {}
  // Swapping hands the old statement to `other`, whose destructor finalises it. Assigning `{}`
  // therefore finalises at once, which the store's destructor relies on.
  Statement& operator=(Statement&& other) noexcept {
    std::swap(statement_, other.statement_);
    return *this;
  }
  ~Statement() { sqlite3_finalize(statement_); }
  sqlite3_stmt* Get() const { return statement_; }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Exclusive locking before WAL: the lock is taken at this first access and the
// wal-index lives in this process's memory, so no second process can get in.
int Configure(sqlite3* db) {
  if (!Exec(db, "PRAGMA locking_mode=EXCLUSIVE")) return sqlite3_errcode(db);
  Statement wal(db, "PRAGMA journal_mode=WAL");
  int rc = sqlite3_step(wal.Get());
  if (rc != SQLITE_ROW) return sqlite3_errcode(db);
  const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(wal.Get(), 0));
  if (!mode || std::string_view(mode) != "wal")
    log::Warningf("preferences.db runs in journal mode {}, not WAL", mode ? mode : "?");
  // In WAL mode NORMAL syncs at checkpoints and not at each commit. Frame commits stay cheap, and
  // a power loss can take the latest of them but does not corrupt the database; CommitDurably
  // closes that gap.
  if (!Exec(db, "PRAGMA synchronous=NORMAL")) return sqlite3_errcode(db);
  Statement check(db, "PRAGMA quick_check");
  if (sqlite3_step(check.Get()) != SQLITE_ROW) return sqlite3_errcode(db);
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0));
  // A sound database gives the single row "ok", otherwise the first row already describes a
  // problem. SQLite itself reports no error here, so the code is chosen by hand to make
  // OpenPreferences move the file aside.
  if (!verdict || std::string_view(verdict) != "ok") return SQLITE_CORRUPT;
  // `value` has no declared type, so SQLite converts nothing on storing: the text "1", the integer
  // 1 and the real 1.0 each come back as the kind they were written, which LoadAll depends on.
  if (!Exec(db, "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)")) return sqlite3_errcode(db);
  return SQLITE_OK;
}

int LoadAll(sqlite3* db, Values& values) {
  Statement select(db, "SELECT key, value FROM preferences");
  int rc;
  int skipped = 0;
  while ((rc = sqlite3_step(select.Get())) == SQLITE_ROW) {
    sqlite3_stmt* row = select.Get();
    // The byte count is passed along, so a key or text with a zero byte inside is not cut short
    // there.
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)), sqlite3_column_bytes(row, 0));
    switch (sqlite3_column_type(row, 1)) {
      case SQLITE_INTEGER:
        values[std::move(key)] = static_cast<int64_t>(sqlite3_column_int64(row, 1));
        break;
      case SQLITE_FLOAT:
        values[std::move(key)] = sqlite3_column_double(row, 1);
        break;
      case SQLITE_TEXT:
        values[std::move(key)] =
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, 1)), sqlite3_column_bytes(row, 1));
        break;
      default:
        ++skipped;  // null or bytes: no preference kind
    }
  }
  if (skipped) log::Warningf("preferences.db: {} values that are no integer, real or text were skipped", skipped);
  // The loop ends on the first result that is no row; only SQLITE_DONE means that the whole table
  // was read.
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// What Connect hands over. On success the caller takes over `db` and must close it; on failure
// `db` is null and `problem` says why.
struct Connection {
  sqlite3* db = nullptr;
  Values values;
  std::string problem;
};

// SQLITE_OK with an open connection, or the reason it failed (nothing left open).
int Connect(const fs::path& path, const std::string& vfs, Connection& out) {
  int rc = sqlite3_open_v2(path.c_str(), &out.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                           vfs.empty() ? nullptr : vfs.c_str());
  if (rc == SQLITE_OK) rc = Configure(out.db);
  if (rc == SQLITE_OK) rc = LoadAll(out.db, out.values);
  if (rc != SQLITE_OK) {
    out.problem = out.db ? sqlite3_errmsg(out.db) : sqlite3_errstr(rc);
    // When the failure is our own verdict, as with the quick check, the connection has no error
    // recorded and its message reads "not an error"; the text for `rc` is used instead.
    if (out.problem == "not an error") out.problem = sqlite3_errstr(rc);
    // SQLite usually hands out a connection even when opening failed, so it is closed here in
    // every failing case. The file must be closed before MoveAside renames it, and closing null
    // does nothing.
    sqlite3_close(out.db);
    out.db = nullptr;
  }
  // Drops the extended part of a result code, so that the caller can compare with the primary
  // ones: 261 (SQLITE_BUSY_RECOVERY) becomes 5 (SQLITE_BUSY).
  return rc & 0xff;
}

fs::path WithSuffix(fs::path path, const std::string& suffix) { return path += suffix; }

// Renames the database and its write-ahead log to the first free damaged-<n> names.
fs::path MoveAside(const fs::path& path) {
  static constexpr const char* kCompanions[] = {"-wal", "-shm"};
  for (int n = 1; n <= kMaxDamagedCopies; ++n) {
    fs::path target = WithSuffix(path, ".damaged-" + std::to_string(n));
    bool taken = fs::exists(target);
    for (const char* companion : kCompanions) taken = taken || fs::exists(WithSuffix(target, companion));
    if (taken) continue;
    fs::rename(path, target);
    // SQLite finds the log by the database's name plus "-wal". Moving it along keeps the copy
    // complete, and keeps the old log from lying beside the fresh database.
    for (const char* companion : kCompanions)
      if (fs::exists(WithSuffix(path, companion)))
        fs::rename(WithSuffix(path, companion), WithSuffix(target, companion));
    return target;
  }
  throw DataError(fmt::format("{} is damaged and there is no free name to move it aside", path.string()));
}

// `values_` is the current state, `clearAll_` and `pending_` are what the table still lacks. It
// owns the connection it is given.
class SqlitePreferences final : public PreferenceBackend {
 public:
  SqlitePreferences(sqlite3* db, Values values)
      : db_(db),
        upsert_(db, "INSERT OR REPLACE INTO preferences(key, value) VALUES(?1, ?2)"),
        erase_(db, "DELETE FROM preferences WHERE key = ?1"),
        values_(std::move(values)) {}

  ~SqlitePreferences() override {
    CommitDurably();
    // The statements go before the connection, because sqlite3_close refuses while any is left.
    // Left to the member destructors, they would be finalised too late, after this body.
    upsert_ = {};
    erase_ = {};
    sqlite3_close(db_);
  }

  std::optional<PreferenceValue> Read(std::string_view key) override {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  // The queue holds one entry per key, so a score set to 1 and then 2 within a frame costs one
  // upsert, with 2.
  void Write(std::string_view key, const PreferenceValue& value) override {
    values_.insert_or_assign(std::string(key), value);
    pending_.insert_or_assign(std::string(key), value);
  }
  void Erase(std::string_view key) override {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    // Queued even when the key is not in memory, as an empty value that Apply turns into a DELETE.
    pending_.insert_or_assign(std::string(key), std::nullopt);
  }
  void EraseAll() override {
    values_.clear();
    // Writes queued earlier would be wiped anyway. Later ones are queued anew and land after the
    // DELETE: set a, erase all, set b leaves just b.
    pending_.clear();
    clearAll_ = true;
  }

  bool Commit() override {
    if (pending_.empty() && !clearAll_) return true;
    std::string problem;
    if (!WritePending(problem)) {
      // Logged once per run of failures, since a frame commit may fail again on each frame;
      // `failing_` also triggers the message on recovery.
      if (!failing_) log::Errorf("The preferences could not be saved ({}); they are kept and tried again", problem);
      failing_ = true;
      return false;
    }
    if (failing_) log::Message("The preferences are saved again");
    failing_ = false;
    pending_.clear();
    clearAll_ = false;
    return true;
  }

  // A full checkpoint syncs the log and the database file, so even the commits of
  // synchronous=NORMAL before it survive a power loss.
  bool CommitDurably() override {
    bool committed = Commit();
    // The checkpoint runs even when the commit failed, so that earlier commits still reach the
    // disk; the result is true only if both worked.
    return Exec(db_, "PRAGMA wal_checkpoint(TRUNCATE)") && committed;
  }

 private:
  bool WritePending(std::string& problem) {
    // IMMEDIATE takes the write lock at the start, so a lock conflict shows before any row is
    // changed.
    bool ok = Exec(db_, "BEGIN IMMEDIATE") && (!clearAll_ || Exec(db_, "DELETE FROM preferences"));
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) ok = Apply(it->first, it->second);
    ok = ok && Exec(db_, "COMMIT");
    if (!ok) {
      // The message is fetched before the rollback, which would replace it.
      problem = sqlite3_errmsg(db_);
      // Some errors, such as a full disk, make SQLite roll back by itself. Autocommit is then on
      // again and there is no transaction left to end.
      if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
    }
    return ok;
  }

  bool Apply(const std::string& key, const std::optional<PreferenceValue>& value) {
    sqlite3_stmt* s = value ? upsert_.Get() : erase_.Get();
    // A statement that was stepped must be reset before it takes new bindings. Old bindings
    // survive the reset, but each parameter of the chosen statement is bound again below.
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value) {
      if (auto* i = std::get_if<int64_t>(&*value))
        sqlite3_bind_int64(s, 2, *i);
      else if (auto* d = std::get_if<double>(&*value))
        sqlite3_bind_double(s, 2, *d);
      else
        sqlite3_bind_text(s, 2, std::get<std::string>(*value).data(),
                          static_cast<int>(std::get<std::string>(*value).size()), SQLITE_TRANSIENT);
    }
    bool done = sqlite3_step(s) == SQLITE_DONE;
    sqlite3_reset(s);
    return done;
  }

  sqlite3* db_;
  Statement upsert_;
  Statement erase_;
  Values values_;
  // Writes since the last commit that landed; an empty value erases the key.
  std::map<std::string, std::optional<PreferenceValue>, std::less<>> pending_;
  bool clearAll_ = false;
  bool failing_ = false;  // the last commit failed and was logged
};

}  // namespace

std::unique_ptr<PreferenceBackend> OpenPreferences(const std::string& folder, const PreferenceOptions& options) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw DataError(fmt::format("The data folder {} cannot be made: {}", folder, error.message()));
  const fs::path path = fs::path(folder) / kPreferencesFile;
  // At most two passes: a second one follows only after a damaged file was moved aside. Each pass
  // has its own Connection, so rows loaded before the damage was met are not carried over.
  for (bool movedAside = false;;) {
    Connection connection;
    int rc = Connect(path, options.vfs, connection);
    if (rc == SQLITE_OK) return std::make_unique<SqlitePreferences>(connection.db, std::move(connection.values));
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
      throw DataError(fmt::format(
          "Another Hemline is already running with the data folder {}. Close it, then start this one again.", folder));
    // Only damage leads to a rename. Any other failure, such as missing access rights, leaves the
    // file in place, and so does damage in the file just created.
    if ((rc != SQLITE_NOTADB && rc != SQLITE_CORRUPT) || movedAside)
      throw DataError(fmt::format("The preferences in {} cannot be opened: {}", path.string(), connection.problem));
    fs::path aside = MoveAside(path);
    log::Errorf("{} could not be read ({}); it was moved aside as {} and the preferences start afresh", path.string(),
                connection.problem, aside.filename().string());
    movedAside = true;
  }
}

}  // namespace engine::storage
