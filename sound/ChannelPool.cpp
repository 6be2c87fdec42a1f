#include "sound/ChannelPool.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "shell/system/Log.h"
#include "sound/Channel.h"
#include "sound/ChannelCueListener.h"
#include "sound/MyStopCallback.h"

namespace zs {

namespace {

// The stop handler holds the lock while it looks up and marks a channel, so a channel is never
// deleted under it; it is recursive because a manual audio clock may deliver on the main thread
// inside a pool operation.
std::recursive_mutex& PoolLock() {
  static std::recursive_mutex lock;
  return lock;
}

std::vector<Channel*>& Pool() {
  static std::vector<Channel*> pool;
  return pool;
}

std::mutex deviceLock;
audiere::AudioDevicePtr device;            // under deviceLock
audiere::RefPtr<MyStopCallback> stopHandler;  // kept from the first open on

}  // namespace

int ChannelCount() {
  try {
    std::lock_guard<std::recursive_mutex> guard(PoolLock());
    return static_cast<int>(Pool().size());
  } catch (...) {
    LogLine(L" WARNING: Exception in ChannelCount.\n");
    return 0;
  }
}

bool Allocate(int n) {
  try {
    std::lock_guard<std::recursive_mutex> guard(PoolLock());
    auto& pool = Pool();
    while (static_cast<int>(pool.size()) > std::max(n, 0)) {
      delete pool.back();
      pool.pop_back();
    }
    while (static_cast<int>(pool.size()) < n) pool.push_back(new Channel(static_cast<int>(pool.size())));
    return true;
  } catch (...) {
    LogLine(L" WARNING: Exception in Allocate.\n");
    return false;
  }
}

Channel* GetChannel(int index) {
  try {
    std::lock_guard<std::recursive_mutex> guard(PoolLock());
    auto& pool = Pool();
    if (index < 0 || index >= static_cast<int>(pool.size())) return nullptr;
    return pool[index];
  } catch (...) {
    LogLine(L" WARNING: Exception in GetChannel.\n");
    return nullptr;
  }
}

void SuspendChannels() {
  for (int i = 0; i < ChannelCount(); ++i) {
    Channel* channel = GetChannel(i);
    if (!channel->IsMarkedPlaying()) continue;
    channel->SetSuspended(true);
    channel->Pause();
  }
}

void ResumeSuspendedChannels() {
  for (int i = 0; i < ChannelCount(); ++i) {
    Channel* channel = GetChannel(i);
    if (!channel->IsSuspended()) continue;
    channel->Resume();
    channel->SetSuspended(false);
  }
}

int ReportFinishedChannels() {
  int told = 0;
  for (int i = 0; i < ChannelCount(); ++i) {
    Channel* channel = GetChannel(i);
    ChannelCueListener* listener = channel->GetListener();
    if (channel->IsMarkedPlaying() || channel->IsMarkedPaused() || channel->IsSuspended() || !listener) continue;
    // Forgotten first: the listener may start its next sound on this channel.
    const std::wstring id = channel->GetIdText();
    channel->SetListener(nullptr);
    channel->ClearIdText();
    listener->OnChannelCue(id);
    ++told;
  }
  return told;
}

void FreeChannels() { Allocate(0); }

void ForgetChannelListener(const ChannelCueListener* listener) {
  for (int i = 0; i < ChannelCount(); ++i) {
    Channel* channel = GetChannel(i);
    if (channel && channel->GetListener() == listener) channel->SetListener(nullptr);
  }
}

bool OpenAudioDevice() {
  CloseAudioDevice();
  std::lock_guard<std::mutex> guard(deviceLock);
  if (device) return false;
  try {
    device = audiere::OpenDevice("autodetect", "");
    if (!device) return false;
    if (!stopHandler) stopHandler = new MyStopCallback;
    device->registerCallback(stopHandler.get());
    return true;
  } catch (...) {
    device = nullptr;
    return false;
  }
}

void CloseAudioDevice() {
  audiere::AudioDevicePtr closing;
  {
    std::lock_guard<std::mutex> guard(deviceLock);
    closing = std::move(device);
  }
  // Let go outside the lock: the last reference joins the device's event thread.
}

audiere::AudioDevicePtr GetAudioDevice() {
  std::lock_guard<std::mutex> guard(deviceLock);
  return device;
}

void MarkStreamStopped(const audiere::OutputStream* stream, bool byCall) {
  std::lock_guard<std::recursive_mutex> guard(PoolLock());
  for (Channel* channel : Pool()) {
    if (!channel->Holds(stream)) continue;
    channel->OnStreamStopped(byCall, const_cast<audiere::OutputStream*>(stream)->isPlaying());
    return;
  }
}

}  // namespace zs
