/*
 * Maps a request target to a Route by exact comparison with two constant tables, after cutting off
 * the query and fragment. Fixed pages are searched before programs, so a path in both would be the
 * fixed one.
 */
#include "web/Routes.h"

namespace ombi::web {

namespace {

constexpr ProgramRoute kPrograms[] = {
    {"/ws", "ombi", false},
    {"/teacher/ws/ombitut", "ombitut", true},
    {"/teacher/ws/ombiedit", "ombiedit", true},
};

struct FixedRoute {
  std::string_view path;
  Route::Kind kind;
  std::string_view asset;
};

// The pupils' page and the teacher's are one page: it looks at its address.
constexpr FixedRoute kFixed[] = {
    {"/", Route::Kind::Asset, "index.html"},
    {"/teacher/", Route::Kind::Asset, "index.html"},
    {"/teacher", Route::Kind::TeacherRedirect, ""},
    {"/ombiweb.js", Route::Kind::Asset, "ombiweb.js"},
    {"/ombiweb.css", Route::Kind::Asset, "ombiweb.css"},
    {"/speech.js", Route::Kind::Asset, "speech.js"},
    {"/xterm.js", Route::Kind::Asset, "xterm.js"},
    {"/xterm.css", Route::Kind::Asset, "xterm.css"},
    {"/xterm-LICENSE.txt", Route::Kind::Asset, "xterm-LICENSE.txt"},
    {"/teacher/status", Route::Kind::TeacherStatus, ""},
    {"/teacher/login", Route::Kind::Login, ""},
    {"/teacher/logout", Route::Kind::Logout, ""},
    {"/teacher/class", Route::Kind::ClassPage, "grid"},
    {"/teacher/class/pupil", Route::Kind::ClassPage, "pupil"},
    {"/teacher/class/lesson", Route::Kind::ClassPage, "lesson"},
    {"/teacher/class/totals.csv", Route::Kind::ClassPage, "totals.csv"},
    {"/teacher/class/pupil.csv", Route::Kind::ClassPage, "pupil.csv"},
    {"/teacher/class/runs.csv", Route::Kind::ClassPage, "runs.csv"},
    {"/teacher/class/lesson.csv", Route::Kind::ClassPage, "lesson.csv"},
};

}  // namespace

std::string_view TargetPath(std::string_view target) {
  // Without either mark find_first_of gives npos and substr keeps the whole target. The result is
  // a view into target and lives no longer than its text.
  return target.substr(0, target.find_first_of("?#"));
}

// "/teacher/login?x=1" finds the login entry, while "/teacher/login/" matches nothing and leaves
// the default kind, NotFound.
Route FindRoute(std::string_view target) {
  const std::string_view path = TargetPath(target);
  Route r;
  for (const FixedRoute& f : kFixed) {
    if (f.path == path) {
      r.kind = f.kind;
      r.asset = f.asset;
      return r;
    }
  }
  for (const ProgramRoute& p : kPrograms) {
    if (p.path == path) {
      r.kind = Route::Kind::Program;
      // The pointer stays valid after the return because kPrograms has static storage; a table
      // local to this function would leave it dangling.
      r.program = &p;
      return r;
    }
  }
  return r;
}

}  // namespace ombi::web
