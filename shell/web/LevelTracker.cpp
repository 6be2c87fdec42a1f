/*
 * Builds usage-tracker report queries from the settings, the level state and the caller's values,
 * and hands each to a zs::WebUpdater that runs on a thread of its own. StartLevel records the
 * level number and its start second, which the level-end report later carries as level and btime
 * next to the end second. Each report owns its updater: Send passes it to the thread, and
 * RunReport frees it when the request is done.
 */
#include "shell/web/LevelTracker.h"

#include <memory>

#include "platform/win32/threads/KernelObject.h"
#include "shell/system/Clock.h"
#include "shell/system/TextConvert.h"
#include "shell/system/Thread.h"
#include "shell/web/UrlEncoding.h"
#include "shell/web/WebUpdater.h"

namespace {

// Whole seconds of the clock, truncated: 125400 ms gives 125.
int NowSeconds() { return static_cast<int>(zs::GetTimeMs() / 1000); }

// Wide text is narrowed, percent-encoded and widened again, so "a b" becomes "a%20b".
std::wstring Encoded(const std::wstring& text) {
  return zs::NarrowToWide(zs::UrlEncodeValue(zs::WideToNarrow(text)));
}

// Builds one query pair with its leading separator: Field(L"id", 42) gives "&id=42".
std::wstring Field(const wchar_t* name, int number) { return std::wstring(L"&") + name + L"=" + std::to_wstring(number); }

// The report thread's job: the request was set on the caller's thread, so the thread needs nothing
// of the tracker or the settings and may outlive both.
void RunReport(void* argument) {
  std::unique_ptr<zs::WebUpdater> updater(static_cast<zs::WebUpdater*>(argument));
  updater->Run();
}

}  // namespace

LevelTracker::LevelTracker(const zs::WebSettings& webSettings) : settings(webSettings) {}

void LevelTracker::StartLevel(int levelNumber, int callerValue) {
  level = levelNumber;
  value = callerValue;
  startTime = NowSeconds();
  pauseTime = 0;
}

void LevelTracker::ReportGameStart(const std::wstring& text) { Send(FormatGameStart(text)); }

void LevelTracker::ReportLevelEnd(const LevelEndValues& values) { Send(FormatLevelEnd(values)); }

std::wstring LevelTracker::FormatGameStart(const std::wstring& text) const {
  return L"cmd=startgame" + Field(L"id", settings.GetCurrentPlayerId()) +
         Field(L"session", settings.GetSessionNumber()) + Field(L"time", NowSeconds()) +
         L"&name=" + Encoded(settings.GetProductOption(L"productName")) + L"&var=" + Encoded(text) +
         L"&ver=" + Encoded(settings.GetProductOption(L"productVersion")) + L"&api=1";
}

std::wstring LevelTracker::FormatLevelEnd(const LevelEndValues& values) const {
  std::wstring report = L"cmd=endlevel" + Field(L"id", settings.GetCurrentPlayerId()) +
                        Field(L"session", settings.GetSessionNumber()) + Field(L"level", level) +
                        Field(L"btime", startTime) + Field(L"etime", NowSeconds()) +
                        Field(L"bscore", values.bscore) + Field(L"escore", values.escore) +
                        Field(L"blives", values.blives) + Field(L"elives", values.elives) +
                        Field(L"endcause", values.endcause) + Field(L"prevtime", values.prevtime) +
                        Field(L"pausetime", pauseTime);
  // Appends misc1 to misc10, in order, from the ten misc values.
  for (int i = 0; i < 10; ++i) report += Field((L"misc" + std::to_wstring(i + 1)).c_str(), values.misc[i]);
  return report;
}

void LevelTracker::Send(const std::wstring& report) const {
  auto updater = std::make_unique<zs::WebUpdater>(settings);
  updater->SetRequest(zs::WebRequestTrackerReport, report, std::wstring());
  HANDLE thread = zs::RunInThread(RunReport, updater.get());
  if (!thread) return;  // not started: the updater is still ours and goes here
  // From here the thread owns the updater, and RunReport's unique_ptr deletes it; closing the
  // handle does not stop the thread.
  updater.release();
  CloseHandle(thread);
}

