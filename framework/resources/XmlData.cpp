/*
 * Wraps a TinyXML document, or a cloned subtree, together with a current node, and reads typed
 * attributes and child texts from it, resolving "#key" attribute values through the global
 * ResourceManager. A load by id splits the id into file and section. When a manager exists, the
 * whole file is fetched once through ResourceManager::GetXml, which reads the file itself inside a
 * DirectLoadScope, and the section is copied from that shared document. Parsing checks nesting
 * depth before TinyXML runs and keeps a readable parse error. Child iteration keeps its place in
 * childIterator_, each child handed out is an independent copy its caller owns, and XmlMutableData
 * moves current_ around the tree and edits it.
 */
#include "framework/resources/XmlData.h"

#include <cstdlib>
#include <cstring>

#include "framework/resources/ResourceManager.h"
#include "shell/files/ByteBuffer.h"
#include "shell/files/FileSystem.h"
#include "shell/system/TextConvert.h"

namespace zs {

namespace {

// Set while this thread loads a file on behalf of the resource manager, so that the manager's
// own read goes to the file instead of back to the manager. Per thread: loader threads and the
// main thread load at the same time.
thread_local bool tLoadingThroughManager = false;

// The text of the element's first child when that child is text; empty otherwise.
std::string ChildTextOf(TiXmlNode* node) {
  TiXmlNode* first = node->FirstChild();
  if (first == nullptr || first->ToText() == nullptr) return {};
  const char* value = first->Value();
  return value ? value : "";
}

// The parser, the copy and the printer recurse once per element level, so a document nested
// deeper than any data file (a broken or hostile one) would overflow the stack.
constexpr int kMaxNesting = 512;

// Where the construct starting at i ends: just after the terminator, or the end of the text.
size_t SkipPast(const std::string& text, size_t i, const char* terminator) {
  // Example: text "<!-- x -->y" with i 4 finds "-->" at 7 and returns 10; with no terminator it
  // returns the text's size, which ends the scan.
  const size_t end = text.find(terminator, i);
  return end == std::string::npos ? text.size() : end + std::strlen(terminator);
}

// Counts element levels as the parser will meet them: comments, character data, declarations
// and quoted attribute values are skipped, so nothing inside them is counted.
bool NestingWithinLimit(const std::string& text) {
  int depth = 0;
  size_t i = 0;
  // Example: "<a><b/></a>" reaches depth 1 at <a and 2 at <b, drops back to 1 at the self-closing
  // />, and returns to 0 at </a>.
  while ((i = text.find('<', i)) != std::string::npos) {
    if (text.compare(i, 4, "<!--") == 0) {
      i = SkipPast(text, i + 4, "-->");
    } else if (text.compare(i, 9, "<![CDATA[") == 0) {
      i = SkipPast(text, i + 9, "]]>");
    } else if (i + 1 < text.size() && (text[i + 1] == '!' || text[i + 1] == '?')) {
      // Declarations and processing instructions skip to their first '>' and leave the depth
      // unchanged.
      i = SkipPast(text, i + 2, ">");
    } else if (i + 1 < text.size() && text[i + 1] == '/') {
      // Stray closing tags can drive the depth negative; only the upper limit is checked.
      --depth;
      i = SkipPast(text, i + 2, ">");
    } else {
      // Checked at each opening tag, so a too-deep text fails before the rest is scanned.
      if (++depth > kMaxNesting) return false;
      char quote = 0;
      // A quote opens only outside another quote, so a '>' inside a value such as title="a>b" does
      // not end the tag.
      for (++i; i < text.size(); ++i) {
        const char c = text[i];
        if (quote != 0) {
          if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
          quote = c;
        } else if (c == '>') {
          // i is at least 1 here, since it was advanced past the '<'.
          if (text[i - 1] == '/') --depth;
          ++i;
          break;
        }
      }
    }
  }
  return true;
}

}  // namespace

// The thread's previous flag is saved and restored on destruction, so scopes nest and an inner
// scope never clears an outer one.
XmlData::DirectLoadScope::DirectLoadScope() : previous_(tLoadingThroughManager) { tLoadingThroughManager = true; }

XmlData::DirectLoadScope::~DirectLoadScope() { tLoadingThroughManager = previous_; }

XmlData::XmlData() : Base(L"XmlData") {}

// Owns a clone of the node; its source reads "unknown" until a creator overwrites it.
XmlData::XmlData(const TiXmlNode& node) : Base(L"XmlData - clone"), source_(L"unknown") { TakeCopyOf(node); }

XmlData::~XmlData() { delete owned_; }

// Example: "menu.xml:main/buttons" gives file "menu.xml" and section "main/buttons", and
// "menu.xml" gives an empty section. Only the first colon splits.
void XmlData::SplitId(const std::wstring& id, std::wstring& file, std::wstring& section) {
  const size_t colon = id.find(L':');
  if (colon == std::wstring::npos) {
    file = id;
    section.clear();
    return;
  }
  file = id.substr(0, colon);
  section = id.substr(colon + 1);
  // The section runs to the end of the line.
  const size_t lineEnd = section.find_first_of(L"\r\n");
  if (lineEnd != std::wstring::npos) section.erase(lineEnd);
}

void XmlData::TakeCopyOf(const TiXmlNode& node) {
  // Cloning before deleting the old tree matters when node lies inside owned_ itself.
  TiXmlNode* copy = node.Clone();
  delete owned_;
  owned_ = copy;
  current_ = owned_;
  // Iteration restarts, since the old iterator pointed into the tree just deleted.
  childIterator_ = nullptr;
}

// Never returns null: a miss gives the member notFound_, which callers reject through ToElement.
// Each '/'-separated segment picks the first child element of that name, as in "main/buttons". An
// empty segment, as in "a//b" or after a trailing slash, fails. childIterator_ is not touched.
TiXmlNode* XmlData::Find(const std::wstring& path) {
  if (path.empty()) return current_ ? current_ : &notFound_;
  if (current_ == nullptr) return &notFound_;
  TiXmlNode* node = current_;
  size_t start = 0;
  while (true) {
    const size_t slash = path.find(L'/', start);
    const std::string segment = WideToNarrow(path.substr(start, slash == std::wstring::npos ? std::wstring::npos : slash - start));
    if (segment.empty()) return &notFound_;
    node = node->FirstChildElement(segment.c_str());
    if (node == nullptr) return &notFound_;
    if (slash == std::wstring::npos) return node;
    start = slash + 1;
  }
}

TiXmlElement* XmlData::CurrentElement() { return current_ ? current_->ToElement() : nullptr; }

std::wstring XmlData::ResolvedAttribute(const std::wstring& name) {
  TiXmlElement* element = CurrentElement();
  if (element == nullptr) return {};
  const char* value = element->Attribute(WideToNarrow(name).c_str());
  if (value == nullptr) return {};
  // A value starting with '#' names a string key. Without a manager, or for an unknown key, the
  // result is empty, which the getters treat as missing.
  if (value[0] != '#') return NarrowToWide(value);
  ResourceManager* resources = GetResourceManager();
  return resources ? resources->GetString(NarrowToWide(value + 1), std::wstring()) : std::wstring();
}

bool XmlData::GetString(const std::wstring& name, std::wstring& out, const std::wstring& defaultValue) {
  std::wstring text = ResolvedAttribute(name);
  // Empty text, whether absent or resolved to empty, gives the default and false.
  if (text.empty()) {
    out = defaultValue;
    return false;
  }
  out = std::move(text);
  return true;
}

bool XmlData::GetRect(const std::wstring& name, Rect& out, const Rect& defaultValue) {
  out = defaultValue;
  // Once an element exists, the result is the conversion of the resolved text, even an empty one,
  // and true; the default survives only when there is no element. GetPoint and GetColor follow the
  // same rule.
  if (CurrentElement() == nullptr) return false;
  out = TextToRect(ResolvedAttribute(name));
  return true;
}

bool XmlData::GetPoint(const std::wstring& name, Point& out, const Point& defaultValue) {
  out = defaultValue;
  if (CurrentElement() == nullptr) return false;
  out = TextToPoint(ResolvedAttribute(name));
  return true;
}

bool XmlData::GetInt(const std::wstring& name, int& out, int defaultValue) {
  const std::wstring text = ResolvedAttribute(name);
  if (text.empty()) {
    out = defaultValue;
    return false;
  }
  // Any non-empty text is converted; the default is used only for empty text.
  out = WideCharsToInt(text.c_str());
  return true;
}

bool XmlData::GetDouble(const std::wstring& name, double& out, double defaultValue) {
  out = defaultValue;
  TiXmlElement* element = CurrentElement();
  if (element == nullptr) return false;
  double value = 0.0;
  // Uses TinyXML's own parse, so a "#key" value is not resolved here; it fails the query and
  // leaves the default.
  if (element->QueryDoubleAttribute(WideToNarrow(name).c_str(), &value) != TIXML_SUCCESS) return false;
  out = value;
  return true;
}

bool XmlData::GetFloat(const std::wstring& name, float& out, float defaultValue) {
  double value = 0.0;
  // The float default widens to double and the result narrows back, so a default comes back
  // unchanged.
  const bool found = GetDouble(name, value, defaultValue);
  out = static_cast<float>(value);
  return found;
}

bool XmlData::GetColor(const std::wstring& name, Color& out, const Color& defaultValue) {
  out = defaultValue;
  if (CurrentElement() == nullptr) return false;
  out = TextToColorDecimal(ResolvedAttribute(name));
  return true;
}

bool XmlData::GetBool(const std::wstring& name, bool& out, bool defaultValue) {
  out = defaultValue;
  if (CurrentElement() == nullptr) return false;
  const std::wstring text = ResolvedAttribute(name);
  // Returns true for any element, but an empty value keeps the default.
  if (!text.empty()) out = TextToBool(text);
  return true;
}

bool XmlData::GetAttributeNames(std::list<std::wstring>& out) {
  TiXmlElement* element = CurrentElement();
  if (element == nullptr) return false;
  // Appends to out without clearing it, in the order of the document.
  for (TiXmlAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next()) out.push_back(NarrowToWide(a->Name()));
  return true;
}

std::wstring XmlData::GetTagName() {
  TiXmlElement* element = CurrentElement();
  return element ? NarrowToWide(element->Value()) : std::wstring();
}

bool XmlData::GetChildText(const std::wstring& path, std::wstring& out, const std::wstring& defaultValue) {
  TiXmlNode* node = Find(path);
  // A path that finds no element gives the default and false; an element without leading text
  // gives the empty text and true.
  if (node->ToElement() == nullptr) {
    out = defaultValue;
    return false;
  }
  out = NarrowToWide(ChildTextOf(node));
  return true;
}

bool XmlData::GetChildRect(const std::wstring& path, Rect& out, const Rect& defaultValue) {
  std::wstring text;
  out = defaultValue;
  // The child getters share one rule: the default stays only when the element is missing, and an
  // empty child text is still converted.
  if (!GetChildText(path, text, std::wstring())) return false;
  out = TextToRect(text);
  return true;
}

bool XmlData::GetChildPoint(const std::wstring& path, Point& out, const Point& defaultValue) {
  std::wstring text;
  out = defaultValue;
  if (!GetChildText(path, text, std::wstring())) return false;
  out = TextToPoint(text);
  return true;
}

bool XmlData::GetChildInt(const std::wstring& path, int& out, int defaultValue) {
  std::wstring text;
  out = defaultValue;
  if (!GetChildText(path, text, std::wstring())) return false;
  out = WideCharsToInt(text.c_str());
  return true;
}

bool XmlData::GetChildFloat(const std::wstring& path, float& out, float defaultValue) {
  double value = 0.0;
  const bool found = GetChildDouble(path, value, defaultValue);
  out = static_cast<float>(value);
  return found;
}

bool XmlData::GetChildDouble(const std::wstring& path, double& out, double defaultValue) {
  std::wstring text;
  out = defaultValue;
  if (!GetChildText(path, text, std::wstring())) return false;
  out = WideCharsToFloat(text.c_str());
  return true;
}

bool XmlData::GetChildColor(const std::wstring& path, Color& out, const Color& defaultValue) {
  std::wstring text;
  out = defaultValue;
  if (!GetChildText(path, text, std::wstring())) return false;
  out = TextToColorDecimal(text);
  return true;
}

bool XmlData::GetChildBool(const std::wstring& path, bool& out, bool defaultValue) {
  std::wstring text;
  out = defaultValue;
  if (!GetChildText(path, text, std::wstring())) return false;
  out = TextToBool(text);
  return true;
}

bool XmlData::SetBool(const std::wstring& name, bool value) {
  // Stored as the texts "true" and "false".
  return SetString(name, value ? L"true" : L"false");
}

bool XmlData::SetInt(const std::wstring& name, int value) {
  TiXmlElement* element = CurrentElement();
  if (element == nullptr) return false;
  element->SetAttribute(WideToNarrow(name).c_str(), value);
  return true;
}

bool XmlData::SetString(const std::wstring& name, const std::wstring& value) {
  TiXmlElement* element = CurrentElement();
  if (element == nullptr) return false;
  element->SetAttribute(WideToNarrow(name).c_str(), WideToNarrow(value).c_str());
  return true;
}

bool XmlData::LoadFromFile(const std::wstring& file, const std::wstring& section) {
  source_ = file;
  ResourceManager* resources = GetResourceManager();
  // The thread flag sends reads made on the manager's behalf to the file itself, so GetXml does
  // not ask itself for the file it is loading.
  if (resources == nullptr || tLoadingThroughManager) return ReadDirectly(file, section);

  XmlData* shared = nullptr;
  {
    // The scope covers the manager's whole load of the file on this thread.
    DirectLoadScope direct;
    shared = resources->GetXml(file);
  }
  if (shared == nullptr) return false;
  // Readers copy what they need: the shared document belongs to the manager.
  TiXmlNode* node = section.empty() ? shared->current_ : shared->Find(section);
  // A missing section fails with no parse error, the case ReportXmlFailure counts as the file's
  // own error.
  if (node == nullptr || node->ToElement() == nullptr) return false;
  // Copies only the section's subtree and leaves the shared document to the manager.
  TakeCopyOf(*node);
  return true;
}

bool XmlData::ReadDirectly(const std::wstring& file, const std::wstring& section) {
  // The manager's file system when there is one, so that its documents and its images come
  // from the same place.
  ResourceManager* resources = GetResourceManager();
  FileSystem* files = resources && resources->GetFileSystem() ? resources->GetFileSystem() : FileSystem::GetDefault();
  // Cleared first, so a missing file leaves it empty and is reported as not found rather than
  // malformed.
  parseError_.clear();
  if (files == nullptr) return false;
  ByteBuffer bytes;
  // Falls back to the user file area when the regular read fails.
  if (!files->ReadFile(bytes, file) && !files->ReadUserFile(bytes, file, true)) return false;
  // A read gives the bytes plus a terminating 0.
  if (bytes.size() <= 1) {
    parseError_ = L"the file is empty";
    return false;
  }
  // The terminating 0 is dropped before parsing.
  return ParseNarrow(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size() - 1), section);
}

