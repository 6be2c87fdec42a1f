#include "shell/web/WebUpdater.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/winsock/LoopbackServer.h"
#include "tests/shell/web/WebTestFixture.h"

using zs::WebUpdater;
using zs::test::FakeWebSettings;
using zs::test::LoopbackServer;

namespace {

std::string Headers(uint16_t port) {
  return " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\nConnection: close\r\n\r\n";
}

struct WebUpdaterTest : ::testing::Test {
  FakeWebSettings settings;
  const std::string versionReply = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nDGU*1.0.46";
  // Members are built in declaration order, so versionReply already exists when the server is
  // built with it.
  LoopbackServer server{versionReply};

  // The port is known only once the server has bound, so it is copied into the settings here.
  WebUpdaterTest() {
    settings.updateHost = L"127.0.0.1";
    settings.trackerHost = L"127.0.0.1";
    settings.port = server.Port();
  }

  // Run works on the calling thread. The newest request the server has recorded is returned, or an
  // empty string if none arrived.
  std::string RunAndTakeRequest(WebUpdater& updater) {
    updater.Run();
    const std::vector<std::string> requests = server.WaitForRequests(1);
    return requests.empty() ? std::string() : requests.back();
  }
};

}  // namespace

TEST_F(WebUpdaterTest, VersionCheckSendsExactRequestAndHandsBackTheAnswer) {
  WebUpdater updater(settings);
  updater.SetRequest(zs::WebRequestVersionCheck, L"", L"");
  const std::wstring mark = zs::test::MarkLog();
  // Counted just before the run, so an equal count afterwards shows that the request closed its
  // socket.
  const int descriptors = zs::test::OpenDescriptorCount();

  const std::string request = RunAndTakeRequest(updater);

  // The space in the distributor name is sent as %20. ver and game come from productVersion and
  // productShortName.
  const std::string expected = "GET /dgu?ver=1.0.45&game=velas&dist=Zuvo%20Games" + Headers(server.Port());
  EXPECT_EQ(request, expected);  // exact length: nothing, no zero padding, after the blank line
  EXPECT_TRUE(updater.HasReply());
  EXPECT_EQ(updater.GetResponse(), L"1.0.46");
  EXPECT_EQ(updater.GetStatusText(), L"");
  EXPECT_EQ(zs::test::OpenDescriptorCount(), descriptors);
  // Kind 0 is the version check. The request size is expected.size(), the received size is
  // versionReply.size(), and 6 is the length of "1.0.46".
  const std::vector<std::wstring> expectedLog = {
      L"Create socket.\n",
      L"Get DNS of host.\n",
      L"Request: kind 0, " + std::to_wstring(expected.size()) + L" bytes\n",
      L"Connect to updater server.\n",
      L"server sent: " + std::to_wstring(versionReply.size()) + L" bytes\n",
      L"WEB UPDATER GOT RESPONSE: kind 0, 6 characters\n"};
  EXPECT_EQ(zs::test::LogLinesSince(mark), expectedLog);
}

// Every case still counts as a reply with an empty status text, even when no answer is taken from
// it. In the last case 4 marker bytes plus 1019 answer bytes make up the 1023 bytes kept.
TEST_F(WebUpdaterTest, RepliesAreReadByTheirMarkers) {
  struct Case {
    std::string reply;
    std::wstring response;
  };
  const std::string longAnswer(3000, 'v');
  const std::vector<Case> cases = {
      {"DGU*ok", L""},
      {"xx DGU*err DGU*1.2", L""},
      {"header\r\n\r\nDGU*1.2.3", L"1.2.3"},
      {"DGU", L""},  // ends before the answer would start
      {"DGU*", L""},
      {std::string("DGU*ab\0cd", 9), L"ab"},  // the reply is text up to a zero byte
      {"no marker", L""},
      {"DGU*" + longAnswer, std::wstring(1019, L'v')},  // only the first 1023 bytes are kept
  };
  for (const Case& c : cases) {
    server.SetReply(c.reply);
    WebUpdater updater(settings);
    updater.SetRequest(zs::WebRequestVersionCheck, L"", L"");
    updater.Run();
    EXPECT_TRUE(updater.HasReply()) << c.reply.substr(0, 20);
    EXPECT_EQ(updater.GetResponse(), c.response) << c.reply.substr(0, 20);
    EXPECT_EQ(updater.GetStatusText(), L"");
  }
}

