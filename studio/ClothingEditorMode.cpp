/*
 * Runs the clothing editor from loading to leaving. A loader thread (Run) preloads the screen
 * pictures, the model's look anims and the closet kits' image lists while it advances the flow's
 * loading bar, then moves the mode to set-up. SetupDone builds the model, the three pieces'
 * pickers and the attribute list under the content panel, loads any stored closet style and
 * dresses the model. HandleEvent turns tab toggles into SelectTab in any state, and button clicks
 * into picker choices only in the interactive state. Each choice re-dresses the model and rescores
 * the design; finishing checks the pieces, stores and saves the design, then starts the
 * choose-style mode.
 */
#include "studio/ClothingEditorMode.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <cstdio>
#include <thread>

#include "data/TResourceHandle.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "data/catalog/ClothingKit.h"
#include "data/catalog/ModelLooks.h"
#include "data/catalog/Outfit.h"
#include "framework/RootItem.h"
#include "framework/clocks/ClockHandler.h"
#include "framework/handlers/EventManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/XmlData.h"
#include "game/RunwayAccess.h"
#include "game/SaveFailure.h"
#include "game/Velas3.h"
#include "game/Velas3Script.h"
#include "game/modes/ChooseStyleMode.h"
#include "levels/player/PlayerProfile.h"
#include "levels/stages/RunwayLevelData.h"
#include "levels/styles/StyleRegistry.h"
#include "model/InspectableDressedModelActor.h"
#include "scoring/rules/ScoringEngine.h"
#include "shell/Event.h"
#include "shell/system/DebugStream.h"
#include "studio/AttList.h"
#include "widgets/text/Label.h"
#include "widgets/text/TextBlock.h"

namespace {

// Interval in milliseconds between checks of the loading bar while Run waits for it to show full.
constexpr int kBarPollMs = 50;
constexpr int32_t kTutorialPriority = 20000;
constexpr int32_t kSubMenuPriority = 20001;
// A selected tab's button is lifted to this priority; SelectTab gives it back its own priority
// when another tab is chosen.
constexpr int32_t kRaisedTabPriority = 10000;
constexpr int32_t kModelPriority = 100;
constexpr int32_t kAttListPriority = 200;
const zs::Point kModelPosition(25, 15);
constexpr double kModelScale = 0.93;
const zs::Point kAttListPosition(375, 54);
const zs::Point kWarningAnchor(400, 300);
// ScriptId joins a file and a label with a colon, e.g. kScript and "setup" give
// "xml/scripts/ClothingEditorMode.xml:setup".
const wchar_t kScript[] = L"xml/scripts/ClothingEditorMode.xml";
const wchar_t kSkipWarning[] = L"xml/scripts/CESkipWarning.xml";
const wchar_t kDontWarning[] = L"xml/scripts/CEDontWarning.xml";
// Passed with the style's name to ClosetNameForStyle when Run looks up the closet whose kits it
// preloads.
const wchar_t kDefaultCloset[] = L"Closet Default";
// The design's garments are scored as run-time items of these fixed names, one per piece, so
// the catalogue keeps three definitions however often the player changes the design.
const wchar_t* const kDesignItemNames[ClothingEditorMode::kPieces] = {
    L"ClothingEditorMode::design_top", L"ClothingEditorMode::design_bottom", L"ClothingEditorMode::design_shoes"};

// Set by the constructor; the destructor clears it only while it still points at the editor being
// destroyed, so a newer editor's entry survives.
ClothingEditorMode* gLiveEditor = nullptr;

std::wstring ScriptId(const wchar_t* file, const wchar_t* label) { return std::wstring(file) + L":" + label; }

// Formats one int into a name of at most 95 characters, e.g. "editor_photoBG%i" with 3 gives
// "editor_photoBG3".
std::wstring Numbered(const wchar_t* format, int i) {
  wchar_t name[96];
  std::swprintf(name, 96, format, i);
  return name;
}

// A null document gives an empty value; otherwise the attribute is read with an empty default.
std::wstring AttributeOf(zs::XmlData* xml, const wchar_t* name) {
  std::wstring value;
  if (xml) xml->GetString(name, value, std::wstring());
  return value;
}

// The "anim" of an XML look id, or empty.
std::wstring AnimOf(zs::ResourceManager& resources, const std::wstring& id) {
  return id.empty() ? std::wstring() : AttributeOf(resources.GetXml(id), L"anim");
}

// Single and double clicks both count as button presses.
bool IsButtonEvent(int32_t kind) { return kind == zs::kEventButtonClick || kind == zs::kEventButtonDoubleClick; }

}  // namespace

