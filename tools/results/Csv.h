#pragma once
// Comma-separated values as spreadsheets read them: a field with a comma, a
// quote or a line end is quoted and its quotes doubled; rows end with CR LF.
#include <initializer_list>
#include <string>
#include <string_view>

namespace ombi {

std::string CsvField(std::string_view text);

// The fields joined by commas, with the row's CR LF, added to out.
void AppendCsvRow(std::string& out, std::initializer_list<std::string_view> fields);
std::string CsvRow(std::initializer_list<std::string_view> fields);

}  // namespace ombi
