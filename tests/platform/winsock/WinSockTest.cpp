/*
 * Tests the winsock layer against real loopback sockets: the start-up count and version check,
 * dotted-address parsing and byte order, host lookups, and connections. Started wraps one
 * WSAStartup/WSACleanup pair per test. Connection tests talk to a LoopbackServer, or to a port
 * nothing listens on, through the Loopback address helper, and Dotted prints a lookup's first
 * address.
 */
#include "platform/winsock/WinSock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "tests/platform/winsock/LoopbackServer.h"

namespace ws = winsock;

namespace {

// Holds one start-up of the library for a test.
struct Started {
  // Asks for version 1.1; a failure is reported without stopping the test.
  Started() { EXPECT_EQ(ws::WSAStartup(ws::MAKEWORD(1, 1), &data), 0); }
  ~Started() { ws::WSACleanup(); }
  ws::WSADATA data{};
};

// Port in network order, address parsed from dotted text.
ws::sockaddr_in Loopback(uint16_t port) {
  ws::sockaddr_in address{};
  address.sin_family = ws::AF_INET;
  address.sin_port = ws::htons(port);
  address.sin_addr.s_addr = ws::inet_addr("127.0.0.1");
  return address;
}

// The first address of the entry, four bytes in network order, printed as a dotted quad.
std::string Dotted(const ws::hostent* entry) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(entry->h_addr_list[0]);
  return std::to_string(bytes[0]) + "." + std::to_string(bytes[1]) + "." + std::to_string(bytes[2]) + "." +
         std::to_string(bytes[3]);
}

}  // namespace

TEST(WinSock, StartUpIsCountedAndGuardsSockets) {
  // Before any start-up, sockets fail with WSANOTINITIALISED and a cleanup fails.
  EXPECT_EQ(ws::socket(ws::AF_INET, ws::SOCK_STREAM, ws::IPPROTO_TCP), ws::INVALID_SOCKET);
  EXPECT_EQ(ws::WSAGetLastError(), ws::WSANOTINITIALISED);
  EXPECT_EQ(ws::WSACleanup(), ws::SOCKET_ERROR);

  ws::WSADATA data{};
  // 1.0 is refused. 1.1 is accepted and reported, and 2.2 also succeeds as a second start-up, so
  // after one cleanup a count of one remains and socket still works. The second cleanup ends it
  // and a third fails.
  EXPECT_EQ(ws::WSAStartup(ws::MAKEWORD(1, 0), &data), ws::WSAVERNOTSUPPORTED);
  ASSERT_EQ(ws::WSAStartup(ws::MAKEWORD(1, 1), &data), 0);
  EXPECT_EQ(data.wVersion, ws::MAKEWORD(1, 1));
  ASSERT_EQ(ws::WSAStartup(ws::MAKEWORD(2, 2), &data), 0);
  EXPECT_EQ(ws::WSACleanup(), 0);
  const ws::SOCKET s = ws::socket(ws::AF_INET, ws::SOCK_STREAM, ws::IPPROTO_TCP);
  EXPECT_NE(s, ws::INVALID_SOCKET);
  EXPECT_EQ(ws::closesocket(s), 0);
  EXPECT_EQ(ws::WSACleanup(), 0);
  EXPECT_EQ(ws::WSACleanup(), ws::SOCKET_ERROR);
}

TEST(WinSock, DottedAddressesAndByteOrder) {
  const ULONG address = ws::inet_addr("127.0.0.1");
  unsigned char bytes[4];
  // The parsed address is in network order: the first byte is 127 and the last is 1.
  std::memcpy(bytes, &address, 4);
  EXPECT_EQ(bytes[0], 127);
  EXPECT_EQ(bytes[3], 1);
  // A name, three parts, an octet over 255, a trailing space and empty text each give INADDR_NONE.
  for (const char* text : {"localhost", "1.2.3", "256.0.0.1", "1.2.3.4 ", ""})
    EXPECT_EQ(ws::inet_addr(text), ws::INADDR_NONE) << text;
  const USHORT port = ws::htons(80);
  std::memcpy(bytes, &port, 2);
  // htons(80) stores big-endian, as bytes 0 then 80.
  EXPECT_EQ(bytes[0], 0);
  EXPECT_EQ(bytes[1], 80);
}

