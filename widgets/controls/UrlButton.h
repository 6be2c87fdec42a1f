// A button that opens a link in the system browser when clicked; its look, link, place and
// priority can come from a section of the distribution configuration.
#pragma once

#include <cstdint>
#include <string>

#include "widgets/controls/Button.h"

namespace zs {

class ConfigSection;

class UrlButton : public Button {
 public:
  UrlButton();

  bool IsKindOf(int32_t typeId) const override;
  // "url" sets the link, after the button's own keys.
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  // Opens the link (only http and https links open); posts no click and does not toggle.
  void OnClick(int32_t button) override;

  virtual std::wstring GetImageName() const;
  virtual std::wstring GetUrl() const;
  virtual void SetUrl(const std::wstring& url);
  // The "distlink" section of "CFG/vendor.cfg": a picture only, never a link.
  virtual bool LoadDistLink();
  // The "hostlink" section of "CFG/vendor.cfg".
  virtual bool LoadHostLink();
  // "img", "url", "pos", "pri" and "relpos" (a key of the same-named section of "CFG/menu.cfg"
  // whose point places the button); false, changing nothing, without an image.
  virtual bool ConfigureFrom(const ConfigSection& section);

 private:
  std::wstring imageName_;
  std::wstring url_;
};

}  // namespace zs
