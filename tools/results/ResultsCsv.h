#pragma once
// The two tables of the tool as CSV text in UTF-8: each one's header row,
// then its rows.
#include <string>
#include <vector>

#include "tools/results/ResultRows.h"

namespace ombi {

std::string SlotRowsHeader();
std::string SlotRowsCsv(const std::vector<SlotRow>& rows);
std::string TotalRowsHeader();
std::string TotalRowsCsv(const std::vector<TotalRow>& rows);

}  // namespace ombi
