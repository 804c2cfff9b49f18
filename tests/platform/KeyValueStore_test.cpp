/*
 * Runs KeyValueStore against a real database file in a temporary folder and judges it from
 * outside: by a second store on the same path, by a plain SQLite connection, or by the bytes on
 * disk. The fixture makes the folder and collects what the store logs, so a test can check both
 * the outcome and how often it was reported. Tests that need a file in place first create its
 * folder and write it before the store opens. Child processes stand in for a game that dies in
 * mid-frame. A parameterised suite puts one set of checks to several kinds of unusable file.
 */
#include "platform/store/KeyValueStore.hpp"

#include "platform/core/Log.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using ef::KeyValueStore;

namespace {

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

fs::path withSuffix(const fs::path& path, const std::string& suffix) {
  fs::path result = path;
  // Appends to the name itself, where / would start a new path component: prefs.db with .damaged-1
  // becomes prefs.db.damaged-1, a sibling of the file.
  result += suffix;
  return result;
}

// What is at a path, so a moved thing can be compared with what was there before.
std::string fingerprint(const fs::path& path) {
  // The prefixes keep unlike things apart: an empty file gives "file:", an empty folder "dir:" and
  // nothing at all "missing". Directories are tested first because they cannot be read as a
  // stream.
  if (!fs::is_directory(path)) return fs::exists(path) ? "file:" + readBytes(path) : "missing";
  std::string all = "dir:";
  for (const auto& entry : fs::directory_iterator(path))
    all += entry.path().filename().string() + "=" + readBytes(entry.path()) + ";";
  return all;
}

// A plain SQLite connection beside the store, to look at or hold the file.
class RawDb {
 public:
  explicit RawDb(const fs::path& file) {
    sqlite3* raw = nullptr;
    sqlite3_open(file.c_str(), &raw);
    // Takes ownership whatever sqlite3_open returned, since SQLite usually hands out a handle even
    // on failure and that handle still has to be closed.
    db_.reset(raw);
  }
  void exec(const char* sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, &message);
    // ADD_FAILURE records the failure and carries on, so the message, which SQLite allocated, is
    // still freed below.
    if (rc != SQLITE_OK) ADD_FAILURE() << sql << ": " << (message ? message : "");
    sqlite3_free(message);
  }
  // SQLite changes this number when some other connection commits to the file. Values are
  // comparable only when read through the same connection, so a test keeps one RawDb for its
  // before and after.
  std::int64_t dataVersion() { return single("PRAGMA data_version").value_or(-1); }
  // Gives the first column of the first row, or nullopt if the statement does not compile or
  // yields no row.
  std::optional<std::int64_t> single(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db_.get(), sql, -1, &statement, nullptr);
    std::optional<std::int64_t> result;
    if (statement && sqlite3_step(statement) == SQLITE_ROW) result = sqlite3_column_int64(statement, 0);
    // Finalizing ends the read, so outside an explicit transaction no lock stays on the file. A
    // null statement is accepted.
    sqlite3_finalize(statement);
    return result;
  }

 private:
  struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
  };
  std::unique_ptr<sqlite3, Closer> db_;
};

// Runs `body` in a child process and returns its exit code (-1 if it did not exit).
// The body ends the child with _exit while its store is still open, like a process
// killed between two frames: no destructor runs, nothing more is flushed.
int runInChild(const std::function<void()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    body();
    // Reached only if the body returned without ending the process. It keeps the child from
    // running on through the test program, and 100 differs from the 0 and 1 the bodies use.
    _exit(100);
  }
  if (child < 0) return -1;
  int status = 0;
  // A child ended by a signal has no exit code, so it is reported as -1 too.
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Gives a test its own folder and a record of the log. The folder name holds the process id and
// the test name, so test processes running side by side do not share files.
class KeyValueStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    // Parameterised tests have slashes in their names, as in Files/KeyValueStoreDamage, which
    // would otherwise turn into nested folders.
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = fs::temp_directory_path() / ("ef-store-" + std::to_string(getpid()) + "-" + name);
    // Clears what an earlier process with the same id may have left.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The saves folder is not created here: making it is part of what the store is tested for.
    file_ = dir_ / "saves" / "prefs.db";
    // Anything that is not an error lands in warnings_, ordinary log lines included.
    logId_ = ef::Log::subscribe([this](const std::string& text, const std::string&, ef::LogType type) {
      (type == ef::LogType::Error ? errors_ : warnings_).push_back(text);
    });
  }

  void TearDown() override {
    // The listener captures this fixture, so it has to be gone before the fixture is destroyed.
    ef::Log::unsubscribe(logId_);
    std::error_code ec;
    // The overload with an error code does not throw if the folder cannot be removed.
    fs::remove_all(dir_, ec);
  }

  fs::path dir_;
  fs::path file_;
  std::vector<std::string> errors_;
  std::vector<std::string> warnings_;

 private:
  int logId_ = 0;
};

