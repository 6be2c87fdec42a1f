/*
 * Implements the designer mode. The constructor sorts the registry's styles by gender and picks a
 * first female style. SetupDone builds the report view, the scored model and the two random models
 * under the content item, and DoState opens the helper's bridge once the mode has opened.
 * HandleEvent flips outline groups by digit key and, while working, takes the close, report and
 * next-style clicks. SelectStyle keeps currentStyle_, the model's style and the on-screen label in
 * step.
 */
#include "studio/SpecialDesignerMode.h"

#include "data/catalog/CatalogIds.h"
#include "data/catalog/ModelLooks.h"
#include "framework/resources/ResourceManager.h"
#include "game/Velas3.h"
#include "game/Velas3Script.h"
#include "levels/styles/StyleRegistry.h"
#include "model/ConstantlyScoringDressedModelActor.h"
#include "model/OnClickRandomlyDressModelActor.h"
#include "scoring/show/ScoringMode2.h"
#include "shell/ApplicationWin32.h"
#include "shell/Event.h"
#include "shell/system/DebugStream.h"
#include "studio/HelperBridgeLibrary.h"
#include "studio/SDModeExtras.h"
#include "widgets/text/ClickableLabel.h"

namespace {

constexpr int32_t kReportWidth = 486;
constexpr int32_t kReportHeight = 600;
constexpr int32_t kReportSurfaceFormat = 3;
constexpr int32_t kReportPriority = 10000;
constexpr int kFirstOutlineKey = 49;  // the digit keys 1 to 4
constexpr int kOutlineGroups = 4;

// A script id is the script file's path, a colon and the label; e.g. L"open" gives kScriptFile
// followed by ":open".
std::wstring ScriptId(const wchar_t* label) { return std::wstring(SpecialDesignerMode::kScriptFile) + L":" + label; }

// One shared empty set, so GetStyles can return a reference for a gender that has no entry.
const std::set<std::wstring>& NoStyles() {
  static const std::set<std::wstring> none;
  return none;
}

}  // namespace

// Resource loading is skipped when there is no resource manager, but the helper library is loaded
// either way.
void RegisterSpecialDesignerResources() {
  if (zs::ResourceManager* resources = zs::GetResourceManager()) {
    resources->LoadResources(ScriptId(L"resources"));
  }
  LoadHelperBridgeDll();
}

SpecialDesignerMode::SpecialDesignerMode() : LiveModeInstance<SpecialDesignerMode>(this) {
  SetName(kName);
  // model_ is still empty during construction, so the SelectStyle calls below only record the
  // style and set the label if one is found.
  extras_ = std::make_unique<Internal::SDModeExtras>(*this);
  show_ = std::make_unique<ScoringMode2>();
  // Male styles by their name's start (exact case); every other style is female, and the first
  // of those in definition order is where the designer starts.
  for (const std::wstring& name : GetStyleRegistry().names) {
    // rfind from position 0 only tests the prefix; e.g. "MaleCasual" goes to male, while
    // "maleCasual" goes to female.
    if (name.rfind(L"Male", 0) == 0) {
      stylesByGender_[kGenderMale].insert(name);
    } else {
      // The set sorts the names, but emptiness is tested before each insert, so the starting style
      // is the first female style in registry order, not the smallest name.
      const bool first = stylesByGender_[kGenderFemale].empty();
      stylesByGender_[kGenderFemale].insert(name);
      if (first) SelectStyle(istring(name));
    }
  }
}

// The link goes first (closing the helper's bridge and OLE), then the show object.
SpecialDesignerMode::~SpecialDesignerMode() {
  extras_.reset();
  show_.reset();
  reportConnection_.disconnect();
}

std::wstring SpecialDesignerMode::GetSetupScriptId() const { return ScriptId(L"setup"); }
std::wstring SpecialDesignerMode::GetOpenScriptId() const { return ScriptId(L"open"); }
std::wstring SpecialDesignerMode::GetCloseScriptId() const { return ScriptId(L"close"); }
std::wstring SpecialDesignerMode::GetShutdownScriptId() const { return ScriptId(L"shutdown"); }