ClothingEditorMode* GetLiveClothingEditor() { return gLiveEditor; }

ClothingEditorMode::ClothingEditorMode() : subMenu_(L"SubMenu") {
  // The clock handler drives the mode's states and timed scripts.
  AddHandler(new zs::ClockHandler());
  SetName(kName);
  tutorials_.SetName(L"clothingEditorTutorials");
  subMenu_.SetPriority(kSubMenuPriority);
  // In the tree from the start, so that a warning script always runs under the mode's clock.
  AddChild(&subMenu_);
  for (EditorPiece& piece : pieces_) piece.SetEditor(this);
  gLiveEditor = this;
  // Registered both here and through SetCurrentClothingEditor; the destructor undoes both.
  SetCurrentClothingEditor(this);
}

ClothingEditorMode::~ClothingEditorMode() {
  // The loader thread is joined first, since Run reads the look strings and the resource manager.
  StopAndWait();
  // The model and the attribute list are detached from whatever parent holds them before they are
  // deleted, so no parent keeps a pointer to a freed child.
  for (zs::Item* owned : {static_cast<zs::Item*>(model_), static_cast<zs::Item*>(attList_)}) {
    if (owned && owned->GetParent()) owned->GetParent()->RemoveChild(owned);
  }
  delete model_;
  model_ = nullptr;
  delete attList_;
  attList_ = nullptr;
  if (gLiveEditor == this) gLiveEditor = nullptr;
  ClearCurrentClothingEditor(this);
}

void ClothingEditorMode::SetTarget(int flag, const std::wstring& style, const std::wstring& gender) {
  // The flag is only stored and handed back by GetTargetFlag.
  targetFlag_ = flag;
  styleName_ = style;
  gender_ = gender;
}

const std::vector<std::wstring>& ClothingEditorMode::ScreenImageIds() {
  // Built once on first use; a function-local static is initialised only once even when the loader
  // thread and the main thread call this together.
  static const std::vector<std::wstring> ids = [] {
    std::vector<std::wstring> list = {L"editor_bg",           L"editor_done_button",    L"editor_cancel_button",
                                      L"editor_tops_button",  L"editor_bottoms_button", L"editor_shoes_button"};
    for (int i = 1; i <= 5; ++i) list.push_back(Numbered(L"editor_photoFrame_button_%i", i));
    for (int i = 1; i <= 5; ++i) list.push_back(Numbered(L"editor_photoBG%i", i));
    // Each of these three formats gives six names, numbered 0 to 5.
    for (const wchar_t* format : {L"editor_pattern_button_%i", L"editor_pattern_%i", L"editor_pattern_base_%i"}) {
      for (int i = 0; i <= 5; ++i) list.push_back(Numbered(format, i));
    }
    list.insert(list.end(), {L"editor_base_previous_button", L"editor_base_next_button", L"editor_baseColor_color",
                             L"editor_baseColor_button_1", L"editor_baseColor_button", L"editor_baseColor_button_4",
                             L"editor_patternColor_previous_button", L"editor_patternColor_next_button",
                             L"editor_patternColorStates_button_1", L"editor_patternColorStates_button_2",
                             L"editor_patternColorStates_button_4", L"editor_patternColorStates_button_5"});
    for (int i = 1; i <= 5; ++i) list.push_back(Numbered(L"editor_splotch%i", i));
    list.insert(list.end(), {L"editor_accent_previous_button", L"editor_accent_next_button", L"accentStates_button",
                             L"editor_accentColor_color"});
    return list;
  }();
  return ids;
}

