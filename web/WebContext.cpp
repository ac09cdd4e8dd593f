/*
 * Builds the state the server's parts share and writes its access log, where password tries appear
 * as one summary line per address.
 */
#include "web/WebContext.h"

#include "web/AccessLog.h"

namespace ombi::web {

// addresses takes its limits from opt, not from o, which has been moved from by then; this relies
// on opt being declared before addresses.
WebContext::WebContext(boost::asio::io_context& io, WebOptions o)
    : ioc(io),
      opt(std::move(o)),
      logins(LoginThrottle::Rules{}, LoginThrottle::Clock::now()),
      addresses(std::make_shared<AddressLimits>(
          AddressLimits::Limits{.connections = opt.connectionsPerAddress,
                                .sessions = opt.sessionsPerAddress,
                                .startsPerSecond = opt.sessionStartsPerSecond})),
      reaper(io) {}

void WebContext::Log(std::string_view peer, std::string_view method, std::string_view target,
                     int status, std::string_view note) const {
  WriteLogLine(AccessLine(LogTime(), peer, method, target, status, note));
}

void WebContext::LogLoginTries() {
  for (const LoginThrottle::Summary& s : logins.TakeSummaries(LoginThrottle::Clock::now())) {
    const std::string note = std::to_string(s.wrong) + " wrong, " + std::to_string(s.refused) +
                             " refused (429) since the last summary";
    // One wrong try is enough for 403; 429 marks a summary without wrong tries.
    Log(s.address, "POST", "/teacher/login", s.wrong ? 403 : 429, note);
  }
}

}  // namespace ombi::web
