/*
 * Writes the class pages as complete HTML texts: the grid, one pupil with a chart of the runs, and
 * one lesson. Each page function gathers its body in a string and hands it to Page, which adds the
 * head, the style and the header. Classroom texts are in code page 850 and pass through Shown
 * where they are displayed and through Link where they go into an address. Page and CsvLink insert
 * what they receive unchanged, so escaping has to be done before they are called.
 */
#include "web/ClassPage.h"

#include <cstdio>

#include "shared/platform/Cp850.h"
#include "shared/text/TrimBlanks.h"

namespace ombi::web {

namespace {

// Dark text on light bands: every pair passes WCAG AA (at least 4.5:1).
constexpr const char* kBandColours[] = {"#f4c7c3", "#f9dcb8", "#fff0b3", "#d4edc9", "#a8d5a2"};
// Goes with the colours by position; ScoreBand gives the index, 0 to 4, and Legend shows both side
// by side. A change in the number of bands touches all of these.
constexpr const char* kBandNames[] = {"moins de 20 %", "20 à 40 %", "40 à 60 %", "60 à 80 %",
                                      "80 % et plus"};

// The class names must stay those the page functions write, such as grid, wide, legend and
// hardest.
constexpr char kStyle[] =
    "body{font-family:system-ui,sans-serif;margin:0;color:#111;background:#fff}"
    "header{background:#1d3557;color:#fff;padding:.5rem 1rem;display:flex;gap:1.5rem;"
    "align-items:baseline;flex-wrap:wrap}"
    "header a{color:#fff}header h1{font-size:1.25rem;margin:0}"
    "main{padding:1rem}a{color:#0b4ea2}"
    ".wide{overflow-x:auto;max-width:100%}"
    "table{border-collapse:collapse;margin:.5rem 0 1.5rem}"
    "th,td{border:1px solid #888;padding:.3rem .5rem;text-align:right}"
    "th{background:#e8e8e8}th.name,td.name{text-align:left}"
    ".grid th.name{position:sticky;left:0;background:#e8e8e8}"
    ".grid td{min-width:4.5rem}.grid td b{display:block;font-size:1.05rem}"
    ".grid td small{color:#333}"
    ".legend{display:flex;gap:.75rem;flex-wrap:wrap;padding:0;list-style:none}"
    ".legend li{padding:.2rem .5rem;border:1px solid #888}"
    "tr.hardest td{font-weight:bold;background:#fde8e8;border-top:3px solid #9b1c1c;"
    "border-bottom:3px solid #9b1c1c}"
    ".note{color:#333}svg text{font-size:12px;fill:#111}"
    ".csv{margin:.5rem 0}";

// Both kinds of quote are replaced too, so the result also fits inside an attribute. Bytes of
// accented letters pass unchanged. A text must go through once only, since a second pass would
// escape the ampersands of the first.
std::string Html(std::string_view utf8) {
  std::string out;
  for (char c : utf8) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// A text of the classroom files (code page 850), trimmed, for the page.
std::string Shown(std::string_view cp850) { return Html(Cp850ToUtf8(TrimBlanks(cp850))); }

// The name is not trimmed as in Shown, because pupils and lessons are looked up by their exact
// name. Percent encoding leaves no quote or ampersand that could end the attribute; view is
// inserted as it is and has to be a plain word.
std::string Link(const std::string& view, std::string_view cp850Name) {
  return std::string(kClassPath) + "/" + view + "?name=" + UrlValue(Cp850ToUtf8(cp850Name));
}

// Minutes are not turned into hours: 125 seconds give 2:05 and 3725 give 62:05.
std::string Time(long seconds) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%ld:%02ld", seconds / 60, seconds % 60);
  return buf;
}

std::string Number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}

// Title and body must already be HTML, as neither is escaped here. The title is used twice, in the
// head and as the heading. The refresh line makes the browser load the page again after
// kClassReloadSeconds.
std::string Page(const std::string& title, const std::string& body) {
  return "<!doctype html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "<meta http-equiv=\"refresh\" content=\"" +
         std::to_string(kClassReloadSeconds) + "\">\n<title>" + title + " – OMBI</title>\n<style>" +
         kStyle + "</style>\n</head>\n<body>\n<header><h1>" + title + "</h1><a href=\"" +
         kClassPath +
         "\">La classe</a><a href=\"/teacher/\">Page de l'enseignant</a></header>\n<main>\n" +
         body + "</main>\n</body>\n</html>\n";
}

std::string CsvLink(const std::string& href, const char* what) {
  return "<p class=\"csv\"><a href=\"" + href + "\" download>" + what + " (CSV)</a></p>\n";
}

std::string Legend() {
  std::string s = "<ul class=\"legend\" aria-label=\"Légende\">";
  for (int b = 0; b < 5; ++b)
    s += "<li style=\"background:" + std::string(kBandColours[b]) + "\">" + kBandNames[b] +
         " des points</li>";
  return s + "<li>† gardée dans l'historique seulement</li></ul>\n";
}

}  // namespace

