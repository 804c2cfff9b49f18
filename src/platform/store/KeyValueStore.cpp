#include "platform/store/KeyValueStore.hpp"

#include "platform/core/Log.hpp"

#include <sqlite3.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

namespace ef {
namespace fs = std::filesystem;

namespace {

// How long a statement waits for another connection's lock before it gives up, in
// milliseconds of real time. The file belongs to one game at a time, so a lock is
// rare and short, and a long wait would stall the frame.
constexpr int kBusyTimeoutMs = 100;

// Keys are blobs, so SQLite compares them as raw bytes and never converts them.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key BLOB NOT NULL PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";

// The file name that asks for a store without a file (as SQLite names an in-memory database).
constexpr const char* kInMemoryName = ":memory:";

// Files SQLite keeps beside a database; they belong to it and move with it.
constexpr const char* kSideFileSuffixes[] = {"-wal", "-journal", "-shm"};

struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
struct DatabaseDeleter {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
using Database = std::unique_ptr<sqlite3, DatabaseDeleter>;

fs::path withSuffix(const fs::path& file, const std::string& suffix) {
  fs::path result = file;
  result += suffix;
  return result;
}

// True if anything (even a dangling link) has this name, or if it cannot be told.
bool nameTaken(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// Whether an error while opening means the file itself is bad, rather than that
// it is busy, read-only, or the disk or memory is full. Only a bad file is moved aside.
bool meansDamage(int rc) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_INTERRUPT:
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM: return false;
    case SQLITE_IOERR: return rc == SQLITE_IOERR_READ || rc == SQLITE_IOERR_SHORT_READ;
    default: return true;
  }
}

// Moves a damaged file (and its side files) to "<file>.damaged-<N>" with the first
// N for which none of those names is taken. Side files keep SQLite's naming next to
// the moved file, so the moved database can still be opened with them to look at.
std::optional<fs::path> moveAside(const fs::path& file, std::string& error) {
  for (int n = 1; n <= 100000; ++n) {
    const fs::path target = withSuffix(file, ".damaged-" + std::to_string(n));
    bool taken = nameTaken(target);
    for (const char* side : kSideFileSuffixes) taken = taken || nameTaken(withSuffix(target, side));
    if (taken) continue;

    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) {
      error = ec.message();
      return std::nullopt;
    }
    for (const char* side : kSideFileSuffixes) {
      const fs::path from = withSuffix(file, side);
      if (!nameTaken(from)) continue;
      fs::rename(from, withSuffix(target, side), ec);
      // A side file left behind is harmless: SQLite drops a log beside an empty
      // database, and anything it does apply is caught by the check of the fresh file.
      if (ec) Log::warning("KeyValueStore: could not move " + from.string() + " aside (" + ec.message() + ")");
    }
    return target;
  }
  error = "every name for it is taken";
  return std::nullopt;
}

}  // namespace

// One open SQLite connection with the statements the store runs on it.
struct KeyValueStore::Connection {
  enum class Outcome { Opened, Damaged, Unavailable };

  Database db;
  Statement begin, commit, rollback, upsert, clear;
  std::string lastError;
  int skippedRows = 0;  // rows of the table that do not hold a key and a 32-bit value

  // Opens `file` read-write, checks it, makes sure the table is there and reads
  // every row into `values`. On failure `reason` says why.
  Outcome open(const fs::path& file, Values& values, std::string& reason);

  // Opens `file` read-only and reads what it can into `values`; used when the file
  // is fine but cannot be written. False if nothing could be read.
  bool loadReadOnly(const fs::path& file, Values& values);

  // Writes `changes` in one transaction, after emptying the table if `clearFirst`.
  bool write(const Values& changes, bool clearFirst);

 private:
  int prepare(const char* sql, Statement& statement);
  int run(sqlite3_stmt* statement);
  int exec(const char* sql);
  Outcome failure(int rc, const std::string& what, std::string& reason) const;
  Outcome checkIntegrity(std::string& reason);
  int loadRows(Values& values);
  void setKeepSideFiles(bool keep);
};

