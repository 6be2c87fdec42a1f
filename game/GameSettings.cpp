#include "game/GameSettings.h"

#include "shell/Application2.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"

namespace {

// In the order they are filled in.
constexpr struct {
  int index;
  const wchar_t* value;
} kDefaults[] = {
    {GameSettings::kMusicVolume, L"64"},  {GameSettings::kVoiceVolume, L"64"},
    {GameSettings::kSoundsVolume, L"64"}, {GameSettings::kFullScreen, L"true"},
    {GameSettings::kHighDetail, L"true"}, {GameSettings::kAppHeight, L"600"},
    {GameSettings::kAppWidth, L"800"},    {GameSettings::kWideScreenSupport, L"true"},
    {GameSettings::kStretchScreen, L"true"},
};

// What a hand-edited file may hold. A window size past these cannot open a display on any
// driver, and a start that cannot open one ends the game before the player could mend it; a
// volume is a percentage.
constexpr struct {
  int index;
  float low, high;
} kRanges[] = {
    {GameSettings::kAppWidth, 100.0f, 8192.0f},   {GameSettings::kAppHeight, 100.0f, 8192.0f},
    {GameSettings::kMusicVolume, 0.0f, 100.0f},   {GameSettings::kSoundsVolume, 0.0f, 100.0f},
    {GameSettings::kVoiceVolume, 0.0f, 100.0f},
};

bool InRange(int index, const std::wstring& value) {
  for (const auto& range : kRanges) {
    if (range.index != index) continue;
    const float number = zs::TextToFloat(value);
    return number >= range.low && number <= range.high;
  }
  return true;
}

}  // namespace

GameSettings::GameSettings(zs::FileSystem* files) : zs::PlayerList(files), options_(files) {}

// A file that lacks some keys (an older or hand-edited one) would otherwise open, say, a display
// 0 pixels high: each missing key gets its default, as a missing file's keys do.
void GameSettings::LoadSettings() {
  SetFileName(L"players.xml");
  options_.SetPath(L"options.cfg");
  const bool read = options_.Load();
  for (const auto& option : kDefaults) {
    const std::wstring value = options_.GetValue(option.index);
    if (!value.empty() && !InRange(option.index, value)) {
      zs::DebugStream() << L"options.cfg: " << zs::OptionList::GetOptionName(option.index) << L" " << value
                        << L" is out of range, using " << option.value;
      options_.SetValue(option.index, option.value);
      continue;
    }
    if (!value.empty()) continue;
    if (read) {
      zs::DebugStream() << L"options.cfg: no " << zs::OptionList::GetOptionName(option.index) << L", using "
                        << option.value;
    }
    options_.SetValue(option.index, option.value);
  }
}

GameSettings::DisplayMode GameSettings::GetDisplayMode() const {
  DisplayMode mode;
  mode.width = zs::TextToInt(options_.GetValue(kAppWidth));
  mode.height = zs::TextToInt(options_.GetValue(kAppHeight));
  mode.fullScreen = zs::TextToBool(options_.GetValue(kFullScreen));
  mode.stretch = zs::TextToBool(options_.GetValue(kStretchScreen)) && zs::TextToBool(options_.GetValue(kWideScreenSupport));
  return mode;
}

void GameSettings::ApplyDisplayMode(zs::Application2* application) const {
  const DisplayMode mode = GetDisplayMode();
  application->InitDisplay(mode.width, mode.height, mode.fullScreen, mode.stretch);
}
