// A parsed page: the element tree of the HTML the engine understands, read from narrow text
// whose bytes are characters 0..255.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace web {

struct HtmlNode {
  std::string tag;    // lower case; empty for a text node
  std::wstring text;  // a text node's characters, entities decoded, blanks as written
  std::map<std::string, std::string> attributes;  // lower-case names, raw values
  std::vector<std::unique_ptr<HtmlNode>> children;
  HtmlNode* parent = nullptr;

  bool IsText() const { return tag.empty(); }
  // The attribute's value, or empty text.
  std::string Attribute(const std::string& name) const;
  HtmlNode* Append(std::unique_ptr<HtmlNode> child);
};

struct HtmlDocument {
  std::unique_ptr<HtmlNode> root;  // tag "#document"
  std::wstring title;
};

// Never fails: whatever cannot be read as markup is kept as text; unclosed elements end with
// the text. Scripts, styles and plugin objects are dropped with their contents.
HtmlDocument ParseHtml(const std::string& text);

// "&amp;", "&#233;", "&#xE9;" and the few named entities pages use; unknown ones stay as written.
std::wstring DecodeEntities(const std::string& text);

}  // namespace web
