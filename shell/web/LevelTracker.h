// Formats usage-tracker reports about game starts and finished levels and sends each through a
// zs::WebUpdater on a thread of its own. The game creates one only when it configures a tracker.
#pragma once

#include <string>

#include "shell/web/WebSettings.h"

// What the caller reports of a finished level, in the order of the report.
struct LevelEndValues {
  int bscore = 0;
  int escore = 0;
  int blives = 0;
  int elives = 0;
  int endcause = 0;
  int prevtime = 0;
  int misc[10] = {};
};

class LevelTracker {
 public:
  // The settings must outlive the tracker; the report threads take what they need with them.
  explicit LevelTracker(const zs::WebSettings& settings);

  void StartLevel(int levelNumber, int callerValue);
  void ReportGameStart(const std::wstring& text);
  void ReportLevelEnd(const LevelEndValues& values);

  // The report texts the two operations send; every text value in them is percent-encoded.
  std::wstring FormatGameStart(const std::wstring& text) const;
  std::wstring FormatLevelEnd(const LevelEndValues& values) const;

 private:
  void Send(const std::wstring& report) const;

  const zs::WebSettings& settings;
  int level = 0;
  int value = 0;
  int startTime = 0;
  int pauseTime = 0;
};
