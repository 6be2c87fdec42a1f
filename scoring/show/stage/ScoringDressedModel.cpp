/*
 * Builds the show's copy of a runway model and scores it. InitFrom comes first, fixing the room
 * index, the style and the copy of the outfit that ScoreModelStep later judges. ScoreModelStep
 * makes a fresh result, scores the outfit and updates the runway's style chain. Only for a
 * positive base score does it gather the show rules from data constants and switches (multipliers,
 * award, chain and signature bonuses) and apply them. Missing constants fall back to defaults and
 * are logged.
 */
#include "scoring/show/stage/ScoringDressedModel.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "data/NameTables.h"
#include "data/TResourceHandle.h"
#include "framework/Actor.h"
#include "framework/resources/ResourceManager.h"
#include "runway/RunwayMode.h"
#include "scoring/rules/ScoringEngine.h"
#include "scoring/rules/ScoringLog.h"

namespace {

// A missing switch counts as off.
bool SwitchOn(const wchar_t* name) {
  const TResourceHandle<bool> value{istring(name)};
  return value && *value;
}

// A constant the data must define: a missing one is said once and its default counts.
template <class T>
T Required(const wchar_t* name, T fallback) {
  const TResourceHandle<T> value{istring(name)};
  if (value) return *value;
  scoring::LogOnce(L"scoring show: constant \"" + std::wstring(name) + L"\" is not defined, using its default");
  return fallback;
}

// Logs once when the constant is out of range or not a number, naming the value WholeMultiplierOf
// gives instead.
int WholeMultiplier(const wchar_t* name) {
  const float value = Required<float>(name, 1.0f);
  const int whole = ScoringDressedModel::WholeMultiplierOf(value);
  if (std::isnan(value) || value < 0.0f || value > static_cast<float>(ScoringDressedModel::kMaxMultiplier)) {
    std::wostringstream line;
    line << L"scoring show: constant \"" << name << L"\" = " << value << L" is outside 0.."
         << ScoringDressedModel::kMaxMultiplier << L", using " << whole;
    scoring::LogOnce(line.str());
  }
  return whole;
}

}  // namespace

// For example, 2.7 gives 2, 1500 gives kMaxMultiplier and -3 gives 0; a NaN fails every comparison
// and reaches the last line.
int ScoringDressedModel::WholeMultiplierOf(float value) {
  if (value >= 0.0f && value <= static_cast<float>(kMaxMultiplier)) return static_cast<int>(std::trunc(value));
  if (value > static_cast<float>(kMaxMultiplier)) return kMaxMultiplier;
  return value < 0.0f ? 0 : 1;  // not a number counts as no multiplier
}

void ScoringDressedModel::Cycle() { Development::InspectableDressedModelActor::Cycle(); }

void ScoringDressedModel::InitFrom(DressedModelActor& source, const istring& style, int roomIndex) {
  source_ = &source;
  roomIndex_ = roomIndex;
  SetStyle(style.GetText());
  source.CopyOutfitTo(outfit_);
  onePiece_ = !outfit_.GetOnePiece().empty();
  CopyLookFrom(source);
  zs::Point at = source.GetPosition();
  // Only the direct parent's position is added to the source's own; higher ancestors are not.
  if (zs::Item* parent = source.GetParent()) {
    const zs::Point p = parent->GetPosition();
    at.x += p.x;
    at.y += p.y;
  }
  SetPosition(at);
  SetScaleXY(source.GetScaleX(), source.GetScaleY());
}