// find, unlike operator[], adds no map entry; an unknown gender gets the shared empty set.
const std::set<std::wstring>& SpecialDesignerMode::GetStyles(const istring& gender) const {
  const auto found = stylesByGender_.find(gender);
  return found != stylesByGender_.end() ? found->second : NoStyles();
}

void SpecialDesignerMode::SetupDone() {
  GameMode::SetupDone();
  zs::Item* content = FindItem(L"sdm_content");
  if (!content) {
    // The screen's data lacks its content item: the designer's actors go straight under the mode.
    zs::DebugStream() << L"SpecialDesignerMode: no item \"sdm_content\" in " << GetSetupScriptId();
    content = this;
  }
  // The model does not exist yet, so this only adjusts currentStyle_ and the label; the style
  // reaches the model at the SelectStyle after model_ is set.
  EnsureStyleMatchesGender(kGenderFemale);

  // The report starts hidden and disabled; the report click always switches both together.
  report_.SetEnabled(false);
  report_.SetVisible(false);
  report_.SetForcedAlpha(255);
  zs::ApplicationWin32* application = zs::GetApplication();
  report_.CreateView(application ? application->GetDisplay() : nullptr, kReportWidth, kReportHeight,
                     kReportSurfaceFormat);
  report_.SetTransparent(false);
  report_.SetPriority(kReportPriority);
  report_.SetPosition(zs::Point{315, 0});
  content->AddChild(&report_);

  // AddOwnedItem owns the model and model_ only refers to it, which is why the outline and style
  // methods check model_ for null.
  auto* model = new Development::ConstantlyScoringDressedModelActor();
  AddOwnedItem(model);
  model_ = model;
  // Each change of the model's page replaces the view's HTML; the second argument is ignored.
  reportConnection_ =
      model->ConnectHTML([this](const std::wstring& html, const std::wstring&) { report_.SetHtml(html); });
  // The view shows the model's page from the start, not only from its first change.
  report_.SetHtml(model->GetHTML());
  // Now that model_ is set, this pushes the style chosen earlier on to the model.
  SelectStyle(currentStyle_);
  model->SetModelDescription(PickRandomModelDescription(kGenderFemale));
  model->SetName(L"model");
  model->SetPosition(zs::Point{25, 0});
  model->SetPriority(100);
  content->AddChild(model);
  model->Undress();

  const struct {
    const istring& gender;
    const wchar_t* name;
    zs::Point position;
    int32_t priority;
  } randomModels[] = {{kGenderMale, L"male_transform_target", {325, 75}, 200},
                      {kGenderFemale, L"female_transform_target", {575, 75}, 300}};
  for (const auto& entry : randomModels) {
    auto* random = new Development::OnClickRandomlyDressModelActor(entry.gender);
    AddOwnedItem(random);
    random->SetName(entry.name);
    random->SetPosition(entry.position);
    random->SetPriority(entry.priority);
    content->AddChild(random);
    random->SetScale(0.8);
  }
}

void SpecialDesignerMode::DoState() {
  switch (GetState()) {
    // kOpened is left at once for kWorking, and the helper's bridge is opened after that move.
    case kOpened:
      CueTarget(-1, 0);
      GotoState(kWorking, 0);
      extras_->OpenBridge();
      break;
    // Both states return to kWorking, since HandleEvent takes clicks only in kWorking.
    case kReportToggled:
    case kBackToWork:
      GotoState(kWorking, 0);
      break;
    default:
      break;
  }
  GameMode::DoState();
}

// The queued callbacks first: the mode's own step may end and delete it.
void SpecialDesignerMode::Cycle() {
  if (extras_) extras_->RunQueuedCallbacks();
  GameMode::Cycle();
}

