// A small server on 127.0.0.1 for tests: it takes one connection at a time on a port the system
// chose, records the bytes each client sent up to the end of its headers, answers a fixed reply
// and closes the connection. It never touches any other address.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zs::test {

class LoopbackServer {
 public:
  explicit LoopbackServer(std::string reply);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  uint16_t Port() const { return port; }
  void SetReply(std::string text);
  // What each connection sent, in order; waits up to timeoutMs for count of them.
  std::vector<std::string> WaitForRequests(size_t count, int timeoutMs = 5000);

 private:
  void Serve();
  void Answer(int client);

  int listener = -1;
  uint16_t port = 0;
  std::mutex lock;
  std::condition_variable changed;
  std::string reply;
  std::vector<std::string> requests;
  bool stopping = false;
  std::thread worker;
};

// A loopback listener that takes connections into its queue and never answers nor reads:
// a server that has gone silent. Close it with CloseSilentListener.
int OpenSilentListener(uint16_t& port);
void CloseSilentListener(int listener);

// A loopback port that nothing listens on (bound, read back and released), so connecting is refused.
uint16_t RefusedLoopbackPort();

}  // namespace zs::test
