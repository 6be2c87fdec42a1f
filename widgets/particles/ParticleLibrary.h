// The process-wide store of particle effect templates by id, filled from "xml/Particles.xml".
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "widgets/particles/ParticleSystemTemplate.h"

namespace zs {

class XmlMutableData;

class ParticleLibrary {
 public:
  ParticleLibrary() = default;
  ParticleLibrary(const ParticleLibrary&) = delete;
  ParticleLibrary& operator=(const ParticleLibrary&) = delete;

  // Never null: an id the file does not define gets a default template, which emits nothing.
  ParticleSystemTemplate* GetTemplate(int32_t id);
  // Reads the definitions file into the templates; a second load sets the same templates again.
  bool LoadParticleFile(const std::wstring& resourceId);
  // The same from a document already parsed, positioned on its root element.
  bool LoadParticleDocument(XmlMutableData& document);

  bool SetTemplateName(int32_t id, const std::wstring& name);
  bool RemoveTemplate(int32_t id);
  bool ChangeTemplateId(int32_t oldId, int32_t newId);
  bool DuplicateTemplate(int32_t sourceId, int32_t newId);

  bool HasTemplate(int32_t id) const { return templates_.count(id) != 0; }

 private:
  std::map<int32_t, std::unique_ptr<ParticleSystemTemplate>> templates_;
};

ParticleLibrary& GetParticleLibrary();

}  // namespace zs