std::wstring ClothingEditorMode::GetSetupScriptId() const { return ScriptId(kScript, L"setup"); }
std::wstring ClothingEditorMode::GetOpenScriptId() const { return ScriptId(kScript, L"open"); }
std::wstring ClothingEditorMode::GetCloseScriptId() const { return ScriptId(kScript, L"close"); }
std::wstring ClothingEditorMode::GetShutdownScriptId() const { return ScriptId(kScript, L"shutdown"); }

// Booting the mode starts the loader thread, whose body is Run.
void ClothingEditorMode::OnBoot() { Start(); }

zs::Item* ClothingEditorMode::FindScreenItem(const std::wstring& name) {
  zs::Item* item = FindItem(name);
  // missingItems_ is searched linearly, so each missing name is logged once however often it is
  // asked for.
  if (!item && std::find(missingItems_.begin(), missingItems_.end(), name) == missingItems_.end()) {
    missingItems_.push_back(name);
    zs::DebugStream() << L"ClothingEditorMode: the screen has no item " << name;
  }
  return item;
}

// --- Loading ---------------------------------------------------------------------------------

// Touches only the look strings, the resource manager and the flow's loading bar.
int ClothingEditorMode::Run() {
  // Without a resource manager no look anims are added and nothing is loaded, yet every id still
  // advances the bar.
  zs::ResourceManager* resources = zs::GetResourceManager();
  const istring gender(gender_);
  // 1.
  std::vector<std::wstring> ids = ScreenImageIds();
  // 2-4.
  modelDescription_ = PickRandomModelDescription(gender);
  zs::XmlData* description = resources ? resources->GetXml(modelDescription_) : nullptr;
  face_ = PickRandomFace(AttributeOf(description, L"face"), gender);
  hair_ = PickRandomHairStyle(AttributeOf(description, L"hair"), gender);
  if (resources) {
    // 5.
    if (description) {
      // The body's anim is loaded together with its idle variant, e.g. an anim "x" adds "x" and
      // "x_idle".
      const std::wstring body = AttributeOf(description, L"body");
      const std::wstring anim = AnimOf(*resources, body);
      if (!anim.empty()) {
        ids.push_back(anim);
        ids.push_back(anim + L"_idle");
      }
    }
    // 6.
    for (const std::wstring& look : {face_, hair_}) {
      const std::wstring anim = AnimOf(*resources, look);
      if (!anim.empty()) ids.push_back(anim);
    }
  }
  // 7.
  const TResourceHandle<RunwayLevelData> closet{istring(ClosetNameForStyle(istring(styleName_), kDefaultCloset))};
  if (closet) {
    for (const auto& [type, piece] : closet->closetDesignerInfo) {
      // Only kits listed for the model's gender are preloaded; a kit or an image list that does
      // not resolve is skipped.
      const auto kits = piece.kits.find(gender);
      if (kits == piece.kits.end()) continue;
      for (const std::wstring& kitName : kits->second) {
        const TResourceHandle<ClothingKit> kit{istring(kitName)};
        if (!kit) continue;
        for (const istring& listName : {kit->GetFrontImageList(), kit->GetPatternImageList()}) {
          const TResourceHandle<std::vector<std::wstring>> list{listName};
          if (list) ids.insert(ids.end(), list->begin(), list->end());
        }
      }
    }
  }
  // 8.
  Velas3Script* flow = GetGameScript();
  // The step count covers every id, empty ones included, because the loop below advances one step
  // per id whether or not it loads anything.
  if (flow) flow->SetLoadingStepCount(static_cast<int32_t>(ids.size()));
  for (const std::wstring& id : ids) {
    // A stop request ends the loader at once with -1 and leaves the mode's state as it was.
    if (IsStopRequested()) return -1;
    if (!id.empty() && resources) resources->GetAnim(id);
    if (flow) flow->AdvanceLoadingStep();
  }
  // 9.
  while (flow && !flow->IsLoadingBarFull()) {
    if (IsStopRequested()) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(kBarPollMs));
  }
  // 10.
  GotoState(kSetup, 0);
  if (flow) flow->GotoState(Velas3Script::kEditorLoaded, 0);
  return 0;
}

// --- Set-up ----------------------------------------------------------------------------------

