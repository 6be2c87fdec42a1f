// One sprite of a running particle effect: moved by its velocity and forces, its looks taken
// from keyframe tracks over its life. Owned by its particle system.
#pragma once

#include <cstdint>

#include "framework/Actor.h"
#include "shell/geometry/Matrix4.h"
#include "shell/geometry/PointF.h"
#include "widgets/particles/KeyframeTrack.h"
#include "widgets/particles/ParticleSystemTemplate.h"

namespace zs {

class ResAnim;

class Particle : public Actor {
 public:
  Particle();
  ~Particle() override;

  int32_t GetPriority() const override { return drawPriority_; }
  // Only the particle's own field: no parent is re-sorted.
  void SetPriority(int32_t priority) override { drawPriority_ = priority; }
  void Draw(const DrawContext& context) override;
  // Centres the current cel on the position, scaled, rotated and sheared about its centre.
  virtual Matrix4 GetParticleTransform() const;

  void Reset();
  // Velocity in pixels per second.
  void Start(const ParticleDefinition& definition, float x, float y, float vx, float vy);
  void ApplyForce(const ParticleForce& force);
  // One step of dt milliseconds; true when the particle has died.
  bool Update(float dt);
  void SetParticleAnimation(ResAnim* animation) { animation_ = animation; }

  int32_t GetLifespan() const { return lifespan_; }
  int32_t GetAge() const { return age_; }
  int32_t GetMass() const { return mass_; }
  PointF GetVelocity() const { return velocity_; }
  PointF GetAcceleration() const { return acceleration_; }
  PointF GetParticlePosition() const { return position_; }
  float GetSpin() const { return spin_; }
  const KeyframeTrack& GetScaleTrack() const { return scale_; }
  const KeyframeTrack& GetAlphaTrack() const { return alpha_; }
  int32_t GetFrame() const { return static_cast<int32_t>(frame_); }

 private:
  void AdvanceTracks(float fraction);
  void ApplyJitter(float dt);
  void ApplyOscillation(float dt);
  // The particle's colour and alpha on the display, from its tracks.
  void ApplyColour(const DrawContext& context, int32_t drawAlpha) const;
  Matrix4 GetTargetTransform() const;

  int32_t isSprite_ = 0;
  int32_t lifespan_ = 0;
  int32_t age_ = 0;
  int32_t mass_ = 1;
  PointF velocity_;
  PointF acceleration_;
  float spinRate_ = 0.0f;
  float spin_ = 0.0f;
  PointF position_;
  KeyframeTrack angle_;
  KeyframeTrack scale_;
  KeyframeTrack alpha_;
  int32_t animated_ = 0;
  float framesPerMs_ = 0.0f;
  float frame_ = 0.0f;
  bool hasColour_ = false;
  bool hasShear_ = false;
  KeyframeTrack colour_[3];
  KeyframeTrack shear_[2];
  ResAnim* animation_ = nullptr;
  int32_t animationLoop_ = 0;
  float jitterForce_ = 0.0f;
  int32_t jitterFrequency_ = 0;
  float verticalAmplitude_ = 0.0f;
  float verticalPeriod_ = 1.0f;
  float horizontalAmplitude_ = 0.0f;
  float horizontalPeriod_ = 1.0f;
  float verticalPhase_ = 0.0f;
  float horizontalPhase_ = 0.0f;
  int32_t drawPriority_ = 0;
};

}  // namespace zs
