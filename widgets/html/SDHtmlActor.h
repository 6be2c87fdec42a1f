// An HTML actor for the developer score reports: loads HTML text, and takes mouse input and
// focus through its own event handler.
#pragma once

#include <string>

#include "widgets/html/HtmlActor.h"

namespace zs {

class SDHtmlActor : public HtmlActor {
 public:
  SDHtmlActor();

  virtual void SetHtml(const std::wstring& text);
  void SetTransparent(bool transparent);
};

}  // namespace zs
