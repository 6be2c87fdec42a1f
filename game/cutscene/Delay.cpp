#include "game/cutscene/Delay.h"

#include "shell/system/DebugStream.h"

void Delay::ReadXml(zs::XmlData* xml) {
  time_ = Int(xml, L"time");
  // Compared unsigned, a negative time would never pass and would hang the scene.
  if (time_ < 0) {
    zs::DebugStream() << L"Cutscene Delay: negative time " << time_ << L" taken as 0";
    time_ = 0;
  }
  started_ = false;
}

bool Delay::Execute() {
  const int32_t now = Now();
  if (!started_) {
    started_ = true;
    start_ = now;
    return false;
  }
  return static_cast<uint32_t>(now - start_) >= static_cast<uint32_t>(time_);
}