TEST_F(KeyValueStoreTest, ReadsTheDefaultUntilAKeyIsWritten) {
  KeyValueStore store(file_);
  EXPECT_TRUE(store.isPersistent());
  EXPECT_TRUE(fs::is_regular_file(file_));  // folder and file are created
  EXPECT_EQ(store.file(), file_);

  EXPECT_FALSE(store.hasKey("coins"));
  EXPECT_EQ(store.getInt("coins"), 0);
  EXPECT_EQ(store.getInt("coins", -7), -7);
  // Asking for a missing key, even with a default, must not leave anything to save.
  EXPECT_FALSE(store.isDirty());

  store.setInt("coins", 12);
  EXPECT_TRUE(store.hasKey("coins"));
  EXPECT_EQ(store.getInt("coins", -7), 12);
  store.setInt("coins", 0);  // a stored zero is a value, not a missing key
  EXPECT_TRUE(store.hasKey("coins"));
  EXPECT_EQ(store.getInt("coins", -7), 0);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(KeyValueStoreTest, ValuesSurviveReopenOverTheFullRange) {
  const std::int32_t values[] = {std::numeric_limits<std::int32_t>::min(), -1, 0, 1,
                                 std::numeric_limits<std::int32_t>::max()};
  {
    KeyValueStore store(file_);
    for (std::size_t i = 0; i < std::size(values); ++i) store.setInt("v" + std::to_string(i), values[i]);
    // Two writes before one save: the later one wins. The key "again" covers the other path, where
    // a row from an earlier save is replaced.
    store.setInt("twice", 1);
    store.setInt("twice", 2);
    store.setInt("again", 1);
    store.save();
    store.setInt("again", 2);  // overwrites a key already in the file
    store.save();
  }
  KeyValueStore store(file_);
  // The default 99 is not among the values, so a lost key cannot pass for a stored one.
  for (std::size_t i = 0; i < std::size(values); ++i) EXPECT_EQ(store.getInt("v" + std::to_string(i), 99), values[i]);
  EXPECT_EQ(store.getInt("twice"), 2);
  EXPECT_EQ(store.getInt("again"), 2);
  EXPECT_TRUE(errors_.empty());
}

// Key number i holds i + 1, so no two keys share a value. If "odul" (2) and "Odul" (5) were
// treated as one key, the later write would show up under both and the check would fail.
TEST_F(KeyValueStoreTest, KeysAreComparedByteForByte) {
  const std::string keys[] = {
      "",
      "odul",
      "ödül",
      "ÖDÜL",
      "Odul",
      "odul ",
      " odul",
      "caf\xC3\xA9",           // "café" with a precomposed é
      "cafe\xCC\x81",          // "café" with e + combining accent
      std::string("a\0b", 3),  // a NUL inside the key
      "a",
  };
  // Used twice, on the store that wrote the keys and on one that read them back, so both the
  // lookup in memory and the one through the file are covered.
  const auto checkAll = [&](const KeyValueStore& store) {
    for (std::size_t i = 0; i < std::size(keys); ++i) {
      SCOPED_TRACE("key #" + std::to_string(i));
      EXPECT_TRUE(store.hasKey(keys[i]));
      EXPECT_EQ(store.getInt(keys[i], -1), static_cast<std::int32_t>(i + 1));
    }
    EXPECT_FALSE(store.hasKey("b"));
    // Agrees with a stored key up to and including the NUL. A comparison that stopped at the NUL
    // would take it for "a".
    EXPECT_FALSE(store.hasKey(std::string("a\0c", 3)));
    // A capital Ö with lower-case letters after it, which matches neither stored spelling. The
    // literal is split because a hex escape would swallow the d that follows as another digit.
    EXPECT_FALSE(
        store.hasKey("\xC3\x96"
                     "dül"));
  };
  {
    KeyValueStore store(file_);
    for (std::size_t i = 0; i < std::size(keys); ++i) store.setInt(keys[i], static_cast<std::int32_t>(i + 1));
    checkAll(store);
    store.save();
  }
  checkAll(KeyValueStore(file_));
}

TEST_F(KeyValueStoreTest, DeleteAllIsPendingUntilSavedAndThenPersists) {
  {
    KeyValueStore store(file_);
    store.setInt("a", 1);
    store.setInt("b", 2);
    store.save();

    store.deleteAll();
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_EQ(store.getInt("b", -1), -1);
    EXPECT_TRUE(store.isDirty());
    // A second store on the same path sees what is on disk, while the first one still holds the
    // delete in memory.
    EXPECT_EQ(KeyValueStore(file_).getInt("b"), 2);  // not in the file yet

    store.setInt("a", 1);  // written after the delete, with the value it had before: must survive
    // The delete and the new write go out together. Skipping "a" because the file already held 1
    // would lose it once the old rows are removed.
    store.save();
    EXPECT_FALSE(store.isDirty());
  }
  KeyValueStore store(file_);
  EXPECT_EQ(store.getInt("a"), 1);
  EXPECT_FALSE(store.hasKey("b"));
}

// The same checks run for both ways of flushing, called through a member pointer.
TEST_F(KeyValueStoreTest, WritesReachTheFileOnlyWhenFlushed) {
  struct Flush {
    const char* name;
    void (KeyValueStore::*call)();
  };
  for (const Flush& flush : {Flush{"save", &KeyValueStore::save}, Flush{"endOfFrame", &KeyValueStore::endOfFrame}}) {
    SCOPED_TRACE(flush.name);
    // Both rounds use the same file, so the key carries the flush name: the second round must not
    // find what the first one saved.
    const std::string key = std::string("best.") + flush.name;
    KeyValueStore store(file_);
    store.setInt(key, 5);
    EXPECT_TRUE(store.isDirty());
    EXPECT_FALSE(KeyValueStore(file_).hasKey(key));

    (store.*flush.call)();
    EXPECT_FALSE(store.isDirty());
    EXPECT_EQ(KeyValueStore(file_).getInt(key), 5);
  }
}

TEST_F(KeyValueStoreTest, AFrameOfWritesIsOneTransactionAndAQuietFrameIsNone) {
  KeyValueStore store(file_);
  RawDb watcher(file_);
  // Read after the store has opened, so the commits that set up a new file are not counted.
  const std::int64_t before = watcher.dataVersion();

  store.setInt("a", 1);
  store.setInt("b", 2);
  store.setInt("a", 3);
  store.endOfFrame();
  // Three writes to two keys, flushed as a single transaction.
  EXPECT_EQ(store.transactionCount(), 1u);
  const std::int64_t afterWrite = watcher.dataVersion();
  EXPECT_NE(afterWrite, before);

  for (int frame = 0; frame < 3; ++frame) store.endOfFrame();
  EXPECT_EQ(store.getInt("a"), 3);
  EXPECT_FALSE(store.hasKey("c"));
  store.setInt("b", 2);  // the value it already holds
  store.endOfFrame();
  store.save();
  // Checked from two sides: the store's own count, and the version number that an independent
  // connection sees.
  EXPECT_EQ(store.transactionCount(), 1u);
  EXPECT_EQ(watcher.dataVersion(), afterWrite);
}

// The temporary store is destroyed at the end of its statement, so its destructor is what writes
// the value.
TEST_F(KeyValueStoreTest, ClosingSavesWhatIsPending) {
  { KeyValueStore(file_).setInt("x", 9); }
  EXPECT_EQ(KeyValueStore(file_).getInt("x"), 9);
}

TEST_F(KeyValueStoreTest, ProcessesInTurnSeeEachOthersFlushedValues) {
  const fs::path file = file_;
  // The parent has no store open while it forks, because an SQLite connection must not be carried
  // into a child process.
  const int written = runInChild([&file] {
    KeyValueStore store(file);
    store.setInt("flushed", 1);
    store.endOfFrame();
    store.setInt("unflushed", 2);  // the process dies before the frame ends
    // Leaves without running the store's destructor, which would otherwise save the second value
    // as well.
    _exit(0);
  });
  ASSERT_EQ(written, 0);
  {
    KeyValueStore store(file_);
    EXPECT_EQ(store.getInt("flushed"), 1);
    EXPECT_FALSE(store.hasKey("unflushed"));
    store.setInt("reply", 7);
    store.save();
  }
  // The result comes back as the exit code, since a failed expectation recorded in the child would
  // never reach the parent's test report.
  const int read = runInChild([&file] {
    const KeyValueStore store(file);
    _exit(store.getInt("reply") == 7 && store.getInt("flushed") == 1 ? 0 : 1);
  });
  EXPECT_EQ(read, 0);
}

// A file left by an earlier run that cannot be used as the store.
struct DamageCase {
  // Also becomes the end of the test's name, where GoogleTest accepts only letters, digits and
  // underscores.
  const char* name;
  // Called with the parent folder in place and nothing yet at the path itself.
  std::function<void(const fs::path& file)> make;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const DamageCase& damage, std::ostream* out) { *out << damage.name; }

class KeyValueStoreDamage : public KeyValueStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(KeyValueStoreDamage, IsMovedAsideLoggedAndReplacedByAnEmptyStore) {
  fs::create_directories(file_.parent_path());
  GetParam().make(file_);
  // Taken before the store opens, as opening is what moves the file away.
  const std::string before = fingerprint(file_);
  const fs::path aside = withSuffix(file_, ".damaged-1");
  // Making the damage may itself open a store, so the count starts afresh for the one under test.
  errors_.clear();
  {
    KeyValueStore store(file_);
    EXPECT_TRUE(store.isPersistent());
    EXPECT_TRUE(fingerprint(aside) == before);  // moved whole and unchanged; the bytes are too long to print
    EXPECT_TRUE(fs::is_regular_file(file_));
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(file_.string()), std::string::npos) << errors_[0];
    EXPECT_NE(errors_[0].find(aside.string()), std::string::npos) << errors_[0];
    // Some of the damaged files were written with this key. Nothing of them may show in the
    // replacement.
    EXPECT_FALSE(store.hasKey("key-1"));
    store.setInt("after", 4);
    store.save();
  }
  EXPECT_EQ(KeyValueStore(file_).getInt("after"), 4);
  EXPECT_EQ(errors_.size(), 1u);  // the fresh file opens cleanly
  EXPECT_FALSE(fs::exists(withSuffix(file_, ".damaged-2")));
}

