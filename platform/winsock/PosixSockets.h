// The POSIX socket calls behind the WinSock layer, in a unit of their own because the system
// headers define several WinSock names as macros. Each failure answers a WinSock error code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace winsock::posix {

// A TCP socket's descriptor, or -1 with error set.
int OpenTcpSocket(int& error);
bool CloseSocket(int fd, int& error);
bool ParseDottedAddress(const char* text, uint32_t& networkOrder);
std::string FormatDottedAddress(uint32_t networkOrder);
// The IPv4 addresses of a name, in network byte order; 0 or a WinSock error code.
int ResolveName(const char* name, std::vector<uint32_t>& addresses);
bool ConnectTo(int fd, uint32_t networkAddress, uint16_t networkPort, int& error);
// Bytes sent or received (0 on receive: peer closed), or -1 with error set.
long SendBytes(int fd, const char* buffer, size_t length, int& error);
long ReceiveBytes(int fd, char* buffer, size_t length, int& error);
bool SetNonBlocking(int fd, bool nonBlocking, int& error);
// One socket's readiness wait. want and ready use the bits below; -1 with error set, 0 on
// time-out, 1 when ready.
constexpr short kPollRead = 1;
constexpr short kPollWrite = 2;
constexpr short kPollError = 4;
constexpr short kPollHangUp = 8;
constexpr short kPollInvalid = 16;
struct PollEntry {
  int fd;
  short want;
  short ready;
};
int PollSockets(PollEntry* entries, size_t count, int timeoutMs, int& error);
// The socket's pending error as a WinSock code (0 when none).
bool PendingError(int fd, int& pending, int& error);

}  // namespace winsock::posix