bool SpecialDesignerMode::HandleEvent(zs::Event& event) {
  const int32_t kind = event.GetEventType();
  if (kind == zs::kEventKeyDown) {
    const int key = static_cast<int>(event.GetEventInt(zs::kPropKeyCode));
    // Keys 49 to 52 map to outlines_[0] to [3]; e.g. key 51 flips outlines_[2], the shoes group.
    // Key events still go on to the base handler.
    if (key >= kFirstOutlineKey && key < kFirstOutlineKey + kOutlineGroups) {
      bool& flag = outlines_[key - kFirstOutlineKey];
      flag = !flag;
      ApplyOutlines();
    }
  } else if ((kind == zs::kEventButtonClick || kind == zs::kEventButtonDoubleClick) && GetState() == kWorking) {
    switch (event.GetEventInt(zs::kPropFrameworkP0)) {
      case kCloseClick:
        GotoState(kClose, 0);
        return true;
      case kReportClick: {
        const bool show = !report_.IsVisible();
        report_.SetVisible(show);
        report_.SetEnabled(show);
        GotoState(kReportToggled, 0);
        return true;
      }
      case kNextStyleClick:
        NextStyle();
        return true;
      default:
        break;
    }
  }
  return GameMode::HandleEvent(event);
}

void SpecialDesignerMode::ApplyOutlines() {
  Development::ConstantlyScoringDressedModelActor* model = model_.Get();
  if (!model) return;
  model->SetTopOutlineEnable(outlines_[0]);
  // Colours are set on every call whatever the flags: green top, red bottom, blue shoes, white
  // accessories.
  model->SetTopOutlineColor(zs::Color{0, 255, 0, 255});
  model->SetBottomOutlineEnable(outlines_[1]);
  model->SetBottomOutlineColor(zs::Color{255, 0, 0, 255});
  model->SetShoesOutlineEnable(outlines_[2]);
  model->SetShoesOutlineColor(zs::Color{0, 0, 255, 255});
  model->SetAccessoriesOutlineEnable(outlines_[3]);
  model->SetAccessoriesOutlineColor(zs::Color{255, 255, 255, 255});
}

void SpecialDesignerMode::SelectStyle(const istring& style) {
  if (Development::ConstantlyScoringDressedModelActor* model = model_.Get()) model->SetStyle(style.GetText());
  currentStyle_ = style;
  // The label changes only when the named item is a ClickableLabel.
  if (auto* label = dynamic_cast<zs::ClickableLabel*>(FindItem(L"selected_style_label"))) {
    label->SetText(style.GetText());
  }
}

void SpecialDesignerMode::NextStyle() {
  Development::ConstantlyScoringDressedModelActor* model = model_.Get();
  if (!model) return;
  const std::set<std::wstring>& styles = GetStyles(istring(model->GetBody().GetGender()));
  if (styles.empty()) return;
  // A current style missing from the set (e.g. one of the other gender) leaves current at end,
  // which picks the first; the last also wraps, e.g. C in {A, B, C} gives A.
  auto current = styles.find(currentStyle_.GetText());
  if (current != styles.end()) ++current;
  SelectStyle(istring(current == styles.end() ? *styles.begin() : *current));
}

void SpecialDesignerMode::EnsureStyleMatchesGender(const istring& gender) {
  // An empty gender is ignored before any lookup.
  if (gender.empty()) return;
  const std::set<std::wstring>& styles = GetStyles(gender);
  if (styles.empty() || styles.count(currentStyle_.GetText()) != 0) return;
  SelectStyle(istring(*styles.begin()));
}

void SpecialDesignerMode::ShutdownDone() {
  // The flow goes to the main menu before the base shutdown, and only when a game script exists.
  if (Velas3Script* flow = GetGameScript()) flow->GotoState(Velas3Script::kMainMenu, 0);
  GameMode::ShutdownDone();
}