// The cases run from bytes that are no database at all to valid databases the store cannot use.
// The header case passes an explicit length of 16 so that the NUL ending SQLite's magic string is
// kept.
const DamageCase kDamageCases[] = {
    {"Garbage",
     [](const fs::path& file) { writeBytes(file, "these bytes are no database\n" + std::string(3000, '\x7f')); }},
    {"HeaderThenGarbage",
     [](const fs::path& file) { writeBytes(file, std::string("SQLite format 3\0", 16) + std::string(4080, '\xa5')); }},
    {"CorruptPages",
     [](const fs::path& file) {
       {
         KeyValueStore store(file);
         // 400 rows make the file span several pages. They are saved when the store closes at the
         // end of the block, before the bytes are read.
         for (int i = 0; i < 400; ++i) store.setInt("key-" + std::to_string(i), i);
       }
       std::string bytes = readBytes(file);
       // Makes sure there is something to spoil: above 8192 bytes, the loop overwrites more than
       // 4096 of them.
       ASSERT_GT(bytes.size(), 8192u);
       // The first 4096 bytes stay intact, so the file still begins as a proper database. From
       // there the low byte of i * 7 is written: 0 at 4096, 7 at 4097, 14 at 4098.
       for (std::size_t i = 4096; i < bytes.size(); ++i)
         bytes[i] = static_cast<char>(i * 7);  // every page past the schema
       writeBytes(file, bytes);
     }},
    {"TableOfAnotherShape",
     [](const fs::path& file) {
       // A sound database whose prefs table has other columns, so the trouble is in the schema and
       // not in the bytes.
       RawDb db(file);
       db.exec("CREATE TABLE prefs(name TEXT, amount TEXT); INSERT INTO prefs VALUES('key-1', 'lots')");
     }},
    {"RowsOutOfKeyOrder",  // passes SQLite's quick check; an upsert then misses the key it replaces
     [](const fs::path& file) {
       fs::copy_file(fs::path(EMBERFROST_SOURCE_DIR) / "fuzz/crashes/store_fuzz/rows-out-of-key-order.sqlite", file);
     }},
    {"DirectoryInItsPlace",
     [](const fs::path& file) {
       fs::create_directories(file);
       // A file inside lets the fingerprint show that the folder was moved with its contents.
       writeBytes(file / "inside.txt", "kept");
     }},
};

