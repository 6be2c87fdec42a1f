/*
 * Keeps one level's running totals and shows them on score board items that AttachTo binds by
 * name. Reset unbinds all of them except the timer and the send-all buttons. Scored models come in
 * through AddModelResult, AddModelTimeBonus and AddAccessoryPoints. TickClock lowers the clock,
 * and RefreshPanel redraws the clock, counters, send-all buttons and chain look. SpecialRun times
 * the special runs against the runway's ticks, and UpdateSpecialRun turns each change its Look
 * reports into banner visibility, blinking, sounds and room readiness. TrackStyleSection turns the
 * style section's steps into label texts, scripts and the section bonus.
 */
#include "runway/board/ScoreAndResults.h"

#include <algorithm>

#include "framework/Actor.h"
#include "game/GameSoundDirector.h"
#include "game/RunwayAccess.h"
#include "levels/player/PlayerProfile.h"
#include "platform/win32/CrtRandom.h"
#include "runway/RunwayMode.h"
#include "runway/board/BoardRules.h"
#include "scoring/rules/OutfitScoringResult.h"
#include "shell/system/TextConvert.h"
#include "widgets/controls/Button.h"
#include "widgets/modifiers/FlashingModifier.h"
#include "widgets/particles/ParticleRect.h"
#include "widgets/text/Label.h"
#include "widgets/text/TextBlock.h"

namespace {

// Indexed by special run type, as UpdateSpecialRun uses banners_[type]: 0 pairs, 1 climax, 2
// double time.
const wchar_t* const kBannerNames[3] = {L"runway_model_pairs", L"runway_show_climax", L"runway_double_time"};
// Same order as the visible and enabled arrays of BoardRules::SendAllLook, so index i means the
// same button in both.
const wchar_t* const kSendAllNames[3] = {L"send_all_2_2_button", L"send_all_2_3_button", L"send_all_3_3_button"};
// Period for the FlashingModifier that blinks a banner when Look reports kStartBlinking.
constexpr int kBannerBlinkMs = 500;
constexpr int32_t kTimerDazzleTemplate = 13;
constexpr int32_t kTimerDazzlePriority = 100;

// An item of the name and type in the content's subtree, else in the subtree of each of its
// ancestors in turn (the board's panels may sit beside the content).
template <typename T>
T* FindDeep(zs::Item* content, const std::wstring& name) {
  // The content's own subtree is searched first, then each ancestor's, and the nearest match wins.
  // The walk stops when GetParent gives null, and a match of another type counts as null.
  for (zs::Item* scope = content; scope; scope = scope->GetParent()) {
    if (T* found = dynamic_cast<T*>(scope->FindItem(name))) return found;
  }
  return nullptr;
}

// Looks only in content through FindChild and never climbs to ancestors; a null content or an item
// of another type gives null.
template <typename T>
T* FindDirect(zs::Item* content, const std::wstring& name) {
  return content ? dynamic_cast<T*>(content->FindChild(name)) : nullptr;
}

void PlaySound(const std::wstring& id) {
  // Silent when no sound director exists.
  if (HasGameSoundDirector()) GetGameSoundDirector().play(id, -1.0f, std::wstring());
}

}  // namespace

// Only the particle rect is deleted here; the bound items are held through ItemRef and belong to
// the screen.
ScoreAndResults::~ScoreAndResults() { delete dazzleParticles_; }

int32_t ScoreAndResults::Now() const {
  return runway_.GetTicks();
}

void ScoreAndResults::Reset() {
  // 1. The timer and the send-all buttons stay bound.
  for (auto& star : stars_) star = nullptr;
  scoreCounter_ = nullptr;
  modelCounter_ = nullptr;
  for (auto& label : sequence_) label = nullptr;
  for (auto& banner : banners_) banner = nullptr;
  sectionMessage_ = nullptr;
  sectionBonus_ = nullptr;
  // 2. to 5.
  levelClockMs_ = runway_.GetLevel().StartTimeMs();
  accessoryPoints_ = 0;
  chain_.ForgetStyle();
  run_.Reset();
  if (const RunwayLevelData* data = runway_.GetLevel().Data()) {
    // Each listed attribute becomes a key at 0. AddModelResult only increments keys that already
    // exist, so attributes outside this list are never counted.
    for (const istring& attribute : data->outroAttributes) outroCounts_[attribute] = 0;
  }
  // 6.
  signatureOutfits_.Reset();
}

