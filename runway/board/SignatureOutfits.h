// The level's three signature outfits: mannequins on the signatures panel and large models on
// the city's poster wear them; the pieces a dressing room's model shares with one blink on both,
// a model wearing one whole is marked for the show's bonus, and once scored the outfit counts
// as completed for the level's outro.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/istring.h"
#include "framework/ItemRef.h"
#include "levels/player/ModelRecord.h"
#include "runway/RunwayManagerEvent.h"
#include "runway/board/SignatureOutfitEntry.h"
#include "shell/geometry/Point.h"

namespace zs {
class Actor;
class Button;
class Item;
}  // namespace zs

class RunwayMode;

class SignatureOutfits : public RunwayManagerEvent {
 public:
  static constexpr int kCount = 3;

  explicit SignatureOutfits(RunwayMode& runway) : runway_(runway) {}
  ~SignatureOutfits();
  SignatureOutfits(const SignatureOutfits&) = delete;
  SignatureOutfits& operator=(const SignatureOutfits&) = delete;

  // Level start: three entries made anew from the level's signature outfits.
  void Reset();
  // Binds the content's "runway_signatures" panel and "runway_signature_poster", lays the
  // entries out on them, marks the outfits the player's progress holds as completed and sets up
  // the signatures button.
  void AttachTo(zs::Item* content);
  // Takes nothing.
  bool HandleEvent(int32_t kind, zs::Point point) override;
  // After every change of what a model wears: which room wears which outfit, and the shared
  // pieces blinking on the mannequins and poster models.
  void UpdateMatches();
  // Marks an entry completed: its check marks show, its record (score 1) takes the look of the
  // room's model (room -1: none) and then of the record text (empty: none). An index outside
  // 0 to 2 is ignored.
  void Check(int entry, int room, const std::wstring& recordText);
  // After every change of the main and one-piece racks: the mannequin pieces' looks reset.
  void RefreshRackPieces();
  bool AnyMannequinVisible() const;

  // Outside 0 to 2: an empty record, the empty gender.
  ModelRecord GetRecord(int index) const;
  istring GetGender(int index) const;
  // Null outside 0 to 2 or before the reset.
  SignatureOutfitEntry* GetEntry(int index) const;
  zs::Item* GetPanel() const { return panel_.Get(); }
  zs::Actor* GetPoster() const { return poster_.Get(); }
  zs::Button* GetButton() const { return button_.Get(); }

 private:
  RunwayMode& runway_;  // the owner
  zs::ItemRef<zs::Item> panel_;
  zs::ItemRef<zs::Actor> poster_;
  std::vector<std::unique_ptr<SignatureOutfitEntry>> entries_;
  zs::ItemRef<zs::Button> button_;
};
