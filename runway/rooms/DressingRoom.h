// One dressing room of the runway: the style entry it holds, the model it brings in for it, the
// banner with the style's name and the entry's power-up, the platform and the send button. The
// room owns its pictures and its model; it lives in one place from its set-up on and is never
// copied (the rooms hold it by pointer).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/Actor.h"
#include "framework/Item.h"
#include "levels/styles/StyleEntry.h"
#include "runway/RunwayManagerEvent.h"
#include "runway/racks/RackItem.h"
#include "shell/geometry/Point.h"
#include "shell/geometry/Rect.h"
#include "widgets/text/Label.h"

class DressedModelActor;
class KitViewActor;
class ModelRecord;
class RunwayMode;

namespace zs {
class Button;
class ParticleRect;
}  // namespace zs

class DressingRoom final : public RunwayManagerEvent {
 public:
  // A garment as the voice-over hint judges it: copied when it is put on, so that it stays valid
  // whatever later happens to the garment's record and pictures.
  struct PlacedPiece {
    int rackIndex = RackItem::kNoRack;
    std::wstring itemName;
    istring gender;
  };

  static constexpr int kWidth = 145;
  static constexpr int kHeight = 480;
  static constexpr int kPriority = 1100;
  static constexpr int kFirstSendClick = 2100;
  // The tip that teaches sending shows this far into the send button.
  static constexpr zs::Point kSendTipOffset{25, 25};

  explicit DressingRoom(RunwayMode& runway);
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
  // The Dazzle look: the spotlight cycles through the palette and the room sparkles.
  void StartDazzle();
  void EndDazzle();
  // Description, hair and face of the model and the piece it wears of each clothing type; the
  // score is the caller's.
  void FillModelRecord(ModelRecord& record) const;

  // Inside the room: a button-down puts carried garments of the room's gender on, takes the
  // worn piece under the pointer off or asks for the style card (over the banner); motion tells
  // the drag layer which worn piece the pointer's height names. Outside: false.
  bool HandleEvent(int32_t kind, zs::Point point) override;
  // Dresses the model with what the drag layer carries, replacing what the wearing rules say.
  void PutOnDraggedItems();
  // Takes the worn piece under the room point off and hands it to the drag layer.
  void TakeOffAt(zs::Point p);
  // The hit value of a worn piece at the room point (its drawing priority plus a type bonus) and
  // the point's offset in the garment's art; false, value and offset untouched, without a view.
  bool PieceHitValue(int type, zs::Point p, int& value, zs::Point& offset);
  // The model puts the view's garment on, or takes the piece of its type off.
  void ShowPieceOnModel(const KitViewActor* view, bool remove);
  // The worn piece of the type goes back into its own rack slot.
  void ReturnPiece(int type);
  // The voice-over hint for a garment just worn: every so often it judges the garment against
  // the room's style.
  void WearItem(const PlacedPiece& garment);
  // The worn record from that rack and slot; null when none.
  RackItem* FindWornRackItem(int rack, int slot);
  // The worn record of a clothing type (0 to 14); empty when nothing of the type is worn.
  RackItem& GetWornPiece(int type) { return wornPieces_[static_cast<size_t>(type)]; }

  bool IsOccupied() const { return !styleEntry_.style.empty(); }
  bool IsReady() const { return ready_; }
  // Dressed for the runway: ready, or held back only by a model-pairs run, which lets the model
  // walk with the others through the send-all buttons but not alone.
  bool IsDressedToWalk() const { return dressedToWalk_; }
  // Empty when unoccupied.
  std::wstring GetStyleName() const { return styleEntry_.style.GetText(); }
  const StyleEntry& GetStyleEntry() const { return styleEntry_; }
  const istring& GetGender() const { return styleEntry_.gender; }
  int32_t GetPowerUp() const { return styleEntry_.powerUp; }
  bool IsSuperModel() const { return superModel_; }

  // The target power-ups' effects on the room.
  // Dresses the model with the best-scoring top, bottom and shoes for the room's style from the
  // main rack, or the one-piece rack's garment instead of top and bottom when it scores more.
  void ApplyMatchPieces();
  // Lists every style of the level over the room; the next click on the list picks the room's
  // style.
  void ApplySwapStyle();
  // The show multiplies a super model's score; it sparkles until it is scored.
  void SetSuperModel(bool on);
  bool IsStyleChoicePending() const { return styleChoicePending_; }
  const std::vector<std::wstring>& GetChoiceStyles() const { return choiceStyles_; }
  size_t GetChoicePanelCount() const { return choicePanels_.size(); }
  zs::ParticleRect* GetSuperModelSparkle() const { return superModelSparkle_; }
  zs::ParticleRect* GetDazzleParticles() const { return dazzleParticles_; }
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
  // A click at the room point on the style choice list; false below its last panel.
  bool ChooseStyleAt(zs::Point p);
  void ClearStyleChoice();
  // Puts the rack slot's garment on the model in the place of the worn record of its type.
  void PutOnFromRack(RackItem& slot, int type);
  void ShowSendTip();
  // The garment view a click tests for a worn type; null when there is none.
  KitViewActor* WornView(int type);

  RunwayMode& runway_;  // the owner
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
  bool dressedToWalk_ = false;
  bool superModel_ = false;
  bool wearsSignatureOutfit_ = false;
  int signatureOutfitIndex_ = -1;
  // One record per clothing type; a worn garment keeps the rack and slot it came from.
  std::array<RackItem, 15> wornPieces_;
  std::optional<PlacedPiece> lastPlacedPiece_;
  int voHintCountdown_ = 1;
  // The SwapStyle choice list.
  std::vector<std::unique_ptr<zs::Actor>> choicePanels_;
  std::vector<std::unique_ptr<zs::Label>> choiceLabels_;
  std::vector<std::wstring> choiceStyles_;
  bool styleChoicePending_ = false;
};
