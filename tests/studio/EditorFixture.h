// The clothing editor on a live root over a small catalogue of its own: colours c0 to c6, a top
// kit with three patterns, one with none, one that cancels the test style, a bottom and shoes;
// "Closet Default" offering them to women, with seven base colours for tops; the style "Female
// Test Look"; a player profile that shows no lessons; the style warning's script. The editor's screen items are built
// by the fixture, as its screen script would.
#pragma once

#include <memory>
#include <string>

#include "levels/player/PlayerProfile.h"
#include "studio/ClothingEditorMode.h"
#include "tests/model/ModelFixture.h"
#include "widgets/BlocksItemFactory.h"
#include "widgets/BlocksModifierFactory.h"

namespace studiotest {

class EditorTest : public modeltest::ModelTest {
 protected:
  static constexpr const wchar_t* kStyle = L"Female Test Look";
  static constexpr const wchar_t* kCancelReason = L"Too loud for a test.";

  void SetUp() override;
  void TearDown() override;

  // A new editor on the style and gender with its screen items, set up; playing (state 101) with
  // the tops tab selected unless asked to stay before the interactive state.
  ClothingEditorMode* StartEditor(const std::wstring& style = kStyle, const std::wstring& gender = L"female",
                                  bool interactive = true);
  // A click (kind 24) of the code offered to the editor; true when it took it.
  bool Click(int32_t code);
  // One update of the tree a frame later.
  void Step();
  int Selection(int piece, int category) const;

  ClothingEditorMode* editor_ = nullptr;
  std::unique_ptr<PlayerProfile> profile_;
  zs::BlocksItemFactory widgets_;
  zs::BlocksModifierFactory modifiers_;
  uint32_t now_ = 1000;

 private:
  zs::ItemFactory* previousItems_ = nullptr;
  zs::ModifierFactory* previousModifiers_ = nullptr;
};

}  // namespace studiotest
