/*
 * Wraps the POSIX socket, resolver, poll and getsockopt calls the WinSock layer needs. Each one
 * turns a failed call's errno or getaddrinfo code into a WinSock error through FromErrno or
 * FromResolverError. The error out-parameter is written only on failure. send, recv and poll are
 * retried while a signal interrupts them, and addresses and ports pass through in network byte
 * order without conversion.
 */
#include "platform/winsock/PosixSockets.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/winsock/WinSockErrors.h"

namespace winsock::posix {
namespace {

// Any errno without a case becomes WSASYSCALLFAILURE. A second connect while a non-blocking one is
// still running gives EALREADY, which is answered as WSAEINPROGRESS.
int FromErrno(int code) {
  switch (code) {
    case EINTR: return WSAEINTR;
    case EAGAIN:
    case EINPROGRESS: return WSAEWOULDBLOCK;  // a non-blocking socket's "not yet", as WinSock says it
    case EALREADY: return WSAEINPROGRESS;
    case EFAULT: return WSAEFAULT;
    case EINVAL: return WSAEINVAL;
    case EMFILE:
    case ENFILE: return WSAEMFILE;
    case EBADF:
    case ENOTSOCK: return WSAENOTSOCK;
    case EAFNOSUPPORT: return WSAEAFNOSUPPORT;
    case ENETDOWN: return WSAENETDOWN;
    case ENETUNREACH: return WSAENETUNREACH;
    case ECONNABORTED: return WSAECONNABORTED;
    case ECONNRESET:
    case EPIPE: return WSAECONNRESET;
    case ENOBUFS:
    case ENOMEM: return WSAENOBUFS;
    case ENOTCONN: return WSAENOTCONN;
    case ETIMEDOUT: return WSAETIMEDOUT;
    case ECONNREFUSED: return WSAECONNREFUSED;
    case EHOSTUNREACH: return WSAEHOSTUNREACH;
    default: return WSASYSCALLFAILURE;
  }
}

int FromResolverError(int code) {
  switch (code) {
    case EAI_NONAME: return WSAHOST_NOT_FOUND;
#ifdef EAI_NODATA
    // Compiled only where the C library defines EAI_NODATA.
    case EAI_NODATA: return WSANO_DATA;
#endif
    case EAI_AGAIN: return WSATRY_AGAIN;
    case EAI_MEMORY: return WSAENOBUFS;
    // errno must still hold the resolver's value here. This holds because ResolveName calls this
    // straight after getaddrinfo.
    case EAI_SYSTEM: return FromErrno(errno);
    default: return WSANO_RECOVERY;
  }
}

}  // namespace

int OpenTcpSocket(int& error) {
  // SOCK_CLOEXEC keeps the descriptor out of any program started by exec.
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
  if (fd < 0) error = FromErrno(errno);
  return fd;
}

bool CloseSocket(int fd, int& error) {
  // The descriptor is released even when close reports EINTR, so it is never closed twice.
  if (::close(fd) == 0 || errno == EINTR) return true;
  error = FromErrno(errno);
  return false;
}

bool ParseDottedAddress(const char* text, uint32_t& networkOrder) {
  ::in_addr address{};
  // When inet_pton rejects the text, networkOrder is left untouched.
  if (::inet_pton(AF_INET, text, &address) != 1) return false;
  networkOrder = address.s_addr;
  return true;
}

std::string FormatDottedAddress(uint32_t networkOrder) {
  ::in_addr address{};
  address.s_addr = networkOrder;
  char text[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &address, text, sizeof text);
  return text;
}

int ResolveName(const char* name, std::vector<uint32_t>& addresses) {
  ::addrinfo hints{};
  // Asking for SOCK_STREAM gives one entry per IPv4 address rather than one per socket type.
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  ::addrinfo* list = nullptr;
  const int result = ::getaddrinfo(name, nullptr, &hints, &list);
  if (result != 0) return FromResolverError(result);
  for (const ::addrinfo* entry = list; entry; entry = entry->ai_next) {
    // Entries too short for a sockaddr_in are skipped. memcpy copies the bytes out without relying
    // on the pointer's alignment.
    if (entry->ai_family != AF_INET || entry->ai_addrlen < sizeof(::sockaddr_in)) continue;
    ::sockaddr_in address{};
    std::memcpy(&address, entry->ai_addr, sizeof address);
    addresses.push_back(address.sin_addr.s_addr);
  }
  ::freeaddrinfo(list);
  // Found addresses are appended to whatever the vector already holds.
  return addresses.empty() ? WSANO_DATA : 0;
}

bool ConnectTo(int fd, uint32_t networkAddress, uint16_t networkPort, int& error) {
  ::sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = networkPort;
  address.sin_addr.s_addr = networkAddress;
  if (::connect(fd, reinterpret_cast<const ::sockaddr*>(&address), sizeof address) == 0) return true;
  error = FromErrno(errno);
  return false;
}

long SendBytes(int fd, const char* buffer, size_t length, int& error) {
  for (;;) {
    // MSG_NOSIGNAL makes a send to a closed peer fail with EPIPE, answered as WSAECONNRESET,
    // instead of raising SIGPIPE. The count returned may be below length.
    const ssize_t sent = ::send(fd, buffer, length, MSG_NOSIGNAL);
    if (sent >= 0) return static_cast<long>(sent);
    if (errno != EINTR) {
      error = FromErrno(errno);
      return -1;
    }
  }
}

long ReceiveBytes(int fd, char* buffer, size_t length, int& error) {
  for (;;) {
    const ssize_t received = ::recv(fd, buffer, length, 0);
    if (received >= 0) return static_cast<long>(received);
    if (errno != EINTR) {
      error = FromErrno(errno);
      return -1;
    }
  }
}

bool SetNonBlocking(int fd, bool nonBlocking, int& error) {
  const int flags = ::fcntl(fd, F_GETFL);
  // Only O_NONBLOCK changes; the other status flags are written back as they were read.
  if (flags < 0 || ::fcntl(fd, F_SETFL, nonBlocking ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK)) != 0) {
    error = FromErrno(errno);
    return false;
  }
  return true;
}

