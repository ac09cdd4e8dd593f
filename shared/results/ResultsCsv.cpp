/*
 * Writes the three tables as CSV, with a header row even when there is nothing below it. TableRow
 * sits on top of CsvRowWriter and converts the code-page-850 texts on their way in. Slot rows go
 * to the stream in pieces as students are worked through, while totals and history runs are
 * returned as one string. The order of the calls in a row must match the header names above it.
 */
#include "shared/results/ResultsCsv.h"

#include "shared/platform/Cp850.h"
#include "shared/results/Csv.h"
#include "shared/text/TrimBlanks.h"

namespace ombi {

namespace {

// A row of the tables: code-page-850 texts go in trimmed and in UTF-8,
// through one buffer for the whole table.
class TableRow {
 public:
  // One TableRow serves one row: its new CsvRowWriter is what lets the row begin without a comma.
  // The scratch buffer outlives it, so its memory is used again by later rows.
  TableRow(std::string& out, std::string& scratch) : csv_(out), scratch_(scratch) {}
  TableRow& Text(std::string_view cp850) {
    // The buffer can be cleared for each text because Field has copied the former one into the row
    // by then.
    scratch_.clear();
    AppendCp850AsUtf8(scratch_, TrimBlanksView(cp850));
    return Field(scratch_);
  }
  TableRow& Field(std::string_view text) {
    csv_.Field(text);
    return *this;
  }
  TableRow& Number(long n) {
    csv_.Number(n);
    return *this;
  }
  // A number where 0 means none: an empty field.
  TableRow& Positive(long n) { return n > 0 ? Number(n) : Field(""); }
  TableRow& YesNo(bool b) { return Field(b ? "yes" : "no"); }
  void End() { csv_.End(); }

 private:
  CsvRowWriter csv_;
  std::string& scratch_;
};

// Output is handed on in pieces of about this size.
constexpr std::size_t kChunk = 64 * 1024;

}  // namespace

std::size_t WriteSlotRowsCsv(const Classroom& room, const ClassroomFilter& filter,
                             std::ostream& out) {
  std::string csv = CsvRow({"student", "lesson", "record", "exercise", "code", "title", "passages",
                            "help_percent", "time_seconds", "score", "current"});
  std::string scratch;
  std::vector<SlotRow> rows;
  std::size_t written = 0;
  for (const ClassroomStudent& s : room.students) {
    // Clearing keeps the vector's memory for the next student.
    rows.clear();
    AppendSlotRows(room, s, filter, rows);
    written += rows.size();
    for (const SlotRow& r : rows) {
      TableRow(csv, scratch)
          .Text(r.student)
          .Text(r.lesson)
          .Number(r.record)
          .Number(r.exercise)
          .Text(r.code)
          .Text(r.title)
          .Number(r.passages)
          .Number(r.help)
          .Number(r.time)
          .Number(r.score)
          .YesNo(r.current)
          .End();
    }
    // Tested between students, so a piece may exceed kChunk by what one student's rows take.
    if (csv.size() >= kChunk) {
      out << csv;
      csv.clear();
    }
  }
  // Writes what is left under kChunk; for a class without rows that is the header alone.
  out << csv;
  return written;
}

std::string TotalRowsCsv(const std::vector<TotalRow>& rows) {
  std::string csv = CsvRow({"student", "lesson", "record", "current", "total", "done", "exercises",
                            "time_seconds", "best_place", "source"});
  std::string scratch;
  for (const TotalRow& r : rows) {
    // Record and place go through Positive: a history row, with record 0, shows an empty field
    // instead of a place in the file that does not exist.
    TableRow(csv, scratch)
        .Text(r.student)
        .Text(r.lesson)
        .Positive(r.record)
        .YesNo(r.current)
        .Number(r.total)
        .Number(r.done)
        .Number(r.exercises)
        .Number(r.time)
        .Positive(r.place)
        .Field(r.fromHistory ? "history" : "file")
        .End();
  }
  return csv;
}

std::string HistoryRunsCsv(const std::vector<HistoryRun>& runs) {
  std::string csv =
      CsvRow({"date_time", "student", "lesson", "exercise", "code", "title", "time_seconds",
              "help_percent", "score", "items", "abandoned", "passage"});
  std::string scratch;
  for (const HistoryRun& r : runs) {
    // The date goes in through Field, as it stands, without the trimming and conversion that Text
    // does.
    TableRow(csv, scratch)
        .Field(r.at)
        .Text(r.student)
        .Text(r.lesson)
        .Number(r.exercise)
        .Text(r.code)
        .Text(r.title)
        .Number(r.seconds)
        .Number(r.helpPercent)
        .Number(r.score)
        .Number(r.items)
        .YesNo(r.abandoned)
        .Number(r.passage)
        .End();
  }
  return csv;
}

}  // namespace ombi