void ClothingEditorMode::SetupDone() {
  // 1.
  GameMode::SetupDone();
  // 2.
  tutorials_.SetPriority(kTutorialPriority);
  // The tutorials join the mode's tree before their triggers are queued.
  AddChild(&tutorials_);
  tutorials_.Trigger(24, zs::Point(420, 130), true, true, false);
  tutorials_.Trigger(25, zs::Point(520, 130), true, false, false);
  tutorials_.Trigger(26, zs::Point(560, 240), true, true, false);
  // 3. Without its panel the screen still gets its model, on the mode itself.
  zs::Item* content = FindScreenItem(L"cem_content");
  if (!content) content = this;
  // 4.
  model_ = new Development::InspectableDressedModelActor();
  model_->SetStyle(styleName_);
  model_->SetModelDescription(modelDescription_);
  model_->GetBody().SetFace(face_);
  model_->GetBody().SetHair(hair_);
  model_->SetName(L"model");
  model_->SetPosition(kModelPosition);
  model_->SetScale(kModelScale);
  model_->SetPriority(kModelPriority);
  content->AddChild(model_);
  // The model starts with no garments; UpdateModel dresses it from the pieces' selections.
  model_->Undress();
  // 5.
  for (int i = 0; i < kPieces; ++i) {
    EditorPiece& piece = pieces_[static_cast<size_t>(i)];
    // Each piece fills its shape list from its index and the gender; its tab button is found as
    // editor_tab_button_0 to editor_tab_button_2.
    piece.FillShapes(i, gender_);
    piece.tabButton = FindScreenItem(Numbered(L"editor_tab_button_%i", i));
  }
  // Thumbnails are built in a second pass, after every piece has its shapes.
  for (EditorPiece& piece : pieces_) piece.BuildThumbnails();
  // 6.
  if (zs::RootItem* root = zs::GetRootItem()) root->PostEvent(zs::kEventToggle, kFirstTab, 0, 0);
  // 7-8.
  ShowStyleName(styleName_);
  // Runs after the pieces are filled and before the model's first update, so any stored selections
  // are the ones UpdateModel applies.
  LoadClosetStyle();
  // 9.
  attList_ = new AttList(5, 90, 12, zs::Color(255, 255, 255, 255), zs::Color(64, 255, 64, 255), L"FuturaBold14");
  attList_->SetPosition(kAttListPosition);
  attList_->SetPriority(kAttListPriority);
  content->AddChild(attList_);
  // A name that is no style leaves the list empty, and later marks then find no listed ids.
  attList_->Build(styleName_);
  // 10.
  tutorials_.ShowNext();
  // 11. The second update reads the kits the model has taken on in between.
  UpdateModel();
  model_->ApplyPropertyChanges();
  UpdateModel();
}

void ClothingEditorMode::ShowStyleName(const std::wstring& styleName) {
  // A title with no blank fills style_name and empties both halves. Otherwise it is split at the
  // first blank: "Boho Chic Summer" gives style_name_1 "Boho", style_name_2 "Chic Summer" and an
  // empty style_name. A missing item or one of another type is skipped.
  const std::wstring title = StripStyleGenderPrefix(styleName);
  const size_t blank = title.find(L' ');
  const std::wstring whole = blank == std::wstring::npos ? title : std::wstring();
  const std::wstring first = blank == std::wstring::npos ? std::wstring() : title.substr(0, blank);
  const std::wstring second = blank == std::wstring::npos ? std::wstring() : title.substr(blank + 1);
  const std::pair<const wchar_t*, const std::wstring*> labels[] = {
      {L"style_name", &whole}, {L"style_name_1", &first}, {L"style_name_2", &second}};
  for (const auto& [name, text] : labels) {
    if (auto* label = dynamic_cast<zs::Label*>(FindScreenItem(name))) label->SetText(*text);
  }
  if (auto* description = dynamic_cast<zs::TextBlock*>(FindScreenItem(L"style_descr"))) {
    description->SetText(GetStyleRegistry().GetStyleDescription(istring(styleName)));
  }
}

// --- States and input --------------------------------------------------------------------------

void ClothingEditorMode::DoState() {
  // On the first mode state the editor cues its target and goes straight to the interactive state
  // before the base class runs.
  if (GetState() == kFirstModeState) {
    CueTarget(-1, 0);
    GotoState(kInteractive, 0);
  }
  GameMode::DoState();
}

