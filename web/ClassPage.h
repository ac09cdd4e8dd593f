#pragma once
// The class page's HTML: the grid, a pupil's page with the chart of the
// run scores, a lesson's page. Pure: the data in, the page's text out, drawn
// whole by the server (no script; the page reloads itself every minute).
#include <string>
#include <string_view>

#include "web/ClassData.h"

namespace ombi::web {

inline constexpr int kClassReloadSeconds = 60;

// The addresses of the views, and a query value made safe for one.
inline constexpr char kClassPath[] = "/teacher/class";
std::string UrlValue(std::string_view utf8);

// A cell's band on the one colour scale: 0 (below a fifth of the lesson's
// points) to 4 (four fifths and more).
int ScoreBand(long total, int exercises);

std::string GridPage(const ClassGrid& grid);
std::string PupilPage(const PupilView& pupil);
std::string LessonPage(const LessonView& lesson);

// The run scores of the runs in order, one point each, 0 to 1000 upwards.
std::string RunChartSvg(const std::vector<HistoryRun>& runs);

}  // namespace ombi::web
