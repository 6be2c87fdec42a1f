// The special designer mode on a live root: the model tests' wardrobe with male pieces added,
// styles of both genders, the model looks and their lists, and the mode's screen script (its
// content item and style label). The stand-in helper library lies beside the test program when
// the build makes it.
#pragma once

#include <string>

#include "studio/SpecialDesignerMode.h"
#include "tests/model/LiveScoringFixture.h"
#include "widgets/BlocksItemFactory.h"
#include "widgets/BlocksModifierFactory.h"

namespace studiotest {

class DesignerTest : public modeltest::LiveScoringTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Defines these styles, in this order, as the only ones of the style guide.
  void DefineStyles(const std::vector<std::string>& names);
  // Starts a designer mode under the root and cycles until it reaches the state; null when it
  // does not.
  SpecialDesignerMode* StartDesigner(int32_t state = SpecialDesignerMode::kWorking);
  // Cycles until the mode reaches the state (false when it does not within a few hundred).
  bool Reach(SpecialDesignerMode& mode, int32_t state);
  void CycleOnce();
  // Deletes a live designer (as its end would) and cycles the deferred deletions away.
  void EndDesigner();
  static bool Click(zs::Item& mode, int32_t code);
  static bool Key(zs::Item& mode, int keyCode);

  zs::BlocksItemFactory widgets_;
  zs::BlocksModifierFactory modifiers_;
  uint32_t now_ = 1000;
};

}  // namespace studiotest
