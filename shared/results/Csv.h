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

}  // namespace ombi
