// The sweepstakes panel of the menu over a page script of the test's: a page that lacks the
// holder of the web view still opens and closes.
#include <gtest/gtest.h>

#include "game/menus/Menu.h"
#include "tests/game/ModeScreenFixture.h"

namespace modetest {
namespace {

using SweepstakesPanel = ModeScreenTest;

TEST_F(SweepstakesPanel, APageWithoutAWebHolderStillCloses) {
  WriteFile("xml/scripts/SweeptakesMenuScript.xml", R"(<scripts>
    <Boot><init><NewItem itemType="Item" name="sweepstakes_panel"/></init></Boot>
    <Show><init/></Show>
    <Hide><init><DeleteItem target="sweepstakes_panel"/></init></Hide>
  </scripts>)");
  Menu menu;
  root_->AddChild(&menu);
  menu.MountPanelHost();
  menu.ShowSweepstakesPanel(*menu.GetFirstHost(), "about:blank");
  CycleAt(now_ += 20);
  ASSERT_NE(root_->FindItem(L"sweepstakes_panel"), nullptr);
  EXPECT_EQ(menu.GetHtmlActor(), nullptr);
  EXPECT_TRUE(Logged(L"The sweepstakes panel has no \"web_holder\""));
  menu.CloseSweepstakesPanel();
  for (int i = 0; i < 5; ++i) CycleAt(now_ += 20);
  EXPECT_EQ(root_->FindItem(L"sweepstakes_panel"), nullptr) << "the close ran the page's hide script";
  EXPECT_FALSE(menu.IsWebPanelOpen());
  root_->RemoveChild(&menu);
}

}  // namespace
}  // namespace modetest