int KeyValueStore::Connection::prepare(const char* sql, Statement& statement) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v2(db.get(), sql, -1, &raw, nullptr);
  statement.reset(raw);
  if (rc != SQLITE_OK) lastError = sqlite3_errmsg(db.get());
  return rc;
}

// Steps a statement to its end and makes it ready for the next use.
int KeyValueStore::Connection::run(sqlite3_stmt* statement) {
  int rc = SQLITE_ROW;
  while (rc == SQLITE_ROW) rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) lastError = sqlite3_errmsg(db.get());
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int KeyValueStore::Connection::exec(const char* sql) {
  Statement statement;
  const int rc = prepare(sql, statement);
  return rc == SQLITE_OK ? run(statement.get()) : rc;
}

KeyValueStore::Connection::Outcome KeyValueStore::Connection::failure(int rc, const std::string& what,
                                                                      std::string& reason) const {
  reason = what + ": " + lastError;
  return meansDamage(rc) ? Outcome::Damaged : Outcome::Unavailable;
}

KeyValueStore::Connection::Outcome KeyValueStore::Connection::checkIntegrity(std::string& reason) {
  Statement check;
  // The full check, not quick_check: a file whose rows are out of key order passes
  // quick_check, and then an upsert misses the key it should replace and a saved
  // value is shadowed by an older row on the next start. The store is small.
  int rc = prepare("PRAGMA integrity_check", check);
  if (rc != SQLITE_OK) return failure(rc, "cannot read it", reason);
  rc = sqlite3_step(check.get());
  if (rc == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    const std::string verdict = text ? text : "";
    if (verdict == "ok") return Outcome::Opened;
    reason = "integrity check failed: " + verdict;
    return Outcome::Damaged;
  }
  lastError = sqlite3_errmsg(db.get());
  return failure(rc, "integrity check failed", reason);
}

int KeyValueStore::Connection::loadRows(Values& values) {
  Statement select;
  int rc = prepare("SELECT key, value FROM prefs", select);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    const int keyType = sqlite3_column_type(select.get(), 0);
    const int valueType = sqlite3_column_type(select.get(), 1);
    const sqlite3_int64 value = sqlite3_column_int64(select.get(), 1);
    if ((keyType != SQLITE_BLOB && keyType != SQLITE_TEXT) || valueType != SQLITE_INTEGER ||
        value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
      ++skippedRows;
      continue;
    }
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(select.get(), 0));
    const int size = sqlite3_column_bytes(select.get(), 0);
    std::string key = size > 0 ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
    values.insert_or_assign(std::move(key), static_cast<std::int32_t>(value));
  }
  if (rc != SQLITE_DONE) lastError = sqlite3_errmsg(db.get());
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

