/*
 * Parses HTML text into a tree of HtmlNode elements and text runs, accepting malformed markup.
 * ParseHtml runs one Parser, whose Run alternates between ReadMarkup and ReadText over the input;
 * current_ is the element that receives new children. An opening tag first goes through
 * CloseImplied, which ends open paragraphs, cells, rows and list items, and then becomes the
 * current element unless it is void or the tree is too deep. An end tag pops back to the nearest
 * matching open element. Dropped elements and the title are skipped as raw text, the title's
 * contents being kept on the document, and entities are decoded into wide characters as text is
 * read.
 */
#include "platform/web/HtmlDocument.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>

namespace web {

namespace {

// Elements that never take children: they are appended but never become the current element.
const std::set<std::string> kVoidTags = {"br", "hr", "img", "meta", "link", "input", "area",
                                         "base", "col", "param", "embed", "basefont", "wbr"};
// Their contents are never shown: no scripts or plugins run here.
const std::set<std::string> kDroppedTags = {"script", "style", "object", "applet", "iframe", "frameset"};
// Deeper elements become siblings: layout walks the tree recursively.
constexpr int kMaxDepth = 256;
// Opening one of these ends an open paragraph.
const std::set<std::string> kBlockTags = {"p", "div", "table", "h1", "h2", "h3", "h4", "h5", "h6",
                                          "ul", "ol", "li", "hr", "center", "blockquote", "pre"};

// Lowers byte by byte; the cast to unsigned char keeps bytes above 127 valid input for tolower.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Unknown names give 0, which callers treat as no entity.
wchar_t NamedEntity(const std::string& name) {
  static const std::map<std::string, wchar_t> kNames = {
      {"amp", L'&'},     {"lt", L'<'},       {"gt", L'>'},      {"quot", L'"'},    {"apos", L'\''},
      {"nbsp", 0xA0},    {"copy", 0xA9},     {"reg", 0xAE},     {"eacute", 0xE9},  {"egrave", 0xE8},
      {"agrave", 0xE0},  {"ouml", 0xF6},     {"uuml", 0xFC},    {"auml", 0xE4},    {"szlig", 0xDF},
      {"middot", 0xB7},  {"laquo", 0xAB},    {"raquo", 0xBB},   {"deg", 0xB0},     {"times", 0xD7},
      {"trade", 0x2122}, {"hellip", 0x2026}, {"mdash", 0x2014}, {"ndash", 0x2013}, {"euro", 0x20AC}};
  auto it = kNames.find(name);
  return it == kNames.end() ? 0 : it->second;
}

// Reads one entity starting after "&"; returns 0 and leaves pos when it is not one.
wchar_t ReadEntity(const std::string& text, size_t& pos) {
  const size_t semi = text.find(';', pos);
  // The name must be 1 to 10 characters before the ';'; e.g. for "&amp;", with pos just after '&',
  // semi - pos is 3.
  if (semi == std::string::npos || semi - pos > 10 || semi == pos) return 0;
  const std::string name = text.substr(pos, semi - pos);
  unsigned long value = 0;
  if (name[0] == '#') {
    const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
    const std::string digits = name.substr(hex ? 2 : 1);
    if (digits.empty()) return 0;
    char* end = nullptr;
    value = std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
    // Every digit must be consumed and the value must lie between 1 and 0x10FFFF; e.g. "#x41"
    // gives 'A', while "#12a" is refused because parsing stops at 'a'.
    if (*end != '\0' || value == 0 || value > 0x10FFFF) return 0;
  } else {
    value = NamedEntity(name);
    if (value == 0) return 0;
  }
  // pos moves past the ';' only on success, so a failed read leaves the '&' to be copied as text.
  pos = semi + 1;
  return static_cast<wchar_t>(value);
}

class Parser {
 public:
  // Keeps a reference to text, which ParseHtml keeps alive by building and running the Parser in
  // one expression.
  explicit Parser(const std::string& text) : text_(text) {
    doc_.root = std::make_unique<HtmlNode>();
    doc_.root->tag = "#document";
    current_ = doc_.root.get();
  }

  // Each pass consumes input: ReadMarkup either advances pos_ or returns false, and ReadText
  // always moves past pos_.
  HtmlDocument Run() {
    while (pos_ < text_.size()) {
      if (text_[pos_] == '<' && ReadMarkup()) continue;
      ReadText();
    }
    return std::move(doc_);
  }

