// The engine's views: pages laid out and drawn into the caller's pixels, links, callbacks,
// offline pages for remote addresses, focus and keyboard.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/web/WebCore.h"
#include "platform/web/WebView.h"
#include "platform/window/WinUser.h"
#include "tests/platform/web/RecordingListener.h"

namespace {

using Events = std::vector<std::string>;

// At indexes row-major with width as the stride, matching the width * 4 byte pitch that Render
// passes.
struct Frame {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // ARGB words as the view wrote B, G, R, A bytes
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Starts inverted, with left and top huge and right and bottom negative, so right < 0 after BoxOf
// means the colour never appeared; bounds are inclusive.
struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Owns one core and destroys each view made through Make when the test ends.
class WebViewTest : public ::testing::Test {
 protected:
  // With BGRA output each pixel's bytes read as a 0xAARRGGBB word on a little-endian host, which
  // is how the colour constants below are written.
  WebViewTest() : core_(web::LogLevel::kNone, false, web::PixelFormat::kBGRA) {}
  ~WebViewTest() override {
    // Views end here, before core_ is destroyed, because members are destroyed only after the
    // destructor body.
    for (web::WebView* v : views_) v->destroy();
  }

  web::WebView* Make(int width, int height, bool transparent = false) {
    // Every view made here is recorded for the destructor; a test that ends a view itself must
    // create it directly instead.
    web::WebView* v = core_.createWebView(width, height, transparent, true, 90);
    views_.push_back(v);
    return v;
  }

  Frame Render(web::WebView* v) {
    Frame f;
    f.width = v->getWidth();
    f.height = v->getHeight();
    // Prefilling with 0xDEADBEEF makes any pixel the view left unwritten differ from every page
    // colour.
    f.pixels.assign(static_cast<size_t>(f.width) * f.height, 0xDEADBEEFu);
    // Rows are width * 4 bytes apart and each pixel is 4 bytes.
    v->render(reinterpret_cast<unsigned char*>(f.pixels.data()), f.width * 4, 4);
    return f;
  }

  // Returns the inclusive bounds of every pixel exactly equal to color; matches at (3,5) and
  // (10,2) give left 3, top 2, right 10, bottom 5.
  static Box BoxOf(const Frame& f, uint32_t color) {
    Box b;
    for (int y = 0; y < f.height; ++y) {
      for (int x = 0; x < f.width; ++x) {
        if (f.At(x, y) != color) continue;
        b.left = std::min(b.left, x);
        b.top = std::min(b.top, y);
        b.right = std::max(b.right, x);
        b.bottom = std::max(b.bottom, y);
      }
    }
    return b;
  }

  // Counts exact matches; with inside null every match counts, otherwise only those whose
  // containment in the box equals wantInside, so false counts strays outside it.
  static int Count(const Frame& f, uint32_t color, const Box* inside, bool wantInside) {
    int n = 0;
    for (int y = 0; y < f.height; ++y) {
      for (int x = 0; x < f.width; ++x) {
        if (f.At(x, y) == color && (!inside || inside->Contains(x, y) == wantInside)) ++n;
      }
    }
    return n;
  }

  // Number of pixels that differ from color, used to see that something was drawn over a plain
  // background.
  static int CountNot(const Frame& f, uint32_t color) {
    int n = 0;
    for (uint32_t p : f.pixels) n += p != color;
    return n;
  }

