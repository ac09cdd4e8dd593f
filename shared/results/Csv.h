#pragma once
// Comma-separated values as spreadsheets read them: a field with a comma, a
// quote or a line end is quoted and its quotes doubled; rows end with CR LF.
#include <string>
#include <string_view>
#include <vector>

namespace ombi {

std::string CsvField(std::string_view text);

// The fields joined by commas, with the row's CR LF.
std::string CsvRow(const std::vector<std::string>& fields);

// Appends one row to out field by field, without a string per field: the
// commas between the fields, the CR LF at End.
class CsvRowWriter {
 public:
  explicit CsvRowWriter(std::string& out) : out_(out) {}
  CsvRowWriter& Field(std::string_view text);
  CsvRowWriter& Number(long n);
  void End() { out_ += "\r\n"; }

 private:
  void Separate();
  std::string& out_;
  bool first_ = true;
};

}  // namespace ombi
