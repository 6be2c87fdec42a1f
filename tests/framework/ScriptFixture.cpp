/*
 * Implements the script fixture: a Timer modifier that finishes and removes itself once its
 * progress reaches 1, a factory that builds it for type "Timer" and passes every other type to the
 * base factory, and a cue recorder. SetUp adds a resource folder and installs both factories after
 * the framework fixture is ready. TearDown uninstalls them.
 */
#include "tests/framework/ScriptFixture.h"

#include "framework/resources/XmlData.h"

namespace zs::itemtest {

void TimerModifier::Apply(double t, double) {
  if (t < 1.0) return;
  // The owner is read before Finish. delete this comes last, after which no member may be touched.
  Item* owner = GetOwner();
  Finish();
  if (owner) owner->RemoveModifier(this);
  delete this;
}

Modifier* TimerModifierFactory::Create(XmlData* xml) {
  std::wstring type;
  if (xml && xml->GetString(L"type", type, std::wstring()) && type == L"Timer") return new TimerModifier(xml);
  return ModifierFactory::Create(xml);
}

void CueProbe::Cue(Base* sender, int32_t kind, intptr_t value) {
  senders.push_back(sender);
  kinds.push_back(kind);
  data.push_back(value);
}

void ScriptTest::SetUp() {
  FrameworkTest::SetUp();
  OpenResources("script");
  SetItemFactory(&itemFactory_);
  SetModifierFactory(&modifierFactory_);
}

void ScriptTest::TearDown() {
  // The framework fixture tears down first, while the factories and the resource manager are still
  // installed.
  FrameworkTest::TearDown();
  SetModifierFactory(nullptr);
  SetItemFactory(nullptr);
  CloseResources();
}

void ScriptTest::CycleAt(uint32_t ms) {
  SetFrameTime(ms);
  root_->Cycle();
}

}  // namespace zs::itemtest
