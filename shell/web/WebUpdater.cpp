/*
 * Sends one HTTP GET to a configured server over a TCP socket and keeps what the server answers.
 * SetRequest copies the kind, texts, host, port and timeouts out of the settings, so Run, on the
 * worker thread or called directly, reads only members. Run narrows the texts, starts the socket
 * library, resolves the host, builds the request and passes it to Exchange, which connects, sends
 * and reads with non-blocking waits that also watch the Thread stop request. A failure sets the
 * status text through Fail; a reply, even a partial one, goes to HandleReply, which keeps the text
 * after its marker as the response.
 */
#include "shell/web/WebUpdater.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string_view>

#include "platform/winsock/WinSock.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"
#include "shell/web/UrlEncoding.h"

namespace zs {
namespace {

namespace ws = winsock;

// Only this much of a reply is kept; the rest is read and dropped so the server can finish.
constexpr size_t kReplyLimit = 1023;

// One start-up of the socket library, cleaned up on every path out of a request.
class SocketLibrary {
 public:
  SocketLibrary() {
    ws::WSADATA data{};
    // Asks for version 1.1 of the socket library; started stays false on failure, so the
    // destructor calls WSACleanup only after a successful start.
    started = ws::WSAStartup(ws::MAKEWORD(1, 1), &data) == 0;
  }
  ~SocketLibrary() {
    if (started) ws::WSACleanup();
  }
  SocketLibrary(const SocketLibrary&) = delete;
  SocketLibrary& operator=(const SocketLibrary&) = delete;
  bool started = false;
};

// A socket closed on every path out of a request.
class SocketHandle {
 public:
  explicit SocketHandle(ws::SOCKET s) : socket(s) {}
  ~SocketHandle() {
    // A socket that could not be created is INVALID_SOCKET and is not closed.
    if (socket != ws::INVALID_SOCKET) ws::closesocket(socket);
  }
  SocketHandle(const SocketHandle&) = delete;
  SocketHandle& operator=(const SocketHandle&) = delete;
  ws::SOCKET socket;
};

void Log(const std::wstring& line) { DebugStream() << line; }

// Host names come from configuration; anything but the characters of a DNS name is refused before
// it can reach a resolver or the Host header.
bool IsHostName(std::string_view host) {
  // 253 characters is the longest DNS name; an empty name is refused too.
  if (host.empty() || host.size() > 253) return false;
  return std::all_of(host.begin(), host.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
  });
}

// The wait between two looks at the stop request.
constexpr int kWaitStepMs = 50;

// Steady-clock milliseconds, so a change of the wall clock moves no deadline.
int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

struct WebUpdater::NarrowTexts {
  std::string version, distributor, game, request1, request2, userName, userPhone;
};

WebUpdater::WebUpdater(const WebSettings& webSettings) : settings(webSettings) {}

WebUpdater::~WebUpdater() { StopAndWait(); }

void WebUpdater::SetRequest(ThreadRequest request) {
  SetRequest(static_cast<WebRequestKind>(request.kind), request.first, request.second);
}

void WebUpdater::SetRequest(WebRequestKind requestKind, const std::wstring& first, const std::wstring& second) {
  // The results of an earlier request are cleared first, so HasReply and GetResponse describe only
  // this one.
  replied = false;
  rawResponse.clear();
  statusText.clear();
  response.clear();
  kind = requestKind;
  request1 = first;
  request2 = second;
  version = settings.GetProductOption(L"productVersion");
  // Tracker reports carry no distributor and go to the tracker host; the other kinds use the
  // update host.
  distributor = kind == WebRequestTrackerReport ? std::wstring() : settings.GetDistributorOption(L"distributorName");
  game = settings.GetProductOption(L"productShortName");
  userName = L"Noname";
  userPhone = L"Nophone";
  host = kind == WebRequestTrackerReport ? settings.GetTrackerHost() : settings.GetUpdateHost();
  port = settings.GetServerPort();
  connectTimeoutMs = settings.GetConnectTimeoutMs();
  replyTimeoutMs = settings.GetReplyTimeoutMs();
}

int WebUpdater::Run() {
  const NarrowTexts texts{WideToNarrow(version),  WideToNarrow(distributor), WideToNarrow(game),
                          WideToNarrow(request1), WideToNarrow(request2),    WideToNarrow(userName),
                          WideToNarrow(userPhone)};
  // Only the three known kinds are sent; WebRequestNone and any other number fail here.
  if (kind != WebRequestVersionCheck && kind != WebRequestMail && kind != WebRequestTrackerReport) {
    Fail(L"Unknown request.", L"WEB UPDATER: unknown request kind " + std::to_wstring(kind));
    return 0;
  }
  const std::string narrowHost = WideToNarrow(host);
  if (narrowHost.empty()) {
    Fail(L"No server configured.", L"WEB UPDATER: no server configured");
    return 0;
  }
  // The library is started before the socket is made, and both objects undo themselves in reverse
  // order on every return below.
  SocketLibrary library;
  if (!library.started) {
    Fail(L"Can't init socket.", L"NOT CONNECTED TO INTERNET - Can't Initialize Socket");
    return 0;
  }
  Log(L"Create socket.");
  SocketHandle socket(ws::socket(ws::AF_INET, ws::SOCK_STREAM, ws::IPPROTO_TCP));
  Log(L"Get DNS of host.");
  uint32_t address = 0;
  if (!LookUpHost(narrowHost, address)) return 0;
  const std::string request = BuildRequest(texts, narrowHost);
  // The request carries names and addresses of players: only its kind and size are logged.
  Log(L"Request: kind " + std::to_wstring(kind) + L", " + std::to_wstring(request.size()) + L" bytes");
  std::string reply;
  if (Exchange(socket.socket, address, request, reply)) HandleReply(std::move(reply));
  return 0;
}

bool WebUpdater::LookUpHost(const std::string& name, uint32_t& address) {
  // inet_addr returns INADDR_NONE for anything that is not a dotted IPv4 address, which then goes
  // through the name check and a DNS lookup; a dotted address is confirmed by a reverse lookup.
  const ULONG dotted = ws::inet_addr(name.c_str());
  const ws::hostent* entry = nullptr;
  if (dotted != ws::INADDR_NONE) {
    entry = ws::gethostbyaddr(reinterpret_cast<const char*>(&dotted), sizeof dotted, ws::AF_INET);
    if (!entry) Fail(L"Host lookup failure.", L"NOT CONNECTED TO INTERNET - Host Lookup failure");
  } else {
    entry = IsHostName(name) ? ws::gethostbyname(name.c_str()) : nullptr;
    if (!entry) Fail(L"DNS failure.", L"NOT CONNECTED TO INTERNET - DNS failure");
  }
  if (!entry) return false;
  // Only a four-byte IPv4 address with at least one list entry is accepted; the first entry is
  // used.
  if (entry->h_length != sizeof address || !entry->h_addr_list || !entry->h_addr_list[0]) {
    Fail(L"Host lookup failure.", L"NOT CONNECTED TO INTERNET - Host Lookup failure");
    return false;
  }
  std::memcpy(&address, entry->h_addr_list[0], sizeof address);
  return true;
}

// Every text from outside is percent-encoded, so the request line and headers are exactly those
// written here whatever the texts hold.
std::string WebUpdater::BuildRequest(const NarrowTexts& texts, const std::string& hostName) const {
  std::string request = "GET ";
  switch (kind) {
    case WebRequestVersionCheck:
      request += "/dgu?ver=" + UrlEncodeValue(texts.version) + "&game=" + UrlEncodeValue(texts.game) +
                 "&dist=" + UrlEncodeValue(texts.distributor);
      break;
    case WebRequestMail:
      request += "/dgu?from=" + UrlEncodeValue(texts.request1) + "&to=" + UrlEncodeValue(texts.request2) +
                 "&game=" + UrlEncodeValue(texts.game) + "&dist=" + UrlEncodeValue(texts.distributor) +
                 "&username=" + UrlEncodeValue(texts.userName) + "&userphone=" + UrlEncodeValue(texts.userPhone);
      break;
    default:
      request += "/gametrack/Track?" + UrlEncodeQuery(texts.request1);
      break;
  }
  // The Host header names the port only when it is not 80: port 8080 gives the host name followed
  // by ":8080".
  request += " HTTP/1.1\r\nHost: " + hostName;
  if (port != 80) {
    request += ':';
    request += std::to_string(port);
  }
  // Connection: close makes the server end the connection after its reply, and Exchange takes that
  // end as the end of the reply.
  request += "\r\nConnection: close\r\n\r\n";
  return request;
}

WebUpdater::Wait WebUpdater::WaitFor(uintptr_t socket, short events, int64_t deadlineMs) const {
  for (;;) {
    if (IsStopRequested()) return Wait::Stopped;
    const int64_t left = deadlineMs - NowMs();
    if (left <= 0) return Wait::TimedOut;
    ws::WSAPOLLFD entry{socket, events, 0};
    // Polls for at most kWaitStepMs at a time, so a stop request is seen within one step: with 120
    // ms left, the waits are 50, 50 and 20 ms before TimedOut.
    const int ready = ws::WSAPoll(&entry, 1, static_cast<int>(std::min<int64_t>(left, kWaitStepMs)));
    if (ready < 0) return Wait::Failed;
    if (ready > 0) return Wait::Ready;
  }
}

// The socket waits without blocking, so that neither a silent server nor a lost network keeps
// the thread (and whoever stops it) waiting for ever.
bool WebUpdater::Connect(uintptr_t socket, uint32_t address) {
  Log(L"Connect to updater server.");
  ULONG nonBlocking = 1;
  ws::sockaddr_in server{};
  server.sin_family = ws::AF_INET;
  server.sin_port = ws::htons(port);
  server.sin_addr.s_addr = address;
  int result = ws::ioctlsocket(socket, ws::FIONBIO, &nonBlocking);
  if (result == 0) result = ws::connect(socket, reinterpret_cast<const ws::sockaddr*>(&server), sizeof server);
  // A non-blocking connect normally fails at once with WSAEWOULDBLOCK; the socket becoming
  // writable marks the attempt as finished, and SO_ERROR tells whether it succeeded.
  if (result != 0 && ws::WSAGetLastError() == ws::WSAEWOULDBLOCK) {
    switch (WaitFor(socket, ws::POLLOUT, NowMs() + connectTimeoutMs)) {
      case Wait::Ready: {
        int pending = 0;
        int length = sizeof pending;
        const bool read = ws::getsockopt(socket, ws::SOL_SOCKET, ws::SO_ERROR, reinterpret_cast<char*>(&pending),
                                         &length) == 0;
        result = read && pending == 0 ? 0 : ws::SOCKET_ERROR;
        break;
      }
      case Wait::TimedOut:
        Log(L"WEB UPDATER: no connection within " + std::to_wstring(connectTimeoutMs) + L" ms");
        result = ws::SOCKET_ERROR;
        break;
      case Wait::Stopped:
        Fail(L"Stopped.", L"WEB UPDATER: stopped");
        // A stop returns without the connect-failure message, so the status stays "Stopped.".
        return false;
      case Wait::Failed:
        result = ws::SOCKET_ERROR;
        break;
    }
  }
  if (result != 0) {
    Fail(L"Socket connect failure.",
         L"NOT CONNECTED TO INTERNET - socket connect fail. Connect() return " + std::to_wstring(result));
    return false;
  }
  return true;
}

bool WebUpdater::Exchange(uintptr_t socket, uint32_t address, const std::string& request, std::string& reply) {
  if (!Connect(socket, address)) return false;
  // One deadline for sending the request and receiving the whole reply.
  const int64_t deadline = NowMs() + replyTimeoutMs;
  // Stays Ready unless a wait ended otherwise, so after the loops it tells a stop or a timeout
  // apart from other failures.
  Wait wait = Wait::Ready;
  bool failed = false;
  for (size_t sent = 0; sent < request.size() && !failed;) {
    const int count = ws::send(socket, request.data() + sent, static_cast<int>(request.size() - sent), 0);
    // send may take only part of the request; the loop sends the rest from the new offset.
    if (count > 0) {
      sent += static_cast<size_t>(count);
    } else if (count < 0 && ws::WSAGetLastError() == ws::WSAEWOULDBLOCK) {
      wait = WaitFor(socket, ws::POLLOUT, deadline);
      failed = wait != Wait::Ready;
    } else {
      failed = true;
    }
  }
  char buffer[512];
  while (!failed) {
    const int count = ws::recv(socket, buffer, sizeof buffer, 0);
    // Zero from recv means the server closed the connection, which is the normal end of a reply.
    if (count == 0) return true;
    if (count > 0) {
      // Once kReplyLimit bytes are kept, the count becomes zero, so further data is still read and
      // dropped until the server closes.
      reply.append(buffer, std::min(static_cast<size_t>(count), kReplyLimit - reply.size()));
    } else if (ws::WSAGetLastError() == ws::WSAEWOULDBLOCK) {
      wait = WaitFor(socket, ws::POLLIN, deadline);
      failed = wait != Wait::Ready;
    } else {
      failed = true;
    }
  }
  if (wait == Wait::Stopped) {
    Fail(L"Stopped.", L"WEB UPDATER: stopped");
    return false;
  }
  if (wait == Wait::TimedOut) Log(L"WEB UPDATER: no complete reply within " + std::to_wstring(replyTimeoutMs) + L" ms");
  // Reached on a send or receive error, a timeout or a failed wait; a timeout has also logged how
  // long it waited.
  Fail(L"Problem fetching data...", L"PROBLEM FETCHING DATA FROM UPDATER");
  // What arrived before the failure is still the server's reply.
  return !reply.empty();
}

void WebUpdater::HandleReply(std::string reply) {
  // The reply is text: a zero byte ends it.
  reply.resize(std::min(reply.find('\0'), reply.size()));
  replied = true;
  Log(L"server sent: " + std::to_wstring(reply.size()) + L" bytes");
  // The ok and err markers are checked before the bare "DGU" marker they contain; either one ends
  // handling with no response.
  if (reply.find("DGU*ok") != std::string::npos) {
    if (kind == WebRequestMail) Log(L"Mail successfully sent.");
    return;
  }
  if (reply.find("DGU*err") != std::string::npos) return;
  const size_t marker = reply.find("DGU");
  if (marker == std::string::npos) return;
  // The answer starts after the marker and one separator; a reply that ends sooner has none.
  const size_t start = marker + 4;
  rawResponse = start < reply.size() ? NarrowToWide(reply.substr(start)) : std::wstring();
  response = rawResponse;
  Log(L"WEB UPDATER GOT RESPONSE: kind " + std::to_wstring(kind) + L", " + std::to_wstring(response.size()) +
      L" characters");
}

void WebUpdater::Fail(const wchar_t* status, const std::wstring& logLine) {
  // Each failure overwrites the status text, so it holds the last one, while the log line can say
  // more than the status.
  statusText = status;
  Log(logLine);
}

}  // namespace zs