void ScoreAndResults::AttachTo(zs::Item* content) {
  for (int i = 0; i < kStars; ++i) {
    // Stars are named with the suffixes 0 to 4, for example runway_scoreBoard_star_3.
    stars_[i] = FindDeep<zs::Actor>(content, L"runway_scoreBoard_star_" + zs::IntToText(i));
  }
  if (auto* number = FindDeep<zs::TextBlock>(content, L"runway_levelNumber")) {
    const PlayerProfile* profile = GetCurrentProfile();
    // Stage and level are zero-based, so stage 1, level 4 shows "2-5"; without a profile the text
    // is "1-1".
    const int stage = profile ? profile->curStage : 0;
    const int level = profile ? profile->curLevel : 0;
    number->SetText(zs::IntToText(stage + 1) + L"-" + zs::IntToText(level + 1));
  }
  scoreCounter_ = FindDeep<zs::TextBlock>(content, L"runway_scoreCounter");
  modelCounter_ = FindDirect<zs::Label>(content, L"runway_modelCounter");
  timer_ = FindDirect<zs::Label>(content, L"runway_timer");
  for (int i = 0; i < kSequenceLabels; ++i) {
    sequence_[i] = FindDirect<zs::Label>(content, L"runway_model_sequense_" + zs::IntToText(i));
  }
  for (int i = 0; i < 3; ++i) sendAll_[i] = FindDirect<zs::Button>(content, kSendAllNames[i]);
  for (int i = 0; i < 3; ++i) {
    banners_[i] = FindDirect<zs::Actor>(content, kBannerNames[i]);
    // Banners start hidden; UpdateSpecialRun shows the banner of a starting run.
    if (zs::Actor* banner = banners_[i].Get()) banner->SetVisible(false);
  }
  sectionMessage_ = FindDirect<zs::Label>(content, L"runway_style_section_msg");
  sectionBonus_ = FindDirect<zs::Label>(content, L"runway_style_section_bonus");
  signatureOutfits_.AttachTo(content);
}

bool ScoreAndResults::HandleEvent(int32_t kind, zs::Point point) {
  // The signature outfits' answer is dropped, so the board reports every event as not taken.
  signatureOutfits_.HandleEvent(kind, point);
  return false;
}

void ScoreAndResults::TickClock(int32_t ms) {
  levelClockMs_ -= ms;
  // Each tick also rechecks the special run, so its banner changes as time passes.
  UpdateSpecialRun();
}

void ScoreAndResults::ShowClock() {
  if (zs::Label* timer = timer_.Get()) timer->SetText(BoardRules::ClockText(levelClockMs_));
}

void ScoreAndResults::AddModelTimeBonus() {
  const RunwayLevel& level = runway_.GetLevel();
  levelClockMs_ += level.ModelTimeBonusMs();
  const int32_t maxTime = level.MaxTimeMs(IsSpecialRunActive(SpecialRun::kDoubleTime));
  // The cap depends on whether double time is active. Example: clock 50000 plus bonus 10000
  // against a maximum of 55000 leaves 55000.
  if (maxTime < levelClockMs_) levelClockMs_ = maxTime;
  runway_.GetDressingRooms().ClearHurryUp();
}

void ScoreAndResults::AddModelResult(int32_t score, const std::shared_ptr<OutfitScoringResult>& outfit, int room) {
  DressingRooms& rooms = runway_.GetDressingRooms();
  // An out-of-range room index gives no room, so the signature check is skipped and the best-model
  // record keeps only its score.
  DressingRoom* scored = room >= 0 && room < rooms.Count() ? &rooms.GetRoom(room) : nullptr;
  // The outfit counts as completed; the room forgets its mark when it takes its score.
  if (scored && scored->WearsSignatureOutfit()) signatureOutfits_.Check(scored->GetSignatureOutfitIndex(), room, L"");
  // Counts of the level's outro attributes among the attributes the pieces scored for.
  if (outfit) {
    for (const auto& [name, item] : outfit->itemResultsByName) {
      if (!item) continue;
      // Each piece counts each attribute once, so two pieces both scored for the same outro
      // attribute add 2.
      for (const auto& [attribute, points] : item->attributeScores) {
        auto counted = outroCounts_.find(attribute);
        if (counted != outroCounts_.end()) ++counted->second;
      }
    }
  }
  levelScore_ += score;
  // The level score takes score, but the best-model ranking uses the outfit's totalScore, which is
  // 0 without an outfit.
  const int32_t total = outfit ? outfit->totalScore : 0;
  // scored is captured by value, and fill runs inside KeepBestModel before this method returns.
  BoardRules::KeepBestModel(bestModels_.records, total, [scored](ModelRecord& record) {
    if (scored) scored->FillModelRecord(record);
  });
}

void ScoreAndResults::AddAccessoryPoints(int32_t score) {
  // Zero and negative scores add nothing.
  if (score < 1) return;
  accessoryPoints_ += score;
  const RunwayLevelData* level = runway_.GetLevel().Data();
  const int32_t step = level ? level->accessoryAppearPt : 0;
  // With no positive step from the level, points still accumulate but no accessory is ever added.
  if (step <= 0) return;
  // Example: step 100, 30 held, score 250 gives 280, which adds two accessories and keeps 80.
  while (accessoryPoints_ >= step) {
    accessoryPoints_ -= step;
    runway_.GetRacks().AddAccessory();
  }
}

