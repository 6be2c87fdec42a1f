// The clothing editor's list of the attributes of the style being designed: up to twenty short
// labels in two blocks (the twelve longest ids localized, the next eight as they are), each in
// the met colour while the current design scores for it.
#pragma once

#include <map>
#include <string>

#include "framework/Actor.h"
#include "shell/geometry/Color.h"

namespace zs {
class Label;
}

class AttList : public zs::Actor {
 public:
  // The first two values are not used by the list.
  AttList(int unused1, int unused2, int rowHeight, const zs::Color& normalColour, const zs::Color& metColour,
          const std::wstring& fontName);
  ~AttList() override;
  AttList(const AttList&) = delete;
  AttList& operator=(const AttList&) = delete;

  // Lists the style's attributes but the one repeating the style's own name; a name that is no
  // style leaves the list as it was.
  virtual void Build(const std::wstring& styleName);
  virtual std::wstring GetStyleName() const { return styleName_; }
  virtual bool HasAttribute(const std::wstring& id) const { return labels_.count(id) != 0; }
  // Only after a build, and only for a listed id.
  virtual void MarkAttribute(const std::wstring& id, bool met);
  virtual void ResetMarks();
  // Met labels over all labels; 0 without labels.
  virtual double MetFraction() const;

  void Clear();
  // The label of a listed id, or null.
  zs::Label* GetLabel(const std::wstring& id) const;

 private:
  zs::Label* AddLabel(const std::wstring& id, const std::wstring& text, int priority, const zs::Point& position,
                      int width);

  bool built_ = false;
  int rowHeight_;
  zs::Color normalColour_;
  zs::Color metColour_;
  std::wstring fontName_;
  std::wstring styleName_;
  std::map<std::wstring, zs::Label*> labels_;  // owned
};