void ClothingEditorMode::OnShutdown() {
  if (zs::ResourceManager* resources = zs::GetResourceManager()) {
    // Releases each screen picture that is still loaded; ids that never loaded are skipped.
    for (const std::wstring& id : ScreenImageIds()) {
      if (zs::Res* loaded = resources->FindLoaded(id)) resources->Release(loaded);
    }
  }
  GameMode::OnShutdown();
}

bool ClothingEditorMode::HandleEvent(zs::Event& event) {
  const int32_t kind = event.GetEventType();
  // The click or toggle code comes from the event's first framework property.
  const int32_t code = static_cast<int32_t>(event.GetEventInt(zs::kPropFrameworkP0));
  // Toggle codes kFirstTab to kFirstTab + 2 select tabs 0 to 2 in any state; clicks are only
  // handled while the mode is interactive.
  if (kind == zs::kEventToggle && code >= kFirstTab && code < kFirstTab + kPieces) {
    SelectTab(code - kFirstTab);
    return true;
  }
  if (!IsButtonEvent(kind) || GetState() != kInteractive) return GameMode::HandleEvent(event);
  if (code == kRevertChoice) {
    HideDontWarning();
    RevertLastChoice();
  } else if (code == kKeepChoice) {
    HideDontWarning();
  } else if (code == kSkip) {
    ShowSkipWarning();
  } else if (code == kStay) {
    HideSkipWarning();
  } else if (code == kLeave) {
    LeaveToChooseStyle();
  } else if (code == kDone) {
    FinishDesign();
  } else if (code >= kPreviousPage && code < kPreviousPage + EditorPiece::kCategories) {
    if (EditorPiece* piece = CurrentPiece()) piece->Scroll(code - kPreviousPage, EditorPiece::kPrevious);
  } else if (code >= kNextPage && code < kNextPage + EditorPiece::kCategories) {
    if (EditorPiece* piece = CurrentPiece()) piece->Scroll(code - kNextPage, EditorPiece::kNext);
  } else if (code >= kPicker && code < kPicker + 10 * EditorPiece::kCategories) {
    SelectOption((code - kPicker) / 10, (code - kPicker) % 10);
  } else {
    return GameMode::HandleEvent(event);
  }
  return true;
}

EditorPiece* ClothingEditorMode::CurrentPiece() {
  // Null before the first tab is selected, while currentTab_ is still -1.
  return currentTab_ >= 0 && currentTab_ < kPieces ? &pieces_[static_cast<size_t>(currentTab_)] : nullptr;
}

void ClothingEditorMode::SelectTab(int tab) {
  // 1.
  if (tab == currentTab_ || tab < 0 || tab >= kPieces) return;
  // 2.
  if (EditorPiece* old = CurrentPiece()) {
    // The old tab's button gets back the priority saved when it was raised.
    if (zs::Item* button = old->tabButton.Get()) button->SetPriority(savedTabPriority_);
  }
  // 3.
  currentTab_ = tab;
  EditorPiece& piece = pieces_[static_cast<size_t>(tab)];
  if (zs::Item* button = piece.tabButton.Get()) {
    // The priority is saved before raising, so that the next tab change can restore it.
    savedTabPriority_ = button->GetPriority();
    button->SetPriority(kRaisedTabPriority);
  }
  // 4.
  piece.FillPatterns();
  piece.FillColours();
  piece.Refresh();
}