int PollSockets(PollEntry* entries, size_t count, int timeoutMs, int& error) {
  std::vector<::pollfd> native(count);
  for (size_t i = 0; i < count; ++i) {
    native[i].fd = entries[i].fd;
    native[i].events = static_cast<short>(((entries[i].want & kPollRead) ? POLLIN : 0) |
                                          ((entries[i].want & kPollWrite) ? POLLOUT : 0));
    native[i].revents = 0;
  }
  int ready = 0;
  do {
    // Each retry after a signal waits the full timeoutMs again.
    ready = ::poll(native.data(), native.size(), timeoutMs);
  } while (ready < 0 && errno == EINTR);
  if (ready < 0) {
    error = FromErrno(errno);
    return -1;
  }
  for (size_t i = 0; i < count; ++i) {
    const short r = native[i].revents;
    // poll reports POLLERR, POLLHUP and POLLNVAL without being asked, so they are mapped although
    // want never holds them.
    entries[i].ready = static_cast<short>(((r & POLLIN) ? kPollRead : 0) | ((r & POLLOUT) ? kPollWrite : 0) |
                                          ((r & POLLERR) ? kPollError : 0) | ((r & POLLHUP) ? kPollHangUp : 0) |
                                          ((r & POLLNVAL) ? kPollInvalid : 0));
  }
  // ready counts the entries with any bit set in revents.
  return ready;
}

bool PendingError(int fd, int& pending, int& error) {
  int value = 0;
  ::socklen_t length = sizeof value;
  // Reading SO_ERROR also clears it, so a second query after a failed connect answers 0.
  if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &value, &length) != 0) {
    error = FromErrno(errno);
    return false;
  }
  // value is an errno code: ECONNREFUSED becomes WSAECONNREFUSED.
  pending = value == 0 ? 0 : FromErrno(value);
  return true;
}

}  // namespace winsock::posix
