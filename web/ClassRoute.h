#pragma once
// The class page's requests, once the teacher's session is checked: the
// view named by the route, its pupil or lesson picked by the query's name
// among the classroom's own (nothing of the request reaches a file name),
// and the CSV downloads, which are ombiresults' own output.
#include <string>
#include <string_view>

#include "web/HttpSession.h"

namespace ombi::web {

// The value of key in the target's query, percent-decoded ("+" a blank);
// empty when absent.
std::string QueryValue(std::string_view target, std::string_view key);

// view: "grid", "pupil", "lesson", "totals.csv", "pupil.csv", "runs.csv" or
// "lesson.csv" (the route table's names).
HttpSession::Response AnswerClassPage(const WebContext& ctx, const HttpSession::Request& req,
                                      std::string_view view);

}  // namespace ombi::web
