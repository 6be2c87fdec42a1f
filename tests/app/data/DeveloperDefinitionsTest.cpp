// The game loads the developer definitions from data.zip while it configures itself, and the demo
// screen shows a text read from them through a typed handle.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/GameRunFixture.h"
#include "tests/app/demo/MinimalGame.h"
#include "data/TResourceHandle.h"
#include "framework/RootItem.h"
#include "shell/ApplicationWin32.h"
#include "widgets/text/Label.h"

namespace {

class LabelReadingGame : public MinimalGame {
 public:
  std::wstring shown;
  bool released = false;
  int frame = 0;

  void Update() override {
    MinimalGame::Update();
    if (++frame == 3) {
      if (auto* label = dynamic_cast<zs::Label*>(GetRoot()->FindItem(kDefinitionsLabel))) shown = label->GetText();
      zs::GetApplication()->PostQuit();
    }
  }
  void Release() override { released = true; }
};

using DeveloperDefinitions = zs::apptest::GameRun;

TEST_F(DeveloperDefinitions, DemoScreenShowsATextOfTheDeveloperFile) {
  LabelReadingGame game;
  game.SkipSplash();
  zs::GetApplication()->Run(&game, 1);
  ASSERT_TRUE(game.released);
  EXPECT_EQ(game.shown, L"Tuning values loaded from xml/Developer.xml");
  // The tuning values the sound and catalogue code read later.
  const TResourceHandle<float> music(L"mus_factor");
  ASSERT_TRUE(music);
  EXPECT_EQ(*music, 1.0f);
  const TResourceHandle<bool> reloadables(L"XMLReloadablesEnabled");
  ASSERT_TRUE(reloadables);
  EXPECT_FALSE(*reloadables);
}

}  // namespace
