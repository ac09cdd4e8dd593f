/*
 * Builds one access-log line, stamped with LogTime() at the call, and passes it to WriteLogLine.
 */
#include "web/WebContext.h"

#include "web/AccessLog.h"

namespace ombi::web {

void WebContext::Log(std::string_view peer, std::string_view method, std::string_view target,
                     int status, std::string_view note) const {
  WriteLogLine(AccessLine(LogTime(), peer, method, target, status, note));
}

}  // namespace ombi::web
