// A peer on the loopback address that says the same thing to every caller, for playing a broken server.
#pragma once

#include <array>
#include <string>
#include <thread>
#include <utility>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velmarin {

class ScriptedPeer {
 public:
  // Takes calls and never says a word.
  ScriptedPeer() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* general = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(socket_, general, size) != 0 || listen(socket_, SOMAXCONN) != 0) return;
    getsockname(socket_, general, &size);
    port_ = ntohs(address.sin_port);
  }
  // Reads the request, sends `reply` and hangs up.
  explicit ScriptedPeer(std::string reply) : ScriptedPeer() {
    answerer_ = std::thread([this, reply = std::move(reply)] {
      for (int call = 0; (call = accept(socket_, nullptr, nullptr)) >= 0; close(call)) {
        std::array<char, 4096> request{};
        recv(call, request.data(), request.size(), 0);
        send(call, reply.data(), reply.size(), MSG_NOSIGNAL);
      }
    });
  }
  ScriptedPeer(const ScriptedPeer&) = delete;
  ScriptedPeer& operator=(const ScriptedPeer&) = delete;
  ~ScriptedPeer() {
    shutdown(socket_, SHUT_RDWR);
    if (answerer_.joinable()) answerer_.join();
    close(socket_);
  }

  std::string Port() const { return std::to_string(port_); }
  // A temporary peer's address is one at which calls are refused.
  std::string Url() const { return "http://127.0.0.1:" + Port() + "/lb/"; }

 private:
  int socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int port_ = 0;
  std::thread answerer_;
};

}  // namespace velmarin
