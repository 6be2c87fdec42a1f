// The device object: its name, its callbacks and the event thread that watches its streams and
// renders a silent device in real time. A manual-clock device has no thread: a test renders it.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "platform/audio/Audiere.h"
#include "platform/audio/DeviceCore.h"

namespace audiere {

class AlAudioDevice : public RefImplementation<AudioDevice> {
 public:
  AlAudioDevice(std::string name, std::shared_ptr<DeviceCore> core);
  // Stops the event thread; streams still held keep playing on the core, unreported.
  ~AlAudioDevice() override;

  const char* getName() override { return name_.c_str(); }
  void registerCallback(Callback* callback) override { core_->RegisterCallback(callback); }
  void unregisterCallback(Callback* callback) override { core_->UnregisterCallback(callback); }
  void clearCallbacks() override { core_->ClearCallbacks(); }

  const std::shared_ptr<DeviceCore>& GetCore() const { return core_; }

 private:
  std::string name_;
  std::shared_ptr<DeviceCore> core_;
  std::atomic<bool> stopping_{false};
  std::thread events_;
};

}  // namespace audiere
