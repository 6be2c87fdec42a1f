// One signature outfit of the level: the icon on the signatures panel (the entry itself), the
// small mannequin wearing the outfit beside it, and on the city's poster the outfit's big picture
// with a large model wearing it. Once a scored model wore the outfit, its record keeps that
// model's look with the score 1.
#pragma once

#include <memory>

#include "data/istring.h"
#include "framework/Actor.h"
#include "framework/ItemRef.h"
#include "levels/player/ModelRecord.h"

class DressedModelActor;
class RunwayMode;

namespace zs {
class Item;
}

class SignatureOutfitEntry : public zs::Actor {
 public:
  // The entry reads the level and the rooms of the runway given.
  explicit SignatureOutfitEntry(RunwayMode* runway);
  // Both models and the big picture go with the entry.
  ~SignatureOutfitEntry() override;
  SignatureOutfitEntry(const SignatureOutfitEntry&) = delete;
  SignatureOutfitEntry& operator=(const SignatureOutfitEntry&) = delete;

  // The level's signature outfit of that row dresses both models; a row the catalogue knows
  // nothing of (or no row) leaves the entry hidden.
  void Init(int row);
  // The icon and mannequin on the panel, the big picture and poster model on the poster, in the
  // places of the level's city; either item may be missing.
  void Layout(zs::Item* panel, zs::Item* poster);
  // The room's model wears exactly the outfit's one-piece, top, bottom and shoes. The pieces it
  // shares with the outfit blink on both models meanwhile. A hidden entry names no outfit and
  // matches nothing, not even a model wearing no main piece.
  bool Matches(int room);
  // Every piece view of both models stops blinking.
  void ResetLook();
  // Developer aid: the room's model takes the mannequin's outfit.
  void DressModel(int room);
  // Every piece view of the mannequin without an added colour.
  void ResetMannequinColors();

  int GetIndex() const { return index_; }
  bool HasOutfit() const { return hasOutfit_; }
  const istring& GetGender() const { return gender_; }
  ModelRecord& GetRecord() { return record_; }
  const ModelRecord& GetRecord() const { return record_; }
  DressedModelActor* GetMannequin() const { return mannequin_.get(); }
  DressedModelActor* GetPosterModel() const { return posterModel_.get(); }
  zs::Actor* GetBigPicture() const { return bigPicture_.get(); }

 private:
  zs::ItemRef<RunwayMode> runway_;
  std::unique_ptr<DressedModelActor> mannequin_;
  int index_ = -1;
  ModelRecord record_;
  istring gender_;
  std::unique_ptr<zs::Actor> bigPicture_;
  std::unique_ptr<DressedModelActor> posterModel_;
  bool hasOutfit_ = false;
};
