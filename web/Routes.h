#pragma once
// What each request target means. The table is fixed: a target either names
// one of its entries exactly or nothing; nothing of it is ever turned into a
// file name or a command line.
#include <string_view>

namespace ombi::web {

// A program a WebSocket may start, with its fixed arguments (none).
struct ProgramRoute {
  std::string_view path;     // the WebSocket's target
  std::string_view program;  // file name beside ombiweb
  bool teacher;              // behind the teacher password
};

struct Route {
  enum class Kind {
    NotFound,
    Asset,
    TeacherRedirect,
    TeacherStatus,
    Login,
    Logout,
    Program,
    ClassPage
  };
  Kind kind = Kind::NotFound;
  std::string_view asset;                 // Kind::Asset: the embedded file's name;
                                          // Kind::ClassPage: the view
  const ProgramRoute* program = nullptr;  // Kind::Program
};

// The path of a request target: what stands before "?" or "#".
std::string_view TargetPath(std::string_view target);

Route FindRoute(std::string_view target);

}  // namespace ombi::web