KeyValueStore::Connection::Outcome KeyValueStore::Connection::open(const fs::path& file, Values& values,
                                                                   std::string& reason) {
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  const bool existed = fs::exists(status);
  if (existed && !fs::is_regular_file(status)) {
    reason = fs::is_directory(status) ? "a directory is in its place" : "it is not a regular file";
    return Outcome::Damaged;
  }

  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db.reset(raw);  // SQLite hands out a handle even when opening fails; it must be closed
  if (rc != SQLITE_OK) {
    reason = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    return existed ? Outcome::Damaged : Outcome::Unavailable;
  }
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
  if (sqlite3_db_readonly(db.get(), "main") == 1) {
    reason = "the file is read-only";
    return Outcome::Unavailable;
  }

  // Until the file has passed every check, closing must leave its side files alone
  // (SQLite would delete a log it cannot use), so a damaged file moves aside whole.
  setKeepSideFiles(true);

  // Nothing is written before the switch to write-ahead logging below, so a file
  // found unusable up to there is moved aside exactly as it was.
  if (const Outcome checked = checkIntegrity(reason); checked != Outcome::Opened) return checked;
  // Whether the statements' "prefs" finds a table is asked of SQLite itself, which
  // resolves it case-blind ("Prefs" is the same table) and whatever type the schema's
  // own row holds the name in: a file whose schema held the name as a blob was
  // taken for one without the table, and everything saved into it was lost.
  Statement probe;
  int step = prepare("SELECT 1 FROM prefs", probe);
  const bool hasTable = step == SQLITE_OK;
  probe.reset();
  if (!hasTable && !(step == SQLITE_ERROR && lastError.rfind("no such table", 0) == 0))
    return failure(step, "cannot read its schema", reason);
  if (hasTable) {
    // An upsert on `key` needs the column to be unique; preparing it checks that.
    if (step = prepare(kUpsert, upsert); step != SQLITE_OK)
      return failure(step, "its prefs table cannot be used", reason);
    if (step = loadRows(values); step != SQLITE_OK) return failure(step, "cannot read its prefs table", reason);
  }

  // Write-ahead logging: a commit appends to the log without a sync, so a flush
  // every frame stays cheap, and a committed transaction survives a killed process.
  if (step = exec("PRAGMA journal_mode=WAL"); step != SQLITE_OK)
    return failure(step, "cannot switch to write-ahead logging", reason);
  if (step = exec("PRAGMA synchronous=NORMAL"); step != SQLITE_OK)
    return failure(step, "cannot set the sync mode", reason);
  if (step = exec(kCreateTable); step != SQLITE_OK) return failure(step, "cannot create the table", reason);

  const std::pair<const char*, Statement*> statements[] = {
      {"BEGIN IMMEDIATE", &begin},   {"COMMIT", &commit}, {"ROLLBACK", &rollback},
      {"DELETE FROM prefs", &clear}, {kUpsert, &upsert},
  };
  for (const auto& [sql, statement] : statements)
    if (step = prepare(sql, *statement); step != SQLITE_OK)
      return failure(step, "cannot prepare its statements", reason);
  setKeepSideFiles(false);
  return Outcome::Opened;
}

void KeyValueStore::Connection::setKeepSideFiles(bool keep) {
  int flag = keep ? 1 : 0;
  sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &flag);
}

bool KeyValueStore::Connection::loadReadOnly(const fs::path& file, Values& values) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  db.reset(raw);
  if (rc != SQLITE_OK) return false;
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
  Values loaded;
  if (loadRows(loaded) != SQLITE_OK) return false;
  values = std::move(loaded);
  return true;
}

bool KeyValueStore::Connection::write(const Values& changes, bool clearFirst) {
  int rc = run(begin.get());
  if (rc == SQLITE_OK && clearFirst) rc = run(clear.get());
  for (auto it = changes.begin(); rc == SQLITE_OK && it != changes.end(); ++it) {
    const std::string& key = it->first;
    // data() of an empty string is not null, so the empty key binds as a
    // zero-length blob rather than as NULL.
    sqlite3_bind_blob64(upsert.get(), 1, key.data(), key.size(), SQLITE_STATIC);
    sqlite3_bind_int(upsert.get(), 2, it->second);
    rc = run(upsert.get());
  }
  if (rc == SQLITE_OK) rc = run(commit.get());
  if (rc == SQLITE_OK) return true;
  const std::string error = lastError;
  if (sqlite3_get_autocommit(db.get()) == 0) run(rollback.get());
  lastError = error;
  return false;
}

KeyValueStore::KeyValueStore(fs::path file) : file_(std::move(file)) { open(); }

KeyValueStore::~KeyValueStore() { flush(); }

