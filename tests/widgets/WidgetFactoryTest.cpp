/*
 * Checks that the blocks item factory builds each widget class from an XML element's itemType
 * attribute, matching names exactly. It also checks that, once the factory exists, the item-tree
 * dump includes a label's text after the label's own entry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/ItemTreeDump.h"
#include "framework/TypeIds.h"
#include "framework/resources/XmlData.h"
#include "widgets/BlocksItemFactory.h"
#include "widgets/text/Label.h"

namespace zs {
namespace {

// Builds a one-element document with the given itemType and returns the factory's item, or null
// for a name it does not know. The wide name is narrowed one character at a time, so it must be
// plain ASCII.
std::unique_ptr<Item> Make(ItemFactory& factory, const std::wstring& type) {
  XmlData xml;
  EXPECT_TRUE(xml.ParseNarrow("<i itemType='" + std::string(type.begin(), type.end()) + "'/>", L""));
  return std::unique_ptr<Item>(factory.Create(&xml));
}

TEST(WidgetFactoryTest, WidgetNamesCreateTheirClasses) {
  BlocksItemFactory factory;
  struct Case {
    const wchar_t* type;
    int32_t kind;
  };
  // Each name must give a non-null item of the matching kind. A failure reports the offending
  // name.
  for (const Case& c : {Case{L"ColorRect", kTypeColorRect}, Case{L"ClickableLabel", kTypeClickableLabel},
                        Case{L"Edit", kTypeEdit}, Case{L"FullScreenFader", kTypeFullScreenFader},
                        Case{L"MovieActor", kTypeMovieActor}, Case{L"ProgressBar", kTypeProgressBar},
                        Case{L"RadioGroup", kTypeRadioGroup}, Case{L"ScrollBar", kTypeScrollBar},
                        Case{L"ScrollItem", kTypeScrollItem}, Case{L"SliderKnob", kTypeSliderKnob},
                        Case{L"TextBlock", kTypeTextBlock}, Case{L"TiledBackground", kTypeTiledBackground},
                        Case{L"TiledActor", kTypeTiledActor}, Case{L"Label", kTypeLabel},
                        Case{L"Button", kTypeButton}, Case{L"Actor", kTypeActor}, Case{L"Clock", kTypeClock}}) {
    const auto item = Make(factory, c.type);
    ASSERT_NE(item, nullptr) << c.type;
    EXPECT_TRUE(item->IsKindOf(c.kind)) << c.type;
  }
  EXPECT_EQ(Make(factory, L"label"), nullptr);  // names are exact
}

TEST(WidgetFactoryTest, TreeDumpShowsLabelTexts) {
  BlocksItemFactory factory;  // installs the label text reader
  Item top(L"top");
  Label label(L"title");
  label.SetText(L"Hello");
  top.AddChild(&label);
  const std::wstring dump = DescribeItemTree(&top);
  // rfind from position 0 can only match at index 0, so this requires the dump to start with the
  // label's entry.
  EXPECT_EQ(dump.rfind(L"Label \"title\"", 0), 0u) << dump;
  EXPECT_NE(dump.find(L", text \"Hello\""), std::wstring::npos) << dump;
  // The label lives on the stack, so it is detached before either item is destroyed.
  top.RemoveChild(&label);
}

}  // namespace
}  // namespace zs
