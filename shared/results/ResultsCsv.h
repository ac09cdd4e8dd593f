#pragma once
// The tables of the tool as CSV text in UTF-8, each with its header row.
#include <string>
#include <vector>

#include "shared/classroom/RunHistory.h"
#include "shared/results/ResultRows.h"

namespace ombi {

std::string SlotRowsCsv(const std::vector<SlotRow>& rows);
std::string TotalRowsCsv(const std::vector<TotalRow>& rows);
std::string HistoryRunsCsv(const std::vector<HistoryRun>& runs);

}  // namespace ombi