// Each value is percent-encoded, so CR, LF, ':', '/', '&', '=', '@' and spaces stay inside their
// own query value. None of them can start a header, a second request or a new parameter.
TEST_F(WebUpdaterTest, MailKeepsInjectedLineBreaksInsideOneParameterAndLogsNoPersonalData) {
  server.SetReply("DGU*ok");
  WebUpdater updater(settings);
  updater.SetRequest(zs::WebRequestMail, L"ann@example.com", L"bob@example.com");
  updater.SetUserName(L"eve\r\nX-Injected: 1\r\n\r\nGET /other");
  updater.SetUserPhone(L"555 0100&x=1");
  const std::wstring mark = zs::test::MarkLog();

  const std::string request = RunAndTakeRequest(updater);

  EXPECT_EQ(request,
            "GET /dgu?from=ann%40example.com&to=bob%40example.com&game=velas&dist=Zuvo%20Games"
            "&username=eve%0D%0AX-Injected%3A%201%0D%0A%0D%0AGET%20%2Fother&userphone=555%200100%26x%3D1" +
                Headers(server.Port()));
  EXPECT_TRUE(updater.HasReply());
  EXPECT_EQ(updater.GetResponse(), L"");
  // Every logged line is searched for fragments of the addresses, name and phone number. The
  // success line is the only mail line checked by its text.
  const std::vector<std::wstring> log = zs::test::LogLinesSince(mark);
  EXPECT_NE(std::find(log.begin(), log.end(), L"Mail successfully sent.\n"), log.end());
  for (const std::wstring& line : log)
    for (const wchar_t* secret : {L"ann", L"bob", L"eve", L"555", L"example"})
      EXPECT_EQ(line.find(secret), std::wstring::npos) << "logged: " << std::string(line.begin(), line.end());
}

// Each case fails before any request reaches the loopback server, which the final check confirms.
// A host containing CR LF fails name lookup just as an unknown name does.
TEST_F(WebUpdaterTest, FailuresGiveStatusTextsAndLogLinesAndCloseTheSocket) {
  struct Case {
    std::wstring host;
    uint16_t port;
    std::wstring status;
    std::wstring lastLog;
  };
  // A loopback port on which a connection attempt is refused, giving the connect-failure case.
  const uint16_t refused = zs::test::RefusedLoopbackPort();
  const std::vector<Case> cases = {
      {L"nonexistent.invalid", 80, L"DNS failure.", L"NOT CONNECTED TO INTERNET - DNS failure\n"},
      {L"bad host\r\nX: y", 80, L"DNS failure.", L"NOT CONNECTED TO INTERNET - DNS failure\n"},
      {L"127.0.0.1", refused, L"Socket connect failure.",
       L"NOT CONNECTED TO INTERNET - socket connect fail. Connect() return -1\n"},
      {L"", 80, L"No server configured.", L"WEB UPDATER: no server configured\n"},
  };
  for (const Case& c : cases) {
    settings.updateHost = c.host;
    settings.port = c.port;
    WebUpdater updater(settings);
    updater.SetRequest(zs::WebRequestVersionCheck, L"", L"");
    const std::wstring mark = zs::test::MarkLog();
    const int descriptors = zs::test::OpenDescriptorCount();
    const auto begin = std::chrono::steady_clock::now();
    updater.Run();
    // Five seconds bounds every failure path, so a lookup or connect that hangs fails the case.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(5)) << "must not hang";
    EXPECT_EQ(zs::test::OpenDescriptorCount(), descriptors);
    EXPECT_FALSE(updater.HasReply());
    EXPECT_EQ(updater.GetStatusText(), c.status);
    const std::vector<std::wstring> log = zs::test::LogLinesSince(mark);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), c.lastLog);
  }
  // A zero count with a zero wait returns at once with whatever the server has received, which
  // must be nothing.
  EXPECT_TRUE(server.WaitForRequests(0, 0).empty());
}

