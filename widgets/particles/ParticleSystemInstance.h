// One running particle effect bound to a template id: emits particles in bursts from its origin,
// moves and recycles them, runs its linked effects along and draws what is alive.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "framework/DrawContext.h"
#include "shell/geometry/Matrix4.h"
#include "shell/geometry/Point.h"
#include "shell/geometry/PointF.h"
#include "widgets/particles/ParticleSystemTemplate.h"

namespace zs {

class Particle;

enum ParticleSystemState : int32_t {
  kSystemNew = 0,
  kSystemEmitting = 1,
  kSystemHeld = 2,
  kSystemExpired = 3,
  kSystemFinished = 4,
};

class ParticleSystemInstance {
 public:
  ParticleSystemInstance();
  ~ParticleSystemInstance();
  ParticleSystemInstance(const ParticleSystemInstance&) = delete;
  ParticleSystemInstance& operator=(const ParticleSystemInstance&) = delete;

  // Binds the instance to a template and rebuilds its linked systems; particles and state stay.
  void SetTemplate(int32_t templateId);
  void SetPosition(int32_t x, int32_t y);
  void Update(int32_t elapsedMs);
  void Draw(const DrawContext& context);
  void HoldEmission(bool hold);
  void Reset();
  // Point-list mode: each particle starts at a random one of the points (an empty list: off).
  void SetEmitPoints(const std::vector<PointF>& points);
  void ClearEmitPoints();
  void SetClipRect(int32_t x, int32_t y, int32_t width, int32_t height);
  ParticleSystemTemplate* GetTemplate() const;
  void SetDrawScale(float scale);
  void SetTimescale(float timescale) { timescale_ = timescale; }

  int32_t GetState() const { return state_; }
  int32_t GetTemplateId() const { return templateId_; }
  int32_t GetAge() const { return age_; }
  const std::vector<Particle*>& GetLiveParticles() const { return liveParticles_; }
  size_t GetFreeCount() const { return freeParticles_.size(); }
  const std::vector<ParticleSystemInstance*>& GetLinkedSystems() const { return linkedSystems_; }

 private:
  // Linked systems nest; a template already on the chain above is not linked again.
  void SetTemplateWithin(int32_t templateId, std::vector<int32_t>& chain);
  void DestroyLinkedSystems();
  void Emit(int32_t count);
  // Origin offset and start direction of the i-th particle of a burst.
  void EmitterPlacement(const ParticleSystemTemplate& t, int32_t i, PointF& offset, float& theta) const;
  // A free particle, a new one, or null when the pool is full.
  Particle* TakeParticle(const ParticleSystemTemplate& t);
  int32_t NextDrawPriority(int32_t poolSize);
  bool InClip(const Particle& particle) const;
  // This system's live particles by draw priority with its linked systems merged in.
  void BuildDrawList(std::vector<Particle*>& list) const;
  const Matrix4& GetDrawTransform();

  int32_t state_ = kSystemNew;
  int32_t templateId_ = 0;
  ParticleForce forces_[ParticleSystemTemplate::kForceSlots];
  std::vector<Particle*> liveParticles_;
  std::deque<Particle*> freeParticles_;
  Point position_;
  float timescale_ = 1.0f;
  float drawScale_ = 1.0f;
  Matrix4 drawTransform_;
  bool drawTransformDirty_ = true;
  int32_t age_ = 0;
  int32_t emitTimer_ = 0;
  int32_t clipRect_[4] = {0, 0, 0, 0};
  bool usePointList_ = false;
  std::vector<PointF> emitPoints_;
  std::deque<int32_t> drawPriorities_;
  std::vector<ParticleSystemInstance*> linkedSystems_;
  std::vector<float> linkPriorities_;  // of each linked system, from the template's links
};

}  // namespace zs
