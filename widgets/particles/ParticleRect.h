// The item through which particle effects enter the tree: owns systems by key, feeds them its
// position and clock and draws them in its parent's coordinates.
#pragma once

#include <cstdint>
#include <map>

#include "framework/Actor.h"

namespace zs {

class ParticleSystemInstance;

class ParticleRect : public Actor {
 public:
  ParticleRect();
  ~ParticleRect() override;
  ParticleRect(const ParticleRect&) = delete;
  ParticleRect& operator=(const ParticleRect&) = delete;

  bool IsKindOf(int32_t typeId) const override;
  // Moves and advances the systems only: the rectangle's own modifiers, handlers and children do not run.
  void Cycle() override;
  void Draw(const DrawContext& context) override;

  // Never null: created on first use, then bound to the template (live particles stay).
  ParticleSystemInstance* GetSystem(int32_t key, int32_t templateId);
  ParticleSystemInstance* FindSystem(int32_t key) const;
  void SetTimescale(float timescale);

 private:
  std::map<int32_t, ParticleSystemInstance*> systems_;
  int32_t lastTicks_;
};

}  // namespace zs