void ClothingEditorMode::SelectOption(int category, int slot) {
  EditorPiece* piece = CurrentPiece();
  if (!piece || category < 0 || category >= EditorPiece::kCategories) return;
  EditorCategory& record = piece->categories[static_cast<size_t>(category)];
  // 1-3.
  const int count = piece->OptionCount(category);
  lastCategory_ = category;
  // The old selection is kept for RevertLastChoice.
  previousSelection_ = record.selection;
  // The slot counts from the start of the shown page, e.g. page offset 5 and slot 3 select 8; with
  // 7 options that is clamped to 6. With no options the selection becomes -1.
  record.selection = slot + record.pageOffset;
  if (record.selection >= count) record.selection = count - 1;
  // 4.
  if (category == EditorPiece::kShape) {
    piece->FillPatterns();
    piece->FillColours();
  }
  // 5.
  piece->Refresh();
  UpdateModel();
  // 6.
  static const struct {
    int trigger;
    zs::Point anchor;
  } kNextLesson[] = {{27, {600, 330}}, {29, {660, 520}}, {28, {660, 460}}, {30, {430, 440}}};
  // Each of the first four categories triggers its own tutorial, indexed by category; later
  // categories trigger none.
  if (category < 4) tutorials_.Trigger(kNextLesson[category].trigger, kNextLesson[category].anchor, true, true, false);
}

// Before any choice there is nothing to take back.
void ClothingEditorMode::RevertLastChoice() {
  EditorPiece* piece = CurrentPiece();
  if (!piece || lastCategory_ < 0) return;
  // Finds the page that held the previous selection, e.g. pattern pages of 6 and a previous
  // selection of 8 give offset 6 and slot 2, which restores 8. A previous selection of -1 gives
  // offset 0 by integer division and slot -1, restoring -1. SelectOption records the undone
  // selection, so a second revert swaps back.
  const int page = PageSize(lastCategory_);
  const int offset = page * (previousSelection_ / page);
  piece->categories[static_cast<size_t>(lastCategory_)].pageOffset = offset;
  SelectOption(lastCategory_, previousSelection_ - offset);
}

// --- The model and the score -------------------------------------------------------------------

void ClothingEditorMode::UpdateModel() {
  if (!model_) return;
  for (int i = 0; i < kPieces; ++i) {
    EditorPiece& piece = pieces_[static_cast<size_t>(i)];
    // A piece without a shape is skipped, and the model keeps whatever it wears for that piece.
    if (piece.categories[EditorPiece::kShape].selection < 0) continue;
    // 1.
    for (int c : {EditorPiece::kBaseColour, EditorPiece::kPatternColour, EditorPiece::kAccentColour}) {
      EditorCategory& record = piece.categories[static_cast<size_t>(c)];
      // A colour selection past the end of the current colour list, e.g. after a shape change
      // shortened it, becomes -1.
      if (record.selection >= static_cast<int>(piece.ColourList(c).size())) record.selection = -1;
    }
    // 2-3.
    const std::wstring kit = piece.SelectedKit();
    // Piece 0 is the top, piece 1 the bottom, any other the shoes.
    switch (i) {
      case 0: model_->SetTop(kit); ApplyKitLook(model_->GetTopKit(), piece); break;
      case 1: model_->SetBottom(kit); ApplyKitLook(model_->GetBottomKit(), piece); break;
      default: model_->SetShoes(kit); ApplyKitLook(model_->GetShoesKit(), piece); break;
    }
  }
  // Scoring needs the attribute list, so it is skipped until SetupDone has made it.
  if (attList_) ScoreDesign();
}

// The view shows a newly chosen kit only once the model applies its changes, so the pattern
// name comes from the kit the view shows now.
void ClothingEditorMode::ApplyKitLook(KitViewActor& view, const EditorPiece& piece) {
  const TResourceHandle<ClothingKit> kit{istring(view.GetKit())};
  // The pattern index is the selection minus one, so selection 0 passes -1; an empty kit name
  // gives an empty pattern name.
  const int patternIndex = piece.categories[EditorPiece::kPattern].selection - 1;
  view.SetPatternName(kit && !view.GetKit().empty() ? kit->GetPatternName(patternIndex) : std::wstring());
  view.SetBaseColor(piece.SelectedColour(EditorPiece::kBaseColour));
  view.SetPatternColor(piece.SelectedColour(EditorPiece::kPatternColour));
  view.SetAccentColor(piece.SelectedColour(EditorPiece::kAccentColour));
}

