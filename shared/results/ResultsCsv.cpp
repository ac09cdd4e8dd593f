#include "shared/results/ResultsCsv.h"

#include "shared/platform/Cp850.h"
#include "shared/results/Csv.h"
#include "shared/text/TrimBlanks.h"

namespace ombi {

namespace {

std::string Text(std::string_view cp850) { return Cp850ToUtf8(TrimBlanks(cp850)); }

const char* YesNo(bool b) { return b ? "yes" : "no"; }

}  // namespace

std::string SlotRowsCsv(const std::vector<SlotRow>& rows) {
  std::string csv = CsvRow({"student", "lesson", "record", "exercise", "code", "title", "passages",
                            "help_percent", "time_seconds", "score", "current"});
  for (const SlotRow& r : rows)
    csv += CsvRow({Text(r.student), Text(r.lesson), std::to_string(r.record),
                   std::to_string(r.exercise), Text(r.code), Text(r.title),
                   std::to_string(r.passages), std::to_string(r.help), std::to_string(r.time),
                   std::to_string(r.score), YesNo(r.current)});
  return csv;
}

std::string TotalRowsCsv(const std::vector<TotalRow>& rows) {
  std::string csv = CsvRow({"student", "lesson", "record", "current", "total", "done", "exercises",
                            "time_seconds", "best_place", "source"});
  for (const TotalRow& r : rows)
    csv += CsvRow({Text(r.student), Text(r.lesson), r.record > 0 ? std::to_string(r.record) : "",
                   YesNo(r.current), std::to_string(r.total), std::to_string(r.done),
                   std::to_string(r.exercises), std::to_string(r.time),
                   r.place > 0 ? std::to_string(r.place) : "", r.fromHistory ? "history" : "file"});
  return csv;
}

std::string HistoryRunsCsv(const std::vector<HistoryRun>& runs) {
  std::string csv =
      CsvRow({"date_time", "student", "lesson", "exercise", "code", "title", "time_seconds",
              "help_percent", "score", "items", "abandoned", "passage"});
  for (const HistoryRun& r : runs)
    csv += CsvRow({r.at, Text(r.student), Text(r.lesson), std::to_string(r.exercise), Text(r.code),
                   Text(r.title), std::to_string(r.seconds), std::to_string(r.helpPercent),
                   std::to_string(r.score), std::to_string(r.items), YesNo(r.abandoned),
                   std::to_string(r.passage)});
  return csv;
}

}  // namespace ombi
