// Reading the HTML the game writes: entities, implied ends, and contents that never show.
#include <gtest/gtest.h>

#include "platform/web/HtmlDocument.h"

namespace {

// Joins a node's own text with its descendants' text, depth first, so text split across tags reads
// as one string.
std::wstring AllText(const web::HtmlNode& node) {
  std::wstring text = node.text;
  for (const auto& child : node.children) text += AllText(*child);
  return text;
}

TEST(HtmlDocument, DropsScriptsAndPluginsAndDecodesEntities) {
  const web::HtmlDocument doc = web::ParseHtml(
      "<html><head><title>Score &amp; more</title><script>alert('x<b>')</script></head>"
      "<body>a&lt;b &#233;&#x263A; &bogus; <object data=x.swf>plugin</object>c</body></html>");
  EXPECT_EQ(doc.title, L"Score & more");
  // Named and numeric entities are decoded and an unknown one stays literal; script and object
  // contents leave no text.
  EXPECT_EQ(AllText(*doc.root), L"a<b \u00E9\u263A &bogus; c");
}

TEST(HtmlDocument, CellsRowsAndParagraphsEndWhereTheNextBegins) {
  const web::HtmlDocument doc = web::ParseHtml("<table><tr><td>1<td>2<tr><td>3</table><p>a<p>b");
  const web::HtmlNode& table = *doc.root->children[0];
  ASSERT_EQ(table.tag, "table");
  ASSERT_EQ(table.children.size(), 2u);
  EXPECT_EQ(table.children[0]->children.size(), 2u);
  EXPECT_EQ(table.children[1]->children.size(), 1u);
  ASSERT_EQ(doc.root->children.size(), 3u);
  EXPECT_EQ(doc.root->children[1]->tag, "p");
  EXPECT_EQ(doc.root->children[2]->tag, "p");
}

TEST(HtmlDocument, BrokenMarkupStaysText) {
  // An unmatched '<' stays as text, while the cut-off tag with an unclosed attribute adds nothing.
  const web::HtmlDocument doc = web::ParseHtml("1 < 2 <b>bold <i unclosed=\"x");
  EXPECT_EQ(AllText(*doc.root), L"1 < 2 bold ");
}

TEST(HtmlDocument, DeepNestingStaysShallowEnoughToLayOut) {
  std::string page;
  for (int i = 0; i < 100000; ++i) page += "<b>";
  page += "deep";
  const web::HtmlDocument doc = web::ParseHtml(page);
  int depth = 0;
  // Follows the last child down to count levels; 100000 open tags must end up at most 256 deep,
  // with the text kept.
  for (const web::HtmlNode* n = doc.root.get(); !n->children.empty(); n = n->children.back().get()) ++depth;
  EXPECT_LE(depth, 256);
  EXPECT_EQ(AllText(*doc.root), L"deep");
}

}  // namespace
