#pragma once
// The tables of the tool as CSV text in UTF-8, each with its header row.
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "shared/classroom/RunHistory.h"
#include "shared/results/ResultRows.h"

namespace ombi {

// The slot rows of the class (SlotRows) written to out student by student,
// so that no more than one student's rows are ever held; the rows written.
std::size_t WriteSlotRowsCsv(const Classroom& room, const ClassroomFilter& filter,
                             std::ostream& out);
std::string TotalRowsCsv(const std::vector<TotalRow>& rows);
std::string HistoryRunsCsv(const std::vector<HistoryRun>& runs);

}  // namespace ombi
