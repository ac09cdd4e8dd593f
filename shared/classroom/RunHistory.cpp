#include "shared/classroom/RunHistory.h"

#include <signal.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <system_error>
#include <thread>

#include "shared/platform/Cp850.h"
#include "shared/platform/RuntimeLibrary.h"

namespace ombi {

namespace fs = std::filesystem;

namespace {

// "OMBI" in the database header, so a foreign database is refused.
constexpr int kApplicationId = 0x4F4D4249;
constexpr int kSchemaVersion = 1;

constexpr char kSchema[] =
    "CREATE TABLE IF NOT EXISTS runs("
    " id INTEGER PRIMARY KEY,"
    " at TEXT NOT NULL,"
    " student TEXT NOT NULL,"
    " lesson TEXT NOT NULL,"
    " exercise INTEGER NOT NULL,"
    " code TEXT NOT NULL,"
    " title TEXT NOT NULL,"
    " seconds INTEGER NOT NULL,"
    " help_percent INTEGER NOT NULL,"
    " score INTEGER NOT NULL,"
    " items INTEGER NOT NULL,"
    " abandoned INTEGER NOT NULL,"
    " passage INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS runs_by_student ON runs(student, lesson);"
    "PRAGMA application_id = 1330463305;"
    "PRAGMA user_version = 1;";

constexpr char kInsert[] =
    "INSERT INTO runs(at, student, lesson, exercise, code, title, seconds, help_percent, score,"
    " items, abandoned, passage) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

constexpr char kSelect[] =
    "SELECT at, student, lesson, exercise, code, title, seconds, help_percent, score, items,"
    " abandoned, passage FROM runs"
    " WHERE (?1 = '' OR student = ?1) AND (?2 = '' OR lesson = ?2) AND (?3 = '' OR at >= ?3)"
    " ORDER BY id";

// The SQLite library, loaded when a history is first opened: linked in,
// every program would keep its pages resident from the start, whether it
// writes a run or not (a class server runs one program per pupil).
struct Sqlite {
  decltype(&sqlite3_open_v2) open_v2 = nullptr;
  decltype(&sqlite3_busy_handler) busy_handler = nullptr;
  decltype(&sqlite3_close) close = nullptr;
  decltype(&sqlite3_exec) exec = nullptr;
  decltype(&sqlite3_prepare_v2) prepare_v2 = nullptr;
  decltype(&sqlite3_step) step = nullptr;
  decltype(&sqlite3_column_int) column_int = nullptr;
  decltype(&sqlite3_finalize) finalize = nullptr;
  decltype(&sqlite3_errmsg) errmsg = nullptr;
  decltype(&sqlite3_errstr) errstr = nullptr;
  decltype(&sqlite3_bind_text) bind_text = nullptr;
  decltype(&sqlite3_bind_int) bind_int = nullptr;
  decltype(&sqlite3_column_text) column_text = nullptr;
  decltype(&sqlite3_column_bytes) column_bytes = nullptr;
  decltype(&sqlite3_reset) reset = nullptr;
  bool whole = false;  // every function found
};

// Null when the library or one of its functions is missing.
const Sqlite* LoadSqlite() {
  static const Sqlite loaded = [] {
    Sqlite l;
    RuntimeLibrary so("libsqlite3.so.0");
    so.Take(l.open_v2, "sqlite3_open_v2")
        .Take(l.busy_handler, "sqlite3_busy_handler")
        .Take(l.close, "sqlite3_close")
        .Take(l.exec, "sqlite3_exec")
        .Take(l.prepare_v2, "sqlite3_prepare_v2")
        .Take(l.step, "sqlite3_step")
        .Take(l.column_int, "sqlite3_column_int")
        .Take(l.finalize, "sqlite3_finalize")
        .Take(l.errmsg, "sqlite3_errmsg")
        .Take(l.errstr, "sqlite3_errstr")
        .Take(l.bind_text, "sqlite3_bind_text")
        .Take(l.bind_int, "sqlite3_bind_int")
        .Take(l.column_text, "sqlite3_column_text")
        .Take(l.column_bytes, "sqlite3_column_bytes")
        .Take(l.reset, "sqlite3_reset");
    l.whole = so.Whole();
    return l;
  }();
  return loaded.whole ? &loaded : nullptr;
}

// The library, once a database is open (Db makes sure it is loaded).
const Sqlite& Lib() { return *LoadSqlite(); }

// One open database, closed when it goes.
class Db {
 public:
  Db(const fs::path& file, int flags) {
    if (!LoadSqlite()) {
      rc_ = SQLITE_CANTOPEN;
      missing_ = true;
      return;
    }
    rc_ = Lib().open_v2(file.c_str(), &db_, flags | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc_ == SQLITE_OK) Lib().busy_handler(db_, RetryBriefly, &deadline_);
  }
  ~Db() {
    if (!missing_) Lib().close(db_);
  }
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;

