/*
 * Runs one connection as a chain of asynchronous steps: Read, ReadHeader, ReadBody, Received,
 * Write, and back to Read while the connection is kept. One step is pending at a time, and its
 * handler holds a shared pointer to the session, so the session lives as long as the chain goes on
 * and ends when no new step is started. Received either hands the socket to a TerminalSession for
 * a WebSocket upgrade or gets a response from Answer, which picks it by route. The parser, the
 * buffer and the response being sent are members because they must outlast the call that starts a
 * step.
 */
#include "web/HttpSession.h"

#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "web/Assets.h"
#include "web/ClassRoute.h"
#include "web/Cookies.h"
#include "web/OriginCheck.h"
#include "web/Routes.h"
#include "web/TerminalSession.h"

namespace ombi::web {

namespace beast = boost::beast;
namespace http = boost::beast::http;

namespace {

constexpr size_t kHeaderLimit = 8192;
constexpr size_t kBodyLimit = 1024;  // the only body is a password
// A new connection (or a kept one after its answer) sends its first byte
// soon, the rest of its header soon after, then its body.
constexpr auto kFirstByte = std::chrono::seconds(5);
constexpr auto kHeaderTime = std::chrono::seconds(10);
constexpr auto kBodyTime = std::chrono::seconds(10);
constexpr auto kWriteTime = std::chrono::seconds(15);

constexpr char kPagePolicy[] =
    "default-src 'self'; style-src 'self' 'unsafe-inline'; img-src 'self' data:; "
    "frame-ancestors 'none'; base-uri 'none'; form-action 'self'";

// A tag that changes with the file, so a browser asks again but is told
// "not modified" while the file is the same.
std::string ETagOf(std::string_view body) {
  // Each byte is XORed in and the product wraps at 64 bits, so the tag depends on the bytes and
  // their order, not on a file date.
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : body) h = (h ^ c) * 1099511628211ull;
  // Two quotes, 16 hex digits and the closing zero take 19 bytes.
  char buf[24];
  std::snprintf(buf, sizeof buf, "\"%016llx\"", static_cast<unsigned long long>(h));
  return buf;
}

HttpSession::Response Plain(const HttpSession::Request& req, http::status status,
                            std::string_view text) {
  HttpSession::Response res(status, req.version());
  res.set(http::field::content_type, "text/plain; charset=utf-8");
  res.body() = std::string(text);
  if (!text.empty()) res.body() += "\n";
  return res;
}

// An embedded file for GET or HEAD, "not modified" when the browser holds it.
HttpSession::Response AnswerAsset(const HttpSession::Request& req, std::string_view name) {
  const Asset* a = FindAsset(name);
  if (!a) return Plain(req, http::status::not_found, "Not found");
  const std::string tag = ETagOf(a->body);
  HttpSession::Response res(http::status::ok, req.version());
  // The header is compared as a whole, so a list of tags does not match and simply gets the full
  // file.
  if (const auto it = req.find(http::field::if_none_match); it != req.end() && it->value() == tag) {
    // The body must stay empty here, since prepare_payload in Write throws for a "not modified"
    // answer that has one.
    res.result(http::status::not_modified);
  } else {
    res.set(http::field::content_type, a->type);
    if (req.method() == http::verb::head)
      res.content_length(a->body.size());
    else
      res.body() = std::string(a->body);
  }
  res.set(http::field::etag, tag);
  // "no-cache" lets the browser keep the file but makes it ask each time. It must be set here, or
  // Write would put "no-store" and the tag would be of no use.
  res.set(http::field::cache_control, "no-cache");
  if (a->name == "index.html") {
    res.set("Content-Security-Policy", kPagePolicy);
    res.set("X-Frame-Options", "DENY");
  }
  return res;
}

}  // namespace

HttpSession::HttpSession(WebContext& ctx, boost::asio::ip::tcp::socket&& socket, std::string peer,
                         std::unique_ptr<AddressHold> hold)
    : ctx_(ctx),
      stream_(std::move(socket)),
      peer_(std::move(peer)),
      hold_(std::move(hold)),
      counted_(ctx.pageConnections) {}

// The session must already be owned by a shared_ptr, because the first handler calls
// shared_from_this.
void HttpSession::Start() { Read(); }

void HttpSession::Read() {
  // A Beast parser serves one message only, so each request gets a new one with its limits set
  // again. This also ends the life of the previous request, to which Received held a reference.
  parser_.emplace();
  parser_->header_limit(kHeaderLimit);
  parser_->body_limit(kBodyLimit);
  if (buf_.size() > 0) {
    ReadHeader();  // the next request came with the last one
    return;
  }
  stream_.expires_after(kFirstByte);
  // Reading some raw bytes first gives an idle connection the shorter deadline; the header's own
  // time starts once something has come. The bytes stay in buf_, where the parser finds them.
  stream_.async_read_some(buf_.prepare(kHeaderLimit),
                          [self = shared_from_this()](const error_code& ec, size_t n) {
                            self->buf_.commit(n);
                            if (ec)
                              self->Received(ec);
                            else
                              self->ReadHeader();
                          });
}

