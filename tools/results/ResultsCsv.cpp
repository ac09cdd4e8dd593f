/*
 * Formats the result rows as CSV text, with the headers made separately so that the rows of
 * several students can follow one header. Each header and its row function list the same columns
 * by position alone, so a column must be added, moved or removed in both. Numbers are written in
 * plain decimal form.
 */
#include "tools/results/ResultsCsv.h"

#include "shared/platform/Cp850.h"
#include "shared/text/TrimBlanks.h"
#include "tools/results/Csv.h"

namespace ombi {

namespace {

// Stored names and titles are code page 850 and may be padded with blanks, so they are trimmed,
// then converted.
std::string Text(std::string_view cp850) { return Cp850ToUtf8(TrimBlanks(cp850)); }

const char* YesNo(bool b) { return b ? "yes" : "no"; }

}  // namespace

std::string SlotRowsHeader() {
  return CsvRow({"student", "lesson", "record", "exercise", "code", "title", "passages",
                 "help_percent", "time_seconds", "score", "current"});
}

std::string SlotRowsCsv(const std::vector<SlotRow>& rows) {
  std::string csv;
  for (const SlotRow& r : rows)
    AppendCsvRow(
        csv, {Text(r.student), Text(r.lesson), std::to_string(r.record), std::to_string(r.exercise),
              Text(r.code), Text(r.title), std::to_string(r.passages), std::to_string(r.help),
              std::to_string(r.time), std::to_string(r.score), YesNo(r.current)});
  return csv;
}

std::string TotalRowsHeader() {
  return CsvRow({"student", "lesson", "record", "current", "total", "done", "exercises",
                 "time_seconds", "best_place"});
}

std::string TotalRowsCsv(const std::vector<TotalRow>& rows) {
  std::string csv;
  // A place of 0 means no best-score place and becomes an empty cell, not the number 0.
  for (const TotalRow& r : rows)
    AppendCsvRow(csv, {Text(r.student), Text(r.lesson), std::to_string(r.record), YesNo(r.current),
                       std::to_string(r.total), std::to_string(r.done), std::to_string(r.exercises),
                       std::to_string(r.time), r.place > 0 ? std::to_string(r.place) : ""});
  return csv;
}

}  // namespace ombi
