#pragma once
// The persistent key-value store: signed 32-bit integers under UTF-8 keys, kept
// in one SQLite file. Every value lives in memory as well, so reads never touch
// the file and see a write at once; writes and deletes wait in a pending set
// until save() or the engine's endOfFrame() writes them in one transaction.
// A flushed transaction survives the process being killed right after it.
//
// A file that cannot be used (not a database, corrupt, a table of another shape,
// a directory in its place, unreadable) is moved aside to "<file>.damaged-<N>",
// with an error line in the log, and the store starts empty in a fresh file. If
// no file can be created at all, the store logs it and works in memory only.
// Nothing here throws for a bad file.
//
// Not thread-safe: everything runs on the frame loop.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace ef {

/// Integers under exact UTF-8 keys, saved to an SQLite file.
/// Keys are compared byte for byte: no case folding, no Unicode normalisation;
/// the empty string is a key like any other.
class KeyValueStore {
 public:
  /// Opens the SQLite file, or creates it and its folder. A damaged file is moved
  /// aside and replaced by an empty one; if no file can be had, the store works in
  /// memory only. Either way the reason goes to the log as an error. The name
  /// ":memory:" asks for a store in memory only, without a file and without an error.
  explicit KeyValueStore(std::filesystem::path file);

  /// Writes what is still pending, then closes the file.
  ~KeyValueStore();

  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;
  KeyValueStore(KeyValueStore&&) = delete;
  KeyValueStore& operator=(KeyValueStore&&) = delete;

  /// The folder for saved data: $XDG_DATA_HOME/emberfrost if that variable holds an
  /// absolute path, else ~/.local/share/emberfrost. Does not create it.
  static std::filesystem::path defaultDataDir();

  /// The value under `key`, or `defaultValue` if the key has none. Sees unsaved writes.
  std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const;

  /// Sets the value under `key`; it reaches the file at the next save() or endOfFrame().
  /// Writing the value a key already holds changes nothing and leaves nothing pending.
  void setInt(std::string_view key, std::int32_t value);

  /// True if `key` holds a value (saved or not).
  bool hasKey(std::string_view key) const;

  /// Removes every key; the file is emptied at the next save() or endOfFrame().
  void deleteAll();

  /// Writes every pending change to the file in one transaction. Does nothing if
  /// nothing is pending. A failed write is logged once; the changes stay pending (and
  /// the values in memory) and are tried again at the next save or end of frame.
  void save();

  /// Called by the engine at the end of every frame: the same as save(), so a frame's
  /// writes reach the file as one transaction, and a frame without writes costs nothing.
  void endOfFrame();

  /// True while some write or delete has not reached the file. Always false in memory only.
  bool isDirty() const;

  /// True if the store is backed by its file; false if it works in memory only.
  bool isPersistent() const;

  /// Number of transactions this store has committed to its file since it was opened.
  std::uint64_t transactionCount() const;

  /// The file this store was opened with (also when it works in memory only).
  const std::filesystem::path& file() const;

 private:
  struct Connection;
  using Values = std::map<std::string, std::int32_t, std::less<>>;

  void open();
  void flush();
  void clearPending();

  std::filesystem::path file_;
  std::unique_ptr<Connection> connection_;  // null while working in memory only
  Values values_;                           // every key and value, saved or not
  Values pending_;                          // writes not yet in the file
  bool deleteAllPending_ = false;           // the file must be emptied before pending_ is written
  bool writeFailing_ = false;               // the last flush failed (and was logged)
  std::uint64_t transactionCount_ = 0;
};

}  // namespace ef
