/*
 * Gives particle definitions a default scale and alpha of 1 at start and end. Also offers static
 * setters that edit a library template by id; since the library creates templates on demand, these
 * act even on ids no file defined.
 */
#include "widgets/particles/ParticleSystemTemplate.h"

#include "widgets/particles/ParticleLibrary.h"

namespace zs {

ParticleDefinition::ParticleDefinition() {
  scale.SetStart(1.0f);
  scale.SetEnd(1.0f);
  alpha.SetStart(1.0f);
  alpha.SetEnd(1.0f);
}

bool ParticleSystemTemplate::SetEmitRect(int32_t templateId, int32_t x, int32_t y, int32_t width, int32_t height) {
  ParticleSystemTemplate* t = GetParticleLibrary().GetTemplate(templateId);
  // The rectangle is only stored for rectangle emitters; other kinds are left unchanged.
  if (t->emitterKind != kEmitterRectangle) return false;
  t->emitRect[0] = x;
  t->emitRect[1] = y;
  t->emitRect[2] = width;
  t->emitRect[3] = height;
  return true;
}

bool ParticleSystemTemplate::SetTarget(int32_t templateId, const std::wstring& name) {
  GetParticleLibrary().GetTemplate(templateId)->target = name;
  return true;
}

}  // namespace zs