void HttpSession::ReadHeader() {
  stream_.expires_after(kHeaderTime);
  http::async_read_header(stream_, buf_, *parser_,
                          [self = shared_from_this()](const error_code& ec, size_t) {
                            if (ec)
                              self->Received(ec);
                            else
                              self->ReadBody();
                          });
}

void HttpSession::ReadBody() {
  // A request without a body, such as a plain GET, is complete after its header, so no further
  // read is started.
  if (parser_->is_done()) {
    Received({});
    return;
  }
  stream_.expires_after(kBodyTime);
  http::async_read(
      stream_, buf_, *parser_,
      [self = shared_from_this()](const error_code& ec, size_t) { self->Received(ec); });
}

void HttpSession::Received(const error_code& ec) {
  // The parser's request is incomplete here, so the answer is built on an empty HTTP/1.1 one. The
  // connection must close, as the rest of the message is still unread and would be taken for the
  // next request.
  if (ec == http::error::header_limit || ec == http::error::body_limit) {
    const bool header = ec == http::error::header_limit;
    const auto status =
        header ? http::status::request_header_fields_too_large : http::status::payload_too_large;
    Request req;
    req.version(11);
    ctx_.Log(peer_, "-", "-", static_cast<int>(status),
             header ? "header too large" : "body too large");
    Write(Plain(req, status, header ? "Request header too large" : "Request body too large"), true);
    return;
  }
  if (ec) return;  // closed, timed out or not HTTP: the connection just ends
  Request& req = parser_->get();
  const Route route = FindRoute(req.target());
  if (beast::websocket::is_upgrade(req)) {
    struct Refusal {
      int status;
      const char* text;
      const char* note;
    };
    std::optional<Refusal> refused;
    // The route is tested first because route.program is used only for a Program route; the later
    // tests rely on that order.
    if (route.kind != Route::Kind::Program || req.method() != http::verb::get)
      refused = Refusal{404, "Not found", "no program started"};
    else if (!OriginOk(req))
      refused = Refusal{403, "Origin refused", "foreign origin: no program started"};
    else if (route.program->teacher && !TeacherAllowed(req))
      refused = Refusal{403, "Teacher password needed", "no program started"};
    if (refused) {
      ctx_.Log(peer_, req.method_string(), req.target(), refused->status, refused->note);
      Write(Plain(req, static_cast<http::status>(refused->status), refused->text), true);
      return;
    }
    // The stream and the address's hold move to the terminal session, so nothing here may touch
    // them afterwards. No new step is started, and this session goes once its handler returns.
    auto session = std::make_shared<TerminalSession>(ctx_, std::move(stream_), *route.program,
                                                     peer_, std::move(hold_));
    session->Start(parser_->release());
    return;
  }
  bool summarised = false;
  Response res = Answer(req, summarised);
  if (!summarised) ctx_.Log(peer_, req.method_string(), req.target(), res.result_int());
  res.keep_alive(req.keep_alive());
  Write(std::move(res), !req.keep_alive());
}

// An empty password means the teacher pages are off, so no cookie is accepted then, whatever it
// holds.
bool HttpSession::TeacherAllowed(const Request& req) {
  if (ctx_.password.empty()) return false;
  const auto it = req.find(http::field::cookie);
  if (it == req.end()) return false;
  const std::string_view token = CookieValue(it->value(), kTeacherCookie);
  return !token.empty() && ctx_.teachers.Valid(token, TeacherSessions::Clock::now());
}

bool HttpSession::OriginOk(const Request& req) const {
  // find gives only the first of several Origin headers, so a request with more than one is
  // refused rather than judged by one of them.
  if (req.count(http::field::origin) > 1) return false;
  const auto it = req.find(http::field::origin);
  const auto host = req.find(http::field::host);
  return OriginAllowed(
      it != req.end() ? std::optional<std::string_view>(it->value()) : std::nullopt,
      host != req.end() ? host->value() : std::string_view(), ctx_.opt.allowedOrigins);
}

// The throttle is asked before the password is compared, so a try made during the wait is neither
// checked nor counted as wrong. Only a right password clears the way to a new session token.
HttpSession::Response HttpSession::Login(const Request& req, bool& summarised) {
  const auto now = LoginThrottle::Clock::now();
  const auto wait = ctx_.logins.Ask(peer_, now);
  if (wait > LoginThrottle::Clock::duration::zero()) {
    summarised = true;
    // Rounded up, so the time told is never too short: 1200 ms left gives 2 s, and 1 ms gives 1 s
    // rather than 0.
    const auto secs = std::chrono::ceil<std::chrono::seconds>(wait).count();
    Response res = Plain(req, http::status::too_many_requests,
                         "Too many tries: wait " + std::to_string(secs) + " s");
    res.set(http::field::retry_after, std::to_string(secs));
    return res;
  }
  if (!SameSecret(req.body(), ctx_.password)) {
    ctx_.logins.Wrong(peer_, now);
    summarised = true;
    return Plain(req, http::status::forbidden, "Wrong password");
  }
  ctx_.logins.Right(peer_);
  const std::string token = ctx_.teachers.Open(TeacherSessions::Clock::now());
  if (token.empty()) return Plain(req, http::status::internal_server_error, "No session");
  Response res(http::status::no_content, req.version());
  const int age = static_cast<int>(
      std::chrono::duration_cast<std::chrono::seconds>(TeacherSessions::kLifetime).count());
  res.set(http::field::set_cookie, SessionCookie(token, age));
  return res;
}

