/*
 * Answers one view of the class page, either as HTML built from the classroom's data or as a CSV
 * download taken from RunResultsTool's output. AnswerClassPage is the way in: it takes the name
 * out of the query, swaps it for the classroom's own spelling, and hands that on to the page maker
 * or the tool. Names are code page 850 inside and UTF-8 in the query and in the tool's arguments.
 * No state is kept between calls.
 */
#include "web/ClassRoute.h"

#include <sstream>
#include <vector>

#include "shared/platform/Cp850.h"
#include "shared/results/ResultsTool.h"
#include "web/ClassData.h"
#include "web/ClassPage.h"

namespace ombi::web {

namespace http = boost::beast::http;

namespace {

constexpr char kClassPolicy[] =
    "default-src 'none'; style-src 'unsafe-inline'; frame-ancestors 'none'; base-uri 'none'; "
    "form-action 'none'";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A "%" without two hex digits after it is kept as it stands, so no input fails: "a%20b" gives "a
// b", while "5%" and "%zz" come out unchanged.
std::string Decoded(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 &&
               HexDigit(s[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// The classroom's own name (code page 850) whose UTF-8 form is wanted;
// empty when the classroom has none such.
std::string OwnName(const std::vector<TotalRow>& totals, const std::string& wanted, bool pupil) {
  for (const TotalRow& r : totals) {
    const std::string& name = pupil ? r.student : r.lesson;
    // Without the empty check, a request with no name would match a row whose name is empty.
    if (!wanted.empty() && Cp850ToUtf8(name) == wanted) return name;
  }
  return {};
}

HttpSession::Response Answer(const HttpSession::Request& req, http::status status, const char* type,
                             std::string body) {
  HttpSession::Response res(status, req.version());
  res.set(http::field::content_type, type);
  // For HEAD the length is set by hand and the body left empty; HttpSession::Write keeps a length
  // that is already there.
  if (req.method() == http::verb::head)
    res.content_length(body.size());
  else
    res.body() = std::move(body);
  return res;
}

HttpSession::Response HtmlAnswer(const HttpSession::Request& req, std::string body) {
  HttpSession::Response res =
      Answer(req, http::status::ok, "text/html; charset=utf-8", std::move(body));
  res.set("Content-Security-Policy", kClassPolicy);
  res.set("X-Frame-Options", "DENY");
  return res;
}

// What ombiresults writes for the arguments, byte for byte.
HttpSession::Response CsvAnswer(const HttpSession::Request& req, const char* file,
                                std::vector<std::string> args) {
  std::ostringstream out, err;
  RunResultsTool(args, out, err);
  HttpSession::Response res = Answer(req, http::status::ok, "text/csv; charset=utf-8", out.str());
  res.set(http::field::content_disposition, std::string("attachment; filename=\"") + file + "\"");
  return res;
}

}  // namespace

std::string QueryValue(std::string_view target, std::string_view key) {
  const std::size_t q = target.find('?');
  if (q == std::string_view::npos) return {};
  std::string_view query = target.substr(q + 1);
  query = query.substr(0, query.find('#'));
  while (!query.empty()) {
    const std::size_t amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    const std::size_t eq = pair.find('=');
    // Without "=" eq is npos and the first test compares the whole pair, so "?name" alone is
    // passed over. The first pair that fits wins.
    if (pair.substr(0, eq) == key && eq != std::string_view::npos)
      return Decoded(pair.substr(eq + 1));
    // npos + 1 wraps to 0, so going on without this break would take the same query again for
    // ever.
    if (amp == std::string_view::npos) break;
    query = query.substr(amp + 1);
  }
  return {};
}

HttpSession::Response AnswerClassPage(const WebContext& ctx, const HttpSession::Request& req,
                                      std::string_view view) {
  const std::string& dir = ctx.classroom;
  // Needs neither the class data nor a name, so it is answered before both are fetched.
  if (view == "totals.csv") return CsvAnswer(req, "totals.csv", {"totals", dir});
  const Classroom room = ReadClass(dir);
  const std::vector<TotalRow> totals = ClassTotalRows(room, {});
  if (view == "grid") return HtmlAnswer(req, GridPage(MakeGrid(totals)));
  const bool pupil = view == "pupil" || view == "pupil.csv" || view == "runs.csv";
  const std::string name = OwnName(totals, QueryValue(req.target(), "name"), pupil);
  // A missing, an empty and an unknown name all end here.
  if (name.empty())
    return Answer(req, http::status::not_found, "text/plain; charset=utf-8",
                  pupil ? "No such pupil\n" : "No such lesson\n");
  const std::string option = (pupil ? "--student=" : "--lesson=") + Cp850ToUtf8(name);
  if (view == "pupil") return HtmlAnswer(req, PupilPage(MakePupil(room, name)));
  if (view == "lesson") return HtmlAnswer(req, LessonPage(MakeLesson(room, name)));
  if (view == "pupil.csv") return CsvAnswer(req, "pupil.csv", {"csv", option, dir});
  if (view == "runs.csv") return CsvAnswer(req, "runs.csv", {"history", option, dir});
  return CsvAnswer(req, "lesson.csv", {"csv", option, dir});
}

}  // namespace ombi::web
