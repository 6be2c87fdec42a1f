/*
 * Turns outfit changes into a score report lazily. Style and piece signals, and MarkForRescoring,
 * only set rescorePending_. ApplyPropertyChanges then runs Rescore before the dressed model's own
 * step. Rescore scores the outfit against the style once top, bottom and shoes all name items, and
 * publishes the report through SetHTML, which signals only on a real change.
 */
#include "model/ConstantlyScoringDressedModelActor.h"

#include "data/catalog/ClothingItemRegistry.h"
#include "data/catalog/Outfit.h"
#include "framework/handlers/ButtonHandler.h"
#include "model/ScoreReportHtml.h"
#include "scoring/rules/DeveloperModeQuery.h"
#include "scoring/rules/ScoringEngine.h"
#include "shell/system/DebugStream.h"

namespace Development {

namespace {

// One for all models: while one rescores (its outfit copy applies its changes again), every
// other application skips rescoring and keeps its request. Main thread only.
bool rescoring = false;

bool NamesItem(const std::wstring& name) { return !name.empty() && IsClothingItemName(name); }

}  // namespace

ConstantlyScoringDressedModelActor::ConstantlyScoringDressedModelActor() {
  // 1. Not the description: a new look does not change the score.
  const auto changed = [this](const std::wstring& n, const std::wstring& o) { OnOutfitChanged(n, o); };
  // Each connection is held as a scoped connection in connections_, so the destructor's clear
  // disconnects every slot before the members those slots touch are destroyed.
  connections_.emplace_back(ConnectStyle(changed));
  connections_.emplace_back(ConnectTop(changed));
  connections_.emplace_back(ConnectBottom(changed));
  connections_.emplace_back(ConnectShoes(changed));
  connections_.emplace_back(ConnectOnePiece(changed));
  // 2. The main views take clicks.
  const auto clickable = [this](HitTestChildrenActor& view, void (ConstantlyScoringDressedModelActor::*toggle)()) {
    view.AddHandler(new zs::ButtonHandler());
    // The pointer to member lets one lambda serve all four views; the clicked item and the int
    // argument are ignored.
    connections_.emplace_back(view.ConnectClick([this, toggle](zs::Item*, int32_t) { (this->*toggle)(); }));
  };
  clickable(GetTopKit(), &ConstantlyScoringDressedModelActor::ToggleTopOutline);
  clickable(GetBottomKit(), &ConstantlyScoringDressedModelActor::ToggleBottomOutline);
  clickable(GetShoesKit(), &ConstantlyScoringDressedModelActor::ToggleShoesOutline);
  clickable(GetOnePieceKit(), &ConstantlyScoringDressedModelActor::ToggleOnePieceOutline);
  // 3.
  SetHTML(std::wstring());
}

ConstantlyScoringDressedModelActor::~ConstantlyScoringDressedModelActor() { connections_.clear(); }

bool ConstantlyScoringDressedModelActor::SetProperty(const std::wstring& name, const std::wstring& value) {
  // Both spellings set the report, and the key still goes on to DressedModelActor::SetProperty,
  // whose result is returned.
  if (name == L"html" || name == L"_HTML") SetHTML(value);
  return DressedModelActor::SetProperty(name, value);
}

void ConstantlyScoringDressedModelActor::TraceHTML(const std::wstring& newValue, const std::wstring& oldValue) {
  zs::DebugStream() << GetName() << L".HTML = " << newValue << L"(was " << oldValue << L")";
}

boost::signals2::connection ConstantlyScoringDressedModelActor::ConnectHTML(const TextSignal::slot_type& slot) {
  return htmlChanged_.connect(slot);
}

const std::wstring& ConstantlyScoringDressedModelActor::GetHTML() const { return html_; }

void ConstantlyScoringDressedModelActor::SetHTML(const std::wstring& value) {
  // Equal text returns without a signal; the old text is copied before the overwrite so that
  // listeners receive both values.
  if (value == html_) return;
  const std::wstring old = html_;
  html_ = value;
  htmlChanged_(html_, old);
}

void ConstantlyScoringDressedModelActor::ResetHTML() { SetHTML(std::wstring()); }

std::wstring ConstantlyScoringDressedModelActor::BuildScoreReportHtml() const { return BuildScoreReport(lastScore_.get()); }

void ConstantlyScoringDressedModelActor::OnOutfitChanged(const std::wstring&, const std::wstring&) {
  rescorePending_ = true;
}

void ConstantlyScoringDressedModelActor::MarkForRescoring() { rescorePending_ = true; }

void ConstantlyScoringDressedModelActor::ToggleOutline(bool& toggle, OutlineableActor& view) {
  if (!DeveloperMode()) return;
  toggle = !toggle;
  view.SetOutlineEnable(toggle);
}

void ConstantlyScoringDressedModelActor::ToggleOnePieceOutline() { ToggleOutline(onePieceOutline_, GetOnePieceKit()); }
void ConstantlyScoringDressedModelActor::ToggleTopOutline() { ToggleOutline(topOutline_, GetTopKit()); }
void ConstantlyScoringDressedModelActor::ToggleBottomOutline() { ToggleOutline(bottomOutline_, GetBottomKit()); }
void ConstantlyScoringDressedModelActor::ToggleShoesOutline() { ToggleOutline(shoesOutline_, GetShoesKit()); }

void ConstantlyScoringDressedModelActor::Rescore() {
  // With no style the flag stays set, so scoring happens on the first application after a style
  // arrives.
  if (!rescorePending_ || GetStyle().empty()) return;
  Outfit outfit;
  // CopyOutfitTo applies pending changes through a nested call. If the check that follows finds
  // top, bottom or shoes missing, the return leaves rescorePending_ set, so every application
  // retries. A one-piece outfit, which has no top or bottom, is never scored.
  CopyOutfitTo(outfit);
  // Only top, bottom and shoes make a complete outfit here: a one-piece outfit waits.
  if (!NamesItem(GetTop()) || !NamesItem(GetBottom()) || !NamesItem(GetShoes())) return;
  lastScore_ = GetScoringEngine().ScoreOutfit(outfit, istring(GetStyle()), 1.0f);
  SetHTML(BuildScoreReportHtml());
  // The flag clears only once a score and its report are stored.
  rescorePending_ = false;
}

void ConstantlyScoringDressedModelActor::ApplyPropertyChanges() {
  // The nested ApplyPropertyChanges that CopyOutfitTo makes finds the flag set and goes straight
  // to the base step, which pushes the dirty pieces into the views before scoring reads them.
  if (!rescoring) {
    rescoring = true;
    Rescore();
    rescoring = false;
  }
  DressedModelActor::ApplyPropertyChanges();
}

}  // namespace Development
