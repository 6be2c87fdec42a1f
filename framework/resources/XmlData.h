// The one way the engine reads XML: a handle on one element of a parsed document, with typed
// attribute getters (any value may be "#key" into the resource string table), child-text getters
// by "/" path, child iteration and loading by resource id "file:section".
#pragma once

#include <list>
#include <string>

#include <tinyxml.h>

#include "framework/Base.h"
#include "shell/geometry/Color.h"
#include "shell/geometry/Point.h"
#include "shell/geometry/Rect.h"

namespace zs {

class XmlData : public Base {
 public:
  XmlData();
  // A handle on a deep copy of the node, which it owns.
  explicit XmlData(const TiXmlNode& node);
  ~XmlData() override;
  XmlData(const XmlData&) = delete;
  XmlData& operator=(const XmlData&) = delete;

  virtual bool GetString(const std::wstring& name, std::wstring& out, const std::wstring& defaultValue);
  virtual bool GetRect(const std::wstring& name, Rect& out, const Rect& defaultValue);
  virtual bool GetPoint(const std::wstring& name, Point& out, const Point& defaultValue);
  virtual bool GetInt(const std::wstring& name, int& out, int defaultValue);
  // Raw attribute as a number: no "#" indirection.
  virtual bool GetDouble(const std::wstring& name, double& out, double defaultValue);
  virtual bool GetFloat(const std::wstring& name, float& out, float defaultValue);
  virtual bool GetColor(const std::wstring& name, Color& out, const Color& defaultValue);
  // True whenever the handle is on an element, even when the attribute is missing.
  virtual bool GetBool(const std::wstring& name, bool& out, bool defaultValue);
  // Appends (does not clear) the attribute names in document order.
  virtual bool GetAttributeNames(std::list<std::wstring>& out);
  virtual std::wstring GetTagName();

  // Text of the element at the path; true (even for an empty text) when the element exists.
  virtual bool GetChildText(const std::wstring& path, std::wstring& out, const std::wstring& defaultValue);
  virtual bool GetChildRect(const std::wstring& path, Rect& out, const Rect& defaultValue);
  virtual bool GetChildPoint(const std::wstring& path, Point& out, const Point& defaultValue);
  virtual bool GetChildInt(const std::wstring& path, int& out, int defaultValue);
  virtual bool GetChildFloat(const std::wstring& path, float& out, float defaultValue);
  virtual bool GetChildDouble(const std::wstring& path, double& out, double defaultValue);
  virtual bool GetChildColor(const std::wstring& path, Color& out, const Color& defaultValue);
  virtual bool GetChildBool(const std::wstring& path, bool& out, bool defaultValue);

  virtual bool SetBool(const std::wstring& name, bool value);
  virtual bool SetInt(const std::wstring& name, int value);
  virtual bool SetString(const std::wstring& name, const std::wstring& value);

  // Through the resource manager's shared copy of the file when there is a manager.
  virtual bool LoadFromFile(const std::wstring& file, const std::wstring& section);
  // "file:section/path", or a plain file for its root element.
  virtual bool LoadFromId(const std::wstring& id);
  virtual bool IsValid();
  virtual bool ParseText(const std::wstring& text, const std::wstring& section);
  virtual bool ParseNarrow(const std::string& text, const std::wstring& section);

  // New handles on copies, owned by the caller; null when there is nothing there.
  virtual XmlData* CreateFromFirstChild(const std::wstring& path);
  virtual XmlData* CreateFromNextChild();
  virtual XmlData* CreateFromPath(const std::wstring& path);
  virtual std::wstring ToText();

  // What was wrong with the text the last load or parse read, with its line and column ("" when
  // it parsed, or when no text was read at all).
  const std::wstring& GetParseError() const { return parseError_; }
  const std::wstring& GetSourceName() const { return source_; }
  void SetSourceName(const std::wstring& source) { source_ = source; }

  // Splits an XML id at its first ":" into the file and the section path.
  static void SplitId(const std::wstring& id, std::wstring& file, std::wstring& section);

  // While alive on a thread, loads on that thread read files directly instead of asking the
  // resource manager; the manager uses it while it reads a file for its own cache.
  class DirectLoadScope {
   public:
    DirectLoadScope();
    ~DirectLoadScope();
    DirectLoadScope(const DirectLoadScope&) = delete;
    DirectLoadScope& operator=(const DirectLoadScope&) = delete;

   private:
    bool previous_;
  };

 protected:
  // The node at the path below the current element: the not-found marker when there is none.
  TiXmlNode* Find(const std::wstring& path);
  TiXmlElement* CurrentElement();
  // The attribute's text with a "#key" resolved through the string table.
  std::wstring ResolvedAttribute(const std::wstring& name);
  // Replaces the owned copy (and the current element) with a copy of the node.
  void TakeCopyOf(const TiXmlNode& node);
  bool ReadDirectly(const std::wstring& file, const std::wstring& section);

  TiXmlElement* childIterator_ = nullptr;
  TiXmlNode* owned_ = nullptr;
  TiXmlDocument document_;
  TiXmlComment notFound_;
  TiXmlNode* current_ = nullptr;
  std::wstring source_;
  std::wstring parseError_;
};

// XmlData that can also move around and edit the document it holds.
class XmlMutableData : public XmlData {
 public:
  XmlMutableData() = default;

  // Leaves the handle without a current element.
  virtual bool DeleteNode();
  virtual bool GoToFirstChild();
  virtual bool GoToNextSibling();
  // The parent may be the document itself.
  virtual bool GoToParent();
  // An empty handle first becomes "<root></root>", so the new element lands under "root".
  virtual void AddChildElement(const std::wstring& name);
  virtual void RemoveAttribute(const std::wstring& name);
};

}  // namespace zs