  bool Ok() const { return rc_ == SQLITE_OK; }
  sqlite3* Get() const { return db_; }
  bool Exec(const char* sql) {
    rc_ = Lib().exec(db_, sql, nullptr, nullptr, nullptr);
    return Ok();
  }
  // The first column of the first row of a pragma or query; -1 on failure.
  int Number(const char* sql) {
    sqlite3_stmt* st = nullptr;
    int value = -1;
    rc_ = Lib().prepare_v2(db_, sql, -1, &st, nullptr);
    if (rc_ == SQLITE_OK) {
      rc_ = Lib().step(st);
      if (rc_ == SQLITE_ROW) {
        value = Lib().column_int(st, 0);
        rc_ = SQLITE_OK;
      } else if (rc_ == SQLITE_DONE) {
        value = 0;
        rc_ = SQLITE_OK;
      }
    }
    Lib().finalize(st);
    return value;
  }
  void Set(int rc) { rc_ = rc; }
  std::string Problem() const {
    if (missing_) return "the SQLite library (libsqlite3.so.0) cannot be loaded";
    if (rc_ == SQLITE_BUSY || rc_ == SQLITE_LOCKED) return "busy for too long";
    return db_ ? Lib().errmsg(db_) : Lib().errstr(rc_);
  }

 private:
  // A short sleep between tries rather than the library's growing ones: a
  // write holds the lock for milliseconds, and fifty writers queue up.
  static int RetryBriefly(void* deadline, int) {
    if (std::chrono::steady_clock::now() >
        *static_cast<std::chrono::steady_clock::time_point*>(deadline))
      return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 1;
  }

  sqlite3* db_ = nullptr;
  bool missing_ = false;  // no library: nothing was opened
  int rc_ = SQLITE_OK;
  std::chrono::steady_clock::time_point deadline_ =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(kHistoryBusyMs);
};

// A prepared statement, finalised when it goes.
class Statement {
 public:
  Statement(Db& db, const char* sql) { db.Set(Lib().prepare_v2(db.Get(), sql, -1, &st_, nullptr)); }
  ~Statement() { Lib().finalize(st_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  sqlite3_stmt* Get() const { return st_; }
  void Text(int i, std::string_view cp850) {
    const std::string utf8 = Cp850ToUtf8(cp850);
    Lib().bind_text(st_, i, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
  }
  void Int(int i, int v) { Lib().bind_int(st_, i, v); }
  // The same few names come back on every row: each is converted once.
  std::string TextAt(int i) {
    const auto* p = reinterpret_cast<const char*>(Lib().column_text(st_, i));
    if (!p) return {};
    const std::string_view utf8(p, Lib().column_bytes(st_, i));
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) == 0; }))
      return std::string(utf8);
    auto it = converted_.find(utf8);
    if (it == converted_.end()) it = converted_.emplace(std::string(utf8), Cp(utf8)).first;
    return it->second;
  }
  int IntAt(int i) const { return Lib().column_int(st_, i); }

