// The level's score board and the keeper of what a level adds up: the level clock counting
// down, the position in the style board, the level score and its stars, the special runs (0
// model pairs, 1 climax, 2 double time), the style chain, the style section, the level's three
// best models, the counts of the outro attributes and the accessory points. It binds the
// board's screen items by name and never owns them; it owns the signature outfits.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/istring.h"
#include "framework/ItemRef.h"
#include "levels/player/ModelHolder.h"
#include "levels/styles/StyleEntry.h"
#include "runway/RunwayManagerEvent.h"
#include "runway/board/SignatureOutfits.h"
#include "runway/board/SpecialRun.h"
#include "runway/board/StyleChain.h"
#include "runway/board/StyleSection.h"
#include "shell/geometry/Point.h"

struct OutfitScoringResult;

namespace zs {
class Actor;
class Button;
class Item;
class Label;
class ParticleRect;
class TextBlock;
}  // namespace zs

class RunwayMode;

class ScoreAndResults : public RunwayManagerEvent {
 public:
  static constexpr int kStars = 5;
  static constexpr int kSequenceLabels = 2;
  static constexpr int kHurryUpMs = 10000;

  explicit ScoreAndResults(RunwayMode& runway) : runway_(runway), signatureOutfits_(runway) {}
  ~ScoreAndResults();
  ScoreAndResults(const ScoreAndResults&) = delete;
  ScoreAndResults& operator=(const ScoreAndResults&) = delete;

  // Level start: the clock at the level's start time, no special run, no chain style, the outro
  // attributes counted from 0; the board's counters are bound again by AttachTo.
  void Reset();
  // Binds the board's items in the runway's content, then the signature outfits'.
  void AttachTo(zs::Item* content);
  // Offers the event to the signature outfits; the board itself takes nothing.
  bool HandleEvent(int32_t kind, zs::Point point) override;

  // The level clock.
  void TickClock(int32_t ms);
  void ShowClock();
  // One model's scored time: the clock grows by the level's bonus, at most to its maximum, and
  // the hurry room loses its mark.
  void AddModelTimeBonus();

  // One model back from the scoring show: the attribute counts, the level score and the best
  // models.
  void AddModelResult(int32_t score, const std::shared_ptr<OutfitScoringResult>& outfit, int room);

  void RefreshPanel();
  void RefreshCounters();
  void UpdateSendAllButtons();

  // The next style-board entry for an empty dressing room (the empty entry when none is left).
  StyleEntry NextStyleEntry();
  // Models in the rooms plus style entries not yet begun.
  int ModelsRemaining() const;

  // Special runs.
  void StartSpecialRun(int32_t type, int32_t ms);
  bool IsSpecialRunActive(int32_t type) const;
  void UpdateSpecialRun();

  // The style chain.
  void UpdateStyleChain(const std::wstring& style, int32_t score);
  const std::wstring& GetChainStyle() const { return chain_.GetStyle(); }
  int32_t GetChainLength() const { return chain_.GetLength(); }

  // The style section, driven by every change of a dressing room's entry.
  void TrackStyleSection(const StyleEntry& old, const StyleEntry& now);
  void ShowStyleSectionMessage();
  void AwardStyleSectionBonus();
  const StyleSection& GetStyleSection() const { return section_; }

  void StartDazzle();
  void EndDazzle();

  // A scored model's points count towards the level's extra accessories: one more on the
  // accessory rack per "accessoryAppearPt" points, the remainder kept for the next.
  void AddAccessoryPoints(int32_t score);
  int32_t GetAccessoryPoints() const { return accessoryPoints_; }

  int32_t GetLevelClockMs() const { return levelClockMs_; }
  void SetLevelClockMs(int32_t ms) { levelClockMs_ = ms; }
  int32_t GetLevelScore() const { return levelScore_; }
  // The developer keys' win and loss.
  void SetLevelScore(int32_t score) { levelScore_ = score; }
  int GetQueuePosition() const { return queuePosition_; }
  const SpecialRun& GetSpecialRun() const { return run_; }
  // The level's best scored models, lowest first.
  const ModelHolder& GetBestModels() const { return bestModels_; }
  const std::map<istring, int32_t, IStringLessOp>& GetOutroAttributeCounts() const { return outroCounts_; }
  SignatureOutfits& GetSignatureOutfits() { return signatureOutfits_; }
  const SignatureOutfits& GetSignatureOutfits() const { return signatureOutfits_; }

 private:
  // The runway's own clock, which stands while the runway is paused.
  int32_t Now() const;
  bool BannersBound() const;
  void ShowChainLook();
  void RunScript(const wchar_t* label);

  RunwayMode& runway_;  // the owner
  std::map<istring, int32_t, IStringLessOp> outroCounts_;
  int queuePosition_ = 0;
  int32_t levelScore_ = 0;
  int32_t accessoryPoints_ = 0;
  ModelHolder bestModels_;
  zs::ItemRef<zs::Actor> stars_[kStars];
  zs::ItemRef<zs::TextBlock> scoreCounter_;
  zs::ItemRef<zs::Label> modelCounter_;
  zs::ItemRef<zs::Label> timer_;
  int32_t levelClockMs_ = 0;
  zs::ItemRef<zs::Label> sequence_[kSequenceLabels];
  zs::ItemRef<zs::Button> sendAll_[3];
  StyleChain chain_;
  SpecialRun run_;
  zs::ItemRef<zs::Actor> banners_[3];
  StyleSection section_;
  zs::ItemRef<zs::Label> sectionMessage_;
  zs::ItemRef<zs::Label> sectionBonus_;
  zs::ParticleRect* dazzleParticles_ = nullptr;
  SignatureOutfits signatureOutfits_;
};
