#pragma once
// Connections to a server on 127.0.0.1 from any loopback address, so that a
// test or a benchmark can be several clients: the whole of 127.0.0.0/8 is
// this machine, and the server tells its clients apart by address.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/ip/tcp.hpp>
#include <string>

namespace ombi::webtest {

// A connection to 127.0.0.1:port from the address from; -1 when refused.
inline int OpenConnection(int port, const std::string& from = "127.0.0.1") {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_in self{};
  self.sin_family = AF_INET;
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(port));
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (inet_pton(AF_INET, from.c_str(), &self.sin_addr) != 1 ||
      bind(fd, reinterpret_cast<sockaddr*>(&self), sizeof self) != 0 ||
      connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// Opens an Asio socket on the address from, for a connect to follow; false
// when it cannot be (never a connection from another address than asked).
inline bool BindFrom(boost::asio::ip::tcp::socket& socket, const std::string& from) {
  boost::system::error_code ec;
  const auto address = boost::asio::ip::make_address_v4(from, ec);
  if (!ec) socket.open(boost::asio::ip::tcp::v4(), ec);
  if (!ec) socket.bind({address, 0}, ec);
  return !ec;
}

}  // namespace ombi::webtest