// Works byte by byte, so an accented letter becomes two codes: é is C3 A9 in UTF-8 and gives
// %C3%A9. The bytes are taken as unsigned because a negative value would print as more than two
// digits.
std::string UrlValue(std::string_view utf8) {
  std::string out;
  for (unsigned char c : utf8) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
        c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      // Room for the percent sign, two digits and the closing zero.
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;
}

int ScoreBand(long total, int exercises) {
  // Avoids a division by zero for a lesson without exercises.
  if (exercises <= 0) return 0;
  // An exercise counts for 1000 points, and the band is the fifth of the maximum reached. With 4
  // exercises, 2400 points give 12000 / 4000 = 3, the band from 60 to 80 %, while 2399 give 2. The
  // full 4000 would give 5, which the next line brings back to 4.
  const long band = total * 5 / (exercises * 1000L);
  return static_cast<int>(band < 0 ? 0 : band > 4 ? 4 : band);
}

std::string GridPage(const ClassGrid& g) {
  std::string b;
  // An empty class gets only this sentence, without the legend, the table or the CSV link.
  if (g.pupils.empty()) {
    b += "<p>Aucun résultat d'élève dans cette classe pour l'instant.</p>\n";
    return Page("La classe", b);
  }
  b += "<p class=\"note\">Chaque case : le total de la leçon, puis les exercices faits sur le "
       "nombre d'exercices de la leçon.</p>\n";
  b += Legend();
  b += "<div class=\"wide\"><table class=\"grid\">\n<thead><tr><th class=\"name\">Élève</th>";
  for (const std::string& l : g.lessons)
    b += "<th><a href=\"" + Link("lesson", l) + "\">" + Shown(l) + "</a></th>";
  b += "</tr></thead>\n<tbody>\n";
  for (std::size_t p = 0; p < g.pupils.size(); ++p) {
    b += "<tr><th class=\"name\"><a href=\"" + Link("pupil", g.pupils[p]) + "\">" +
         Shown(g.pupils[p]) + "</a></th>";
    for (const GridCell& c : g.cells[p]) {
      // The empty cell is still written, or the cells after it would slide under the wrong lesson.
      if (!c.present) {
        b += "<td></td>";
        continue;
      }
      // The attribute holds the bare total, while the text shown may carry a dagger after it.
      b += "<td data-total=\"" + std::to_string(c.total) +
           "\" style=\"background:" + kBandColours[ScoreBand(c.total, c.exercises)] + "\"" +
           (c.fromHistory ? " title=\"gardée dans l'historique seulement\"" : "") + "><b>" +
           std::to_string(c.total) + (c.fromHistory ? " †" : "") + "</b><small>" +
           std::to_string(c.done) + " / " + std::to_string(c.exercises) + "</small></td>";
    }
    b += "</tr>\n";
  }
  b += "</tbody></table></div>\n";
  b += CsvLink(std::string(kClassPath) + "/totals.csv", "Les totaux");
  return Page("La classe", b);
}

std::string RunChartSvg(const std::vector<HistoryRun>& runs) {
  constexpr int kW = 640, kH = 240, kLeft = 44, kRight = 12, kTop = 12, kBottom = 28;
  // The plot is 584 wide and 200 high; the margins hold the scale on the left and the dates below.
  const int plotW = kW - kLeft - kRight, plotH = kH - kTop - kBottom;
  // SVG counts y downwards, so a higher score gives a smaller y: 0 is at 212, 750 at 62 and 1000
  // at 12.
  auto y = [&](int score) { return kTop + plotH - plotH * score / 1000; };
  std::string s = "<svg class=\"chart\" viewBox=\"0 0 " + std::to_string(kW) + " " +
                  std::to_string(kH) + "\" width=\"100%\" style=\"max-width:" + std::to_string(kW) +
                  "px\" role=\"img\" aria-label=\"Scores des exercices dans le temps\">\n";
  for (int v = 0; v <= 1000; v += 250) {
    s += "<line x1=\"" + std::to_string(kLeft) + "\" x2=\"" + std::to_string(kW - kRight) +
         "\" y1=\"" + std::to_string(y(v)) + "\" y2=\"" + std::to_string(y(v)) +
         "\" stroke=\"#bbb\"/><text x=\"" + std::to_string(kLeft - 6) + "\" y=\"" +
         std::to_string(y(v) + 4) + "\" text-anchor=\"end\">" + std::to_string(v) + "</text>\n";
  }
  const std::size_t n = runs.size();
  // Runs are spaced evenly by their position, not by the time between them. Three runs fall at 44,
  // 336 and 628. A single run goes to the middle, 336, as n - 1 would then be a division by zero.
  auto x = [&](std::size_t i) {
    return kLeft + (n <= 1 ? plotW / 2 : static_cast<int>(plotW * i / (n - 1)));
  };
  // A line needs two points. It is written before the circles because SVG paints later elements on
  // top.
  if (n > 1) {
    s += "<polyline fill=\"none\" stroke=\"#1d3557\" stroke-width=\"1.5\" points=\"";
    for (std::size_t i = 0; i < n; ++i)
      s += std::to_string(x(i)) + "," + std::to_string(y(runs[i].score)) + " ";
    s += "\"/>\n";
  }
  for (std::size_t i = 0; i < n; ++i) {
    const HistoryRun& r = runs[i];
    // The title inside the circle is what a browser shows when the pointer rests on the run.
    s += "<circle class=\"run\" cx=\"" + std::to_string(x(i)) + "\" cy=\"" +
         std::to_string(y(r.score)) + "\" r=\"3.5\" fill=\"" +
         (r.abandoned ? "#9b1c1c" : "#1d3557") + "\"><title>" + Html(r.at) + " · " +
         Shown(r.lesson) + " " + std::to_string(r.exercise) + " · " + Shown(r.title) + " : " +
         std::to_string(r.score) + (r.abandoned ? " (abandonné)" : "") + "</title></circle>\n";
  }
  // front and back may not be called on an empty list. The labels are the first ten characters of
  // the times of the first and last run, so the list must arrive in the order of time.
  if (n > 0) {
    s += "<text x=\"" + std::to_string(kLeft) + "\" y=\"" + std::to_string(kH - 8) + "\">" +
         Html(runs.front().at.substr(0, 10)) + "</text><text x=\"" + std::to_string(kW - kRight) +
         "\" y=\"" + std::to_string(kH - 8) + "\" text-anchor=\"end\">" +
         Html(runs.back().at.substr(0, 10)) + "</text>\n";
  }
  return s + "</svg>\n";
}

