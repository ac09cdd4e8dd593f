/*
 * Appends CSV text to a string the caller owns, numbers included, with no string made per field.
 * CsvRowWriter puts the comma before a field rather than after it, so a row needs its own writer
 * and one End call after its last field.
 */
#include "shared/results/Csv.h"

#include <charconv>

namespace ombi {

namespace {

void AppendField(std::string& out, std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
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

std::string CsvRow(const std::vector<std::string>& fields) {
  std::string row;
  CsvRowWriter w(row);
  for (const std::string& f : fields) w.Field(f);
  w.End();
  return row;
}

void CsvRowWriter::Separate() {
  if (!first_) out_ += ',';
  first_ = false;
}

CsvRowWriter& CsvRowWriter::Field(std::string_view text) {
  Separate();
  AppendField(out_, text);
  return *this;
}

CsvRowWriter& CsvRowWriter::Number(long n) {
  Separate();
  // A 64-bit long takes at most 20 characters with its sign, so to_chars cannot run out of room
  // here.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out_.append(digits, end);
  return *this;
}

}  // namespace ombi
