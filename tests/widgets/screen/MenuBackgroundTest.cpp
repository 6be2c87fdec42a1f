// The main menu's node and background item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/framework/FrameworkFixture.h"
#include "widgets/screen/MainMenuBackgroundItem.h"
#include "widgets/screen/Velas3Node.h"

namespace zs::itemtest {
namespace {

using MenuBackgroundTest = FrameworkTest;

// Records each script request as "id|cueTarget" and reports success instead of running anything.
class ScriptRecorder : public MainMenuBackgroundItem {
 public:
  bool RunScript(const std::wstring& id, const std::wstring& cueTarget) override {
    runs.push_back(id + L"|" + cueTarget);
    return true;
  }
  std::vector<std::wstring> runs;
};

TEST_F(MenuBackgroundTest, EveryTransitionScriptSettingStartsItsScript) {
  ScriptRecorder background;
  EXPECT_EQ(background.GetName(), L"Actor");
  EXPECT_TRUE(background.SetProperty(L"transitionScript", L"xml/menu.xml:intro"));
  // Setting the same value again runs the script again; nothing is deduplicated.
  EXPECT_TRUE(background.SetProperty(L"transitionScript", L"xml/menu.xml:intro"));
  // A property value with no cue part gives an empty cue target.
  EXPECT_EQ(background.runs, (std::vector<std::wstring>{L"xml/menu.xml:intro|", L"xml/menu.xml:intro|"}));
  EXPECT_TRUE(background.SetProperty(L"alpha", L"7"));
  EXPECT_EQ(background.GetAlpha(), 7);
  // Property names are case-sensitive, so the capitalised name is refused and runs nothing.
  EXPECT_FALSE(background.SetProperty(L"TransitionScript", L"x"));
  EXPECT_EQ(background.runs.size(), 2u);
}

TEST_F(MenuBackgroundTest, NodeDrawsOnlyItsChildren) {
  Velas3Node node;
  EXPECT_EQ(node.GetName(), L"Velas3Node");
  RecordingDisplay display;
  SurfacePtr image(new RecordingSurface(L"menu-child", 4, 4));
  Actor child(L"child");
  child.SetSurface(image);
  node.AddChild(&child);
  DrawContext context;
  context.display = &display;
  node.Draw(context);
  // Exactly one draw call is made, and it is for the child's surface, so the node adds no image of
  // its own.
  ASSERT_EQ(display.calls.size(), 1u);
  EXPECT_EQ(display.calls[0].surface, L"menu-child");
  node.RemoveChild(&child);
}

}  // namespace
}  // namespace zs::itemtest