// Within a route the method is checked before the password, and the password before any class data
// is read. Received logs the result unless Login sets summarised.
HttpSession::Response HttpSession::Answer(const Request& req, bool& summarised) {
  const Route route = FindRoute(req.target());
  const http::verb m = req.method();
  const bool read = m == http::verb::get || m == http::verb::head;
  // Whatever a request may change (the logins, the logout) only the page's
  // own origin may ask; a page that wonders why its socket was refused asks
  // the same way.
  if (!read && !OriginOk(req)) return Plain(req, http::status::forbidden, "Origin refused");
  switch (route.kind) {
    case Route::Kind::Asset:
      if (!read) return Plain(req, http::status::method_not_allowed, "Method not allowed");
      return AnswerAsset(req, route.asset);
    case Route::Kind::TeacherRedirect: {
      Response res(http::status::moved_permanently, req.version());
      res.set(http::field::location, "/teacher/");
      return res;
    }
    case Route::Kind::TeacherStatus:
      if (!read) return Plain(req, http::status::method_not_allowed, "Method not allowed");
      if (auto refused = TeacherRefusal(req)) return std::move(*refused);
      return Response(http::status::no_content, req.version());
    case Route::Kind::Login:
      if (m != http::verb::post) return Plain(req, http::status::method_not_allowed, "POST only");
      // Keeps an empty password away from Login, where an empty body would be compared with it.
      if (ctx_.password.empty())
        return Plain(req, http::status::not_found, "Teacher pages are off");
      return Login(req, summarised);
    case Route::Kind::Logout:
      if (m != http::verb::post) return Plain(req, http::status::method_not_allowed, "POST only");
      return Logout(req);
    case Route::Kind::ClassPage:
      if (!read) return Plain(req, http::status::method_not_allowed, "Method not allowed");
      if (auto refused = TeacherRefusal(req)) return std::move(*refused);
      // For this route, asset carries the view's name, not a file's.
      return AnswerClassPage(ctx_, req, route.asset);
    case Route::Kind::Program:
      // Real upgrades were dealt with in Received, so this is a plain request for a program's
      // address.
      return Plain(req, http::status::upgrade_required, "WebSocket only");
    case Route::Kind::NotFound:
      break;
  }
  return Plain(req, http::status::not_found, "Not found");
}

// Tells "off" (404) from "not logged in" (401), which TeacherAllowed alone answers with the same
// false.
std::optional<HttpSession::Response> HttpSession::TeacherRefusal(const Request& req) {
  if (ctx_.password.empty()) return Plain(req, http::status::not_found, "Teacher pages are off");
  if (!TeacherAllowed(req)) return Plain(req, http::status::unauthorized, "Password needed");
  return std::nullopt;
}

// Needs no valid session: the cookie is removed from the browser even when the token is unknown or
// absent.
HttpSession::Response HttpSession::Logout(const Request& req) {
  if (const auto it = req.find(http::field::cookie); it != req.end())
    ctx_.teachers.Close(CookieValue(it->value(), kTeacherCookie));
  Response res(http::status::no_content, req.version());
  res.set(http::field::set_cookie, SessionCookie("", 0));
  return res;
}

void HttpSession::Write(Response res, bool close) {
  res.set(http::field::server, "ombiweb");
  res.set("X-Content-Type-Options", "nosniff");
  res.set("Referrer-Policy", "no-referrer");
  if (res.find(http::field::cache_control) == res.end())
    res.set(http::field::cache_control, "no-store");
  if (close) res.keep_alive(false);
  // A length already set belongs to a HEAD answer, whose body is empty; prepare_payload would
  // overwrite it with 0.
  if (res.find(http::field::content_length) == res.end()) res.prepare_payload();
  // async_write does not copy the message, so it is held in res_ until the write is done.
  res_ = std::make_shared<Response>(std::move(res));
  stream_.expires_after(kWriteTime);
  http::async_write(
      stream_, *res_, [self = shared_from_this(), close](const error_code& ec, size_t) {
        if (ec || close) {
          error_code ignored;
          // Sends the end of the stream after the answer; the socket itself closes with the
          // session.
          self->stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
          return;
        }
        // The next request is read only after this answer has gone out, so answers keep the order
        // of the requests.
        self->Read();
      });
}

}  // namespace ombi::web