bool XmlData::LoadFromId(const std::wstring& id) {
  std::wstring file;
  std::wstring section;
  SplitId(id, file, section);
  return LoadFromFile(file, section);
}

// False after a failed parse or after DeleteNode, both of which leave no current node.
bool XmlData::IsValid() { return current_ != nullptr; }

bool XmlData::ParseText(const std::wstring& text, const std::wstring& section) {
  return ParseNarrow(WideToNarrow(text), section);
}

bool XmlData::ParseNarrow(const std::string& text, const std::wstring& section) {
  // All state is cleared first, so a failed parse leaves no usable node from an earlier document.
  document_.Clear();
  document_.ClearError();
  current_ = nullptr;
  childIterator_ = nullptr;
  parseError_.clear();
  // A too-deep document is rejected with its own message, and TinyXML never sees it.
  if (!NestingWithinLimit(text)) {
    parseError_ = L"elements nested deeper than " + std::to_wstring(kMaxNesting);
    return false;
  }
  // TIXML_ENCODING_UNKNOWN lets TinyXML detect the encoding from the text.
  document_.Parse(text.c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
  // A document that does not parse to its end is not used at all, not even its first part.
  if (document_.Error()) {
    parseError_ = L"line " + std::to_wstring(document_.ErrorRow()) + L", column " +
                  std::to_wstring(document_.ErrorCol()) + L": " + NarrowToWide(document_.ErrorDesc());
    return false;
  }
  current_ = document_.FirstChildElement();
  // A document with only a declaration or comments has no root element and fails with no parse
  // error.
  if (current_ == nullptr) return false;
  if (section.empty()) return true;
  TiXmlNode* node = Find(section);
  // A section that is not found leaves current_ at the root but still returns false.
  if (node->ToElement() == nullptr) return false;
  current_ = node;
  return true;
}

XmlData* XmlData::CreateFromFirstChild(const std::wstring& path) {
  TiXmlNode* node = Find(path);
  if (node->ToElement() == nullptr) return nullptr;
  // The position lives in this object's childIterator_, so CreateFromNextChild continues this walk
  // and any new walk restarts it; each returned copy is the caller's to delete.
  childIterator_ = node->FirstChildElement();
  if (childIterator_ == nullptr) return nullptr;
  auto* data = new XmlData(*childIterator_);
  data->source_ = source_;
  return data;
}

XmlData* XmlData::CreateFromNextChild() {
  // Null before CreateFromFirstChild and after the last sibling; siblings that are not elements,
  // such as comments, are skipped.
  if (childIterator_ == nullptr) return nullptr;
  childIterator_ = childIterator_->NextSiblingElement();
  if (childIterator_ == nullptr) return nullptr;
  auto* data = new XmlData(*childIterator_);
  data->SetName(L"XmlData-CreateFromNextChild");
  data->source_ = source_;
  return data;
}

XmlData* XmlData::CreateFromPath(const std::wstring& path) {
  TiXmlNode* node = Find(path);
  if (node->ToElement() == nullptr) return nullptr;
  // A deep copy of the subtree, so later edits to either side do not reach the other.
  auto* data = new XmlData(*node);
  data->source_ = source_;
  return data;
}

std::wstring XmlData::ToText() {
  if (current_ == nullptr) return {};
  TiXmlPrinter printer;
  // Nested levels are indented with tabs.
  printer.SetIndent("\t");
  current_->Accept(&printer);
  return NarrowToWide(printer.Str());
}

bool XmlMutableData::DeleteNode() {
  // Only an element with a parent can be deleted; the root's parent is the document, so the root
  // qualifies.
  if (current_ == nullptr || current_->ToElement() == nullptr) return false;
  TiXmlNode* parent = current_->Parent();
  if (parent == nullptr) return false;
  TiXmlNode* removed = current_;
  // current_ is cleared before RemoveChild, which deletes the node in TinyXML; the object has no
  // position afterwards.
  current_ = nullptr;
  childIterator_ = nullptr;
  return parent->RemoveChild(removed);
}

bool XmlMutableData::GoToFirstChild() {
  if (current_ == nullptr) return false;
  // Moves only to elements; on failure the position is unchanged, as in GoToNextSibling.
  TiXmlElement* child = current_->FirstChildElement();
  if (child == nullptr) return false;
  current_ = child;
  return true;
}

bool XmlMutableData::GoToNextSibling() {
  if (current_ == nullptr) return false;
  TiXmlElement* sibling = current_->NextSiblingElement();
  if (sibling == nullptr) return false;
  current_ = sibling;
  return true;
}

bool XmlMutableData::GoToParent() {
  // Going up from the root lands on the document node, which is not an element, so the attribute
  // getters then fail.
  if (current_ == nullptr || current_->Parent() == nullptr) return false;
  current_ = current_->Parent();
  return true;
}

void XmlMutableData::AddChildElement(const std::wstring& name) {
  // An empty object first gets a <root> document.
  if (current_ == nullptr) ParseNarrow("<root></root>", std::wstring());
  if (current_ == nullptr) return;
  // LinkEndChild takes ownership and the new child becomes current. Example: on an empty object,
  // AddChildElement("item") gives <root><item/></root>, positioned at item.
  current_ = current_->LinkEndChild(new TiXmlElement(WideToNarrow(name).c_str()));
}

void XmlMutableData::RemoveAttribute(const std::wstring& name) {
  // With no element at the current position nothing happens.
  if (TiXmlElement* element = CurrentElement()) element->RemoveAttribute(WideToNarrow(name).c_str());
}

}  // namespace zs