INSTANTIATE_TEST_SUITE_P(Files, KeyValueStoreDamage, ::testing::ValuesIn(kDamageCases),
                         [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST_F(KeyValueStoreTest, DamagedFileTakesTheNextFreeNameWithItsSideFiles) {
  fs::create_directories(file_.parent_path());
  writeBytes(withSuffix(file_, ".damaged-1"), "from an earlier run");
  writeBytes(file_, "not a database");
  // SQLite finds a write-ahead log by adding -wal to the database name, so one left here would be
  // paired with the new prefs.db.
  writeBytes(withSuffix(file_, "-wal"), "not a log either");
  {
    KeyValueStore store(file_);
    EXPECT_TRUE(store.isPersistent());
  }
  EXPECT_EQ(readBytes(withSuffix(file_, ".damaged-1")), "from an earlier run");
  EXPECT_EQ(readBytes(withSuffix(file_, ".damaged-2")), "not a database");
  // The log follows the database's new name, which keeps the two a matching pair.
  EXPECT_EQ(readBytes(withSuffix(file_, ".damaged-2-wal")), "not a log either");
}

TEST_F(KeyValueStoreTest, RowsThatAreNotIntegersAreSkippedWithAWarning) {
  fs::create_directories(file_.parent_path());
  {
    RawDb db(file_);
    // The blob keys spell ok, word and big. SQLite keeps 'abc' as text even in an INTEGER column,
    // and 1099511627776 is 2^40, beyond 32 bits, so two rows are unusable. The last key is stored
    // as text rather than as a blob and must be read all the same.
    db.exec(
        "CREATE TABLE prefs(key BLOB NOT NULL PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;"
        "INSERT INTO prefs VALUES(x'6f6b', 5), (x'776f7264', 'abc'), (x'626967', 1099511627776), ('text', 3)");
  }
  KeyValueStore store(file_);
  EXPECT_TRUE(store.isPersistent());
  EXPECT_EQ(store.getInt("ok"), 5);
  EXPECT_EQ(store.getInt("text"), 3);
  EXPECT_FALSE(store.hasKey("word"));
  EXPECT_FALSE(store.hasKey("big"));
  EXPECT_TRUE(errors_.empty());
  // One warning covers both skipped rows.
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_NE(warnings_[0].find("2 rows"), std::string::npos) << warnings_[0];
  EXPECT_FALSE(fs::exists(withSuffix(file_, ".damaged-1")));
}

TEST_F(KeyValueStoreTest, ATableNamedInAnotherCaseIsTheStoresOwn) {
  // SQLite finds the table "Prefs" for statements on "prefs": its rows are the store's.
  fs::create_directories(file_.parent_path());
  {
    RawDb db(file_);
    // The blob key spells old.
    db.exec(
        "CREATE TABLE Prefs(key BLOB NOT NULL PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;"
        "INSERT INTO Prefs VALUES(x'6f6c64', 4)");
  }
  {
    KeyValueStore store(file_);
    EXPECT_EQ(store.getInt("old"), 4);
    // Saved by the destructor at the end of the block, so the write has to find the differently
    // spelled table too.
    store.setInt("new", 9);
  }
  KeyValueStore again(file_);
  EXPECT_EQ(again.getInt("old"), 4);
  EXPECT_EQ(again.getInt("new"), 9);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(KeyValueStoreTest, TheFilesThatOnceLostASavedValueKeepItNow) {
  // Every store file the fuzzer found a fault with (fuzz/crashes/store_fuzz/): opened,
  // a value saved, opened again: the value is there and what was read is unchanged.
  fs::create_directories(file_.parent_path());
  int files = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(EMBERFROST_SOURCE_DIR) / "fuzz/crashes/store_fuzz")) {
    SCOPED_TRACE(entry.path().filename().string());
    ++files;
    // Starts from an empty folder, so side files or moved files from the previous round cannot
    // influence this one.
    fs::remove_all(file_.parent_path());
    fs::create_directories(file_.parent_path());
    fs::copy_file(entry.path(), file_);
    // Holds what the first opening returned, with -7 for a missing key. The second opening is
    // compared with that, so no expected contents need to be known per file.
    std::vector<std::pair<std::string, std::int32_t>> read;
    {
      KeyValueStore store(file_);
      for (const char* key : {"saveScence", "saveScenc", "block", "LevelPassed"})
        read.emplace_back(key, store.getInt(key, -7));
      store.setInt("written", 1234);
      store.save();
      if (!store.isPersistent() || store.isDirty()) continue;  // kept in memory only: nothing to lose
    }
    KeyValueStore again(file_);
    EXPECT_EQ(again.getInt("written", -7), 1234);
    for (const auto& [key, value] : read) EXPECT_EQ(again.getInt(key, -7), value) << key;
  }
  // An empty folder would otherwise let the test pass without checking anything.
  EXPECT_GT(files, 0);
}

TEST_F(KeyValueStoreTest, WithoutAFolderItWorksInMemoryOnly) {
  // A regular file in the middle of the path makes creating the folders fail whatever rights the
  // test runs with.
  const fs::path blocker = dir_ / "blocker";
  writeBytes(blocker, "a file where a folder should be");
  const fs::path file = blocker / "saves" / "prefs.db";

  KeyValueStore store(file);
  EXPECT_FALSE(store.isPersistent());
  EXPECT_EQ(store.file(), file);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find(blocker.string()), std::string::npos) << errors_[0];

  store.setInt("a", 1);
  EXPECT_EQ(store.getInt("a"), 1);
  EXPECT_NO_THROW(store.save());
  EXPECT_NO_THROW(store.endOfFrame());
  store.deleteAll();
  EXPECT_FALSE(store.hasKey("a"));
  EXPECT_EQ(readBytes(blocker), "a file where a folder should be");
  // Still the one error from opening: saving, ending a frame and deleting added none.
  EXPECT_EQ(errors_.size(), 1u);
}