 private:
  void ReadText() {
    const size_t start = pos_;
    // The search starts one character on, so a '<' that ReadMarkup rejected is taken as text.
    pos_ = text_.find('<', pos_ + 1);
    if (pos_ == std::string::npos) pos_ = text_.size();
    AddText(DecodeEntities(text_.substr(start, pos_ - start)));
  }

  void AddText(const std::wstring& text) {
    if (text.empty()) return;
    // Adjacent runs merge into one node, as happens when a rejected '<' splits a run.
    if (!current_->children.empty() && current_->children.back()->IsText()) {
      current_->children.back()->text += text;
      return;
    }
    auto node = std::make_unique<HtmlNode>();
    node->text = text;
    current_->Append(std::move(node));
  }

  // False when the "<" starts no markup (it is then read as text).
  bool ReadMarkup() {
    // An unclosed comment swallows the rest of the input.
    if (text_.compare(pos_, 4, "<!--") == 0) {
      const size_t end = text_.find("-->", pos_ + 4);
      pos_ = end == std::string::npos ? text_.size() : end + 3;
      return true;
    }
    // Declarations and processing instructions are skipped up to the first '>'.
    if (pos_ + 1 < text_.size() && (text_[pos_ + 1] == '!' || text_[pos_ + 1] == '?')) {
      const size_t end = text_.find('>', pos_);
      pos_ = end == std::string::npos ? text_.size() : end + 1;
      return true;
    }
    const bool closing = pos_ + 1 < text_.size() && text_[pos_ + 1] == '/';
    size_t p = pos_ + (closing ? 2 : 1);
    const size_t nameStart = p;
    while (p < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[p])))) ++p;
    // E.g. "< b" or "<=" has no name, so the '<' is read as text.
    if (p == nameStart) return false;
    const std::string name = Lower(text_.substr(nameStart, p - nameStart));
    std::map<std::string, std::string> attributes;
    // Attributes are parsed on end tags too, and then ignored.
    p = ReadAttributes(p, attributes);
    pos_ = p;
    if (closing) {
      Close(name);
    } else {
      Open(name, std::move(attributes));
    }
    return true;
  }

  size_t ReadAttributes(size_t p, std::map<std::string, std::string>& attributes) {
    while (p < text_.size() && text_[p] != '>') {
      // A '/' is skipped, so "<br/>" parses; whether an element stays open depends on kVoidTags,
      // not on the slash.
      if (IsSpace(text_[p]) || text_[p] == '/') {
        ++p;
        continue;
      }
      const size_t nameStart = p;
      while (p < text_.size() && !IsSpace(text_[p]) && text_[p] != '=' && text_[p] != '>') ++p;
      const std::string name = Lower(text_.substr(nameStart, p - nameStart));
      while (p < text_.size() && IsSpace(text_[p])) ++p;
      std::string value;
      if (p < text_.size() && text_[p] == '=') {
        ++p;
        while (p < text_.size() && IsSpace(text_[p])) ++p;
        if (p < text_.size() && (text_[p] == '"' || text_[p] == '\'')) {
          const char quote = text_[p++];
          // An unclosed quote takes the rest of the input as the value.
          const size_t end = text_.find(quote, p);
          const size_t stop = end == std::string::npos ? text_.size() : end;
          value = text_.substr(p, stop - p);
          p = end == std::string::npos ? stop : stop + 1;
        } else {
          const size_t valueStart = p;
          while (p < text_.size() && !IsSpace(text_[p]) && text_[p] != '>') ++p;
          value = text_.substr(valueStart, p - valueStart);
        }
      }
      // A repeated attribute keeps its first value, because emplace does not overwrite.
      if (!name.empty()) attributes.emplace(name, value);
    }
    // Steps over the closing '>' when there is one.
    return p < text_.size() ? p + 1 : p;
  }

  void Open(const std::string& name, std::map<std::string, std::string> attributes) {
    // Their contents are not parsed as markup, and no node is added for the element.
    if (kDroppedTags.count(name) || name == "title") {
      SkipRawText(name);
      return;
    }
    CloseImplied(name);
    auto node = std::make_unique<HtmlNode>();
    node->tag = name;
    node->attributes = std::move(attributes);
    HtmlNode* added = current_->Append(std::move(node));
    // Past kMaxDepth the element is appended but not entered, so its contents become its siblings.
    if (!kVoidTags.count(name) && Depth() < kMaxDepth) current_ = added;
  }

  // The contents up to the element's end tag; a title's become the document's title.
  void SkipRawText(const std::string& name) {
    // Scans each "</" for one whose next characters, lowered, equal "</" followed by the name.
    const std::string endTag = "</" + name;
    size_t end = pos_;
    while (true) {
      end = text_.find("</", end);
      if (end == std::string::npos || Lower(text_.substr(end, endTag.size())) == endTag) break;
      end += 2;
    }
    // With no end tag, the rest of the input is skipped.
    const size_t stop = end == std::string::npos ? text_.size() : end;
    // Only the title's contents are kept, entity-decoded; any markup inside it stays as literal
    // text.
    if (name == "title") doc_.title = DecodeEntities(text_.substr(pos_, stop - pos_));
    pos_ = stop;
    if (end != std::string::npos) {
      const size_t close = text_.find('>', end);
      pos_ = close == std::string::npos ? text_.size() : close + 1;
    }
  }

  // An open element of this name below the nearest boundary element, or null.
  HtmlNode* FindOpen(const std::string& name, const std::set<std::string>& boundaries) const {
    // Walks up from current_ to just below the root, stopping at the first boundary element.
    for (HtmlNode* n = current_; n && n != doc_.root.get(); n = n->parent) {
      if (n->tag == name) return n;
      if (boundaries.count(n->tag)) return nullptr;
    }
    return nullptr;
  }

  // The node and everything opened inside it are closed together.
  void PopPast(HtmlNode* node) { current_ = node->parent; }

  // Counts current_ and all its ancestors including the root, so the root alone has depth 1.
  int Depth() const {
    int depth = 0;
    for (const HtmlNode* n = current_; n; n = n->parent) ++depth;
    return depth;
  }

  void CloseImplied(const std::string& name) {
    if (kBlockTags.count(name)) {
      // A block element ends an open paragraph unless a cell, table, div or list item lies between
      // them.
      if (HtmlNode* p = FindOpen("p", {"td", "th", "table", "div", "li"})) PopPast(p);
    }
    if (name == "td" || name == "th") {
      // A new cell ends any open cell in the same row; both checks run, so a td also closes a th.
      if (HtmlNode* cell = FindOpen("td", {"table", "tr"})) PopPast(cell);
      if (HtmlNode* cell = FindOpen("th", {"table", "tr"})) PopPast(cell);
    } else if (name == "tr") {
      if (HtmlNode* row = FindOpen("tr", {"table"})) PopPast(row);
    } else if (name == "li") {
      // A new li ends the earlier li of the same list.
      if (HtmlNode* item = FindOpen("li", {"ul", "ol"})) PopPast(item);
    }
  }

  void Close(const std::string& name) {
    // Cells and rows do not close past their table; other end tags close what they match.
    const std::set<std::string> boundaries =
        (name == "table") ? std::set<std::string>{} : std::set<std::string>{"table"};
    // A table end tag searches with no boundary; other end tags stop at a table, and an end tag
    // that matches nothing is ignored.
    HtmlNode* open = FindOpen(name, name == "table" ? std::set<std::string>{} : boundaries);
    if (open) PopPast(open);
  }

  const std::string& text_;
  size_t pos_ = 0;
  HtmlDocument doc_;
  // Never null after construction; new nodes are appended here.
  HtmlNode* current_ = nullptr;
};

}  // namespace

std::string HtmlNode::Attribute(const std::string& name) const {
  auto it = attributes.find(name);
  return it == attributes.end() ? std::string() : it->second;
}

// The parent is set before ownership moves; the returned pointer stays valid as the vector grows,
// because the vector holds unique_ptrs to nodes on the heap.
HtmlNode* HtmlNode::Append(std::unique_ptr<HtmlNode> child) {
  child->parent = this;
  children.push_back(std::move(child));
  return children.back().get();
}

std::wstring DecodeEntities(const std::string& text) {
  std::wstring out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '&') {
      size_t p = i + 1;
      if (wchar_t c = ReadEntity(text, p)) {
        out += c;
        i = p;
        continue;
      }
    }
    // Other bytes are widened one by one, so the input is read as Latin-1; e.g. byte 0xE9 becomes
    // U+00E9.
    out += static_cast<wchar_t>(static_cast<unsigned char>(text[i]));
    ++i;
  }
  return out;
}

// The temporary Parser lives until Run returns, as its reference to text requires.
HtmlDocument ParseHtml(const std::string& text) { return Parser(text).Run(); }

}  // namespace web
