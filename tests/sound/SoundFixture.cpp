/*
 * Each sound test runs in its own new temporary folder, made the current folder, with the audio
 * clock on manual and the device opened. Teardown frees the channels, closes the device and resets
 * the hooks, then returns to the earlier folder and deletes the temporary one. A numbered marker
 * logged at set-up lets CountLogged and LoggedLine count only lines logged after this test began.
 */
#include "SoundFixture.h"

#include <stdlib.h>

#include "platform/audio/AudioTestHooks.h"
#include "shell/system/Log.h"
#include "sound/ChannelPool.h"
#include "tests/support/ToneFiles.h"

namespace fs = std::filesystem;

namespace zs::soundtest {

void SoundFixture::SetUp() {
  // The counter outlives each test, so every test logs a different marker, such as "--- sound test
  // 3 ---", and an earlier test's marker never matches marker_.
  static int counter = 0;
  marker_ = L"--- sound test " + std::to_wstring(++counter) + L" ---\n";
  LogLine(marker_);
  char pattern[] = "/tmp/zs_sound_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  folder_ = pattern;
  previous_ = fs::current_path();
  fs::current_path(folder_);
  audiere::test::SetManualClock(true);
  ASSERT_TRUE(OpenAudioDevice());
}

void SoundFixture::TearDown() {
  FreeChannels();
  CloseAudioDevice();
  audiere::test::ResetHooks();
  // Both paths stay empty when set-up stopped before setting them, so these checks keep teardown
  // from switching to, or deleting, an empty path.
  if (!previous_.empty()) fs::current_path(previous_);
  if (!folder_.empty()) fs::remove_all(folder_);
}

void SoundFixture::Tone(const std::string& name, int milliseconds) {
  const fs::path path = folder_ / name;
  fs::create_directories(path.parent_path());
  ASSERT_TRUE(audiotest::WriteTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, 1, milliseconds)) << name;
}

int SoundFixture::CountLogged(const std::wstring& line) const {
  bool afterMarker = false;
  int count = 0;
  // LockLogLines holds the log until UnlockLogLines runs after the loop, so the pair must stay
  // together.
  for (const std::wstring& logged : LockLogLines()) {
    if (logged == marker_) afterMarker = true;
    else if (afterMarker && logged == line) ++count;
  }
  UnlockLogLines();
  return count;
}

bool SoundFixture::LoggedLine(const std::wstring& line) const { return CountLogged(line) > 0; }

}  // namespace zs::soundtest
