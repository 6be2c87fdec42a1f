/*
 * A link button. It is set up by hand or from a section of "CFG/vendor.cfg", and a same-named
 * section of "CFG/menu.cfg" can override its position. ConfigureFrom needs an image name. It then
 * sets the link, position, priority and picture, and enables the button only when there is a link.
 */
#include "widgets/controls/UrlButton.h"

#include "framework/TypeIds.h"
#include "framework/resources/ResAnim.h"
#include "framework/resources/ResourceManager.h"
#include "shell/ApplicationWin32.h"
#include "shell/settings/ConfigSection.h"
#include "shell/system/DebugStream.h"

namespace zs {

namespace {

// Configuration files are read where the resources are, the application's files without them.
ConfigSection OpenConfig(const std::wstring& file) {
  ResourceManager* resources = GetResourceManager();
  return ConfigSection(file, resources ? resources->GetFileSystem() : nullptr);
}

}  // namespace

UrlButton::UrlButton() = default;

bool UrlButton::IsKindOf(int32_t typeId) const { return typeId == kTypeUrlButton || Button::IsKindOf(typeId); }

// Unknown keys, other than "url", return false.
bool UrlButton::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (Button::SetProperty(name, value)) return true;
  if (name != L"url") return false;
  SetUrl(value);
  return true;
}

// The sound plays only when there is both a sound and a link, but OpenUrl is called either way.
void UrlButton::OnClick(int32_t) {
  if (!clickSound_.empty() && !url_.empty()) PlayWidgetSound(clickSound_);
  // The system layer opens only http and https links and logs any other.
  GetApplication()->OpenUrl(url_);
}

std::wstring UrlButton::GetImageName() const { return imageName_; }
std::wstring UrlButton::GetUrl() const { return url_; }
void UrlButton::SetUrl(const std::wstring& url) { url_ = url; }

// Without the section nothing changes. Otherwise the link is cleared and the button disabled even
// when ConfigureFrom fails.
bool UrlButton::LoadDistLink() {
  ConfigSection vendor = OpenConfig(L"CFG/vendor.cfg");
  if (!vendor.Load(L"distlink")) return false;
  const bool configured = ConfigureFrom(vendor);
  SetUrl(std::wstring());
  SetEnabled(false);
  return configured;
}

// Returns false, changing nothing, when the section is missing.
bool UrlButton::LoadHostLink() {
  ConfigSection vendor = OpenConfig(L"CFG/vendor.cfg");
  if (!vendor.Load(L"hostlink")) return false;
  return ConfigureFrom(vendor);
}

bool UrlButton::ConfigureFrom(const ConfigSection& section) {
  imageName_ = section.GetString(L"img", std::wstring());
  if (imageName_.empty()) return false;
  SetUrl(section.GetString(L"url", std::wstring()));
  // The defaults are (0, 0) for the position and 0 for the priority.
  SetPosition(section.GetPoint(L"pos", Point(0, 0)));
  SetPriority(section.GetInt(L"pri", 0));
  // The file names the image, so two link buttons never share one picture.
  ResourceManager* resources = GetResourceManager();
  // Without a resource manager or a loadable image, the current animation stays and the failure is
  // logged, but the call still returns true.
  ResAnim* anim = resources ? resources->GetImage(imageName_, L"", 4, 1, imageName_, L"", L"") : nullptr;
  if (anim) {
    SetAnim(anim, -1, -1);
  } else {
    DebugStream() << L"UrlButton: cannot load " << imageName_;
  }
  // A button without a link stays visible but cannot be clicked.
  SetEnabled(!url_.empty());
  ConfigSection menu = OpenConfig(L"CFG/menu.cfg");
  // Example: "relpos" = "linkpos" in the "hostlink" section reads key "linkpos" from "hostlink" in
  // "CFG/menu.cfg". A missing key places the button at (-1, -1).
  if (menu.Load(section.GetSectionName())) {
    SetPosition(menu.GetPoint(section.GetString(L"relpos", std::wstring()), Point(-1, -1)));
  }
  return true;
}

}  // namespace zs
