// Any bytes as an HTML page: parsing, laying it out, painting it and classifying every address
// it links to must stay memory-safe, and no address may lead outside the game folder.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/web/HtmlDocument.h"
#include "platform/web/PageLayout.h"
#include "platform/web/PagePainter.h"
#include "platform/web/WebAddress.h"

// Fontconfig keeps what it reads of its configuration for the whole process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

void CheckAddress(const std::string& url, const std::string& current) {
  const web::WebAddress address = web::ClassifyAddress(url, "/game", current);
  if (address.kind != web::AddressKind::kFile) return;
  // A file address stays relative to the base folder and never climbs out of it.
  const std::string& path = address.path;
  if (!path.empty() && path[0] == '/') abort();
  if (path == ".." || path.rfind("../", 0) == 0 || path.find("/../") != std::string::npos ||
      (path.size() >= 3 && path.compare(path.size() - 3, 3, "/..") == 0))
    abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static web::FontCache* fonts = new web::FontCache;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const web::HtmlDocument document = web::ParseHtml(text);
  const int width = 64 + static_cast<int>(size % 193);
  const web::PageLayout layout = web::LayoutPage(document, width, *fonts);
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * 48);
  web::PaintPage(layout, static_cast<int>(size % 37), *fonts, 0xFFFFFFFFu, pixels.data(), width, 48);
  for (const std::string& href : layout.hrefs) {
    CheckAddress(href, "");
    CheckAddress(href, "pages/sub/");
  }
  // The first line of the input as an address of its own.
  CheckAddress(text.substr(0, text.find('\n')), "a/");
  uint32_t argb = 0;
  web::ParseHtmlColor(text.substr(0, 16), argb);
  return 0;
}