void ClothingEditorMode::ScoreDesign() {
  // 1.
  Outfit outfit;
  for (int i = 0; i < kPieces; ++i) {
    const EditorPiece& piece = pieces_[static_cast<size_t>(i)];
    if (piece.categories[EditorPiece::kShape].selection < 0) continue;
    const std::wstring kitName = piece.SelectedKit();
    const TResourceHandle<ClothingKit> kit{istring(kitName)};
    if (!kit) continue;
    const std::wstring item = DefineClothingItemAs(
        kDesignItemNames[i], kit->GetType(), kit->GetGender(), kitName, piece.SelectedColour(EditorPiece::kBaseColour),
        piece.SelectedColour(EditorPiece::kAccentColour), piece.SelectedColour(EditorPiece::kPatternColour),
        piece.categories[EditorPiece::kPattern].selection - 1);
    if (i == 0) outfit.SetTop(item);
    if (i == 1) outfit.SetBottom(item);
    if (i == 2) outfit.SetShoes(item);
  }
  // 2. The items keep their names while their looks change: the model lets go of them first.
  Velas3Script* flow = GetGameScript();
  // Only in developer mode is the model redressed from the scored outfit.
  if (flow && flow->GetDeveloperMode() && model_) {
    model_->SetStyle(styleName_);
    model_->SetTop(std::wstring());
    model_->SetBottom(std::wstring());
    model_->SetShoes(std::wstring());
    model_->ApplyPropertyChanges();
    model_->DressFromOutfit(outfit);
  }
  // 3-5.
  if (!attList_) return;
  // Marks are reset first, so an attribute stays lit only while some garment of the current design
  // scores for it.
  attList_->ResetMarks();
  const std::shared_ptr<OutfitScoringResult> result = GetScoringEngine().ScoreOutfit(outfit, istring(styleName_), 1.0f);
  if (!result) return;
  for (const auto& [name, itemResult] : result->itemResultsByName) {
    if (!itemResult) continue;
    for (const auto& [attribute, points] : itemResult->attributeScores) attList_->MarkAttribute(attribute.GetText(), true);
    // Each cancelled item reruns the warning, which clears the one before, so with several the
    // last reason read is the one shown.
    if (itemResult->canceled) ShowDontWarning(itemResult->GetCancelReason());
  }
}

// --- Finishing and leaving ---------------------------------------------------------------------

void ClothingEditorMode::QueueWarning(const wchar_t* key, int32_t tabCode) {
  zs::ResourceManager* resources = zs::GetResourceManager();
  // Without a resource manager or the string, the warning is queued with empty text.
  const std::wstring text = resources ? resources->GetString(key, std::wstring()) : std::wstring();
  tutorials_.Enqueue(text, kWarningAnchor, false, true, false);
  // Switches to the tab of the piece the warning is about.
  if (zs::RootItem* root = zs::GetRootItem()) root->PostEvent(zs::kEventToggle, tabCode, 0, 0);
}

void ClothingEditorMode::FinishDesign() {
  static const struct {
    int piece;
    bool colour;
    const wchar_t* key;
  } kTests[] = {
      {0, false, L"Warning.ClothingDesigner.IncompleteOutfitTop"},
      {0, true, L"Warning.ClothingDesigner.IncompleteOutfitTopColor"},
      {1, false, L"Warning.ClothingDesigner.IncompleteOutfitBottom"},
      {1, true, L"Warning.ClothingDesigner.IncompleteOutfitBottomColor"},
      {2, false, L"Warning.ClothingDesigner.IncompleteOutfitShoes"},
      {2, true, L"Warning.ClothingDesigner.IncompleteOutfitShoesColor"},
  };
  // Tests run top, top colour, bottom, bottom colour, shoes, shoes colour; the first failure
  // queues its warning and returns, and nothing is stored. A garment passes only when the model
  // wears one, so without a model every garment test fails; a colour passes when a base colour is
  // selected.
  for (const auto& test : kTests) {
    bool passed = false;
    if (test.colour) {
      passed = pieces_[static_cast<size_t>(test.piece)].categories[EditorPiece::kBaseColour].selection >= 0;
    } else if (model_) {
      const std::wstring& worn = test.piece == 0 ? model_->GetTop() : test.piece == 1 ? model_->GetBottom() : model_->GetShoes();
      passed = !worn.empty();
    }
    if (!passed) {
      QueueWarning(test.key, kFirstTab + test.piece);
      return;
    }
  }
  // Stored before leaving, so the design is in the profile before the choose-style mode starts.
  StoreClosetStyle();
  BackToChooseStyle();
}