void ScoringDressedModel::ScoreModelStep(RunwayMode* runway, zs::Item* show) {
  // Each call replaces the result, so anyone still holding the earlier pointer keeps the old one.
  result_ = std::make_shared<ModelScoringResult>();
  ModelScoringResult& r = *result_;
  r.roomIndex = roomIndex_;
  r.modelChainCount = modelChainCount_;
  r.SetOutfitResult(GetScoringEngine().ScoreOutfit(outfit_, istring(GetStyle()), 1.0f));
  DressingRoom* room = nullptr;
  if (runway) {
    r.levelName = istring(runway->GetLevelName()).GetId();
    // An out-of-range room index leaves room null, and the style chain then uses this model's own
    // style.
    if (roomIndex_ >= 0 && roomIndex_ < runway->GetDressingRooms().Count()) {
      room = &runway->GetDressingRooms().GetRoom(roomIndex_);
    }
    runway->GetScoreAndResults().UpdateStyleChain(room ? room->GetStyleName() : GetStyle(), r.GetStage(0));
  }
  // A base score of 0 or less stops here: the result keeps its outfit scoring only, with no show
  // rules, award or icon.
  if (r.GetStage(ModelScoringResult::kBaseScoreFromScoringLogic) <= 0) return;

  ModelScoringResult::ShowRules rules;
  rules.superModel = room && room->IsSuperModel();
  // Multipliers are read only when their rule applies, so a missing constant is logged only then.
  if (rules.superModel) rules.superModelMultiplier = WholeMultiplier(L"SuperModelScoreMultiplier");
  rules.climax = runway && runway->GetScoreAndResults().IsSpecialRunActive(1);
  if (rules.climax) rules.climaxMultiplier = WholeMultiplier(L"ClimaxMultiplier");

  // The award the show displays; the room grants the real one.
  const RunwayLevel* level = runway ? &runway->GetLevel() : nullptr;
  r.awardThreshold = level ? level->OutfitStarThreshold(3) : 0;
  r.awardIndex = room ? room->GetPowerUp() : -1;
  // A non-zero forced index replaces the room's award and uses the first star's threshold instead
  // of the third's.
  const TResourceHandle<int> forcedAward{istring(L"BPT_FORCE_AwardPowerupIndex")};
  if (forcedAward && *forcedAward != 0) {
    r.awardIndex = *forcedAward;
    r.awardThreshold = level ? level->OutfitStarThreshold(1) : 0;
  }
  // An unknown index still builds an icon name from entry 0, but the icon is hidden.
  const bool known = r.awardIndex >= 0 && r.awardIndex < kPowerUpCount;
  const std::wstring icon = std::wstring(L"s2_anim_PowerUp_") + PowerUpNames[known ? r.awardIndex : 0];
  if (zs::ResourceManager* resources = zs::GetResourceManager()) {
    resources->DefineString(L"_SM2_POWERUP_ANIMATION_NAME_", icon);
  }
  if (auto* actor = dynamic_cast<zs::Actor*>(show ? show->FindItem(L"PowerUpIcon") : nullptr)) {
    const bool male = GetGenderId() == InternString(L"male");
    actor->SetAnimById(icon, male && r.awardIndex == 4 ? 1 : 0, -1);
    actor->SetAlpha(255);
    actor->SetVisible(known);
  }

  const int chainLength = runway ? runway->GetScoreAndResults().GetChainLength() : 0;
  r.styleChainLength = chainLength;
  // A missing chain constant gives BonusAt an empty table; a forced switch adds 1000 on top of
  // whatever it gives.
  rules.styleChainBonus =
      ModelScoringResult::BonusAt(Required<std::vector<int>>(L"StyleChainBonusPoints", {}), chainLength);
  if (SwitchOn(L"BPT_FORCE_StyleChainBonus")) rules.styleChainBonus += 1000;
  rules.modelChainBonus =
      ModelScoringResult::BonusAt(Required<std::vector<int>>(L"ModelChainBonusPoints", {}), modelChainCount_);
  if (SwitchOn(L"BPT_FORCE_ModelChainBonus")) rules.modelChainBonus += 1000;
  rules.signatureOutfit = (room && room->WearsSignatureOutfit()) || SwitchOn(L"BPT_FORCE_SignatureOutfit");
  // Without the constant the bonus is 0, logged once.
  if (rules.signatureOutfit) rules.signatureOutfitBonus = Required<int>(L"SignatureOutfitBonus", 0);
  r.ApplyShowRules(rules);
}
