#pragma once
// A browser's side of ombiweb for the tests: plain HTTP requests, and a
// WebSocket whose binary messages are played on a small terminal so that
// what the page would show can be asserted. Every wait has a time limit.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/VtScreen.h"

namespace ombi::webtest {

struct HttpReply {
  int status = 0;                              // 0: no answer in time
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
};

// Sends bytes as they are on a new connection to 127.0.0.1:port and gives
// all that comes back until the server closes or the time is up.
std::string RawExchange(int port, const std::string& bytes, int ms = 5000);

// One request, with "Connection: close".
HttpReply Request(int port, const std::string& method, const std::string& target,
                  const std::string& body = "", const std::string& cookie = "", int ms = 5000);

HttpReply ParseReply(const std::string& raw);

class WsClient {
 public:
  WsClient();
  ~WsClient();
  // Opens ws://127.0.0.1:port + target. False when the server refused: its
  // HTTP status is then in *status (0 when nothing answered).
  bool Connect(int port, const std::string& target, const std::string& cookie = "",
               int* status = nullptr);
  void SendKeys(const std::string& bytes);  // a binary message, as typed
  void SendText(const std::string& text);   // a text message: the page's command
  // Plays what arrives until pred holds or ms have passed; gives pred then.
  bool WaitFor(const std::function<bool()>& pred, int ms = 30000);
  bool WaitForText(const std::string& text, int ms = 30000);
  // Waits until the server has closed the WebSocket.
  bool WaitClosed(int ms = 30000);
  void Close();  // a close frame, as a page that is left
  void Drop();   // the connection cut, without a close frame

  const vt::VtScreen& Screen() const;
  const std::vector<std::string>& Words() const;  // text messages received
  bool Closed() const;
  size_t BytesReceived() const;
  const std::string& Bytes() const;  // the screen's bytes received, run together

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ombi::webtest
