#include "widgets/screen/FullScreenFader.h"

#include "framework/ItemTree.h"
#include "framework/RootItem.h"
#include "framework/TypeIds.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"
#include "widgets/modifiers/Fader.h"

namespace zs {

namespace {

// The fade of a full-screen fader reports to the fader that owns it, not by name: two faders of
// the same name (every open modal frame names its fader alike) would take each other's ends. It
// is off its owner and gone before it reports, so whoever is cued may start the next fade.
class OwnerFade : public Fader {
 public:
  OwnerFade(int32_t duration, int32_t endAlpha) : Fader(duration, std::wstring(), endAlpha, 1, 1) {}
  void Finish() override {
    Item* owner = GetOwner();
    Modifier::Finish();
    if (Item* parent = GetParent()) parent->RemoveModifier(this);
    delete this;
    if (owner) owner->Cue(nullptr, 0, 0);
  }
};

}  // namespace

FullScreenFader::FullScreenFader() {
  SetName(MakeUniqueName(L"FullScreenFader"));
  fillColor_ = zs::Color(0, 0, 0, 255);
  alpha_ = 0;
  SetPriority(10000);
}

bool FullScreenFader::IsKindOf(int32_t typeId) const {
  return typeId == kTypeFullScreenFader || ColorRect::IsKindOf(typeId);
}

void FullScreenFader::SetPosition(const zs::Point&) {
  Item* parent = GetParent();
  if (!parent) return;
  const zs::Rect bounds = parent->GetBoundsInRoot();
  ColorRect::SetPosition(zs::Point(-bounds.x, -bounds.y));
}

void FullScreenFader::Cycle() {
  SetPosition(zs::Point(0, 0));
  ColorRect::Cycle();
}

void FullScreenFader::Cue(Base* sender, int32_t kind, intptr_t data) {
  (void)sender;
  const std::wstring target = GetCueTarget();
  if (target.empty()) {
    DebugStream() << L"FullScreenFader::_cue is empty: " << target;
    return;
  }
  RootItem* root = GetRootItem();
  Item* found = root ? root->FindItem(target) : nullptr;
  if (found) {
    found->Cue(this, kind, data);
  } else {
    DebugStream() << L"Cue target not found! " << GetName() << L" is trying to cue " << target;
  }
}

bool FullScreenFader::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"duration") {
    SetDuration(WideCharsToInt(value.c_str()));
  } else if (name == L"endAlpha") {
    SetEndAlpha(WideCharsToInt(value.c_str()));
  } else {
    return ColorRect::SetProperty(name, value);
  }
  return true;
}

bool FullScreenFader::HandleCommand(const std::wstring& name, XmlData* xml) {
  if (name != L"Fade") return ColorRect::HandleCommand(name, xml);
  if (Item* target = GetTargetItem(xml, L"cue", nullptr)) SetCueTarget(target->GetName());
  Fade(GetCueTarget());
  return true;
}

void FullScreenFader::SetDuration(int32_t ms) { duration_ = ms; }
void FullScreenFader::SetEndAlpha(int32_t alpha) { endAlpha_ = alpha; }

void FullScreenFader::Fade(const std::wstring& cueTarget) {
  DebugStream() << L"FSF endalpha = " << endAlpha_;
  // A fade replaces one still running: two would pull the alpha both ways and report twice.
  RemoveModifiersOfKind(kTypeFader);
  AddModifier(new OwnerFade(duration_, endAlpha_), nullptr);
  SetCueTarget(cueTarget);
}

}  // namespace zs