TEST(WinSock, LookupsAnswerAddressesAndFailFastOnInvalidNames) {
  Started started;
  const ULONG address = ws::inet_addr("127.0.0.1");
  const ws::hostent* byAddress = ws::gethostbyaddr(reinterpret_cast<const char*>(&address), 4, ws::AF_INET);
  ASSERT_NE(byAddress, nullptr);
  EXPECT_STREQ(byAddress->h_name, "127.0.0.1");
  EXPECT_EQ(Dotted(byAddress), "127.0.0.1");
  // A length of 2 is too short for an IPv4 address, so the lookup fails with WSAEFAULT.
  EXPECT_EQ(ws::gethostbyaddr(reinterpret_cast<const char*>(&address), 2, ws::AF_INET), nullptr);
  EXPECT_EQ(ws::WSAGetLastError(), ws::WSAEFAULT);

  // Names under .invalid, in any case, with a trailing dot, and the bare word "invalid" must all
  // fail with WSAHOST_NOT_FOUND, and the three together must take under a second.
  const auto begin = std::chrono::steady_clock::now();
  for (const char* name : {"nonexistent.invalid", "NONEXISTENT.Invalid.", "invalid"}) {
    EXPECT_EQ(ws::gethostbyname(name), nullptr) << name;
    EXPECT_EQ(ws::WSAGetLastError(), ws::WSAHOST_NOT_FOUND) << name;
  }
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(1));

  // Dotted text resolves to itself without a name lookup.
  const ws::hostent* byName = ws::gethostbyname("127.0.0.1");
  ASSERT_NE(byName, nullptr);
  EXPECT_EQ(Dotted(byName), "127.0.0.1");
}

TEST(WinSock, LookupResultsBelongToTheirThread) {
  Started started;
  const ws::hostent* mine = ws::gethostbyname("127.0.0.1");
  ASSERT_NE(mine, nullptr);
  // Another thread's lookup must leave this thread's result untouched, so each thread keeps its
  // own result.
  std::thread([] {
    const ULONG other = ws::inet_addr("10.1.2.3");
    ws::gethostbyaddr(reinterpret_cast<const char*>(&other), 4, ws::AF_INET);
  }).join();
  EXPECT_EQ(Dotted(mine), "127.0.0.1");
  EXPECT_STREQ(mine->h_name, "127.0.0.1");
}

TEST(WinSock, ConnectSendReceiveOverLoopback) {
  Started started;
  zs::test::LoopbackServer server("DGU*ok");
  const ws::SOCKET s = ws::socket(ws::AF_INET, ws::SOCK_STREAM, ws::IPPROTO_TCP);
  ASSERT_NE(s, ws::INVALID_SOCKET);
  const ws::sockaddr_in address = Loopback(server.Port());
  ASSERT_EQ(ws::connect(s, reinterpret_cast<const ws::sockaddr*>(&address), sizeof address), 0);
  const std::string request = "GET / HTTP/1.1\r\n\r\n";
  EXPECT_EQ(ws::send(s, request.data(), static_cast<int>(request.size()), 0), static_cast<int>(request.size()));
  std::string reply;
  // The 4-byte buffer forces several recv calls for the 6-byte reply. The loop ends when the
  // server closes and recv returns 0.
  char buffer[4];
  for (int count; (count = ws::recv(s, buffer, sizeof buffer, 0)) > 0;) reply.append(buffer, count);
  EXPECT_EQ(reply, "DGU*ok");
  EXPECT_EQ(ws::closesocket(s), 0);
  // The server recorded exactly the bytes sent.
  EXPECT_EQ(server.WaitForRequests(1), std::vector<std::string>{request});
}

TEST(WinSock, RefusedConnectAndVanishedPeerReportErrors) {
  Started started;
  ws::SOCKET s = ws::socket(ws::AF_INET, ws::SOCK_STREAM, ws::IPPROTO_TCP);
  // Nothing listens on this port, so connect fails with WSAECONNREFUSED.
  ws::sockaddr_in address = Loopback(zs::test::RefusedLoopbackPort());
  EXPECT_EQ(ws::connect(s, reinterpret_cast<const ws::sockaddr*>(&address), sizeof address), ws::SOCKET_ERROR);
  EXPECT_EQ(ws::WSAGetLastError(), ws::WSAECONNREFUSED);
  ws::closesocket(s);

  // Writing to a peer that has closed must give an error, not end the process with a signal.
  zs::test::LoopbackServer server("");
  s = ws::socket(ws::AF_INET, ws::SOCK_STREAM, ws::IPPROTO_TCP);
  address = Loopback(server.Port());
  ASSERT_EQ(ws::connect(s, reinterpret_cast<const ws::sockaddr*>(&address), sizeof address), 0);
  const std::string headers = "GET / HTTP/1.1\r\n\r\n";
  ws::send(s, headers.data(), static_cast<int>(headers.size()), 0);
  // The request is recorded only after the server closed the socket, so the peer is already gone
  // here.
  server.WaitForRequests(1);
  char buffer[1];
  // 0 means the peer closed in order.
  EXPECT_EQ(ws::recv(s, buffer, 1, 0), 0);
  int result = 0;
  // Sends right after the peer closed can still succeed; up to 100 tries run until one fails with
  // WSAECONNRESET.
  for (int i = 0; i < 100 && result != ws::SOCKET_ERROR; ++i) result = ws::send(s, "x", 1, 0);
  EXPECT_EQ(result, ws::SOCKET_ERROR);
  EXPECT_EQ(ws::WSAGetLastError(), ws::WSAECONNRESET);
  // Flag 1 is out-of-band data, which this layer refuses with WSAEOPNOTSUPP.
  EXPECT_EQ(ws::send(s, "x", 1, 1), ws::SOCKET_ERROR);
  EXPECT_EQ(ws::WSAGetLastError(), ws::WSAEOPNOTSUPP);
  ws::closesocket(s);
}
