#include "scoring/show/stage/ScoringCrowdMember.h"

#include "data/TResourceHandle.h"
#include "framework/resources/ResourceManager.h"
#include "scoring/show/ScoringMode2.h"
#include "shell/system/DebugStream.h"
#include "shell/system/Random.h"

namespace {

constexpr const wchar_t* kScriptFile = L"xml/scripts/ScoringMode2.xml:";
constexpr const wchar_t* kAnyFlashConstant = L"ScoringCrowdMember::s_MinTicksBetweenAnyFlash";
constexpr const wchar_t* kInstanceFlashConstant = L"ScoringCrowdMember::_minTicksBetweenInstanceFlash";

// Shared by the whole crowd: when the next flash may come, and whether a missing constant was
// reported since the crowd was last built.
int32_t gCrowdNextFlash = 0;
bool gReportedAnyFlash = false;
bool gReportedInstanceFlash = false;

// No flashes while the running show is being skipped.
bool ShowSkipRequested() {
  const ScoringMode2* show = GetScoringMode2();
  return show && show->IsRunning() && show->IsSkipRequested();
}

int32_t ReadSpacing(const wchar_t* name, int32_t fallback, bool& reported) {
  const TResourceHandle<int> constant{istring(name)};
  if (constant) return *constant;
  if (!reported) {
    zs::DebugStream() << L"constant " << name << L" is not defined; the crowd uses " << fallback << L" ms";
    reported = true;
  }
  return fallback;
}

}  // namespace

int32_t ScoringCrowdMember::s_MinTicksBetweenAnyFlash = ScoringCrowdMember::kDefaultMinTicksBetweenAnyFlash;

ScoringCrowdMember::ScoringCrowdMember() {
  SetName(L"ScoringCrowdMember");
  // A freshly built crowd may flash at once.
  gCrowdNextFlash = 0;
  gReportedAnyFlash = false;
  gReportedInstanceFlash = false;
}

ScoringCrowdMember::~ScoringCrowdMember() = default;

bool ScoringCrowdMember::SetProperty(const std::wstring& name, const std::wstring& value) {
  return ScoringResponseActor::SetProperty(name, value);
}

void ScoringCrowdMember::ReadFlashSpacing() {
  s_MinTicksBetweenAnyFlash = ReadSpacing(kAnyFlashConstant, kDefaultMinTicksBetweenAnyFlash, gReportedAnyFlash);
  minTicksBetweenInstanceFlash_ =
      ReadSpacing(kInstanceFlashConstant, kDefaultMinTicksBetweenInstanceFlash, gReportedInstanceFlash);
}

void ScoringCrowdMember::Cycle() {
  if (animationScriptId_.empty()) {
    animationScriptId_ = kScriptFile + GetName() + L"_animation_script";
    cameraFlashScriptId_ = kScriptFile + GetName() + L"_camera_flash_script";
  }
  // While its last animation runs the member does not flash again.
  if (!FindItem(animationScriptId_)) {
    ReadFlashSpacing();
    const int32_t now = GetTicks();
    // Of the random values 0 to 32767, the 200 from 29800 to 29999 start a flash.
    if (now >= gCrowdNextFlash && now >= nextFlash_ && !ShowSkipRequested() &&
        zs::RandomInRange(0, 32767) % 30000 > 29799) {
      Flash(now);
    }
  }
  ScoringResponseActor::Cycle();
}

void ScoringCrowdMember::Flash(int32_t now) {
  gCrowdNextFlash = now + s_MinTicksBetweenAnyFlash;
  nextFlash_ = now + minTicksBetweenInstanceFlash_;
  RunScript(animationScriptId_, std::wstring());
  // The camera flash script names and places its flash from these entries.
  if (zs::ResourceManager* resources = zs::GetResourceManager()) {
    resources->DefineString(L"_SM2_NAME_", GetName() + L"_temp");
    resources->DefineString(L"_SM2_X_", zs::IntToText(GetX() - 180));
    resources->DefineString(L"_SM2_Y_", zs::IntToText(GetY() - 180));
  }
  RunScript(cameraFlashScriptId_, std::wstring());
}