 private:
  sqlite3_stmt* st_ = nullptr;
  std::map<std::string, std::string, std::less<>> converted_;
};

// Ours, or empty (a new file): anything else is not the classroom's history.
bool OursOrNew(Db& db, bool& hasSchema, std::string& problem) {
  const int id = db.Number("PRAGMA application_id");
  const int tables = db.Number("SELECT count(*) FROM sqlite_master");
  if (id < 0 || tables < 0) {
    problem = db.Problem();
    return false;
  }
  hasSchema = id == kApplicationId;
  if (!hasSchema && tables > 0) {
    problem = "another program's database";
    return false;
  }
  if (hasSchema && db.Number("PRAGMA user_version") > kSchemaVersion) {
    problem = "written by a newer version";
    return false;
  }
  return true;
}

bool Insert(Db& db, Statement& st, const HistoryRun& run) {
  Lib().reset(st.Get());
  st.Text(1, run.at);
  st.Text(2, run.student);
  st.Text(3, run.lesson);
  st.Int(4, run.exercise);
  st.Text(5, run.code);
  st.Text(6, run.title);
  st.Int(7, run.seconds);
  st.Int(8, run.helpPercent);
  st.Int(9, run.score);
  st.Int(10, run.items);
  st.Int(11, run.abandoned ? 1 : 0);
  st.Int(12, run.passage);
  const int rc = Lib().step(st.Get());
  db.Set(rc == SQLITE_DONE ? SQLITE_OK : rc);
  return db.Ok();
}

// A file-size limit met by the history must not end the program, whose
// results files are written after it: while held, the write fails instead,
// and the signal it raised is taken away before the mask is restored.
class FileSizeSignalHeld {
 public:
  FileSizeSignalHeld() {
    sigemptyset(&set_);
    sigaddset(&set_, SIGXFSZ);
    pthread_sigmask(SIG_BLOCK, &set_, &old_);
  }
  ~FileSizeSignalHeld() {
    const timespec none{};
    while (sigtimedwait(&set_, nullptr, &none) == SIGXFSZ) {
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }
  FileSizeSignalHeld(const FileSizeSignalHeld&) = delete;
  FileSizeSignalHeld& operator=(const FileSizeSignalHeld&) = delete;

 private:
  sigset_t set_, old_;
};

}  // namespace

bool AppendHistoryRun(const fs::path& file, const HistoryRun& run, std::string& problem) {
  return AppendHistoryRuns(file, {run}, problem);
}

bool AppendHistoryRuns(const fs::path& file, const std::vector<HistoryRun>& runs,
                       std::string& problem) {
  const FileSizeSignalHeld held;
  Db db(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  // The write lock is taken at once, so that two writers never both hold a
  // read lock and wait on each other.
  bool hasSchema = false;
  bool ok = db.Ok() && db.Exec("PRAGMA journal_mode = TRUNCATE") && db.Exec("BEGIN IMMEDIATE");
  if (ok) ok = OursOrNew(db, hasSchema, problem) && (hasSchema || db.Exec(kSchema));
  if (ok) {
    Statement st(db, kInsert);
    ok = db.Ok();
    for (std::size_t i = 0; ok && i < runs.size(); ++i) ok = Insert(db, st, runs[i]);
  }
  ok = ok && db.Exec("COMMIT");
  if (!ok) {
    if (problem.empty()) problem = db.Problem();
    if (db.Get()) Lib().exec(db.Get(), "ROLLBACK", nullptr, nullptr, nullptr);
  }
  return ok;
}

HistoryRead ReadHistoryRuns(const fs::path& file, const HistoryFilter& filter,
                            std::vector<HistoryRun>& runs, std::string& problem) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(file, ec))) return HistoryRead::Missing;
  Db db(file, SQLITE_OPEN_READONLY);
  bool hasSchema = false;
  if (!db.Ok() || !OursOrNew(db, hasSchema, problem)) {
    if (problem.empty()) problem = db.Problem();
    return HistoryRead::Failed;
  }
  if (!hasSchema) return HistoryRead::Read;
  Statement st(db, kSelect);
  if (!db.Ok()) {
    problem = db.Problem();
    return HistoryRead::Failed;
  }
  st.Text(1, filter.student);
  st.Text(2, filter.lesson);
  st.Text(3, filter.since);
  int rc;
  while ((rc = Lib().step(st.Get())) == SQLITE_ROW) {
    HistoryRun r;
    r.at = st.TextAt(0);
    r.student = st.TextAt(1);
    r.lesson = st.TextAt(2);
    r.exercise = st.IntAt(3);
    r.code = st.TextAt(4);
    r.title = st.TextAt(5);
    r.seconds = st.IntAt(6);
    r.helpPercent = st.IntAt(7);
    r.score = st.IntAt(8);
    r.items = st.IntAt(9);
    r.abandoned = st.IntAt(10) != 0;
    r.passage = st.IntAt(11);
    runs.push_back(std::move(r));
  }
  if (rc != SQLITE_DONE) {
    db.Set(rc);
    problem = db.Problem();
    return HistoryRead::Failed;
  }
  return HistoryRead::Read;
}

}  // namespace ombi
