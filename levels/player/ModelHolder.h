// The player's gallery of saved models: at most eight ModelRecords, the newest always kept and
// the lowest-scored one making room for it. Owned by the PlayerProfile, saved with its progress
// file, sorted and shown by the end-game screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "levels/player/ModelRecord.h"

namespace zs {
class Actor;
class PlayerList;
}  // namespace zs

class ModelHolder {
 public:
  static constexpr int kMaxModels = 8;
  // The key of saved model i in the progress record: this + i in decimal.
  static constexpr const wchar_t* kModelKey = L"ModelHolder_model_";

  // Makes a model actor the caller owns: dressed from the record, or a randomly dressed female
  // model for none. The model display installs it at start-up; until then there is no actor.
  using ModelActorMaker = std::function<zs::Actor*(const ModelRecord* record)>;
  static void SetModelActorMaker(ModelActorMaker maker);

  // Keeps a copy; with eight held, the lowest-scored record (the first on ties) goes first. A
  // null record changes nothing.
  void Add(const ModelRecord* record);
  void Clear() { records.clear(); }
  int GetCount() const { return static_cast<int>(records.size()); }
  // 0 for an index outside the records.
  int GetScore(int index) const;
  // The first record with the smallest score; -1 when empty (a score of INT32_MAX is never
  // chosen).
  int LowestScoreIndex() const;
  // Lowest score first; equal scores keep their order.
  void SortByScore();
  // A new actor the caller owns: record index dressed when held, else a random female model;
  // null while no maker is installed or for a negative index.
  zs::Actor* CreateModelActor(int index) const;

  // The first eight records under kModelKey + i.
  void Save(zs::PlayerList& list, const std::wstring& player) const;
  // Empties the holder, then reads keys 0 to 7, skipping missing ones without leaving a gap.
  void Load(const zs::PlayerList& list, const std::wstring& player);

  std::vector<ModelRecord> records;  // insertion order until sorted
};
