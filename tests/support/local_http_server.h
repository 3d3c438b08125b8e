#pragma once
// A small HTTP server on 127.0.0.1 for the tests of web requests: it answers each request with
// the next queued answer (the last one again when the queue is empty) and records what it was
// asked. One connection at a time; every answer closes its connection.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace qn7::test {

class LocalHttpServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    bool silent = false;  // read the request and never answer (time-outs)
  };
  struct Request {
    std::string line;     // "GET /path?query HTTP/1.1"
    std::string headers;  // the header lines as received
  };

  LocalHttpServer() {
    // A machine whose environment names a proxy must still reach this server directly.
    for (const char* name : {"no_proxy", "NO_PROXY"}) setenv(name, "127.0.0.1,localhost", 1);
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) throw std::runtime_error("no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 8) != 0)
      throw std::runtime_error("cannot listen on 127.0.0.1");
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LocalHttpServer() {
    stop_ = true;
    thread_.join();
    ::close(listener_);
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // "http://127.0.0.1:<port>"
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int Port() const { return port_; }

  void Queue(Answer answer) {
    std::lock_guard lock(mutex_);
    answers_.push_back(std::move(answer));
  }
  std::vector<Request> Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  void Serve() {
    while (!stop_) {
      pollfd p{listener_, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      Handle(client);
      ::close(client);
    }
  }

  void Handle(int client) {
    std::string received;
    char buffer[4096];
    // Waits for the request as long as the server runs: a loaded machine may be slow to send it.
    while (received.find("\r\n\r\n") == std::string::npos) {
      if (stop_) return;
      pollfd p{client, POLLIN, 0};
      const int ready = ::poll(&p, 1, 50);
      if (ready < 0) return;
      if (ready == 0) continue;
      const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      received.append(buffer, static_cast<std::size_t>(n));
    }
    Answer answer;
    {
      std::lock_guard lock(mutex_);
      const std::size_t lineEnd = received.find("\r\n");
      requests_.push_back({received.substr(0, lineEnd), received.substr(lineEnd + 2)});
      if (!answers_.empty()) {
        answer = answers_.front();
        if (answers_.size() > 1) answers_.pop_front();
      }
    }
    if (answer.silent) {
      // Holds the connection until the client gives up or the server stops.
      while (!stop_) {
        pollfd p{client, POLLIN, 0};
        if (::poll(&p, 1, 50) > 0 && ::recv(client, buffer, sizeof buffer, 0) <= 0) return;
      }
      return;
    }
    const std::string reply = "HTTP/1.1 " + std::to_string(answer.status) + " Answer\r\nContent-Type: text/plain; charset=UTF-8\r\n"
                              "Content-Length: " + std::to_string(answer.body.size()) +
                              "\r\nConnection: close\r\n\r\n" + answer.body;
    for (std::size_t sent = 0; sent < reply.size();) {
      const ssize_t n = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<std::size_t>(n);
    }
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::deque<Answer> answers_;
  std::vector<Request> requests_;
  std::thread thread_;
};

}  // namespace qn7::test
