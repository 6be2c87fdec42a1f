/*
 * Implements the WinSock-shaped calls on top of the posix wrappers, with a SOCKET carrying the
 * descriptor number itself. A process-wide start-up count gates socket, both host lookups and
 * WSAPoll, while calls that take an existing SOCKET do not check it. Failures set the calling
 * thread's last error, mostly through Fail, and successes leave it as it was. WSAStartup returns
 * its error instead. Host lookups build their result in thread-local storage.
 */
#include "platform/winsock/WinSock.h"

#include <atomic>
#include <bit>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/winsock/PosixSockets.h"

namespace winsock {
namespace {

// Changed atomically. Each successful WSAStartup adds one and each WSACleanup that finds it
// positive removes one.
std::atomic<int> startupCount{0};
// Per thread, so one thread's failure never shows in another thread's WSAGetLastError.
thread_local int lastError = 0;

// A thread's lookup result and the storage its pointers refer to.
struct HostEntryStorage {
  // The entry's pointers refer into the other members: h_name into name, h_addr_list into
  // addressList (whose items point into addresses), and h_aliases to the one-slot null alias list.
  hostent entry{};
  std::string name;
  std::vector<ULONG> addresses;
  std::vector<char*> addressList;
  char* aliasList[1] = {nullptr};
};
thread_local HostEntryStorage hostStorage;

template <typename T>
T Fail(int error, T result) {
  lastError = error;
  return result;
}

bool Started() {
  if (startupCount.load() > 0) return true;
  // The error is already set here, so callers return their failure value directly.
  lastError = WSANOTINITIALISED;
  return false;
}

// A descriptor kept in a SOCKET, or -1 when the value cannot be one.
int ToDescriptor(SOCKET s) {
  // INVALID_SOCKET and anything above the int range map to -1, because a descriptor is an int. For
  // example, ~0 gives -1 rather than a truncated number.
  if (s == INVALID_SOCKET || s > static_cast<SOCKET>(0x7FFFFFFF)) return -1;
  return static_cast<int>(s);
}

hostent* FillHostEntry(const std::string& name, const std::vector<ULONG>& addresses) {
  HostEntryStorage& storage = hostStorage;
  storage.name = name;
  // addresses is assigned before addressList is built, because the assignment may reallocate and
  // pointers taken earlier would point into freed storage.
  storage.addresses = addresses;
  storage.addressList.clear();
  for (ULONG& address : storage.addresses) storage.addressList.push_back(reinterpret_cast<char*>(&address));
  // h_addr_list ends with a null pointer, which readers walk up to.
  storage.addressList.push_back(nullptr);
  storage.entry.h_name = storage.name.data();
  storage.entry.h_aliases = storage.aliasList;
  storage.entry.h_addrtype = AF_INET;
  storage.entry.h_length = sizeof(ULONG);
  storage.entry.h_addr_list = storage.addressList.data();
  // Each call overwrites the thread's previous result, so a hostent from an earlier lookup on this
  // thread now shows the new one.
  return &storage.entry;
}

bool IsInvalidDomain(const std::string& name) {
  std::string lower;
  // Lower-cases ASCII letters only and drops trailing dots. "Host.INVALID." becomes "host.invalid"
  // and matches, while "notinvalid" does not, because the suffix needs its leading dot.
  for (char c : name) lower.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  while (!lower.empty() && lower.back() == '.') lower.pop_back();
  constexpr std::string_view suffix = ".invalid";
  return lower == "invalid" || (lower.size() > suffix.size() && lower.ends_with(suffix));
}

}  // namespace

int WSAStartup(WORD versionRequested, WSADATA* data) {
  // The low byte is the major version and the high byte the minor, so MAKEWORD(2, 2) builds
  // 0x0202.
  const BYTE major = static_cast<BYTE>(versionRequested & 0xFF);
  const BYTE minor = static_cast<BYTE>(versionRequested >> 8);
  if (!data) return WSAEFAULT;
  if (major < 1 || (major == 1 && minor < 1)) return WSAVERNOTSUPPORTED;
  std::memset(data, 0, sizeof *data);
  // Requests above 2.2 are served as 2.2, so 3.0 or 2.5 gives 2.2, while 1.1 or 2.0 is kept as
  // requested.
  data->wVersion = major > 2 || (major == 2 && minor > 2) ? MAKEWORD(2, 2) : versionRequested;
  data->wHighVersion = MAKEWORD(2, 2);
  std::strcpy(data->szDescription, "WinSock over POSIX sockets");
  std::strcpy(data->szSystemStatus, "Running");
  ++startupCount;
  return 0;
}

int WSACleanup() {
  int count = startupCount.load();
  // Decrements only while the count is positive. compare_exchange_weak reloads count when another
  // thread changed it, so concurrent calls never take it below zero.
  while (count > 0 && !startupCount.compare_exchange_weak(count, count - 1)) {
  }
  // count holds the value from before the decrement, so 0 here means there was no start-up left to
  // undo.
  if (count > 0) return 0;
  return Fail(WSANOTINITIALISED, SOCKET_ERROR);
}

int WSAGetLastError() { return lastError; }

SOCKET socket(int family, int type, int protocol) {
  if (!Started()) return INVALID_SOCKET;
  if (family != AF_INET) return Fail(WSAEAFNOSUPPORT, INVALID_SOCKET);
  if (type != SOCK_STREAM || (protocol != 0 && protocol != IPPROTO_TCP)) return Fail(WSAEINVAL, INVALID_SOCKET);
  int error = 0;
  const int fd = posix::OpenTcpSocket(error);
  if (fd < 0) return Fail(error, INVALID_SOCKET);
  return static_cast<SOCKET>(fd);
}

int closesocket(SOCKET s) {
  const int fd = ToDescriptor(s);
  if (fd < 0) return Fail(WSAENOTSOCK, SOCKET_ERROR);
  int error = 0;
  return posix::CloseSocket(fd, error) ? 0 : Fail(error, SOCKET_ERROR);
}

ULONG inet_addr(const char* text) {
  uint32_t address = 0;
  if (!text || !posix::ParseDottedAddress(text, address)) return INADDR_NONE;
  return address;
}

USHORT htons(USHORT value) {
  // Swaps the two bytes on little-endian hosts: port 80 (0x0050) becomes 0x5000. On big-endian
  // hosts the value is already in network order.
  if constexpr (std::endian::native == std::endian::little) return static_cast<USHORT>((value >> 8) | (value << 8));
  return value;
}

hostent* gethostbyname(const char* name) {
  if (!Started()) return nullptr;
  // Empty names and names under the invalid domain are refused before any resolver is asked.
  if (!name || !*name) return Fail<hostent*>(WSAHOST_NOT_FOUND, nullptr);
  if (IsInvalidDomain(name)) return Fail<hostent*>(WSAHOST_NOT_FOUND, nullptr);
  std::vector<uint32_t> found;
  const int error = posix::ResolveName(name, found);
  if (error != 0) return Fail<hostent*>(error, nullptr);
  return FillHostEntry(name, std::vector<ULONG>(found.begin(), found.end()));
}

hostent* gethostbyaddr(const char* address, int length, int type) {
  if (!Started()) return nullptr;
  if (type != AF_INET) return Fail<hostent*>(WSAEAFNOSUPPORT, nullptr);
  // length must be exactly one ULONG. memcpy reads it from a buffer that need not be aligned.
  if (!address || length != static_cast<int>(sizeof(ULONG))) return Fail<hostent*>(WSAEFAULT, nullptr);
  ULONG value = 0;
  std::memcpy(&value, address, sizeof value);
  return FillHostEntry(posix::FormatDottedAddress(value), {value});
}

int connect(SOCKET s, const sockaddr* name, int nameLength) {
  const int fd = ToDescriptor(s);
  if (fd < 0) return Fail(WSAENOTSOCK, SOCKET_ERROR);
  // nameLength must cover a whole sockaddr_in before it is copied out of the caller's buffer.
  if (!name || nameLength < static_cast<int>(sizeof(sockaddr_in))) return Fail(WSAEFAULT, SOCKET_ERROR);
  sockaddr_in address{};
  std::memcpy(&address, name, sizeof address);
  if (address.sin_family != AF_INET) return Fail(WSAEAFNOSUPPORT, SOCKET_ERROR);
  int error = 0;
  if (!posix::ConnectTo(fd, address.sin_addr.s_addr, address.sin_port, error)) return Fail(error, SOCKET_ERROR);
  return 0;
}

int send(SOCKET s, const char* buffer, int length, int flags) {
  const int fd = ToDescriptor(s);
  if (fd < 0) return Fail(WSAENOTSOCK, SOCKET_ERROR);
  if (flags != 0) return Fail(WSAEOPNOTSUPP, SOCKET_ERROR);
  // A null buffer is allowed only with length 0. Negative lengths are refused before the size_t
  // cast.
  if (length < 0 || (!buffer && length > 0)) return Fail(WSAEFAULT, SOCKET_ERROR);
  int error = 0;
  const long sent = posix::SendBytes(fd, buffer, static_cast<size_t>(length), error);
  // The count may be smaller than length.
  return sent < 0 ? Fail(error, SOCKET_ERROR) : static_cast<int>(sent);
}

int recv(SOCKET s, char* buffer, int length, int flags) {
  const int fd = ToDescriptor(s);
  if (fd < 0) return Fail(WSAENOTSOCK, SOCKET_ERROR);
  if (flags != 0) return Fail(WSAEOPNOTSUPP, SOCKET_ERROR);
  if (length < 0 || (!buffer && length > 0)) return Fail(WSAEFAULT, SOCKET_ERROR);
  int error = 0;
  const long received = posix::ReceiveBytes(fd, buffer, static_cast<size_t>(length), error);
  return received < 0 ? Fail(error, SOCKET_ERROR) : static_cast<int>(received);
}

int ioctlsocket(SOCKET s, long command, ULONG* argument) {
  const int fd = ToDescriptor(s);
  if (fd < 0) return Fail(WSAENOTSOCK, SOCKET_ERROR);
  if (command != FIONBIO) return Fail(WSAEINVAL, SOCKET_ERROR);
  if (!argument) return Fail(WSAEFAULT, SOCKET_ERROR);
  int error = 0;
  if (!posix::SetNonBlocking(fd, *argument != 0, error)) return Fail(error, SOCKET_ERROR);
  return 0;
}

int WSAPoll(WSAPOLLFD* sockets, ULONG count, int timeout) {
  if (!Started()) return SOCKET_ERROR;
  // An empty set fails at once instead of sleeping for the time-out.
  if (!sockets || count == 0) return Fail(WSAEINVAL, SOCKET_ERROR);
  std::vector<posix::PollEntry> entries(count);
  for (ULONG i = 0; i < count; ++i) {
    // One bad SOCKET fails the whole call before any wait.
    const int fd = ToDescriptor(sockets[i].fd);
    if (fd < 0) return Fail(WSAENOTSOCK, SOCKET_ERROR);
    entries[i].fd = fd;
    // Only the normal-data bits are asked for. POLLIN, which holds POLLRDNORM, asks for reading,
    // while POLLRDBAND on its own asks for nothing.
    entries[i].want = static_cast<short>(((sockets[i].events & POLLRDNORM) ? posix::kPollRead : 0) |
                                         ((sockets[i].events & POLLWRNORM) ? posix::kPollWrite : 0));
    entries[i].ready = 0;
  }
  int error = 0;
  // Any negative timeout becomes -1, which poll takes as no limit.
  const int ready = posix::PollSockets(entries.data(), entries.size(), timeout < 0 ? -1 : timeout, error);
  if (ready < 0) return Fail(error, SOCKET_ERROR);
  for (ULONG i = 0; i < count; ++i) {
    const short r = entries[i].ready;
    // Readable is reported as POLLRDNORM alone, so events POLLIN gives revents 0x0100, not the
    // whole POLLIN.
    sockets[i].revents = static_cast<SHORT>(((r & posix::kPollRead) ? POLLRDNORM : 0) |
                                            ((r & posix::kPollWrite) ? POLLWRNORM : 0) |
                                            ((r & posix::kPollError) ? POLLERR : 0) |
                                            ((r & posix::kPollHangUp) ? POLLHUP : 0) |
                                            ((r & posix::kPollInvalid) ? POLLNVAL : 0));
  }
  return ready;
}

int getsockopt(SOCKET s, int level, int name, char* value, int* length) {
  const int fd = ToDescriptor(s);
  if (fd < 0) return Fail(WSAENOTSOCK, SOCKET_ERROR);
  if (level != SOL_SOCKET || name != SO_ERROR) return Fail(WSAEINVAL, SOCKET_ERROR);
  // The buffer must hold an int. memcpy writes into it, so it need not be aligned.
  if (!value || !length || *length < static_cast<int>(sizeof(int))) return Fail(WSAEFAULT, SOCKET_ERROR);
  int pending = 0;
  int error = 0;
  if (!posix::PendingError(fd, pending, error)) return Fail(error, SOCKET_ERROR);
  std::memcpy(value, &pending, sizeof pending);
  *length = sizeof pending;
  return 0;
}

}  // namespace winsock
