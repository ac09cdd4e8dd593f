/*
 * Builds CSV rows field by field, quoting a field just when its content requires it.
 */
#include "tools/results/Csv.h"

namespace ombi {

namespace {

void AppendField(std::string& out, std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    // A quote is written twice inside a quoted field: a"b comes out as "a""b". An empty field
    // needs no quotes and adds nothing between its commas.
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace

std::string CsvField(std::string_view text) {
  std::string field;
  AppendField(field, text);
  return field;
}

void AppendCsvRow(std::string& out, std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (std::string_view f : fields) {
    if (!first) out += ',';
    first = false;
    AppendField(out, f);
  }
  out += "\r\n";
}

std::string CsvRow(std::initializer_list<std::string_view> fields) {
  std::string row;
  AppendCsvRow(row, fields);
  return row;
}

}  // namespace ombi
