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
#include "web/Routes.h"
#include "web/TerminalSession.h"

namespace ombi::web {

namespace beast = boost::beast;
namespace http = boost::beast::http;

namespace {

constexpr size_t kHeaderLimit = 8192;
constexpr size_t kBodyLimit = 1024;  // the only body is a password
constexpr auto kRequestTime = std::chrono::seconds(15);

constexpr char kPagePolicy[] =
    "default-src 'self'; style-src 'self' 'unsafe-inline'; img-src 'self' data:; "
    "frame-ancestors 'none'; base-uri 'none'; form-action 'self'";

// A tag that changes with the file, so a browser asks again but is told
// "not modified" while the file is the same.
std::string ETagOf(std::string_view body) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : body) h = (h ^ c) * 1099511628211ull;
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

}  // namespace

HttpSession::HttpSession(WebContext& ctx, boost::asio::ip::tcp::socket&& socket)
    : ctx_(ctx), stream_(std::move(socket)), counted_(ctx.pageConnections) {
  boost::system::error_code ec;
  const auto ep = stream_.socket().remote_endpoint(ec);
  peer_ = ec ? "-" : ep.address().to_string();
}

void HttpSession::Start() { Read(); }

void HttpSession::Read() {
  parser_.emplace();
  parser_->header_limit(kHeaderLimit);
  parser_->body_limit(kBodyLimit);
  stream_.expires_after(kRequestTime);
  http::async_read(
      stream_, buf_, *parser_,
      [self = shared_from_this()](const error_code& ec, size_t) { self->Received(ec); });
}

void HttpSession::Received(const error_code& ec) {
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
    int refused = 0;
    if (route.kind != Route::Kind::Program || req.method() != http::verb::get)
      refused = 404;
    else if (route.program->teacher && !TeacherAllowed(req))
      refused = 403;
    if (refused) {
      ctx_.Log(peer_, req.method_string(), req.target(), refused, "no program started");
      Write(Plain(req, static_cast<http::status>(refused),
                  refused == 404 ? "Not found" : "Teacher password needed"),
            true);
      return;
    }
    auto session =
        std::make_shared<TerminalSession>(ctx_, std::move(stream_), *route.program, peer_);
    session->Start(parser_->release());
    return;
  }
  Response res = Answer(req);
  ctx_.Log(peer_, req.method_string(), req.target(), res.result_int());
  res.keep_alive(req.keep_alive());
  Write(std::move(res), !req.keep_alive());
}

bool HttpSession::TeacherAllowed(const Request& req) {
  if (ctx_.password.empty()) return false;
  const auto it = req.find(http::field::cookie);
  if (it == req.end()) return false;
  const std::string_view token = CookieValue(it->value(), kTeacherCookie);
  return !token.empty() && ctx_.teachers.Valid(token, TeacherSessions::Clock::now());
}

HttpSession::Response HttpSession::Answer(const Request& req) {
  const Route route = FindRoute(req.target());
  const http::verb m = req.method();
  const bool read = m == http::verb::get || m == http::verb::head;
  const bool teacherOff = ctx_.password.empty();
  switch (route.kind) {
    case Route::Kind::Asset: {
      if (!read) return Plain(req, http::status::method_not_allowed, "Method not allowed");
      const Asset* a = FindAsset(route.asset);
      if (!a) return Plain(req, http::status::not_found, "Not found");
      const std::string tag = ETagOf(a->body);
      Response res(http::status::ok, req.version());
      if (const auto it = req.find(http::field::if_none_match);
          it != req.end() && it->value() == tag) {
        res.result(http::status::not_modified);
      } else {
        res.set(http::field::content_type, a->type);
        if (m == http::verb::head)
          res.content_length(a->body.size());
        else
          res.body() = std::string(a->body);
      }
      res.set(http::field::etag, tag);
      res.set(http::field::cache_control, "no-cache");
      if (a->name == "index.html") {
        res.set("Content-Security-Policy", kPagePolicy);
        res.set("X-Frame-Options", "DENY");
      }
      return res;
    }
    case Route::Kind::TeacherRedirect: {
      Response res(http::status::moved_permanently, req.version());
      res.set(http::field::location, "/teacher/");
      return res;
    }
    case Route::Kind::TeacherStatus:
      if (!read) return Plain(req, http::status::method_not_allowed, "Method not allowed");
      if (teacherOff) return Plain(req, http::status::not_found, "Teacher pages are off");
      if (!TeacherAllowed(req)) return Plain(req, http::status::unauthorized, "Password needed");
      return Response(http::status::no_content, req.version());
    case Route::Kind::Login: {
      if (m != http::verb::post) return Plain(req, http::status::method_not_allowed, "POST only");
      if (teacherOff) return Plain(req, http::status::not_found, "Teacher pages are off");
      if (!SameSecret(req.body(), ctx_.password))
        return Plain(req, http::status::forbidden, "Wrong password");
      const std::string token = ctx_.teachers.Open(TeacherSessions::Clock::now());
      if (token.empty()) return Plain(req, http::status::internal_server_error, "No session");
      Response res(http::status::no_content, req.version());
      const int age = static_cast<int>(
          std::chrono::duration_cast<std::chrono::seconds>(TeacherSessions::kLifetime).count());
      res.set(http::field::set_cookie, SessionCookie(token, age));
      return res;
    }
    case Route::Kind::Logout: {
      if (m != http::verb::post) return Plain(req, http::status::method_not_allowed, "POST only");
      if (const auto it = req.find(http::field::cookie); it != req.end())
        ctx_.teachers.Close(CookieValue(it->value(), kTeacherCookie));
      Response res(http::status::no_content, req.version());
      res.set(http::field::set_cookie, SessionCookie("", 0));
      return res;
    }
    case Route::Kind::ClassPage:
      if (!read) return Plain(req, http::status::method_not_allowed, "Method not allowed");
      if (teacherOff) return Plain(req, http::status::not_found, "Teacher pages are off");
      if (!TeacherAllowed(req)) return Plain(req, http::status::unauthorized, "Password needed");
      return AnswerClassPage(ctx_, req, route.asset);
    case Route::Kind::Program:
      return Plain(req, http::status::upgrade_required, "WebSocket only");
    case Route::Kind::NotFound:
      break;
  }
  return Plain(req, http::status::not_found, "Not found");
}

void HttpSession::Write(Response res, bool close) {
  res.set(http::field::server, "ombiweb");
  res.set("X-Content-Type-Options", "nosniff");
  res.set("Referrer-Policy", "no-referrer");
  if (res.find(http::field::cache_control) == res.end())
    res.set(http::field::cache_control, "no-store");
  if (close) res.keep_alive(false);
  if (res.find(http::field::content_length) == res.end()) res.prepare_payload();
  res_ = std::make_shared<Response>(std::move(res));
  stream_.expires_after(kRequestTime);
  http::async_write(
      stream_, *res_, [self = shared_from_this(), close](const error_code& ec, size_t) {
        if (ec || close) {
          error_code ignored;
          self->stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
          return;
        }
        self->Read();
      });
}

}  // namespace ombi::web
