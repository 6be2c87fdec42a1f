// One dressing room of the runway: the style entry it holds, the model it brings in for it, the
// banner with the style's name and the entry's power-up, the platform and the send button. The
// room owns its pictures and its model; it lives in one place from its set-up on and is never
// copied (the rooms hold it by pointer).
#pragma once

#include <cstdint>
#include <string>

#include "framework/Actor.h"
#include "framework/Item.h"
#include "levels/StyleEntry.h"
#include "runway/RunwayManagerEvent.h"
#include "shell/Point.h"
#include "shell/Rect.h"
#include "widgets/Label.h"

class DressedModelActor;
class ModelRecord;

namespace zs {
class Button;
class ParticleRect;
}  // namespace zs

class DressingRoom : public RunwayManagerEvent {
 public:
  static constexpr int kWidth = 145;
  static constexpr int kHeight = 480;
  static constexpr int kPriority = 1100;
  static constexpr int kFirstSendClick = 2100;
  // The tip that teaches sending shows this far into the send button.
  static constexpr zs::Point kSendTipOffset{25, 25};

  DressingRoom();
  ~DressingRoom();
  DressingRoom(const DressingRoom&) = delete;
  DressingRoom& operator=(const DressingRoom&) = delete;

  // Builds the room's stage pieces at its place and empties its entry.
  void Setup(int index, int x, int y);
  // The room item joins the parent (the runway's content).
  void AttachTo(zs::Item* parent);
  // Copies the entry's fields and nothing else.
  void StoreStyleEntry(const StyleEntry& entry);
  // Gives the room a new entry: the section bookkeeping sees the change, the banner shows the
  // style and the power-up, the model for it walks in and the entry's special run starts.
  void SetStyleEntry(const StyleEntry& entry);
  // The next model description of the level dresses the model for the room's style.
  void TakeNextModel(const istring& gender);
  // Ready once the model wears shoes and a one-piece or a top and a bottom (not one at a time
  // during a model-pairs run while a roomful of models remains); the send button follows.
  void UpdateReadiness();
  // The model is back from the scoring show with its score: the entry's power-up for three
  // stars or more, the room emptied.
  void OnScored(int32_t score);
  // The banner cycles and sparkles while the room's style is the style chain's.
  void ShowChainLook(const std::wstring& chainStyle);

  void StopModelAnimations();
  void StartModelEntrance();
  void StartHurryFlash();
  void EndHurryFlash();
  void StartDazzle();
  void EndDazzle();
  // Description, hair and face of the model and the piece it wears of each clothing type; the
  // score is the caller's.
  void FillModelRecord(ModelRecord& record) const;

  // Rooms take no mouse input yet.
  bool HandleEvent(int32_t kind, zs::Point point) override;

  bool IsOccupied() const { return !styleEntry_.style.empty(); }
  bool IsReady() const { return ready_; }
  // Empty when unoccupied.
  std::wstring GetStyleName() const { return styleEntry_.style.GetText(); }
  const StyleEntry& GetStyleEntry() const { return styleEntry_; }
  const istring& GetGender() const { return styleEntry_.gender; }
  int32_t GetPowerUp() const { return styleEntry_.powerUp; }
  bool IsSuperModel() const { return superModel_; }
  void SetSuperModel(bool on) { superModel_ = on; }
  bool WearsSignatureOutfit() const { return wearsSignatureOutfit_; }
  int GetSignatureOutfitIndex() const { return signatureOutfitIndex_; }
  void SetSignatureOutfit(int index) {
    wearsSignatureOutfit_ = index >= 0;
    signatureOutfitIndex_ = index;
  }
  int GetIndex() const { return index_; }
  const zs::Rect& GetArea() const { return area_; }

  // The room's pieces, for the runway objects that animate them.
  DressedModelActor* GetModel() const { return model_; }
  zs::Item& GetRoomItem() { return roomItem_; }
  zs::Actor& GetSpotlightFrame() { return spotlight_; }
  zs::Actor& GetStylePanel() { return stylePanel_; }
  zs::Label& GetStyleLabel() { return styleLabel_; }
  zs::Actor& GetPowerUpIcon() { return powerUpIcon_; }
  zs::Button* GetSendButton() const { return sendButton_; }

 private:
  bool IsModelDressedForRunway() const;
  void ShowSendTip();

  zs::Rect area_;
  bool modelsMode_ = true;
  zs::Item roomItem_;
  zs::Actor spotlight_;
  zs::Actor stylePanel_;
  zs::Label styleLabel_;
  zs::Actor powerUpIcon_;
  DressedModelActor* model_ = nullptr;
  zs::Actor platform_;
  zs::Actor platformShadow_;
  zs::Button* sendButton_ = nullptr;
  zs::ParticleRect* superModelSparkle_ = nullptr;
  zs::ParticleRect* dazzleParticles_ = nullptr;
  StyleEntry styleEntry_;
  int index_ = -1;
  bool ready_ = false;
  bool superModel_ = false;
  bool wearsSignatureOutfit_ = false;
  int signatureOutfitIndex_ = -1;
};