std::string PupilPage(const PupilView& v) {
  std::string b;
  b += "<h2>Score de chaque passage</h2>\n";
  if (v.runs.empty())
    b += "<p>Aucun passage dans l'historique.</p>\n";
  else
    b += "<p class=\"note\">" + std::to_string(v.runs.size()) +
         " passages, du plus ancien au plus récent (en rouge : abandonné).</p>\n" +
         RunChartSvg(v.runs);
  for (const PupilLesson& l : v.lessons) {
    b += "<h2><a href=\"" + Link("lesson", l.lesson) + "\">" + Shown(l.lesson) + "</a>" +
         (l.fromHistory ? " † <small>gardée dans l'historique seulement</small>" : "") +
         "</h2>\n<div class=\"wide\"><table>\n<thead><tr><th>N°</th><th class=\"name\">"
         "Exercice</th><th>Passages</th><th>Score</th><th>Dernier</th><th>Meilleur</th>"
         "<th>Temps</th><th>Aide</th></tr></thead>\n<tbody>\n";
    for (const PupilExercise& e : l.exercises) {
      // MakePupil leaves -1 where the history has no run; the dash keeps that apart from a real
      // score of 0.
      auto run = [](int s) { return s < 0 ? std::string("–") : std::to_string(s); };
      b += "<tr><td>" + std::to_string(e.number) + "</td><td class=\"name\">" + Shown(e.title) +
           "</td><td>" + std::to_string(e.passages) + "</td><td>" + std::to_string(e.score) +
           "</td><td>" + run(e.lastRun) + "</td><td>" + run(e.bestRun) + "</td><td>" +
           Time(e.time) + "</td><td>" + std::to_string(e.help) + " %</td></tr>\n";
    }
    b += "</tbody></table></div>\n";
  }
  b += CsvLink(Link("pupil.csv", v.name), "Ses résultats");
  b += CsvLink(Link("runs.csv", v.name), "Ses passages");
  // The name is escaped here because Page inserts the title as it is.
  return Page("Élève " + Shown(v.name), b);
}

std::string LessonPage(const LessonView& v) {
  std::string b;
  b += "<p class=\"note\">" + std::to_string(v.pupils) +
       " élèves ont travaillé cette leçon. Moyennes sur les élèves qui ont fait "
       "l'exercice.</p>\n";
  b += "<div class=\"wide\"><table>\n<thead><tr><th>N°</th><th class=\"name\">Exercice</th>"
       "<th>Élèves</th><th>Score moyen</th><th>Aide moyenne</th><th>Temps moyen</th>"
       "</tr></thead>\n<tbody>\n";
  for (const LessonExercise& e : v.exercises) {
    const bool hard = e.number == v.hardest;
    b += std::string("<tr") + (hard ? " class=\"hardest\"" : "") + "><td>" +
         std::to_string(e.number) + "</td><td class=\"name\">" + Shown(e.title) +
         (hard ? " — le plus difficile" : "") + "</td><td>" + std::to_string(e.pupils) + " / " +
         std::to_string(v.pupils) + "</td>";
    // Without pupils the averages are still 0, which would read as a real result, so dashes are
    // shown. Adding 0.5 before the cut rounds the time to the nearest second: 89.6 becomes 90 and
    // shows as 1:30.
    if (e.pupils > 0)
      b += "<td>" + Number(e.score) + "</td><td>" + Number(e.help) + " %</td><td>" +
           Time(static_cast<long>(e.time + 0.5)) + "</td>";
    else
      b += "<td>–</td><td>–</td><td>–</td>";
    b += "</tr>\n";
  }
  b += "</tbody></table></div>\n";
  b += CsvLink(Link("lesson.csv", v.lesson), "Les résultats de la leçon");
  return Page("Leçon " + Shown(v.lesson), b);
}

}  // namespace ombi::web