void ScoreAndResults::RefreshPanel() {
  ShowClock();
  RefreshCounters();
  UpdateSendAllButtons();
  ShowChainLook();
}

void ScoreAndResults::RefreshCounters() {
  // The model counter shows style entries not yet handed out; 12 entries at position 9 shows 3.
  const RunwayLevel& level = runway_.GetLevel();
  // 1. and 2.
  if (zs::Label* counter = modelCounter_.Get()) counter->SetText(zs::IntToText(level.StyleEntryCount() - queuePosition_));
  if (zs::TextBlock* counter = scoreCounter_.Get()) counter->SetText(zs::FormatThousands(levelScore_, nullptr, nullptr));
  // 3.
  const int stars = level.LevelStarsForScore(levelScore_);
  // Lit stars use cel 0 and unlit stars cel 1; with 3 stars earned, stars 0 to 2 are lit and 3 and
  // 4 are unlit.
  for (int i = 0; i < kStars; ++i) {
    if (zs::Actor* star = stars_[i].Get()) star->SetCel(i < stars ? 0 : 1);
  }
  // 4.
  for (int i = 0; i < kSequenceLabels; ++i) {
    zs::Label* label = sequence_[i].Get();
    if (!label) continue;
    // The labels show the two entries starting at queuePosition_, with the gender prefix stripped;
    // a label past the board's end is blanked.
    const int entry = queuePosition_ + i;
    label->SetText(entry < level.StyleEntryCount() ? StripStyleGenderPrefix(level.GetStyleEntry(entry).style.GetText())
                                                   : std::wstring());
  }
}

void ScoreAndResults::UpdateSendAllButtons() {
  zs::Button* buttons[3] = {sendAll_[0].Get(), sendAll_[1].Get(), sendAll_[2].Get()};
  // All three buttons must be bound, otherwise none is touched.
  if (!buttons[0] || !buttons[1] || !buttons[2]) return;
  std::vector<int> ready;
  runway_.GetDressingRooms().CollectReadyRooms(ready);
  const BoardRules::SendAllLook look =
      BoardRules::SendAllButtons(runway_.GetDressingRooms().Count(), static_cast<int>(ready.size()));
  for (int i = 0; i < 3; ++i) {
    buttons[i]->SetVisible(look.visible[i]);
    // The enabled state is set only on shown buttons; hidden buttons keep theirs.
    if (look.visible[i]) buttons[i]->SetEnabled(look.enabled[i]);
  }
}

void ScoreAndResults::ShowChainLook() {
  // With no chain style yet, the rooms keep their current look.
  if (chain_.GetStyle().empty()) return;
  runway_.GetDressingRooms().ShowChainLook(chain_.GetStyle());
}

StyleEntry ScoreAndResults::NextStyleEntry() {
  if (queuePosition_ >= runway_.GetLevel().StyleEntryCount()) return StyleEntry();
  // Returns the entry at the position, then advances it. At the end the position stays put and the
  // empty entry comes back each time.
  return runway_.GetLevel().GetStyleEntry(queuePosition_++);
}

int ScoreAndResults::ModelsRemaining() const {
  return runway_.GetDressingRooms().CountOccupied() + (runway_.GetLevel().StyleEntryCount() - queuePosition_);
}

void ScoreAndResults::StartSpecialRun(int32_t type, int32_t ms) {
  // When EndRunning reports a running run, UpdateSpecialRun applies its end while run_ still holds
  // the old type, before Begin replaces it.
  const int32_t now = Now();
  // 1.
  if (run_.EndRunning(now)) UpdateSpecialRun();
  // 3. The tip of the run's kind.
  const bool deferred = runway_.IsSignatureShowcaseUp();
  TutorialManager& tips = runway_.GetTutorialManager();
  if (type == SpecialRun::kModelPairs) tips.Trigger(20, zs::Point{740, 140}, true, true, deferred);
  if (type == SpecialRun::kClimax) tips.Trigger(19, zs::Point{400, 300}, false, true, deferred);
  if (type == SpecialRun::kDoubleTime) tips.Trigger(22, zs::Point{145, 80}, true, false, deferred);
  // 2. and 4.
  run_.Begin(type, ms, now);
  // 5. Double time halves the level's maximum time, which caps the clock at once.
  if (type == SpecialRun::kDoubleTime) {
    // Begin has already run, so double time counts as active and the lower maximum applies.
    // Example: clock 80000 against a maximum of 60000 drops to 60000.
    const int32_t maxTime = runway_.GetLevel().MaxTimeMs(IsSpecialRunActive(SpecialRun::kDoubleTime));
    if (maxTime < levelClockMs_) levelClockMs_ = maxTime;
  }
}