void KeyValueStore::open() {
  // SQLite's name for a database that lives in memory: there is no file to open.
  if (file_ == kInMemoryName) return;

  const std::string name = file_.string();
  const std::string inMemory = "; values are kept in memory only and will not be saved";

  const fs::path folder = file_.parent_path();
  std::error_code ec;
  if (!folder.empty()) fs::create_directories(folder, ec);
  if (ec) {
    Log::error("KeyValueStore: cannot create the folder " + folder.string() + " for " + name + " (" + ec.message() +
               ")" + inMemory);
    return;
  }

  auto connection = std::make_unique<Connection>();
  std::string reason;
  Connection::Outcome outcome = connection->open(file_, values_, reason);

  if (outcome == Connection::Outcome::Damaged) {
    connection.reset();  // the file is closed before it moves
    values_.clear();
    std::string moveError;
    const std::optional<fs::path> movedTo = moveAside(file_, moveError);
    if (!movedTo) {
      Log::error("KeyValueStore: " + name + " cannot be used (" + reason + ") and cannot be moved aside (" + moveError +
                 ")" + inMemory);
      return;
    }
    Log::error("KeyValueStore: " + name + " cannot be used (" + reason + "); moved it to " + movedTo->string() +
               " and started with an empty store");
    connection = std::make_unique<Connection>();
    outcome = connection->open(file_, values_, reason);
    if (outcome != Connection::Outcome::Opened) {
      values_.clear();
      Log::error("KeyValueStore: cannot create a fresh " + name + " (" + reason + ")" + inMemory);
      return;
    }
  } else if (outcome == Connection::Outcome::Unavailable) {
    // The file may be fine but busy or read-only: keep it as it is and use what it holds.
    values_.clear();
    Connection reader;
    const bool read = fs::exists(file_, ec) && reader.loadReadOnly(file_, values_);
    Log::error("KeyValueStore: cannot open " + name + " for writing (" + reason + ")" +
               (read ? "; read its " + std::to_string(values_.size()) + " values" : std::string()) + inMemory);
    return;
  }

  if (connection->skippedRows > 0)
    Log::warning("KeyValueStore: " + name + " has " + std::to_string(connection->skippedRows) +
                 " rows that are not a key with a 32-bit integer; they are ignored");
  connection_ = std::move(connection);
}

fs::path KeyValueStore::defaultDataDir() {
  // Relative paths in XDG variables are invalid by the XDG rules and are ignored.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "emberfrost";
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* entry = getpwuid(getuid());
    home = entry ? entry->pw_dir : nullptr;
  }
  const fs::path base = home && *home ? fs::path(home) : fs::path();
  return base / ".local" / "share" / "emberfrost";
}

std::int32_t KeyValueStore::getInt(std::string_view key, std::int32_t defaultValue) const {
  const auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

void KeyValueStore::setInt(std::string_view key, std::int32_t value) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == value) return;
  if (it == values_.end())
    values_.emplace(std::string(key), value);
  else
    it->second = value;
  if (!connection_) return;
  if (auto pending = pending_.find(key); pending != pending_.end())
    pending->second = value;
  else
    pending_.emplace(std::string(key), value);
}

bool KeyValueStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void KeyValueStore::deleteAll() {
  values_.clear();
  pending_.clear();
  deleteAllPending_ = connection_ != nullptr;
}

void KeyValueStore::save() { flush(); }

void KeyValueStore::endOfFrame() { flush(); }

void KeyValueStore::flush() {
  if (!isDirty()) return;
  if (connection_->write(pending_, deleteAllPending_)) {
    clearPending();
    ++transactionCount_;
    if (writeFailing_) Log::write("KeyValueStore: saved to " + file_.string() + " again");
    writeFailing_ = false;
    return;
  }
  // Logged once per run of failures, not once per frame.
  if (!writeFailing_)
    Log::error("KeyValueStore: cannot save to " + file_.string() + " (" + connection_->lastError +
               "); the values stay in memory and saving is tried again");
  writeFailing_ = true;
}

void KeyValueStore::clearPending() {
  pending_.clear();
  deleteAllPending_ = false;
}

bool KeyValueStore::isDirty() const { return deleteAllPending_ || !pending_.empty(); }

bool KeyValueStore::isPersistent() const { return connection_ != nullptr; }

std::uint64_t KeyValueStore::transactionCount() const { return transactionCount_; }

const fs::path& KeyValueStore::file() const { return file_; }

}  // namespace ef
