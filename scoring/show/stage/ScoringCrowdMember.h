// A member of the show's crowd: now and then, at random, it plays its own animation script and
// sets off a camera flash through its camera flash script. Flashes keep a least time apart across
// the whole crowd and per member, never start while the member's animation still runs, and
// never while the show is being skipped.
#pragma once

#include <cstdint>
#include <string>

#include "scoring/show/stage/ScoringResponseActor.h"

class ScoringCrowdMember : public ScoringResponseActor {
 public:
  // Used when the data leave the constants undefined.
  static constexpr int32_t kDefaultMinTicksBetweenAnyFlash = 400;
  static constexpr int32_t kDefaultMinTicksBetweenInstanceFlash = 1500;

  ScoringCrowdMember();
  ~ScoringCrowdMember() override;

  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  void Cycle() override;

  // The least time between any two flashes of the crowd, as last read from the data.
  static int32_t s_MinTicksBetweenAnyFlash;

  const std::wstring& GetAnimationScriptId() const { return animationScriptId_; }
  const std::wstring& GetCameraFlashScriptId() const { return cameraFlashScriptId_; }

 private:
  // Reads the two constants (every time: the data may be reloaded).
  void ReadFlashSpacing();
  void Flash(int32_t now);

  std::wstring animationScriptId_;    // fixed at the first frame, from the name then
  std::wstring cameraFlashScriptId_;
  int32_t minTicksBetweenInstanceFlash_ = kDefaultMinTicksBetweenInstanceFlash;
  int32_t nextFlash_ = 0;
};