TEST_F(KeyValueStoreTest, TheInMemoryNameKeepsNothingAndTouchesNoFile) {
  const fs::path cwd = fs::current_path();
  // Run from the empty test folder, so that a file really named :memory: would be noticed by the
  // is_empty check.
  fs::current_path(dir_);
  {
    KeyValueStore store(":memory:");
    EXPECT_FALSE(store.isPersistent());
    store.setInt("a", 1);
    store.save();
    EXPECT_EQ(store.getInt("a"), 1);
  }
  EXPECT_FALSE(KeyValueStore(":memory:").hasKey("a"));
  EXPECT_TRUE(fs::is_empty(dir_));
  EXPECT_TRUE(errors_.empty());
  // Leaves the folder again before TearDown removes it.
  fs::current_path(cwd);
}

TEST_F(KeyValueStoreTest, ABusyFileIsReadButNotTakenForDamage) {
  fs::create_directories(file_.parent_path());
  RawDb holder(file_);  // a rollback-journal database held open in a read transaction
  holder.exec(
      "CREATE TABLE prefs(key BLOB NOT NULL PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;"
      "INSERT INTO prefs VALUES(x'6b657074', 8)");
  holder.exec("BEGIN");
  // BEGIN alone takes no lock. This first read takes a shared one, which lasts until COMMIT and
  // lets others read but keeps them from committing.
  EXPECT_EQ(holder.single("SELECT count(*) FROM prefs"), 1);

  {
    KeyValueStore store(file_);
    EXPECT_FALSE(store.isPersistent());
    // The key x'6b657074' spells kept: the row is still readable although the store cannot write.
    EXPECT_EQ(store.getInt("kept"), 8);
    EXPECT_EQ(errors_.size(), 1u);
  }
  holder.exec("COMMIT");
  // A lock passes, so the file must stay where it is and keep its row.
  EXPECT_FALSE(fs::exists(withSuffix(file_, ".damaged-1")));
  EXPECT_EQ(holder.single("SELECT value FROM prefs"), 8);
}

