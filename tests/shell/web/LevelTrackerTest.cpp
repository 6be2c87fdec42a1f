/*
 * Tests LevelTracker's report formatting and sending, with FakeWebSettings supplying the product
 * name, hosts and port. Formatted reports are query strings with URL-encoded text, and the id,
 * session and version values appear as the expectations fix them. ReportGameStart sends its report
 * on its own thread as an HTTP GET to the tracker host; the test checks this with a loopback
 * server and the log.
 */
#include "shell/web/LevelTracker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/winsock/LoopbackServer.h"
#include "tests/shell/web/WebTestFixture.h"

using zs::test::FakeWebSettings;

namespace {

// Truncates each wide character to a byte, which is enough for reports that are ASCII.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

}  // namespace

TEST(LevelTracker, GameStartReportEncodesItsTexts) {
  FakeWebSettings settings;
  settings.productName = L"Velas 3&x=1";
  LevelTracker tracker(settings);
  // Space, &, =, colon, CR and LF are percent-encoded, so the text cannot add a query field or a
  // request line.
  const std::string report = Narrow(tracker.FormatGameStart(L"demo\r\nHost: elsewhere"));
  EXPECT_TRUE(std::regex_match(report, std::regex("cmd=startgame&id=-5&session=77&time=[0-9]+"
                                                  "&name=Velas%203%26x%3D1&var=demo%0D%0AHost%3A%20elsewhere"
                                                  "&ver=1\\.0\\.45&api=1")))
      << report;
}

TEST(LevelTracker, LevelEndReportCarriesTheRecordedLevelAndTheValuesInOrder) {
  FakeWebSettings settings;
  LevelTracker tracker(settings);
  tracker.StartLevel(4, 9);
  LevelEndValues values;
  values.bscore = 100;
  values.escore = 250;
  values.blives = 3;
  values.elives = -1;
  values.endcause = 2;
  values.prevtime = 61;
  // misc[0] to misc[9] become misc1 to misc10.
  for (int i = 0; i < 10; ++i) values.misc[i] = 11 + i;
  const std::string report = Narrow(tracker.FormatLevelEnd(values));
  std::smatch times;
  ASSERT_TRUE(std::regex_match(report, times,
                               std::regex("cmd=endlevel&id=-5&session=77&level=4&btime=([0-9]+)&etime=([0-9]+)"
                                          "&bscore=100&escore=250&blives=3&elives=-1&endcause=2&prevtime=61"
                                          "&pausetime=0&misc1=11&misc2=12&misc3=13&misc4=14&misc5=15&misc6=16"
                                          "&misc7=17&misc8=18&misc9=19&misc10=20")))
      << report;
  // The begin time is never later than the end time.
  EXPECT_LE(std::stoi(times[1]), std::stoi(times[2]));
}

TEST(LevelTracker, ReportGoesToTheTrackerOnItsOwnThread) {
  zs::test::LoopbackServer server("DGU*ok");
  FakeWebSettings settings;
  // The update host cannot resolve, so the request can only have reached the tracker host.
  settings.updateHost = L"nonexistent.invalid";
  settings.trackerHost = L"127.0.0.1";
  settings.port = server.Port();
  LevelTracker tracker(settings);
  const std::wstring mark = zs::test::MarkLog();
  tracker.ReportGameStart(L"a b");
  const std::vector<std::string> requests = server.WaitForRequests(1);
  // The report's last log line: the thread has nothing left to do but free its client.
  std::vector<std::wstring> log;
  // Polls for up to 500 × 10 ms = 5 s until the report's final log line appears.
  for (int i = 0; i < 500 && (log.empty() || log.back() != L"server sent: 6 bytes\n"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    log = zs::test::LogLinesSince(mark);
  }
  EXPECT_EQ(log.size(), 5u);
  EXPECT_EQ(log.back(), L"server sent: 6 bytes\n");
  ASSERT_EQ(requests.size(), 1u);
  const std::string suffix = " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server.Port()) +
                             "\r\nConnection: close\r\n\r\n";
  // The dots and question mark in the suffix are escaped for the regex. The request must carry
  // Host with the server's port and Connection: close.
  EXPECT_TRUE(std::regex_match(requests[0], std::regex("GET /gametrack/Track\\?cmd=startgame&id=-5&session=77&time=[0-9]+"
                                                       "&name=Velas%203&var=a%20b&ver=1\\.0\\.45&api=1" +
                                                       std::regex_replace(suffix, std::regex("[.?]"), "\\$&"))))
      << requests[0];
}
