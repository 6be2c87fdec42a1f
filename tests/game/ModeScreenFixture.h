// Between-level modes on a live root: a private game folder whose screen scripts the test writes,
// the widget item and modifier factories (labels, buttons, faders), the level definitions
// registered, a player profile, a recorder of played sounds and a runway that the test sets up by
// hand.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/GameMode.h"
#include "levels/player/ModelHolder.h"
#include "levels/player/ModelRecord.h"
#include "levels/player/PlayerProfile.h"
#include "tests/game/FakeRunwayFixture.h"
#include "tests/framework/ScriptFixture.h"
#include "widgets/BlocksItemFactory.h"
#include "widgets/BlocksModifierFactory.h"

namespace modetest {

class ModeScreenTest : public zs::itemtest::ScriptTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A dressed look with its score; the description names the model.
  static ModelRecord Record(int32_t score, const std::wstring& description = L"desc_female");
  // A click (kind 24) or double click (25) with the code, offered to the mode's own handler.
  static bool Click(zs::Item& mode, int32_t code, int kind = 24);
  // No stage and no level defined.
  void ResetLevels();
  // Defines a stage "T Stage" whose level 0 "T 0" has the star points given (none: no list).
  void DefineLevel(const std::vector<int32_t>& starPoints);
  // Starts the mode under the root with a probe as its cue target and cycles until it reaches
  // the state (false when it does not within a few hundred cycles).
  bool StartAndReach(GameMode* mode, int32_t state);
  bool Reach(GameMode* mode, int32_t state);
  // The item of the name anywhere under the root, as the type asked for.
  template <typename T>
  T* Find(const std::wstring& name) {
    return dynamic_cast<T*>(root_->FindItem(name));
  }
  int Played(const std::wstring& sound) const;
  // A script on the root deletes the item of the name (DeleteItem), as a screen's data may do.
  void DeleteByScript(const std::wstring& name);

  zs::BlocksItemFactory widgets_;
  zs::BlocksModifierFactory modifiers_;
  zs::itemtest::CueProbe* flow_ = nullptr;
  std::unique_ptr<PlayerProfile> profile_;
  std::unique_ptr<FakeRunway> runway_;
  std::vector<std::wstring> played_;
  uint32_t now_ = 1000;
};

}  // namespace modetest