void ClothingEditorMode::LeaveToChooseStyle() {
  HideSkipWarning();
  // Skipping leaves without storing the design.
  BackToChooseStyle();
}

void ClothingEditorMode::BackToChooseStyle() {
  // The mode goes to its close state before the flow starts the choose-style mode.
  GotoState(kClose, 0);
  if (Velas3Script* flow = GetGameScript()) flow->StartMode<ChooseStyleMode>();
}

void ClothingEditorMode::StoreClosetStyle() {
  PlayerProfile* profile = GetCurrentProfile();
  if (!profile) {
    zs::DebugStream() << L"ClothingEditorMode: no player profile; the design of " << styleName_ << L" is not stored";
    return;
  }
  // A copy of any earlier record of this style, kept to undo the change if saving fails.
  const auto before = profile->closetStyles.find(styleName_);
  const std::optional<ClosetStyle> previous =
      before != profile->closetStyles.end() ? std::optional<ClosetStyle>(before->second) : std::nullopt;
  ClosetStyle& record = profile->GetClosetStyle(styleName_);
  // Each piece writes its selections into its slot of the record, in top, bottom, shoes order.
  for (int i = 0; i < kPieces; ++i) pieces_[static_cast<size_t>(i)].StoreTo(record[static_cast<size_t>(i)]);
  profile->CreateClosetItems();
  // Written at once, so that a finished design outlives a crash before the next save.
  const bool saved = profile->GetName().empty() || profile->SaveProfile();
  if (saved) return;
  // The design goes back to what the file holds, and the player is told.
  TellSaveFailed(L"the design of " + styleName_);
  // Puts back the earlier record, or removes the new one when there was none, then rebuilds the
  // closet items from what remains.
  if (previous) {
    profile->closetStyles[styleName_] = *previous;
  } else {
    profile->closetStyles.erase(styleName_);
  }
  profile->CreateClosetItems();
}

void ClothingEditorMode::LoadClosetStyle() {
  PlayerProfile* profile = GetCurrentProfile();
  // Without a profile or a stored design of this style the pieces keep the selections they were
  // filled with.
  if (!profile || !profile->HasClosetStyle(styleName_)) return;
  const ClosetStyle& record = profile->GetClosetStyle(styleName_);
  for (int i = 0; i < kPieces; ++i) pieces_[static_cast<size_t>(i)].LoadFrom(record[static_cast<size_t>(i)]);
}

// --- The warnings ------------------------------------------------------------------------------

void ClothingEditorMode::RunWarningScripts(const wchar_t* script) {
  // What a warning shown before still holds goes with it.
  subMenu_.RemoveItem(true);
  // Added again under the mode so that the warning scripts run under the mode's clock.
  AddChild(&subMenu_);
  subMenu_.RunScript(ScriptId(script, L"Boot"), std::wstring());
  subMenu_.RunScript(ScriptId(script, L"Show"), std::wstring());
  // Modal only after both scripts have run.
  subMenu_.SetModal(true);
}

void ClothingEditorMode::ShowSkipWarning() { RunWarningScripts(kSkipWarning); }

void ClothingEditorMode::HideSkipWarning() {
  // Modal is turned off before the hide script runs.
  subMenu_.SetModal(false);
  subMenu_.RunScript(ScriptId(kSkipWarning, L"Hide"), std::wstring());
}

void ClothingEditorMode::ShowDontWarning(const std::wstring& reason) {
  RunWarningScripts(kDontWarning);
  // The reason goes in the warning's description block; when it is missing, this is logged on
  // every showing.
  if (auto* text = dynamic_cast<zs::TextBlock*>(subMenu_.FindItem(L"ce_dont_style_cancel_desc"))) {
    text->SetText(reason);
  } else {
    zs::DebugStream() << L"ClothingEditorMode: the style warning has no ce_dont_style_cancel_desc";
  }
}

void ClothingEditorMode::HideDontWarning() {
  subMenu_.SetModal(false);
  subMenu_.RunScript(ScriptId(kDontWarning, L"Hide"), std::wstring());
}