bool ScoreAndResults::IsSpecialRunActive(int32_t type) const { return run_.IsActive(type, Now()); }

bool ScoreAndResults::BannersBound() const { return banners_[0] && banners_[1] && banners_[2]; }

void ScoreAndResults::UpdateSpecialRun() {
  // Unless all three banners are bound, run changes are not applied at all.
  if (!BannersBound()) return;
  const int32_t type = run_.GetType();
  // A type outside 0 to 2 has no banner, but the sound steps below still test the type.
  zs::Actor* banner = type >= 0 && type < 3 ? banners_[type].Get() : nullptr;
  switch (run_.Look(Now())) {
    case SpecialRun::Change::kShowBanner:
      if (banner) {
        banner->StopModifiers();
        banner->SetVisible(true);
      }
      // crt_rand() % 2 picks one of two variants, sfx_pair_0 or sfx_pair_1; double time plays no
      // sound.
      if (type == SpecialRun::kModelPairs) PlaySound(L"sfx_pair_" + zs::IntToText(crt_rand() % 2));
      if (type == SpecialRun::kClimax) PlaySound(L"sfx_climax_" + zs::IntToText(crt_rand() % 2));
      break;
    case SpecialRun::Change::kStartBlinking:
      if (banner) {
        // The banner flashes between its own color and the same color at alpha 0.
        const zs::Color color = banner->GetColor();
        zs::Color faded = color;
        faded.a = 0;
        banner->AddModifier(new zs::FlashingModifier(kBannerBlinkMs, color, faded, 1.0f, false, true, false), nullptr);
      }
      break;
    case SpecialRun::Change::kEndRun:
      if (banner) {
        banner->StopModifiers();
        banner->SetVisible(false);
      }
      // The pairs rule no longer holds back single models.
      if (type == SpecialRun::kModelPairs) {
        DressingRooms& rooms = runway_.GetDressingRooms();
        // Every room recomputes its readiness, whether or not it holds a model.
        for (int i = 0; i < rooms.Count(); ++i) rooms.GetRoom(i).UpdateReadiness();
      }
      break;
    case SpecialRun::Change::kNothing:
      break;
  }
}

void ScoreAndResults::UpdateStyleChain(const std::wstring& style, int32_t score) { chain_.Update(style, score); }

void ScoreAndResults::RunScript(const wchar_t* label) {
  // The label is appended to RunwayMode::kScript after a colon.
  runway_.RunScript(std::wstring(RunwayMode::kScript) + L":" + label, std::wstring());
}

void ScoreAndResults::TrackStyleSection(const StyleEntry& old, const StyleEntry& now) {
  // Steps run in a fixed order: message text, show, hide, bonus, then the missed notice.
  const StyleSection::Steps steps = section_.Track(old, now);
  if (steps.setMessage) ShowStyleSectionMessage();
  if (steps.showMessage) RunScript(L"show_style_section_msg");
  if (steps.hideMessage) RunScript(L"hide_style_section_msg");
  if (steps.awardBonus) AwardStyleSectionBonus();
  if (steps.showMissed) {
    // A missed section puts StyleSection::kMissedText in the bonus label and uses the same show
    // script as a bonus.
    if (zs::Label* label = sectionBonus_.Get()) label->SetText(StyleSection::kMissedText);
    RunScript(L"show_style_section_bonus");
  }
}

void ScoreAndResults::ShowStyleSectionMessage() {
  if (zs::Label* label = sectionMessage_.Get()) {
    label->SetText(section_.MessageText(StripStyleGenderPrefix(section_.GetStyle().GetText())));
  }
}

void ScoreAndResults::AwardStyleSectionBonus() {
  if (zs::Label* label = sectionBonus_.Get()) label->SetText(section_.BonusText());
  RunScript(L"show_style_section_bonus");
  // The bonus enters the level score at once, and RefreshCounters redraws the score and stars with
  // it.
  levelScore_ += section_.GetBonus();
  RefreshCounters();
}

void ScoreAndResults::StartDazzle() {
  // Any earlier rect is deleted first, so repeated calls never stack two; with no timer bound, no
  // rect is made.
  delete dazzleParticles_;
  dazzleParticles_ = nullptr;
  zs::Label* timer = timer_.Get();
  if (!timer) return;
  dazzleParticles_ = new zs::ParticleRect();
  dazzleParticles_->GetSystem(0, kTimerDazzleTemplate);
  dazzleParticles_->SetPosition(zs::Point(0, 0));
  dazzleParticles_->SetPriority(kTimerDazzlePriority);
  // The rect is added under the timer label at position (0, 0).
  timer->AddChild(dazzleParticles_);
}

void ScoreAndResults::EndDazzle() {
  delete dazzleParticles_;
  dazzleParticles_ = nullptr;
}
