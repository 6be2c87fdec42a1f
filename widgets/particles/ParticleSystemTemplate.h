// The settings of one particle effect as the definitions file gives them: particle kinds, the
// emitter, force slots, emission rates and linked effects. Plain records owned by the library.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "widgets/particles/KeyframeTrack.h"

namespace zs {

class ResAnim;

enum ParticleForceKind : int32_t {
  kForceNone = 0,
  kForceLinear = 1,
  kForceAngular = 2,
  kForceNonLinear = 3,
  kForceVerticalOscillation = 4,
  kForceHorizontalOscillation = 5,
};

struct ParticleForce {
  int32_t kind = kForceNone;
  float a = 0.0f;
  float b = 0.0f;
};

// One kind of particle: how it is drawn, how long it lives and its looks over its life.
struct ParticleDefinition {
  ParticleDefinition();

  int32_t isSprite = 0;
  int32_t massBase = 1;
  int32_t massDev = 0;
  int32_t lifespanBase = 100;
  int32_t lifespanDev = 0;
  int32_t frameRate = 8;
  int32_t animationLoop = 0;
  KeyframeTrack scale;
  KeyframeTrack angle;
  KeyframeTrack alpha;
  KeyframeTrack colour[3];
  bool hasColour = false;
  bool hasShear = false;
  KeyframeTrack shear[2];
};

enum ParticleEmitterKind : int32_t {
  kEmitterRadial = 0,
  kEmitterRegular = 1,
  kEmitterCircle = 2,
  kEmitterRectangle = 3,
};

struct ParticleSystemTemplate {
  static constexpr int kMaxParticles = 5;
  static constexpr int kForceSlots = 10;
  // Every particle of a pool is made and kept; more than this is not a sane effect.
  static constexpr int32_t kMaxPoolSize = 100000;

  int32_t id = 0;
  std::wstring name;
  ParticleDefinition particles[kMaxParticles];
  int32_t particleCount = 0;
  ResAnim* animation = nullptr;
  std::wstring animationRgb;
  std::wstring animationAlpha;
  int32_t animationCels = 0;
  int32_t animationLoops = 0;
  std::vector<ResAnim*> animationList;
  std::vector<std::wstring> animationListRgb;
  std::vector<std::wstring> animationListAlpha;
  std::vector<std::pair<int32_t, int32_t>> animationListCels;
  int32_t poolSize = 0;
  int32_t lifespan = 0;
  float timescale = 1.0f;
  int32_t emitterKind = kEmitterRadial;
  float radius = 0.0f;
  int32_t angleBase = 0;
  int32_t angleDev = 360;
  int32_t emitPointCount = 0;
  float initialOffset = 0.0f;
  int32_t emitRect[4] = {0, 0, 0, 0};
  float velocityAngleBase = 0.0f;
  float velocityAngleDev = 360.0f;
  ParticleForce forces[kForceSlots];
  int32_t emitRateBase = 0;
  int32_t emitRateDev = 0;
  int32_t emitSizeBase = 0;
  int32_t emitSizeDev = 0;
  float emitSpeedBase = 0.0f;
  float emitSpeedDev = 0.0f;
  float velocityMultiplierBase[2] = {1.0f, 1.0f};
  float velocityMultiplierDev[2] = {0.0f, 0.0f};
  std::wstring target;
  std::vector<std::pair<int32_t, float>> links;

  static bool SetEmitRect(int32_t templateId, int32_t x, int32_t y, int32_t width, int32_t height);
  static bool SetTarget(int32_t templateId, const std::wstring& name);
};

}  // namespace zs
