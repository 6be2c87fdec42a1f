/*
 * Opens devices, sample sources and sounds over OpenAL. A device's core gets a manual, silent
 * real-time or device clock by the test hooks, its name and the environment. A source resolves and
 * decodes a file, and a sound becomes a stream on its device's core. RenderMs advances each manual
 * device still alive.
 */
#include "platform/audio/Audiere.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/audio/AlAudioDevice.h"
#include "platform/audio/AlOutputStream.h"
#include "platform/audio/AudioTestHooks.h"
#include "platform/audio/FileSampleSource.h"
#include "platform/win32/Utf8.h"
#include "platform/win32/WinDebug.h"
#include "platform/win32/files/PathResolver.h"

namespace audiere {

namespace {

std::atomic<bool> manualClock{false};
std::atomic<bool> noDevice{false};
std::mutex manualLock;
// Weak, so a manual device released by its owner is dropped at the next RenderMs instead of kept
// alive.
std::vector<std::weak_ptr<DeviceCore>> manualDevices;  // under manualLock

bool Named(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }

// Headless runs ask SDL for its dummy audio driver; the game's audio follows the same setting.
bool DummyOutputAsked() {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  return driver && std::strcmp(driver, "dummy") == 0;
}

}  // namespace

AudioDevice* OpenDevice(const char* name, const char* /*parameters*/) {
  // With the test hook set, every open fails as if there were no audio.
  if (noDevice) return nullptr;
  std::shared_ptr<DeviceCore> core;
  if (manualClock) {
    core = DeviceCore::Open(DeviceCore::Clock::Manual);
    if (core) {
      std::lock_guard<std::mutex> guard(manualLock);
      manualDevices.push_back(core);
    }
  } else if (Named(name, "null") || DummyOutputAsked()) {
    core = DeviceCore::Open(DeviceCore::Clock::RealTime);
  } else {
    core = DeviceCore::Open(DeviceCore::Clock::Device);
    if (!core) {
      PlatformLog(L"audio: no sound output; playing silently");
      core = DeviceCore::Open(DeviceCore::Clock::RealTime);
    }
  }
  if (!core) return nullptr;
  // A null or empty name becomes "autodetect".
  return new AlAudioDevice(name && *name ? name : "autodetect", core);
}

SampleSource* OpenSampleSource(const char* filename, FileFormat /*fileFormat*/) {
  if (!filename || !*filename) return nullptr;
  const std::string path = zs::win32::PathResolver::Instance().Resolve(Utf8ToWide(filename));
  std::shared_ptr<const DecodedSound> sound = DecodedSound::Open(path);
  if (!sound) return nullptr;
  return new FileSampleSource(std::move(sound));
}

OutputStream* OpenSound(AudioDevice* device, SampleSource* source, bool /*streaming*/) {
  auto* alDevice = dynamic_cast<AlAudioDevice*>(device);
  auto* fileSource = dynamic_cast<FileSampleSource*>(source);
  // Only this library's own devices and file sources make a sound.
  if (!alDevice || !fileSource) return nullptr;
  return AlOutputStream::Create(alDevice->GetCore(), fileSource->GetSound());
}

namespace test {

void SetManualClock(bool manual) { manualClock = manual; }

void SetNoDevice(bool none) { noDevice = none; }

void ResetHooks() {
  manualClock = false;
  noDevice = false;
}

void RenderMs(int milliseconds) {
  // A negative span renders nothing.
  if (milliseconds < 0) return;
  std::vector<std::shared_ptr<DeviceCore>> live;
  {
    std::lock_guard<std::mutex> guard(manualLock);
    for (auto it = manualDevices.begin(); it != manualDevices.end();) {
      if (auto core = it->lock()) {
        live.push_back(std::move(core));
        ++it;
      } else {
        it = manualDevices.erase(it);
      }
    }
  }
  // The product is taken in 64 bits; at a rate of 48000, 250 ms gives 48000 * 250 / 1000 = 12000
  // frames.
  for (const auto& core : live) core->RenderFrames(int64_t(milliseconds) * DeviceCore::kRenderRate / 1000);
}

}  // namespace test

}  // namespace audiere
