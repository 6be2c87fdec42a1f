// The HTML views' per-frame cost: copying a drawn page out (every frame) and laying out and
// drawing a new score report (each time the report changes).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/web/WebCore.h"
#include "platform/web/WebView.h"

namespace {

// 30 table rows, each with a background colour, right alignment and a coloured font. The score
// cell is i * 17, so row 2 shows 34.
std::string Report() {
  std::string page = "<h2>Score report</h2><table border=1 cellpadding=3 width=100%>";
  page += "<tr><th>Item</th><th>Attribute</th><th>Weight</th><th>Score</th></tr>";
  for (int i = 0; i < 30; ++i) {
    page += "<tr><td>Item " + std::to_string(i) + "</td><td bgcolor=#ffeeaa>Attribute</td><td>1.5</td>"
            "<td align=right><font color=red>" + std::to_string(i * 17) + "</font></td></tr>";
  }
  return page + "</table>";
}

void BM_RenderCopy(benchmark::State& state) {
  // The page is loaded and the core updated once before the loop, so only the copy of the drawn
  // pixels is timed.
  web::WebCore core(web::LogLevel::kNone, false, web::PixelFormat::kBGRA);
  web::WebView* view = core.createWebView(486, 600, false, true, 90);
  view->loadHTML(Report());
  core.update();
  // 486 x 600 pixels at 4 bytes each (BGRA), with a row pitch of 486 * 4 bytes.
  std::vector<unsigned char> pixels(486 * 600 * 4);
  for (auto _ : state) {
    view->render(pixels.data(), 486 * 4, 4);
    benchmark::DoNotOptimize(pixels.data());
  }
  view->destroy();
}
BENCHMARK(BM_RenderCopy);

void BM_LoadReport(benchmark::State& state) {
  web::WebCore core(web::LogLevel::kNone, false, web::PixelFormat::kBGRA);
  web::WebView* view = core.createWebView(486, 600, false, true, 90);
  const std::string report = Report();
  // Each iteration loads the same report again and updates the core, which times the layout and
  // drawing of a changed report.
  for (auto _ : state) {
    view->loadHTML(report);
    core.update();
  }
  view->destroy();
}
BENCHMARK(BM_LoadReport);

}  // namespace

BENCHMARK_MAIN();
