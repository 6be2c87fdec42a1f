/*
 * Holds particle systems under keys chosen by the caller; GetSystem creates them on demand, and
 * they are deleted with the rectangle. Each Cycle pushes the rectangle's position into every
 * system and advances them by the ticks since the last cycle. Draw stores the context and hands it
 * to each system in key order.
 */
#include "widgets/particles/ParticleRect.h"

#include "framework/TypeIds.h"
#include "widgets/particles/ParticleSystemInstance.h"

namespace zs {

ParticleRect::ParticleRect() : Actor(L"ParticleRect"), lastTicks_(GetTicks()) {}

ParticleRect::~ParticleRect() {
  for (auto& [key, system] : systems_) delete system;
}

bool ParticleRect::IsKindOf(int32_t typeId) const { return typeId == kTypeParticleRect || Actor::IsKindOf(typeId); }

void ParticleRect::Cycle() {
  const int32_t now = GetTicks();
  // Subtracting as unsigned keeps the step right when the tick counter wraps: going from
  // 2147483632 to -2147483632 gives 32.
  const int32_t elapsed = static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(lastTicks_));
  lastTicks_ = now;
  const Point position = GetPosition();
  for (auto& [key, system] : systems_) {
    system->SetPosition(position.x, position.y);
    // Position is passed on even while hidden, but time only passes while visible. A zero or
    // negative step does not advance anything.
    if (IsVisible() && elapsed > 0) system->Update(elapsed);
  }
}

void ParticleRect::Draw(const DrawContext& context) {
  StoreDrawContext(context);
  if (!IsVisible()) return;
  for (auto& [key, system] : systems_) system->Draw(context);
}

ParticleSystemInstance* ParticleRect::GetSystem(int32_t key, int32_t templateId) {
  ParticleSystemInstance*& system = systems_[key];
  if (!system) system = new ParticleSystemInstance();
  system->SetTemplate(templateId);
  return system;
}

ParticleSystemInstance* ParticleRect::FindSystem(int32_t key) const {
  auto it = systems_.find(key);
  return it == systems_.end() ? nullptr : it->second;
}

void ParticleRect::SetTimescale(float timescale) {
  // The negated test also rejects NaN; values at or below 0.0001 leave the systems' timescales
  // unchanged.
  if (!(timescale > 0.0001f)) return;
  for (auto& [key, system] : systems_) system->SetTimescale(timescale);
}

}  // namespace zs