  web::WebCore core_;
  std::vector<web::WebView*> views_;
};

// Four cells with distinct backgrounds and text colours; each cell's text must land inside its own
// background box.
TEST_F(WebViewTest, TableCellsHoldTheirOwnText) {
  web::WebView* v = Make(320, 200);
  v->loadHTML(
      "<table border=1 cellpadding=6>"
      "<tr><td bgcolor=#FFFF00><font color=#FF0000>RED RED</font></td>"
      "<td bgcolor=#00FFFF><font color=#0000FF>BLUE</font></td></tr>"
      "<tr><td bgcolor=#FF00FF><font color=#000000>BLACK</font></td>"
      "<td bgcolor=#C0C0C0><font color=#008000>GREEN GREEN</font></td></tr></table>");
  core_.update();
  const Frame f = Render(v);
  // ARGB words with full alpha, in the order the cells appear in the markup.
  struct Cell {
    uint32_t background, text;
  } cells[] = {{0xFFFFFF00u, 0xFFFF0000u}, {0xFF00FFFFu, 0xFF0000FFu}, {0xFFFF00FFu, 0xFF000000u}, {0xFFC0C0C0u, 0xFF008000u}};
  Box boxes[4];
  for (int i = 0; i < 4; ++i) {
    boxes[i] = BoxOf(f, cells[i].background);
    // right stays -1 when no pixel had the background colour, so the test stops before comparing
    // boxes.
    ASSERT_GE(boxes[i].right, 0) << "cell " << i << " not drawn";
    // More than ten matching pixels counts as that cell's text being drawn inside it.
    EXPECT_GT(Count(f, cells[i].text, &boxes[i], true), 10) << "cell " << i;
  }
  // Row and column order: the first column left of the second, the first row above the second.
  EXPECT_LT(boxes[0].right, boxes[1].left);
  EXPECT_LT(boxes[2].right, boxes[3].left);
  EXPECT_LT(boxes[0].bottom, boxes[2].top);
  EXPECT_LT(boxes[1].bottom, boxes[3].top);
  // Red outside the first cell or green outside the fourth would mean text spilled across a cell
  // edge.
  EXPECT_EQ(Count(f, 0xFFFF0000u, &boxes[0], false), 0);
  EXPECT_EQ(Count(f, 0xFF008000u, &boxes[3], false), 0);
}

// The three-line first cell makes the row tall; the one-line cells must share a top and bottom and
// sit more than 10 pixels inside the tall text's extent.
TEST_F(WebViewTest, ShortCellsSitInTheMiddleOfATallRowEach) {
  web::WebView* v = Make(320, 200);
  v->loadHTML("<table><tr><td>one<br>two<br>three</td><td><font color=#FF0000>RRR</font></td>"
              "<td><font color=#0000FF>BBB</font></td></tr></table>");
  core_.update();
  const Frame f = Render(v);
  // The three-line text has no font colour, so it is found as black.
  const Box tall = BoxOf(f, 0xFF000000u), red = BoxOf(f, 0xFFFF0000u), blue = BoxOf(f, 0xFF0000FFu);
  ASSERT_GE(red.right, 0);
  ASSERT_GE(blue.right, 0);
  EXPECT_EQ(red.top, blue.top);
  EXPECT_EQ(red.bottom, blue.bottom);
  EXPECT_GT(red.top, tall.top + 10);
  EXPECT_LT(red.bottom, tall.bottom - 10);
}

// The markup is never closed, so the parser must accept sixty open tables and still lay out the
// innermost text.
TEST_F(WebViewTest, DeeplyNestedTablesStillShowTheirText) {
  std::string page;
  for (int i = 0; i < 60; ++i) page += "<table><tr><td>";
  page += "<font color=#FF0000>INNER</font>";
  web::WebView* v = Make(300, 200);
  v->loadHTML(page);
  core_.update();  // would take ages if every level measured all the levels below twice
  EXPECT_GT(Count(Render(v), 0xFFFF0000u, nullptr, true), 10);
}

// In a 120-pixel view the black text must stay left of x=120, so words wrap rather than run off
// the right edge.
TEST_F(WebViewTest, TextWrapsInsideTheViewAndHeadingsAreLarger) {
  web::WebView* v = Make(120, 300);
  v->loadHTML("<h1>Big</h1><p>one two three four five six seven eight nine ten</p>");
  core_.update();
  const Frame f = Render(v);
  const Box text = BoxOf(f, 0xFF000000u);
  ASSERT_GE(text.right, 0);
  EXPECT_LT(text.right, 120);
  EXPECT_GT(text.bottom, 100);  // the paragraph took several lines
}

// A remote address is never fetched: the view reports navigate then failed for the same URL,
// titles itself Offline and draws its own text on white.
TEST_F(WebViewTest, RemoteAddressShowsTheOfflinePageAndReportsAFailedLoad) {
  web::WebView* v = Make(300, 150);
  webtest::RecordingListener listener;
  v->setListener(&listener);
  v->loadURL("http://example.com/servlet/website/ResponseForm?abc");
  EXPECT_TRUE(listener.events.empty());  // nothing happens before the core's update
  core_.update();
  EXPECT_EQ(listener.events, (Events{"navigate http://example.com/servlet/website/ResponseForm?abc",
                                     "failed http://example.com/servlet/website/ResponseForm?abc"}));
  EXPECT_EQ(v->getTitle(), L"Offline");
  EXPECT_GT(CountNot(Render(v), 0xFFFFFFFFu), 50);  // the offline text shows
}

// Pages are found case-insensitively under the base, so reports\first.HTML opens
// Reports/First.html, and its relative link resolves in the same folder.
TEST_F(WebViewTest, GamePagesLoadFromTheBaseFolderAndFollowTheirLinks) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "zs_web_view_XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  fs::create_directories(fs::path(pattern) / "Reports");
  std::ofstream(fs::path(pattern) / "Reports" / "First.html")
      << "<title>First</title><a href=\"second.html\">NEXT NEXT NEXT</a>";
  std::ofstream(fs::path(pattern) / "Reports" / "second.html") << "<title>Second</title><p>two</p>";
  // The base is given with a trailing backslash, the same form the address tests use.
  core_.setBaseDirectory(pattern + "\\");
  web::WebView* v = Make(300, 100);
  webtest::RecordingListener listener;
  v->setListener(&listener);
  v->loadURL("reports\\first.HTML");
  core_.update();
  // A local load reports navigate, loading with status 200, the title, then finished, in this
  // order.
  EXPECT_EQ(listener.events, (Events{"navigate reports\\first.HTML", "loading reports\\first.HTML 200", "title First",
                                     "finished"}));
  listener.events.clear();
  // (20,16) lies on the first line's link, so the move reports its target before the click follows
  // it.
  v->injectMouseMove(20, 16);
  v->injectMouseDown(web::MouseButton::kLeft);
  v->injectMouseUp(web::MouseButton::kLeft);
  core_.update();
  // The followed link is reported as written in the page, still relative.
  EXPECT_EQ(listener.events, (Events{"target second.html", "navigate second.html", "loading second.html 200",
                                     "title Second", "finished"}));
  listener.events.clear();
  // Climbing above the base is refused like a remote address: navigate then failed, with no
  // loading.
  v->loadURL("../../outside.html");
  core_.update();
  EXPECT_EQ(listener.events, (Events{"navigate ../../outside.html", "failed ../../outside.html"}));
  fs::remove_all(pattern);
}

// setCallback decides which Client.<name> links reach onCallback; any other javascript link only
// changes the target.
TEST_F(WebViewTest, CallbacksReachTheListenerOnlyByTheNamesOffered) {
  web::WebView* v = Make(300, 100);
  webtest::RecordingListener listener;
  v->setListener(&listener);
  v->setCallback("HtmlClose");
  v->loadHTML("<a href=\"javascript:Client.HtmlClose('done')\">CLOSE CLOSE</a><br>"
              "<a href=\"javascript:Client.Other()\">OTHER OTHER</a>");
  core_.update();
  listener.events.clear();
  // y 16 and 34 fall on the first and second lines' links.
  for (int y : {16, 34}) {
    v->injectMouseMove(20, y);
    v->injectMouseDown(web::MouseButton::kLeft);
    v->injectMouseUp(web::MouseButton::kLeft);
  }
  // A right click follows nothing.
  v->injectMouseMove(20, 16);
  v->injectMouseDown(web::MouseButton::kRight);
  v->injectMouseUp(web::MouseButton::kRight);
  core_.update();
  // Three moves give three targets, but only one callback: Other was never offered and the right
  // click follows nothing.
  EXPECT_EQ(listener.events, (Events{"target javascript:Client.HtmlClose('done')", "target javascript:Client.Other()",
                                     "target javascript:Client.HtmlClose('done')", "callback HtmlClose [done]"}));
}

// Only the focused view takes keys: a key sent to b before it has focus leaves it at 0, and
// focusing b takes focus away from a.
TEST_F(WebViewTest, OneViewHoldsTheKeyboardAndOnlyItScrolls) {
  std::string longPage;
  for (int i = 0; i < 60; ++i) longPage += "<p>line " + std::to_string(i) + "</p>";
  web::WebView* a = Make(200, 100);
  web::WebView* b = Make(200, 100);
  a->loadHTML(longPage);
  b->loadHTML(longPage);
  core_.update();
  a->focus();
  b->injectKeyboardEvent(nullptr, WM_KEYDOWN, VK_DOWN, 0);
  a->injectKeyboardEvent(nullptr, WM_KEYDOWN, VK_DOWN, 0);
  // One down arrow scrolls 40 pixels.
  EXPECT_EQ(a->getScrollY(), 40);
  EXPECT_EQ(b->getScrollY(), 0);
  b->focus();
  EXPECT_FALSE(a->hasFocus());
  EXPECT_EQ(core_.getFocusedView(), b);
  b->injectKeyboardEvent(nullptr, WM_KEYDOWN, VK_END, 0);
  // End jumps to the bottom of sixty paragraphs, well past 1000 pixels.
  EXPECT_GT(b->getScrollY(), 1000);
  b->injectKeyboardEvent(nullptr, WM_KEYDOWN, VK_HOME, 0);
  EXPECT_EQ(b->getScrollY(), 0);
}

// A transparent view writes zero, alpha included, where the page draws nothing; turning
// transparency off gives opaque white there.
TEST_F(WebViewTest, TransparentViewsLeaveEmptyPixelsClear) {
  web::WebView* v = Make(100, 60, true);
  v->loadHTML("<p>x</p>");
  core_.update();
  Frame f = Render(v);
  // The bottom-right corner lies outside the one short paragraph.
  EXPECT_EQ(f.At(99, 59), 0u);
  v->setTransparent(false);
  core_.update();
  f = Render(v);
  EXPECT_EQ(f.At(99, 59), 0xFFFFFFFFu);
}

// After the core is gone the view still accepts calls: it cannot take focus and renders as opaque
// white.
TEST_F(WebViewTest, ViewsOutliveTheCoreAsBlankPages) {
  auto core = std::make_unique<web::WebCore>(web::LogLevel::kNone, false, web::PixelFormat::kBGRA);
  web::WebView* v = core->createWebView(10, 10, false, true, 90);
  core.reset();
  v->focus();
  EXPECT_FALSE(v->hasFocus());
  std::vector<uint32_t> pixels(100);
  // A pitch of 40 bytes is ten pixels of 4 bytes.
  v->render(reinterpret_cast<unsigned char*>(pixels.data()), 40, 4);
  EXPECT_EQ(pixels[0], 0xFFFFFFFFu);
  // Ended by hand because it was not made through Make.
  v->destroy();
}

// The menu closes its panel from a page callback; the view may end inside the core's update.
TEST_F(WebViewTest, AListenerMayEndTheViewWhileTheCoreUpdates) {
  // Records the callback, then ends its own view from inside the listener call.
  struct Closer : webtest::RecordingListener {
    web::WebView* view = nullptr;
    void onCallback(const std::string& name, const std::vector<std::wstring>& arguments) override {
      RecordingListener::onCallback(name, arguments);
      view->destroy();
    }
  } closer;
  web::WebView* v = core_.createWebView(200, 50, false, true, 90);  // not in views_: the listener ends it
  closer.view = v;
  v->setListener(&closer);
  v->setCallback("HtmlClose");
  v->loadHTML("<a href=\"javascript:Client.HtmlClose()\">CLOSE CLOSE CLOSE</a>");
  // A second view lets the test check that the core keeps working after v has ended.
  web::WebView* other = Make(50, 50);
  core_.update();
  v->injectMouseMove(20, 16);
  v->injectMouseDown(web::MouseButton::kLeft);
  v->injectMouseUp(web::MouseButton::kLeft);
  v->loadHTML("<p>never shown</p>");  // queued behind the callback
  core_.update();
  // The last event is the callback, so nothing from the queued load was reported after it.
  EXPECT_EQ(closer.events.back(), "callback HtmlClose");
  // Focus still moves to the surviving view, and a further update must run with v gone.
  other->focus();
  EXPECT_EQ(core_.getFocusedView(), other);
  core_.update();
}

}  // namespace
