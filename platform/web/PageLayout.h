// A page laid out for one width: the rectangles, text runs and link areas to draw, and the
// fonts they are measured and drawn with.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/web/HtmlDocument.h"

namespace gdi {
class SizedFont;
}

namespace web {

struct TextStyle {
  int size = 16;  // em height in pixels
  bool bold = false;
  bool italic = false;
  bool underline = false;
  uint32_t color = 0xFF000000u;  // ARGB
  std::wstring face;             // empty: the default face
  int link = -1;                 // index into PageLayout::hrefs
};

struct PageRect {
  int x = 0, y = 0, width = 0, height = 0;
  uint32_t color = 0;  // ARGB; alpha 0 draws nothing
};

struct PageText {
  int x = 0, baseline = 0;
  int width = 0;
  std::wstring text;
  TextStyle style;
};

struct PageLink {
  int x = 0, y = 0, width = 0, height = 0;
  int index = -1;
};

struct PageLayout {
  std::vector<PageRect> rects;  // drawn first, in order
  std::vector<PageText> texts;  // drawn over the rectangles
  std::vector<PageLink> links;
  std::vector<std::string> hrefs;
  int height = 0;
  bool hasBackground = false;
  uint32_t background = 0;
};

// The faces in use, one per size and style, shared by layout and painting.
class FontCache {
 public:
  // Null when not even a fallback face exists (text then takes no room and draws nothing).
  gdi::SizedFont* Get(const TextStyle& style);

 private:
  std::map<std::tuple<std::wstring, int, bool, bool>, std::shared_ptr<gdi::SizedFont>> fonts_;
};

PageLayout LayoutPage(const HtmlDocument& document, int width, FontCache& fonts);

// Colours as pages write them: "#rrggbb", "rrggbb", "#rgb" or a basic colour name; false when
// the text is none of them.
bool ParseHtmlColor(const std::string& text, uint32_t& argb);

}  // namespace web
