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

}  // namespace winsock::posix
