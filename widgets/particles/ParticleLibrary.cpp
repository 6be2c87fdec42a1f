/*
 * Keeps templates in a map from id to an owned template and creates one on demand whenever an id
 * is asked for. A definitions document is handed to a ParticleFileReader, which fills templates
 * through this library. The editing calls rename, remove, re-key or copy entries. They return
 * false when the source id is absent or the target id is already taken.
 */
#include "widgets/particles/ParticleLibrary.h"

#include <set>

#include "framework/resources/ResourceManager.h"
#include "framework/resources/XmlData.h"
#include "shell/system/DebugStream.h"
#include "widgets/particles/ParticleFileReader.h"

namespace zs {

ParticleLibrary& GetParticleLibrary() {
  // Allocated on the first call and never deleted, so it is still usable while other statics are
  // being destroyed.
  static ParticleLibrary* library = new ParticleLibrary();
  return *library;
}

ParticleSystemTemplate* ParticleLibrary::GetTemplate(int32_t id) {
  // operator[] inserts an empty slot for an unknown id, so asking for any id adds it, and
  // HasTemplate is true for it afterwards.
  std::unique_ptr<ParticleSystemTemplate>& slot = templates_[id];
  if (!slot) {
    slot = std::make_unique<ParticleSystemTemplate>();
    slot->id = id;
  }
  return slot.get();
}

bool ParticleLibrary::LoadParticleFile(const std::wstring& resourceId) {
  XmlMutableData document;
  if (!document.LoadFromId(resourceId)) {
    DebugStream() << L"Particle definitions not loaded: " << resourceId;
    return false;
  }
  return LoadParticleDocument(document);
}

bool ParticleLibrary::LoadParticleDocument(XmlMutableData& document) {
  ParticleFileReader reader(*this);
  reader.ReadSystems(document);
  return true;
}

bool ParticleLibrary::SetTemplateName(int32_t id, const std::wstring& name) {
  ParticleSystemTemplate* t = GetTemplate(id);
  t->id = id;
  t->name = name;
  return true;
}

bool ParticleLibrary::RemoveTemplate(int32_t id) { return templates_.erase(id) != 0; }

bool ParticleLibrary::ChangeTemplateId(int32_t oldId, int32_t newId) {
  auto it = templates_.find(oldId);
  if (it == templates_.end() || templates_.count(newId) != 0) return false;
  // Taken out of the entry before the erase, because erasing the entry would otherwise destroy the
  // template.
  std::unique_ptr<ParticleSystemTemplate> moved = std::move(it->second);
  templates_.erase(it);
  moved->id = newId;
  templates_[newId] = std::move(moved);
  return true;
}

bool ParticleLibrary::DuplicateTemplate(int32_t sourceId, int32_t newId) {
  auto it = templates_.find(sourceId);
  // Both checks run before any change, so an existing template at newId is never overwritten.
  if (it == templates_.end() || templates_.count(newId) != 0) return false;
  templates_[newId] = std::make_unique<ParticleSystemTemplate>(*it->second);
  return true;
}

}  // namespace zs