// SetRequest clears the previous reply and response before the next run. An unused kind sends
// nothing, so the server sees only the first request even after waiting 200 ms for two.
TEST_F(WebUpdaterTest, UnusedKindIsRefusedAndANewRequestStartsClean) {
  WebUpdater updater(settings);
  updater.SetRequest(zs::WebRequestVersionCheck, L"", L"");
  updater.Run();
  ASSERT_EQ(updater.GetResponse(), L"1.0.46");
  updater.SetRequest(static_cast<zs::WebRequestKind>(2), L"", L"");
  EXPECT_FALSE(updater.HasReply());
  EXPECT_EQ(updater.GetResponse(), L"");
  updater.Run();
  EXPECT_EQ(updater.GetStatusText(), L"Unknown request.");
  EXPECT_EQ(server.WaitForRequests(2, 200).size(), 1u);
}

// The request goes in as a ThreadRequest through the base reference, and Start runs it on its own
// thread. The loop polls IsRunning every 10 ms until that thread is done.
TEST_F(WebUpdaterTest, TakesItsRequestThroughTheThreadBaseAndRunsOnItsOwnThread) {
  WebUpdater updater(settings);
  zs::Thread& job = updater;
  job.SetRequest(zs::ThreadRequest{zs::WebRequestVersionCheck, L"", L""});
  job.Start();
  while (updater.IsRunning()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(updater.GetResponse(), L"1.0.46");
}

namespace {

// A server that takes the connection and then says nothing.
struct SilentServer {
  // Accepts the connection but never writes, so a request waits until its reply time-out or a
  // stop.
  SilentServer() { listener = zs::test::OpenSilentListener(port); }
  ~SilentServer() { zs::test::CloseSilentListener(listener); }
  int listener = -1;
  uint16_t port = 0;
};

// Only the reply time-out is changed. The default of 20000 ms is lowered to 300 in the time-out
// case.
struct ShortTimeoutSettings : FakeWebSettings {
  uint32_t GetReplyTimeoutMs() const override { return replyMs; }
  uint32_t replyMs = 20000;
};

}  // namespace

// With a 300 ms reply time-out the run must take at least 250 ms, which leaves room for timer
// slack, and well under five seconds.
TEST_F(WebUpdaterTest, ASilentServerEndsTheRequestAtItsTimeOut) {
  SilentServer silent;
  ShortTimeoutSettings quick;
  quick.updateHost = L"127.0.0.1";
  quick.port = silent.port;
  quick.replyMs = 300;
  WebUpdater updater(quick);
  updater.SetRequest(zs::WebRequestVersionCheck, L"", L"");
  const auto begin = std::chrono::steady_clock::now();
  updater.Run();
  const auto took = std::chrono::steady_clock::now() - begin;
  EXPECT_GE(took, std::chrono::milliseconds(250));
  EXPECT_LT(took, std::chrono::seconds(5));
  EXPECT_FALSE(updater.HasReply());
  EXPECT_EQ(updater.GetStatusText(), L"Problem fetching data...");
}

TEST_F(WebUpdaterTest, StoppingOrDestroyingARequestThatWaitsEndsItAtOnce) {
  SilentServer silent;
  settings.port = silent.port;  // the default time-outs: far longer than this test may take
  {
    WebUpdater updater(settings);
    updater.SetRequest(zs::WebRequestVersionCheck, L"", L"");
    updater.Start();
    // The 100 ms pause lets the worker connect and begin waiting for the reply before Terminate.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto begin = std::chrono::steady_clock::now();
    updater.Terminate();
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(2));
    // A stopped request ends with result -1 and the status "Stopped.".
    EXPECT_EQ(updater.GetResult(), -1);
    EXPECT_EQ(updater.GetStatusText(), L"Stopped.");
    EXPECT_FALSE(updater.IsRunning());
  }
  // Destroyed while it waits: the request stops before the members it reads go (the
  // sanitizers see any read of them).
  const auto begin = std::chrono::steady_clock::now();
  {
    // Destroyed after 50 ms of waiting. The destructor must end the wait within the two seconds
    // checked after the block.
    WebUpdater updater(settings);
    updater.SetRequest(zs::WebRequestVersionCheck, L"", L"");
    updater.Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(2));
}
