/*
 * Keeps the player's model records in a vector capped at kMaxModels and stores them in the
 * progress record under numbered keys. When the vector is full, Add drops the first lowest-scored
 * record before it adds the new one. Actors come from one maker function held in a function-local
 * static, so every holder shares whatever SetModelActorMaker installed last. Save writes the
 * records in their current vector order, so a SortByScore before saving changes which record lands
 * under which key.
 */
#include "levels/player/ModelHolder.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "shell/settings/PlayerList.h"
#include "shell/system/TextConvert.h"

namespace {

// Installed once at start-up, before any screen asks for a model.
ModelHolder::ModelActorMaker& Maker() {
  // The static is built empty on first use, so asking before anything is installed finds an empty
  // function, and CreateModelActor answers null.
  static ModelHolder::ModelActorMaker maker;
  return maker;
}

// Example: index 3 gives kModelKey followed by "3".
std::wstring ModelKey(int index) { return ModelHolder::kModelKey + zs::IntToText(index); }

}  // namespace

void ModelHolder::SetModelActorMaker(ModelActorMaker maker) { Maker() = std::move(maker); }

void ModelHolder::Add(const ModelRecord* record) {
  if (record == nullptr) return;
  // The erase happens before the push, so the incoming record is never the one dropped, even when
  // its score is lower than all eight held; held scores 5, 3, 9, 3, … lose index 1.
  if (GetCount() >= kMaxModels) {
    const int lowest = LowestScoreIndex();
    if (lowest < 0) return;
    records.erase(records.begin() + lowest);
  }
  records.push_back(*record);
}

int ModelHolder::GetScore(int index) const {
  if (index < 0 || index >= GetCount()) return 0;
  return records[static_cast<size_t>(index)].score;
}

int ModelHolder::LowestScoreIndex() const {
  // Starting at INT32_MAX with a strict < keeps the first of equal minima.
  int32_t best = std::numeric_limits<int32_t>::max();
  int result = -1;
  for (int i = 0; i < GetCount(); ++i) {
    if (records[static_cast<size_t>(i)].score < best) {
      best = records[static_cast<size_t>(i)].score;
      result = i;
    }
  }
  return result;
}

void ModelHolder::SortByScore() {
  std::stable_sort(records.begin(), records.end(),
                   [](const ModelRecord& a, const ModelRecord& b) { return a.score < b.score; });
}

zs::Actor* ModelHolder::CreateModelActor(int index) const {
  if (index < 0 || !Maker()) return nullptr;
  return Maker()(index < GetCount() ? &records[static_cast<size_t>(index)] : nullptr);
}

void ModelHolder::Save(zs::PlayerList& list, const std::wstring& player) const {
  // The kMaxModels bound keeps the save to keys 0 to 7 even when the public vector was pushed past
  // the cap directly.
  for (int i = 0; i < GetCount() && i < kMaxModels; ++i) {
    list.SetString(player, ModelKey(i), records[static_cast<size_t>(i)].ToString());
  }
}

void ModelHolder::Load(const zs::PlayerList& list, const std::wstring& player) {
  // Clearing first means missing keys leave no stale records: keys 0 and 2 present load as records
  // 0 and 1, and saving them afterwards writes keys 0 and 1.
  Clear();
  for (int i = 0; i < kMaxModels; ++i) {
    const std::wstring text = list.GetString(player, ModelKey(i));
    if (text.empty()) continue;
    ModelRecord record;
    record.FromString(text);
    records.push_back(record);
  }
}
