#include "widgets/html/SDHtmlActor.h"

#include "platform/web/WebView.h"
#include "widgets/html/SDHTMLFen3EventHandler.h"

namespace zs {

namespace {

// Narrow text carries characters 0 to 255; any other character travels as a character
// reference, so one such character does not cost the whole page.
std::string NarrowPage(const std::wstring& text) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t c : text) {
    if (static_cast<unsigned long>(c) < 256) {
      out += static_cast<char>(c);
    } else {
      out += "&#" + std::to_string(static_cast<unsigned long>(c)) + ";";
    }
  }
  return out;
}

}  // namespace

SDHtmlActor::SDHtmlActor() { AddHandler(new SDHTMLFen3EventHandler()); }

void SDHtmlActor::SetHtml(const std::wstring& text) {
  if (view_) view_->loadHTML(NarrowPage(text));
}

void SDHtmlActor::SetTransparent(bool transparent) {
  if (view_) view_->setTransparent(transparent);
}

}  // namespace zs
