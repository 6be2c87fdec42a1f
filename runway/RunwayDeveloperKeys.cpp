#include "runway/RunwayDeveloperKeys.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "levels/stages/RunwayLevelData.h"
#include "model/DressedModelActor.h"
#include "platform/win32/CrtRandom.h"
#include "runway/RunwayMode.h"
#include "runway/board/SignatureOutfitEntry.h"
#include "runway/rooms/WearingRules.h"
#include "widgets/particles/OutlineParticleModifier.h"
#include "widgets/particles/OutlineParticleModifier2.h"
#include "widgets/particles/ParticleRect.h"

namespace {

constexpr int kShuffleAllType = 1;
constexpr int kOutlineTemplate = 11;
constexpr int kSparkleTemplate = 12;
constexpr int32_t kSparklePriority = 20000;

// Threshold n (from 1) of the level's star points, or the last one present when the level has
// fewer; false when it has none.
bool LevelThreshold(const RunwayMode& runway, size_t n, int32_t& score) {
  const RunwayLevelData* data = runway.GetLevel().Data();
  if (!data || data->levelStarPoints.empty()) return false;
  score = data->levelStarPoints[std::min(n, data->levelStarPoints.size()) - 1];
  return true;
}

void EndLevelAt(RunwayMode& runway, size_t threshold) {
  int32_t score = 0;
  if (LevelThreshold(runway, threshold, score)) runway.GetScoreAndResults().SetLevelScore(score);
  runway.EndLevel();
}

// The model of the room, or null when the room does not exist or holds no model (an empty room
// keeps a hidden model actor).
DressedModelActor* ModelOfRoom(RunwayMode& runway, int room) {
  DressingRooms& rooms = runway.GetDressingRooms();
  return room < rooms.Count() && rooms.GetRoom(room).IsOccupied() ? rooms.GetRoom(room).GetModel() : nullptr;
}

// The level's signature outfits that hold an outfit.
int SignatureOutfitCount(RunwayMode& runway) {
  SignatureOutfits& outfits = runway.GetScoreAndResults().GetSignatureOutfits();
  int count = 0;
  for (int i = 0; i < SignatureOutfits::kCount; ++i) {
    const SignatureOutfitEntry* entry = outfits.GetEntry(i);
    if (entry && entry->HasOutfit()) count = i + 1;
  }
  return count;
}

// The model of the room puts on a random signature outfit; true when it is taken as that outfit.
bool TrySignatureOutfit(RunwayMode& runway, DressingRoom& room) {
  const int count = SignatureOutfitCount(runway);
  if (count == 0) return false;
  SignatureOutfits& outfits = runway.GetScoreAndResults().GetSignatureOutfits();
  const int index = crt_rand() % count;
  SignatureOutfitEntry* entry = outfits.GetEntry(index);
  if (!entry || !entry->HasOutfit()) return false;
  entry->DressModel(room.GetIndex());
  if (!entry->Matches(room.GetIndex())) return false;
  room.SetSignatureOutfit(index);
  outfits.Check(index, room.GetIndex(), std::wstring());
  return true;
}

}  // namespace

bool RunwayDeveloperKeys::Handle(RunwayMode& runway, int keyCode, int modifiers) {
  const bool ctrl = (modifiers & kModifierCtrl) != 0;
  const bool shift = (modifiers & kModifierShift) != 0;
  if (keyCode == kWin) {
    EndLevelAt(runway, 5);
    return true;
  }
  if (keyCode == kLose) {
    EndLevelAt(runway, 1);
    return true;
  }
  if (keyCode == kShuffleAll && ctrl) {
    runway.GetPowerUpSlots().Add(kShuffleAllType);
    return true;
  }
  if (keyCode == kSecondModelOutline && ctrl) {
    // Only a second room has a second model.
    if (DressedModelActor* model = ModelOfRoom(runway, 1)) {
      model->AddModifier(new zs::OutlineParticleModifier(kOutlineTemplate), nullptr);
    }
    return true;
  }
  if (keyCode == kFirstModelOutline && ctrl) {
    if (DressedModelActor* model = ModelOfRoom(runway, 0)) {
      auto* sparkle = new zs::ParticleRect();
      sparkle->GetSystem(0, kSparkleTemplate);
      sparkle->SetPosition(zs::Point(0, 0));
      sparkle->SetPriority(kSparklePriority);
      model->AddChild(sparkle);
      model->AddOwnedItem(sparkle);
      model->AddModifier(new zs::OutlineParticleModifier2(kOutlineTemplate), nullptr);
    }
    return true;
  }
  if (keyCode >= '1' && keyCode <= '3') {
    RunwayDevAutoDress(runway, keyCode - '0', ctrl, shift);
    return true;
  }
  return false;
}

void RunwayDevAutoDress(RunwayMode& runway, int count, bool superModel, bool signature) {
  DressingRooms& rooms = runway.GetDressingRooms();
  // 1. The styled models take their top, bottom and shoes off, back to the racks.
  for (int i = 0; i < rooms.Count(); ++i) {
    DressingRoom& room = rooms.GetRoom(i);
    if (room.GetStyleName().empty()) continue;
    for (int type : {WearingRules::kTop, WearingRules::kBottom, WearingRules::kShoes}) {
      if (!room.GetWornPiece(type).empty) room.ReturnPiece(type);
    }
  }
  // 2. Dressed room by room.
  bool superModelToGive = superModel;
  bool signatureToGive = signature;
  int handled = 0;
  for (int i = 0; i < rooms.Count() && handled < count; ++i) {
    DressingRoom& room = rooms.GetRoom(i);
    if (room.GetStyleName().empty()) continue;
    ++handled;
    if (superModelToGive) {
      room.SetSuperModel(true);
      superModelToGive = false;
    }
    room.ApplyMatchPieces();
    if (signatureToGive && TrySignatureOutfit(runway, room)) signatureToGive = false;
    room.UpdateReadiness();
  }
  // 3.
  std::vector<int> ready;
  rooms.CollectReadyRooms(ready);
  if (ready.empty()) return;
  rooms.PrepareForScoring(ready);
  runway.SendModelsToScoring(ready);
}
