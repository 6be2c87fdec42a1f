/*
 * Serves a fixed reply to one loopback client at a time from a worker thread. The constructor
 * binds to a port the system picks, listens and starts the worker. The worker polls the listener
 * every 20 ms, reads a request, sends the current reply, closes the socket and records the bytes
 * received. reply, requests and stopping are shared with the test thread under lock, and the
 * condition variable wakes WaitForRequests. The silent-listener and refused-port helpers reuse the
 * same binding.
 */
#include "tests/platform/winsock/LoopbackServer.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace zs::test {
namespace {

// Port 0 lets the system choose, and getsockname reads back the choice, written to port in host
// order. The socket is closed before throwing so a failure leaks nothing.
int BindLoopback(uint16_t& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("loopback socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(fd);
    throw std::runtime_error("loopback bind");
  }
  port = ntohs(address.sin_port);
  return fd;
}

// True only if poll reports the socket readable before the timeout; both a timeout and an error
// give false.
bool Readable(int fd, int timeoutMs) {
  pollfd entry{fd, POLLIN, 0};
  return ::poll(&entry, 1, timeoutMs) > 0;
}

}  // namespace

LoopbackServer::LoopbackServer(std::string text) : reply(std::move(text)) {
  listener = BindLoopback(port);
  if (::listen(listener, 8) != 0) {
    ::close(listener);
    throw std::runtime_error("loopback listen");
  }
  // The worker starts last, once the listener is listening, because Serve polls it at once.
  worker = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
  {
    std::lock_guard<std::mutex> guard(lock);
    stopping = true;
  }
  // Joining before closing the listener keeps the worker from polling a closed descriptor.
  worker.join();
  ::close(listener);
}

void LoopbackServer::SetReply(std::string text) {
  std::lock_guard<std::mutex> guard(lock);
  reply = std::move(text);
}

std::vector<std::string> LoopbackServer::WaitForRequests(size_t count, int timeoutMs) {
  std::unique_lock<std::mutex> guard(lock);
  // Returns whatever is recorded when count is reached or time runs out, so it may return fewer
  // than count.
  changed.wait_for(guard, std::chrono::milliseconds(timeoutMs), [&] { return requests.size() >= count; });
  return requests;
}

void LoopbackServer::Serve() {
  for (;;) {
    {
      std::lock_guard<std::mutex> guard(lock);
      if (stopping) return;
    }
    // The 20 ms poll bounds how long the destructor waits for the worker to notice stopping.
    if (!Readable(listener, 20)) continue;
    const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client >= 0) Answer(client);
  }
}

// Reads up to the blank line that ends the headers, then whatever else arrives right after it, so
// that padding sent behind a request shows up in the record.
void LoopbackServer::Answer(int client) {
  std::string received;
  char buffer[4096];
  bool headersDone = false;
  // Waits up to 5 s while the headers are incomplete, then only 100 ms for trailing bytes. The
  // loop ends on silence, close or error.
  while (Readable(client, headersDone ? 100 : 5000)) {
    const ssize_t count = ::recv(client, buffer, sizeof buffer, 0);
    if (count <= 0) break;
    received.append(buffer, static_cast<size_t>(count));
    headersDone = received.find("\r\n\r\n") != std::string::npos;
  }
  std::string answer;
  {
    std::lock_guard<std::mutex> guard(lock);
    // The reply is copied under the lock so SetReply can run concurrently with the send.
    answer = reply;
  }
  for (size_t sent = 0; sent < answer.size();) {
    // MSG_NOSIGNAL makes a vanished client give an error instead of SIGPIPE.
    const ssize_t count = ::send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
    if (count <= 0) break;
    sent += static_cast<size_t>(count);
  }
  ::close(client);
  std::lock_guard<std::mutex> guard(lock);
  // A request is recorded only after its socket is closed, so a waiter that sees it knows the
  // reply was sent and the connection ended.
  requests.push_back(received);
  changed.notify_all();
}

int OpenSilentListener(uint16_t& port) {
  const int fd = BindLoopback(port);
  if (::listen(fd, 8) != 0) {
    ::close(fd);
    throw std::runtime_error("loopback listen");
  }
  return fd;
}

void CloseSilentListener(int listener) { ::close(listener); }

// The port is bound, read back and released, so nothing listens on it.
uint16_t RefusedLoopbackPort() {
  uint16_t port = 0;
  ::close(BindLoopback(port));
  return port;
}

}  // namespace zs::test
