/*
 * Runs the device's event thread unless its clock is manual; destruction stops it before closing
 * the core.
 */
#include "platform/audio/AlAudioDevice.h"

namespace audiere {

AlAudioDevice::AlAudioDevice(std::string name, std::shared_ptr<DeviceCore> core)
    : name_(std::move(name)), core_(std::move(core)) {
  if (core_->GetClock() != DeviceCore::Clock::Manual) {
    events_ = std::thread([this, core = core_] { core->RunEvents(stopping_); });
  }
}

AlAudioDevice::~AlAudioDevice() {
  stopping_ = true;
  if (events_.joinable()) {
    // Woken so the thread notices stopping_ rather than waiting on.
    core_->Wake();
    events_.join();
  }
  core_->Close();
}

}  // namespace audiere
