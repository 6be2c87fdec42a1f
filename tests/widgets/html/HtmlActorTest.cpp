// HTML view actors: input passed on to the page, focus, the keyboard queue, the view's surface
// and forced alpha, and the web core's folder.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/web/WebCore.h"
#include "platform/web/WebView.h"
#include "platform/window/WinUser.h"
#include "render/pixels/PixelView.h"
#include "render/surfaces/HugeSurface.h"
#include "shell/ApplicationWin32.h"
#include "shell/files/FileSystemWin32.h"
#include "tests/platform/web/RecordingListener.h"
#include "tests/widgets/html/HtmlViewFixture.h"
#include "widgets/html/HtmlActor.h"
#include "widgets/html/SDHTMLFen3EventHandler.h"
#include "widgets/html/SDHtmlActor.h"
#include "widgets/html/WebCoreLifecycle.h"

namespace zs::htmltest {
namespace {

using Events = std::vector<std::string>;

// A page whose first line is one link that calls back "Done".
constexpr const char* kLinkPage = "<a href=\"javascript:Client.Done()\">DONE DONE DONE DONE</a>";

// Builds sixty short paragraphs so the 100-pixel-high views in the keyboard test have enough page
// below them for a down-arrow key to scroll.
std::string LongPage() {
  std::string page;
  for (int i = 0; i < 60; ++i) page += "<p>line " + std::to_string(i) + "</p>";
  return page;
}

// Adds the actor to the screen before giving it a position and a view, so root-space mouse points
// are measured against where it sits; the returned pointer owns the actor and the screen only
// receives its raw address.
template <typename A>
std::unique_ptr<A> MakeActor(Item& screen, Display& display, int x, int y, int width, int height) {
  auto actor = std::make_unique<A>();
  screen.AddChild(actor.get());
  actor->SetPosition(Point(x, y));
  actor->CreateView(&display, width, height, 3);
  return actor;
}

// The plain actor sits at (100,100), so (120,116) is (20,16) inside it, on the link; a button-3
// press and release there must still fire the link's callback, and every one of the three events
// comes back marked handled.
TEST_F(HtmlViewTest, RightClickReachesThePageAsLeftButTheReportHandlerKeepsTheButton) {
  auto plain = MakeActor<HtmlActor>(*root_, display_, 100, 100, 300, 60);
  webtest::RecordingListener plainPage;
  web::WebView* view = plain->GetWebView();
  view->setListener(&plainPage);
  view->setCallback("Done");
  view->loadHTML(kLinkPage);
  UpdateWebCore();
  for (Event e : {MouseAt(kEventMouseMotion, 120, 116), MouseAt(kEventButtonDown, 120, 116, 3),
                  MouseAt(kEventButtonUp, 120, 116, 3)}) {
    plain->HandleEvent(e);
    EXPECT_EQ(e.handled, 1);
  }
  UpdateWebCore();
  EXPECT_EQ(plainPage.events.back(), "callback Done");

  // The report actor sits at the origin, so (20,16) hits the same spot of the same link as in the
  // plain actor.
  auto report = MakeActor<SDHtmlActor>(*root_, display_, 0, 0, 300, 60);
  webtest::RecordingListener reportPage;
  report->GetWebView()->setListener(&reportPage);
  report->GetWebView()->setCallback("Done");
  report->SetHtml(L"<a href=\"javascript:Client.Done()\">DONE DONE DONE DONE</a>");
  UpdateWebCore();
  // The report actor's first handler must be the SDHTMLFen3EventHandler; its mouse methods are
  // called directly rather than through HandleEvent.
  EvtHandler* handler = report->GetHandlers().at(0);
  ASSERT_NE(dynamic_cast<SDHTMLFen3EventHandler*>(handler), nullptr);
  // Buttons run 3, 2, 1 so that no callback exists yet while buttons 3 and 2 are checked; only
  // button 1 may add "callback Done", and with every button the view holds focus only between
  // press and release.
  for (int button : {3, 2, 1}) {
    Event move = MouseAt(kEventMouseMotion, 20, 16);
    Event down = MouseAt(kEventButtonDown, 20, 16, button);
    Event up = MouseAt(kEventButtonUp, 20, 16, button);
    handler->OnMouseMove(move);
    handler->OnMouseDown(down);
    EXPECT_TRUE(report->GetWebView()->hasFocus());
    handler->OnMouseUp(up);
    EXPECT_FALSE(report->GetWebView()->hasFocus());
    UpdateWebCore();
    EXPECT_EQ(reportPage.events.back() == "callback Done", button == 1) << "button " << button;
  }
}

// (60,60) lies inside the actor at (50,50) sized 200 by 100, (10,10) outside it; the outside click
// runs twice to show that a second one sends no further unfocus.
TEST_F(HtmlViewTest, AClickOutsideTakesTheFocusAwayOnce) {
  auto actor = MakeActor<HtmlActor>(*root_, display_, 50, 50, 200, 100);
  webtest::RecordingListener page;
  actor->GetWebView()->setListener(&page);
  Event inside = MouseAt(kEventButtonDown, 60, 60);
  actor->HandleEvent(inside);
  EXPECT_TRUE(actor->IsFocused());
  EXPECT_TRUE(actor->GetWebView()->hasFocus());
  for (int i = 0; i < 2; ++i) {
    Event outside = MouseAt(kEventButtonDown, 10, 10);
    actor->HandleEvent(outside);
    // The outside click is left unhandled so other items can still take it.
    EXPECT_EQ(outside.handled, 0);
    EXPECT_FALSE(actor->IsFocused());
    EXPECT_FALSE(actor->GetWebView()->hasFocus());
  }
  EXPECT_EQ(page.events, (Events{"focus", "unfocus"}));
}

TEST_F(HtmlViewTest, QueuedKeysReachOnlyTheFocusedViewOnceAndOnlyKeysAreQueued) {
  auto focused = MakeActor<HtmlActor>(*root_, display_, 0, 0, 200, 100);
  auto other = MakeActor<HtmlActor>(*root_, display_, 300, 0, 200, 100);
  focused->GetWebView()->loadHTML(LongPage());
  other->GetWebView()->loadHTML(LongPage());
  UpdateWebCore();
  Event click = MouseAt(kEventButtonDown, 10, 10);
  focused->HandleEvent(click);

  // None of these messages may be queued, whatever the key; of the messages sent in this test only
  // WM_KEYDOWN and 0x0108 are kept.
  for (UINT message : {0x0006u /* activation */, 0x0086u /* non-client activation */, 0x020Au /* wheel */,
                       0x00FFu, 0x0109u}) {
    QueueWebKeyboardMessage(nullptr, message, VK_DOWN, 0);
  }
  EXPECT_TRUE(GetQueuedWebKeyboardMessages().empty());
  QueueWebKeyboardMessage(nullptr, WM_KEYDOWN, VK_DOWN, 0);
  QueueWebKeyboardMessage(nullptr, 0x0108, 0, 0);
  EXPECT_EQ(GetQueuedWebKeyboardMessages().size(), 2u);

  // The first pair of Cycle calls takes both queued messages; after UpdateWebCore the queue must
  // be empty, and the second pair must not deliver them again, so the focused view scrolls by one
  // key's 40 pixels and the other view not at all.
  focused->Cycle();
  other->Cycle();
  UpdateWebCore();
  EXPECT_TRUE(GetQueuedWebKeyboardMessages().empty());
  focused->Cycle();
  other->Cycle();
  EXPECT_EQ(focused->GetWebView()->getScrollY(), 40);
  EXPECT_EQ(other->GetWebView()->getScrollY(), 0);
}

// A second CreateView is ignored: view, surface and width 64 stay from the first call, even though
// 128 by 128 was asked for.
TEST_F(HtmlViewTest, CreateViewTwiceKeepsTheFirstViewAndSurface) {
  HtmlActor actor;
  actor.CreateView(&display_, 64, 32, 3);
  web::WebView* view = actor.GetWebView();
  SurfacePtr surface = actor.GetSurface();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(surface);
  actor.CreateView(&display_, 128, 128, 3);
  EXPECT_EQ(actor.GetWebView(), view);
  EXPECT_EQ(actor.GetSurface().Get(), surface.Get());
  EXPECT_EQ(actor.GetWidth(), 64);

  // With no core, CreateView leaves the actor without view or surface; TearDown calls
  // DestroyWebCore again after this.
  DestroyWebCore();
  HtmlActor withoutCore;
  withoutCore.CreateView(&display_, 64, 32, 3);
  EXPECT_EQ(withoutCore.GetWebView(), nullptr);
  EXPECT_FALSE(withoutCore.GetSurface());
}

// With 64 by 64 caps and the flag set, a 150 by 90 view needs a HugeSurface; with 2048 caps it
// gets one plain texture, and the forced alpha must reach both kinds.
TEST_F(HtmlViewTest, ForcedAlphaReachesEveryPixelOfTextureAndTiledSurfaces) {
  for (bool tiled : {false, true}) {
    display_.caps = tiled ? DisplayCaps{64, 64, true} : DisplayCaps{2048, 2048, false};
    auto actor = MakeActor<SDHtmlActor>(*root_, display_, 0, 0, 150, 90);
    EXPECT_EQ(dynamic_cast<HugeSurface*>(actor->GetSurface().Get()) != nullptr, tiled);
    actor->SetForcedAlpha(128);
    actor->SetHtml(L"<table border=1><tr><td>score</td><td bgcolor=red>12</td></tr></table>");
    UpdateWebCore();
    actor->Cycle();
    PixelView pixels = LockPixelView(*actor->GetSurface(), nullptr, true, false);
    ASSERT_NE(pixels.bits, nullptr);
    int wrong = 0, inked = 0;
    for (int y = 0; y < pixels.height; ++y) {
      // Rows are stepped by pitch, which may be wider than width times four, and the cast keeps y
      // times pitch out of int arithmetic.
      const uint8_t* row = pixels.bits + static_cast<ptrdiff_t>(y) * pixels.pitch;
      for (int x = 0; x < pixels.width; ++x) {
        // In A8R8G8B8 memory order byte 3 of each pixel is alpha and bytes 0 to 2 are the colour.
        wrong += row[x * 4 + 3] != 128;
        inked += row[x * 4 + 2] != 0 || row[x * 4 + 1] != 0 || row[x * 4] != 0;
      }
    }
    actor->GetSurface()->Unlock();
    EXPECT_EQ(wrong, 0) << (tiled ? "tiled" : "texture");
    EXPECT_GT(inked, 100) << "the page was drawn";
  }
}

TEST_F(HtmlViewTest, ForcedOpaqueDrawsWithoutBlendingThenRestoresIt) {
  HtmlActor actor;
  actor.CreateView(&display_, 32, 32, 3);
  actor.SetForcedAlpha(255);
  DrawContext context;
  context.display = &display_;
  actor.Draw(context);
  // Forced alpha 255 makes Draw set blend mode 0 before drawing and 1 after it, and no other
  // blend-mode calls are recorded.
  EXPECT_EQ(display_.blendModes, (std::vector<int>{0, 1}));
}

TEST_F(HtmlViewTest, ResizeTakesTheSurfaceAlong) {
  HtmlActor actor;
  actor.Resize(10, 10);  // without a view nothing happens
  actor.CreateView(&display_, 40, 20, 3);
  // Resizing after CreateView carries the new size to the web view as well as to the actor.
  actor.Resize(120, 80);
  EXPECT_EQ(actor.GetWebView()->getWidth(), 120);
  EXPECT_EQ(actor.GetWidth(), 120);
  EXPECT_EQ(actor.GetHeight(), 80);
  UpdateWebCore();
  actor.Cycle();  // renders the larger page into a surface that holds it
}

// The game folder is process-wide state, so once any earlier test has set it this one cannot
// observe the core's start without a folder and skips.
TEST_F(HtmlViewTest, TheCoreTakesTheGameFolderOnceItIsKnown) {
  DestroyWebCore();
  wchar_t folder[512] = {};
  GetApplication()->GetFileSystem()->GetGameFolder(folder, 512);
  if (folder[0] != L'\0') GTEST_SKIP() << "an earlier test in this process chose the game folder";
  CreateWebCore();
  // Before any data location is set, the core starts with an empty base directory and plugins off.
  EXPECT_EQ(GetWebCore()->getBaseDirectory(), "");
  EXPECT_FALSE(GetWebCore()->arePluginsEnabled());

  namespace fs = std::filesystem;
  // mkdtemp replaces the XXXXXX in place, which is why it writes through pattern.data().
  std::string pattern = (fs::temp_directory_path() / "zs_html_game_XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  std::ofstream(fs::path(pattern) / "Report.html") << "<title>Game page</title><p>inside</p>";
  GetApplication()->SetDataLocation(std::wstring(pattern.begin(), pattern.end()).c_str(), L"data.zip", "");
  auto actor = MakeActor<HtmlActor>(*root_, display_, 0, 0, 100, 50);
  // The file is written as Report.html but loaded as report.html; the test expects it to be found
  // all the same.
  actor->GetWebView()->loadURL("report.html");
  UpdateWebCore();
  // The base directory is the data folder with a backslash appended, read at load time rather than
  // when the core was made.
  EXPECT_EQ(GetWebCore()->getBaseDirectory(), pattern + "\\");
  EXPECT_EQ(actor->GetWebView()->getTitle(), L"Game page");
  fs::remove_all(pattern);
}

// A core made while the application still held an earlier game's folder reads the pages of the
// folder chosen since.
TEST_F(HtmlViewTest, TheCoreFollowsAGameFolderChosenAfterItWasMade) {
  namespace fs = std::filesystem;
  std::string earlier = (fs::temp_directory_path() / "zs_html_earlier_XXXXXX").string();
  std::string later = (fs::temp_directory_path() / "zs_html_later_XXXXXX").string();
  ASSERT_NE(mkdtemp(earlier.data()), nullptr);
  ASSERT_NE(mkdtemp(later.data()), nullptr);
  std::ofstream(fs::path(later) / "Report.html") << "<title>Later page</title>";
  DestroyWebCore();
  GetApplication()->SetDataLocation(std::wstring(earlier.begin(), earlier.end()).c_str(), L"data.zip", "");
  CreateWebCore();
  // The earlier folder is removed before the switch, so the title can only come from the later
  // folder's page.
  fs::remove_all(earlier);
  GetApplication()->SetDataLocation(std::wstring(later.begin(), later.end()).c_str(), L"data.zip", "");
  auto actor = MakeActor<HtmlActor>(*root_, display_, 0, 0, 100, 50);
  actor->GetWebView()->loadURL("report.html");
  UpdateWebCore();
  EXPECT_EQ(GetWebCore()->getBaseDirectory(), later + "\\");
  EXPECT_EQ(actor->GetWebView()->getTitle(), L"Later page");
  fs::remove_all(later);
}

// A SetHtml before CreateView loads nothing; after it, a title holding one character beyond
// Latin-1 and one within it must come back unchanged.
TEST_F(HtmlViewTest, ReportTextBeyondLatin1KeepsItsPage) {
  SDHtmlActor report;
  report.SetHtml(L"<title>ignored</title>");  // without a view nothing is loaded
  report.CreateView(&display_, 100, 40, 3);
  report.SetHtml(L"<title>Score \u2605 \u00E9</title><p>\u2605</p>");
  UpdateWebCore();
  EXPECT_EQ(report.GetWebView()->getTitle(), L"Score \u2605 \u00E9");
}

}  // namespace
}  // namespace zs::htmltest
