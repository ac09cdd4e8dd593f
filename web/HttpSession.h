#pragma once
// One browser connection before it becomes a terminal: the page, its
// scripts, the teacher's login, and the WebSocket upgrade that starts a
// program. Requests are bounded in size and in time: a connection that says
// nothing, or sends its header slowly, is soon closed.
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <memory>
#include <optional>
#include <string>

#include "web/AddressLimits.h"
#include "web/WebContext.h"

namespace ombi::web {

class HttpSession : public std::enable_shared_from_this<HttpSession> {
 public:
  using Request = boost::beast::http::request<boost::beast::http::string_body>;
  using Response = boost::beast::http::response<boost::beast::http::string_body>;

  // hold: the connection, counted for its address.
  HttpSession(WebContext& ctx, boost::asio::ip::tcp::socket&& socket, std::string peer,
              std::unique_ptr<AddressHold> hold);
  void Start();

 private:
  using error_code = boost::system::error_code;

  void Read();
  void ReadHeader();
  void ReadBody();
  void Received(const error_code& ec);
  // summarised: the request is counted in the log's summary of password
  // tries instead of a line of its own.
  Response Answer(const Request& req, bool& summarised);
  Response Login(const Request& req, bool& summarised);
  Response Logout(const Request& req);
  // Teacher pages off or no valid session: the answer that says so.
  std::optional<Response> TeacherRefusal(const Request& req);
  bool TeacherAllowed(const Request& req);
  bool OriginOk(const Request& req) const;
  void Write(Response res, bool close);

  WebContext& ctx_;
  boost::beast::tcp_stream stream_;
  boost::beast::flat_buffer buf_;
  std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser_;
  std::shared_ptr<Response> res_;
  std::string peer_;
  std::unique_ptr<AddressHold> hold_;
  Counted counted_;  // in ctx_.pageConnections
};

}  // namespace ombi::web
