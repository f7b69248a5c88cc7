/*
 * Listens on a loopback port the system picks and, on a thread of its own, takes connections one
 * at a time, reads up to the blank line and looks up the path. A reply is sent as the raw bytes it
 * was stored with, headers included, then the connection is closed. While that thread runs, the
 * test shares just two changing values with it, both atomic: the stop flag and the accepted count.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 for tests, with canned replies by path.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing {

inline int ListenOnLoopback(int& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  ::listen(fd, 16);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  // The port was zero at bind, so the system chose a free one; getsockname has read it back.
  port = ntohs(address.sin_port);
  return fd;
}

// A tiny HTTP server on 127.0.0.1 that answers each path with a canned reply;
// a path it does not know is held open without an answer until the server stops.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::map<std::string, std::string> replies)
      : replies_(std::move(replies)), listener_(ListenOnLoopback(port_)), thread_([this] { Serve(); }) {}
  ~LoopbackServer() {
    stop_ = true;
    // Join before closing: Serve still polls listener_ and adds to held_ until it returns.
    thread_.join();
    for (int fd : held_) ::close(fd);
    ::close(listener_);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int Accepted() const { return accepted_; }

 private:
  static bool Readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    // The 20 ms limit lets the loops in Serve look at stop_ again soon.
    return ::poll(&p, 1, 20) > 0;
  }
  void Serve() {
    while (!stop_) {
      if (!Readable(listener_)) continue;
      int client = ::accept(listener_, nullptr, nullptr);
      ++accepted_;
      std::string request;
      char buffer[1024];
      while (!stop_ && request.find("\r\n\r\n") == std::string::npos)
        if (Readable(client)) {
          ssize_t n = ::read(client, buffer, sizeof(buffer));
          if (n <= 0) break;
          request.append(buffer, static_cast<size_t>(n));
        }
      // "GET /hello HTTP/1.1" gives start 4 and a next space at 10, so the path is substr(4, 6).
      size_t start = request.find(' ') + 1;
      auto reply = replies_.find(request.substr(start, request.find(' ', start) - start));
      if (reply == replies_.end()) {
        held_.push_back(client);
        continue;
      }
      ::send(client, reply->second.data(), reply->second.size(), MSG_NOSIGNAL);
      ::close(client);
    }
  }

  std::map<std::string, std::string> replies_;
  // Must stand before listener_, whose initialiser fills it in.
  int port_ = 0;
  int listener_;
  std::vector<int> held_;
  std::atomic<bool> stop_{false};
  std::atomic<int> accepted_{0};
  // Must stay last, so that Serve starts once the other members exist.
  std::thread thread_;
};

inline std::string Reply(const std::string& status, const std::string& body, bool withLength = true) {
  std::string head = "HTTP/1.1 " + status + "\r\nConnection: close\r\n";
  if (withLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  return head + "\r\n" + body;
}

}  // namespace engine::testing
