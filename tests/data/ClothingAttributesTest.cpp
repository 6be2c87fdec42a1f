// Attribute sets: which child tags they read, what a "cancel" needs, and which reason wins a merge.
#include <gtest/gtest.h>

#include "data/ClothingAttributesHolder.h"
#include "framework/resources/XmlData.h"

namespace {

// Parses every child of the element and returns the results in order.
std::vector<bool> ParseChildren(ClothingAttributesHolder& holder, const wchar_t* xml) {
  zs::XmlData element;
  EXPECT_TRUE(element.ParseText(xml, L""));
  std::vector<bool> results;
  std::unique_ptr<zs::XmlData> child(element.CreateFromFirstChild(L""));
  // Each following child is taken from element, not from child, and reset frees the previous child
  // as the next one arrives.
  for (; child; child.reset(element.CreateFromNextChild())) results.push_back(holder.ParseElement(*child));
  return results;
}

std::vector<std::wstring> Ids(const ClothingAttributesHolder& holder) {
  std::vector<std::wstring> ids;
  for (const istring& id : holder.GetAttributes()) ids.push_back(id.GetText());
  return ids;
}

TEST(ClothingAttributes, ReadsItsFiveTagsExactly) {
  ClothingAttributesHolder holder;
  const std::vector<bool> results = ParseChildren(holder, LR"(<kit>
      <topAtt id="Zesty_AttrTest"/><attribute id="glam_AttrTest"/><bottomAtt id="zesty_attrtest"/>
      <Attribute id="capital_AttrTest"/><attribute id=""/><attribute/><combo_att id="combo_AttrTest" value="2"/>
      <cancel style="formal_AttrTest"/><cancel reason="no style"/>
      <cancel style="sporty_AttrTest" reason="first"/><cancel style="sporty_AttrTest" reason="second"/>
      <pattern name="p"/></kit>)");
  // The capitalised <Attribute> and the <pattern> are refused, so tag names compare with letter
  // case. An empty or missing id, a cancel without style and combo_att are all accepted, yet none
  // of them adds an attribute id.
  EXPECT_EQ(results, (std::vector<bool>{true, true, true, false, true, true, true, true, true, true, true, false}));
  // One id for two spellings, kept as first interned, in folded text order.
  EXPECT_EQ(Ids(holder), (std::vector<std::wstring>{L"glam_AttrTest", L"Zesty_AttrTest"}));
  // A cancel needs both a style and a reason to be held. For the repeated style, the later reason
  // "second" replaces "first".
  ASSERT_EQ(holder.GetCancellations().size(), 1u);
  EXPECT_EQ(holder.GetCancellations().at(L"sporty_AttrTest").GetText(), L"second");
}

TEST(ClothingAttributes, MergeKeepsTheReasonAlreadyHeld) {
  ClothingAttributesHolder kit;
  ParseChildren(kit, LR"(<kit><attribute id="b_AttrMerge"/><cancel style="formal_AttrMerge" reason="kit reason"/></kit>)");
  ClothingAttributesHolder item;
  ParseChildren(item, LR"(<item><attribute id="a_AttrMerge"/><cancel style="formal_AttrMerge" reason="item reason"/>
                          <cancel style="casual_AttrMerge" reason="too plain"/></item>)");
  // Merge adds kit's ids and cancellations into a copy of item. For the style both hold,
  // formal_AttrMerge, the copy keeps its own reason.
  ClothingAttributesHolder merged = item;
  merged.Merge(kit);
  EXPECT_EQ(Ids(merged), (std::vector<std::wstring>{L"a_AttrMerge", L"b_AttrMerge"}));
  EXPECT_EQ(merged.GetCancellations().at(L"formal_AttrMerge").GetText(), L"item reason");
  EXPECT_EQ(merged.GetCancellations().size(), 2u);

  // Into itself, and combined with itself: unchanged.
  ClothingAttributesHolder self = merged;
  self.Merge(self);
  EXPECT_EQ(Ids(self), Ids(merged));
  // All three arguments name self, so the result aliases both inputs.
  ClothingAttributesHolder::Combine(self, self, self);
  EXPECT_EQ(Ids(self), Ids(merged));
  EXPECT_EQ(self.GetCancellations().size(), 2u);

  ClothingAttributesHolder combined;
  // Combine keeps the reason of its first source: with kit before item, the formal reason is
  // kit's, the reverse of Merge above.
  ClothingAttributesHolder::Combine(combined, kit, item);
  EXPECT_EQ(combined.GetCancellations().at(L"formal_AttrMerge").GetText(), L"kit reason");
  EXPECT_EQ(kit.GetAttributes().size(), 1u) << "Combine leaves its inputs alone";
}

}  // namespace