TEST_F(KeyValueStoreTest, AFailedWriteIsLoggedOnceKeptAndRetried) {
  KeyValueStore store(file_);
  store.setInt("a", 1);
  store.save();

  RawDb locker(file_);
  locker.exec("BEGIN IMMEDIATE");  // another writer holds the file
  store.setInt("a", 2);
  store.save();
  EXPECT_EQ(store.getInt("a"), 2);
  EXPECT_TRUE(store.isDirty());
  // A second failed attempt, which must not add a second error.
  store.endOfFrame();
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find(file_.string()), std::string::npos) << errors_[0];

  locker.exec("COMMIT");
  // With the lock gone, the pending value goes out at the next frame without being set again.
  store.endOfFrame();
  EXPECT_FALSE(store.isDirty());
  // x'61' is the key "a", read past the store to show that the new value is in the file.
  EXPECT_EQ(locker.single("SELECT value FROM prefs WHERE key = x'61'"), 2);
  EXPECT_EQ(errors_.size(), 1u);
}

// Sets an environment variable (nullptr: unsets it) and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string, because the pointer from getenv may no longer be valid after the
    // variable changes.
    if (const char* old = std::getenv(name)) old_ = old;
    set(value);
  }
  ~ScopedEnv() { set(old_ ? old_->c_str() : nullptr); }
  // A copy would restore the variable a second time, at a moment of its own.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Null and "" differ: null removes the variable, "" leaves it set but empty.
  void set(const char* value) {
    if (value)
      setenv(name_, value, 1);
    else
      unsetenv(name_);
  }
  // Only the pointer is kept, so the name has to outlive the object, as a string literal does.
  const char* name_;
  // Empty when the variable was not set before, in which case the destructor unsets it again.
  std::optional<std::string> old_;
};

TEST(KeyValueStoreDataDir, FollowsXdgDataHomeThenHome) {
  struct Case {
    const char* dataHome;
    const char* expected;
  };
  const Case cases[] = {
      {"/data/xdg", "/data/xdg/emberfrost"},
      {nullptr, "/home/ember/.local/share/emberfrost"},
      {"", "/home/ember/.local/share/emberfrost"},
      {"relative/data", "/home/ember/.local/share/emberfrost"},  // not absolute: ignored
  };
  // Holds for the whole loop, while XDG_DATA_HOME is set and put back in each round.
  const ScopedEnv home("HOME", "/home/ember");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dataHome ? c.dataHome : "(unset)");
    const ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
    EXPECT_EQ(KeyValueStore::defaultDataDir(), fs::path(c.expected));
  }
}

}  // namespace
