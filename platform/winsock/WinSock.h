// The WinSock-shaped calls the engine's HTTP client makes (library start-up and clean-up, a TCP
// socket, host lookup by name or by address, connect, send, receive, close, last error, and the
// non-blocking mode, readiness poll and pending-error query its time-outs need), over POSIX
// sockets. Only IPv4 TCP, as the client needs.
#pragma once

#include "platform/win32/WinTypes.h"
#include "platform/winsock/WinSockErrors.h"

// A namespace of its own: the system headers declare most of these names too (several as macros),
// so code above the platform layer spells them winsock::connect and so on.
namespace winsock {

using SOCKET = uintptr_t;
constexpr SOCKET INVALID_SOCKET = ~static_cast<SOCKET>(0);
constexpr int SOCKET_ERROR = -1;

constexpr int AF_INET = 2;
constexpr int SOCK_STREAM = 1;
constexpr int IPPROTO_TCP = 6;
constexpr ULONG INADDR_NONE = 0xFFFFFFFFu;

// ioctlsocket command: argument non-zero makes the socket non-blocking, zero blocking again.
constexpr long FIONBIO = static_cast<long>(0x8004667EL);
// getsockopt level and option: the socket's pending error (0 when none), as an int.
constexpr int SOL_SOCKET = 0xFFFF;
constexpr int SO_ERROR = 0x1007;

// WSAPoll event bits.
constexpr SHORT POLLRDNORM = 0x0100;
constexpr SHORT POLLRDBAND = 0x0200;
constexpr SHORT POLLIN = POLLRDNORM | POLLRDBAND;
constexpr SHORT POLLWRNORM = 0x0010;
constexpr SHORT POLLOUT = POLLWRNORM;
constexpr SHORT POLLERR = 0x0001;
constexpr SHORT POLLHUP = 0x0002;
constexpr SHORT POLLNVAL = 0x0004;

struct WSAPOLLFD {
  SOCKET fd;
  SHORT events;
  SHORT revents;
};

constexpr WORD MAKEWORD(BYTE low, BYTE high) { return static_cast<WORD>(low | (high << 8)); }

struct WSADATA {
  WORD wVersion;
  WORD wHighVersion;
  char szDescription[257];
  char szSystemStatus[129];
};

// Addresses are held in network byte order, as on the wire.
struct in_addr {
  ULONG s_addr;
};
struct sockaddr {
  USHORT sa_family;
  char sa_data[14];
};
struct sockaddr_in {
  SHORT sin_family;
  USHORT sin_port;
  in_addr sin_addr;
  char sin_zero[8];
};
static_assert(sizeof(sockaddr_in) == sizeof(sockaddr), "sockaddr_in passes as a sockaddr");

// A lookup result. It lives in storage of the calling thread until that thread's next lookup, so
// lookups on several threads do not overwrite each other.
struct hostent {
  char* h_name;
  char** h_aliases;
  SHORT h_addrtype;
  SHORT h_length;
  char** h_addr_list;
};

// Library start-up and clean-up are counted; sockets and lookups need at least one start-up.
// Versions from 1.1 to 2.2 are served.
int WSAStartup(WORD versionRequested, WSADATA* data);
int WSACleanup();
// The error of the calling thread's last failed call.
int WSAGetLastError();

SOCKET socket(int family, int type, int protocol);
int closesocket(SOCKET s);

// Four decimal parts "a.b.c.d" in network byte order; INADDR_NONE for anything else.
ULONG inet_addr(const char* text);
USHORT htons(USHORT value);

// Lookup by name. Names under the special-use domain "invalid" fail at once without asking any
// resolver, as that domain requires.
hostent* gethostbyname(const char* name);
// Lookup by address: answers the address itself under its dotted name. The caller only needs the
// address to connect to, so no reverse query is made (one that failed would refuse a server that
// answers).
hostent* gethostbyaddr(const char* address, int length, int type);

int connect(SOCKET s, const sockaddr* name, int nameLength);
// flags must be 0. A peer that has gone gives an error, never a signal.
int send(SOCKET s, const char* buffer, int length, int flags);
// Bytes received, 0 when the peer closed the connection, SOCKET_ERROR on failure.
int recv(SOCKET s, char* buffer, int length, int flags);

// Only FIONBIO. On a non-blocking socket connect, send and recv fail with WSAEWOULDBLOCK where
// they would wait.
int ioctlsocket(SOCKET s, long command, ULONG* argument);
// Waits up to timeout ms (negative: without limit) until one of the sockets is ready; the count
// of ready ones (0 on time-out) or SOCKET_ERROR.
int WSAPoll(WSAPOLLFD* sockets, ULONG count, int timeout);
// Only SOL_SOCKET / SO_ERROR, answered as a WinSock error code.
int getsockopt(SOCKET s, int level, int name, char* value, int* length);

}  // namespace winsock
