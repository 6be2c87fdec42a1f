// A black rectangle over the whole screen that fades to an end alpha and then passes the
// completion on to the item named as its cue target.
#pragma once

#include <cstdint>
#include <string>

#include "widgets/screen/ColorRect.h"

namespace zs {

class FullScreenFader : public ColorRect {
 public:
  FullScreenFader();

  bool IsKindOf(int32_t typeId) const override;
  // Keeps the top-left corner on the screen's, wherever the parent is.
  void SetPosition(const zs::Point& position) override;
  void Cycle() override;
  void Cue(Base* sender, int32_t kind, intptr_t data) override;
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  // "Fade": the attribute "cue" names the item to notify.
  bool HandleCommand(const std::wstring& name, XmlData* xml) override;

  virtual void SetDuration(int32_t ms);
  virtual void SetEndAlpha(int32_t alpha);
  virtual void Fade(const std::wstring& cueTarget);

  int32_t GetDuration() const { return duration_; }
  int32_t GetEndAlpha() const { return endAlpha_; }

 private:
  int32_t duration_ = 500;
  int32_t endAlpha_ = 128;
};

}  // namespace zs
