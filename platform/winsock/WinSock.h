// The WinSock-shaped calls the engine's HTTP client makes (library start-up and clean-up, a TCP
// socket, host lookup by name or by address, connect, send, receive, close, last error), over
// POSIX sockets. Only IPv4 TCP, as the client needs.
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

}  // namespace winsock
