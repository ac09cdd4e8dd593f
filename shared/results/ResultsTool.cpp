/*
 * Runs the command-line tool that prints a classroom's results as CSV. The shared command-line
 * code is given one handler per command; a handler parses its arguments into a Request, then Run
 * checks the directory, reads the classroom and writes the chosen table to out. Messages go to
 * err, so a redirected table holds nothing but CSV. Files with problems do not stop the run: they
 * are reported after the table and change the exit code.
 */
#include "shared/results/ResultsTool.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "shared/results/Classroom.h"
#include "shared/results/ResultRows.h"
#include "shared/results/ResultsCsv.h"
#include "shared/tool/ToolCommandLine.h"
#include "shared/tool/ToolFiles.h"

namespace ombi {

namespace fs = std::filesystem;

namespace {

const char* const kToolHelp =
    "usage: ombiresults COMMAND [--student NAME] [--lesson NAME] [DIR]\n"
    "       ombiresults history [--student NAME] [--lesson NAME] [--since DATE] [DIR]\n"
    "\n"
    "The results of a classroom directory (DIR, else the current directory)\n"
    "as CSV for a spreadsheet, on the standard output. Nothing in the\n"
    "directory is ever written. To keep the table: ombiresults csv > class.csv\n"
    "\n"
    "commands:\n"
    "  csv      one row per student, lesson and exercise\n"
    "  totals   one row per student and lesson: the lesson's total\n"
    "  history  one row per run kept in the history (OMBI.DB)\n"
    "\n"
    "options:\n"
    "  --student NAME   only this student\n"
    "  --lesson NAME    only this lesson\n"
    "Names match without regard to case or accents.\n"
    "\n"
    "ombiresults COMMAND --help describes a command.\n"
    "Exit codes: 0 success, 1 a file with problems (reported on the standard\n"
    "error with its name and left out; the rest is still written), 2 bad usage\n"
    "or a directory that cannot be read.\n";

// The columns are listed in the order of the header in WriteSlotRowsCsv; change the two together.
constexpr const char* kCsvHelp =
    "usage: ombiresults csv [--student NAME] [--lesson NAME] [DIR]\n"
    "\n"
    "One row per student, lesson record and exercise the record holds,\n"
    "students in alphabetical order, the records as the student's file holds\n"
    "them:\n"
    "  student        the name of the results file (NAME.ELV)\n"
    "  lesson         the lesson's name\n"
    "  record         the lesson's place in the student's file, 1 to 10\n"
    "  exercise       the exercise's number in the lesson\n"
    "  code           the exercise's code (A, E1, K3 ...)\n"
    "  title          the lesson's own title, else the built-in one of the code\n"
    "  passages       how many times the exercise was run\n"
    "  help_percent   the help asked for, in %\n"
    "  time_seconds   the time spent, all passages together\n"
    "  score          0 to 1000\n"
    "  current        yes for the lesson the student worked on last\n"
    "\n"
    "UTF-8, a header row, commas between fields, a field with a comma or a\n"
    "quote quoted (its quotes doubled), rows ending with CR LF.\n"
    "\n"
    "Exit codes: 0 success, 1 a file with problems (reported and left out),\n"
    "2 bad usage or a directory that cannot be read.\n";

// These columns follow the header in TotalRowsCsv.
constexpr const char* kTotalsHelp =
    "usage: ombiresults totals [--student NAME] [--lesson NAME] [DIR]\n"
    "\n"
    "One row per student and lesson record:\n"
    "  student, lesson, record, current   as in ombiresults csv\n"
    "  total          the sum of the lesson's exercise scores, as the best\n"
    "                 scores count it\n"
    "  done           the exercises run at least once\n"
    "  exercises      the lesson's exercise count (without its lesson file,\n"
    "                 the exercises the student's record holds)\n"
    "  time_seconds   the time spent on those exercises\n"
    "  best_place     the student's place in the lesson's best scores\n"
    "                 (OMBI.SCO), empty when the student is not there\n"
    "  source         file for the lessons of the results files; history for\n"
    "                 a lesson only the history holds (pushed out of the\n"
    "                 student's file by newer ones), its record empty and its\n"
    "                 figures counted from the runs the history kept\n"
    "\n"
    "The same CSV form as ombiresults csv.\n"
    "\n"
    "Exit codes: 0 success, 1 a file with problems (reported and left out),\n"
    "2 bad usage or a directory that cannot be read.\n";

// These columns follow the header in HistoryRunsCsv.
constexpr const char* kHistoryHelp =
    "usage: ombiresults history [--student NAME] [--lesson NAME] [--since DATE] [DIR]\n"
    "\n"
    "One row per scored run the student program kept in the history\n"
    "(OMBI.DB), in the order of the runs:\n"
    "  date_time      when the run was scored, YYYY-MM-DD HH:MM:SS\n"
    "  student, lesson, exercise, code, title   as in ombiresults csv\n"
    "  time_seconds   the run's time\n"
    "  help_percent   the help the run asked for, in %\n"
    "  score          the run's own score, 0 to 1000\n"
    "  items          what the exercise counted (words, letters ...)\n"
    "  abandoned      yes when the student left the exercise with Escape\n"
    "  passage        1 for the exercise's first run, 2 for the second ...\n"
    "\n"
    "options:\n"
    "  --since DATE     only the runs of that day (YYYY-MM-DD) and after\n"
    "\n"
    "The same CSV form as ombiresults csv. Without OMBI.DB: the header only.\n"
    "\n"
    "Exit codes: 0 success, 1 a file with problems (reported and left out),\n"
    "2 bad usage or a directory that cannot be read.\n";

// Decides what Run reads and writes, and whether ParseRequest accepts --since.
enum class Table { Slots, Totals, History };

struct Command {
  const char* name;
  Table table;
  const char* help;
};

// The handlers made in RunResultsTool keep references to these entries, so the array must outlive
// them, as it does at namespace scope.
constexpr Command kCommands[] = {
    {"csv", Table::Slots, kCsvHelp},
    {"totals", Table::Totals, kTotalsHelp},
    {"history", Table::History, kHistoryHelp},
};

struct Request {
  ClassroomFilter filter;
  std::string since;  // YYYY-MM-DD; empty keeps every run
  std::string dir = ".";
};

// Checks the form, not the calendar: 2024-13-01 passes, and Run can still compare it as text. The
// length is tested first so that the fixed positions below exist.
bool IsDay(const std::string& s) {
  if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
  for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

// The options and the directory after the command's name; false with a
// message on err when they make no sense.
bool ParseRequest(const Command& c, const std::vector<std::string>& args, Request& req,
                  std::ostream& err) {
  const std::string prefix = std::string("ombiresults ") + c.name + ": ";
  const std::string see = std::string("; see ombiresults ") + c.name + " --help\n";
  bool dirGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string* name = nullptr;
    // Without an '=' find returns npos and the whole argument is taken; "--student=Ann" gives
    // "--student".
    std::string option = a.substr(0, a.find('='));
    if (option == "--student") name = &req.filter.student;
    if (option == "--lesson") name = &req.filter.lesson;
    // For the other commands name stays null, so --since ends up as an unknown option there.
    if (option == "--since" && c.table == Table::History) name = &req.since;
    if (name) {
      std::string value;
      // A longer argument means an '=' was found. In "--student=Ann" the option has 9 characters,
      // so the value starts at 10.
      if (a.size() > option.size()) {
        // Written this way, a value may itself begin with '-'.
        value = a.substr(option.size() + 1);
      } else if (i + 1 < args.size() && !args[i + 1].starts_with("-")) {
        // Moves past the value so that it is not read again as the directory. A next argument
        // beginning with '-' is not taken, which leaves value empty and gives an error below
        // instead of swallowing an option.
        value = args[++i];
      }
      // Comes before the test for an empty value, so that a missing date gets the message about
      // dates.
      if (name == &req.since && !IsDay(value)) {
        err << prefix << "--since expects a DATE as YYYY-MM-DD" << see;
        return false;
      }
      // An empty name must be refused: in the filter it means no restriction, so "--student="
      // would otherwise print the whole class.
      if (value.empty()) {
        err << prefix << option << " expects a NAME" << see;
        return false;
      }
      *name = value;
    } else if (a.size() > 1 && a[0] == '-') {
      // A lone "-" does not get here: it is taken as a directory name.
      err << prefix << "unknown option '" << a << "'" << see;
      return false;
    } else if (dirGiven) {
      err << prefix << "one directory only" << see;
      return false;
    } else {
      req.dir = a;
      dirGiven = true;
    }
  }
  return true;
}

bool ReadableDirectory(const std::string& dir, std::ostream& err) {
  // With an error code passed in, these calls report failure through it instead of throwing.
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    err << dir
        << ": cannot read: " << (fs::exists(dir, ec) ? "not a directory" : "no such directory")
        << "\n";
    return false;
  }
  // Opened just to see whether the directory can be listed, which is_directory does not tell.
  fs::directory_iterator it(dir, ec);
  if (ec) {
    err << dir << ": cannot read: " << ec.message() << "\n";
    return false;
  }
  return true;
}

// Why a table came out without rows, when it is not the problems' doing.
void NoteEmpty(const Command& c, const Request& req, const Classroom& room, std::ostream& err) {
  const ClassroomFilter& f = req.filter;
  // The problems have been printed by then and may themselves explain the missing rows.
  if (!room.problems.empty()) return;
  if (c.table == Table::History)
    err << req.dir << ": no runs in the history (" << kHistoryFileName << ") for this choice\n";
  else if (room.students.empty() && f.student.empty())
    err << req.dir << ": no results files (NAME.ELV)\n";
  else if (room.students.empty())
    err << req.dir << ": no results file of the student " << f.student << "\n";
  else if (!f.lesson.empty())
    err << req.dir << ": no results for the lesson " << f.lesson << "\n";
}

int Run(const Command& c, const Request& req, std::ostream& out, std::ostream& err) {
  // Must come before any output, so that a bad directory leaves out without even a header.
  if (!ReadableDirectory(req.dir, err)) return kToolFailed;
  // Best scores are read for totals alone, where they give the place. The history is read for
  // totals as well as for its own table, since totals also shows lessons that no results file
  // holds any more.
  const Classroom room =
      ReadClassroom(req.dir, req.filter, c.table == Table::Totals, c.table != Table::Slots);
  bool empty = false;
  if (c.table == Table::History) {
    std::vector<HistoryRun> runs;
    // Text order is date order in this form. With --since 2024-03-05, a run at "2024-03-05
    // 08:00:00" is kept: it begins with the same ten characters and is longer, so it compares
    // greater. An empty since keeps all runs.
    for (const HistoryRun& r : room.history)
      if (r.at >= req.since) runs.push_back(r);
    empty = runs.empty();
    out << HistoryRunsCsv(runs);
  } else if (c.table == Table::Slots) {
    empty = WriteSlotRowsCsv(room, req.filter, out) == 0;
  } else {
    const std::vector<TotalRow> rows = ClassTotalRows(room, req.filter);
    empty = rows.empty();
    out << TotalRowsCsv(rows);
  }
  // Flushed before the messages, so that the table comes first when both streams share a terminal,
  // and so that a write error held back by buffering shows in the test of out below.
  out.flush();
  for (const ClassroomProblem& p : room.problems) Diagnose(err, p.path, p.line, 0, p.message);
  if (empty) NoteEmpty(c, req, room, err);
  // A failed write outranks problems in the files: the table itself is incomplete.
  if (!out) {
    err << "ombiresults: cannot write the output\n";
    return kToolFailed;
  }
  // An empty table is not a failure: without problems it gets a note from NoteEmpty at most, and
  // kToolOk.
  return room.problems.empty() ? kToolOk : kToolProblems;
}

}  // namespace

int RunResultsTool(const std::vector<std::string>& args) {
  return RunResultsTool(args, std::cout, std::cerr);
}

int RunResultsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<ToolCommand> commands;
  for (const Command& c : kCommands)
    commands.push_back(
        {c.name, c.help, true,
         [&c](const std::vector<std::string>& rest, std::ostream& o, std::ostream& e) {
           // A new Request for each call, so the defaults hold: no filter, no date, the current
           // directory.
           Request req;
           if (!ParseRequest(c, rest, req, e)) return kToolFailed;
           return Run(c, req, o, e);
         }});
  return RunToolCommandLine("ombiresults", kToolHelp, commands, args, out, err);
}

}  // namespace ombi
