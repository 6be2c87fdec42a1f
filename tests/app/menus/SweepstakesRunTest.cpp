// The sweepstakes panel in the real game: the demo form's "take part" records the entry and the
// button goes; the page's close and the close button close alike, letting the view go; keyboard
// messages go to the view only while the panel is open; a form that never starts loading reports
// a connection problem until the close.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/Velas3Script.h"
#include "game/menus/Menu.h"
#include "game/menus/Sweepstakes.h"
#include "platform/web/HtmlDocument.h"
#include "platform/web/PageLayout.h"
#include "platform/web/WebView.h"
#include "shell/ApplicationWin32.h"
#include "shell/Game.h"
#include "shell/system/Clock.h"
#include "shell/system/RefCounter.h"
#include "tests/app/boot/BootFixture.h"
#include "widgets/html/HtmlActor.h"
#include "widgets/html/WebCoreLifecycle.h"

namespace {

constexpr UINT kKeyDown = 0x0100;
constexpr WPARAM kDownArrow = 0x28;

class SweepstakesRun : public zs::apptest::BootRun {
 protected:
  void SetUp() override {
    BootRun::SetUp();
    QuickBoot();
  }
  static web::WebView* View() {
    zs::HtmlActor* actor = TheMenu()->GetHtmlActor();
    return actor ? actor->GetWebView() : nullptr;
  }
  // The page is in and laid out: its address is the one asked for and the waiting is over.
  static bool PageShown(const std::string& ending) {
    web::WebView* view = View();
    const std::string url = view ? view->getURL() : std::string();
    return url.size() >= ending.size() && url.compare(url.size() - ending.size(), ending.size(), ending) == 0 &&
           TheMenu()->GetWebPanelOpenedAt() == 0 && Find(L"sweepstakes_panel") &&
           AlphaOf(L"sweepstakes_panel") == 255 && !Script()->IsMenuInputLocked();
  }
  // Clicks the page's link to the address through the window, where the game's view lays it out.
  void ClickLink(const std::string& page, const std::string& href) {
    std::ifstream file(bin_ / "html" / "sweepstakes" / page, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    web::FontCache fonts;
    const web::PageLayout layout = web::LayoutPage(web::ParseHtml(text.str()), View()->getWidth(), fonts);
    const zs::Rect holder = Find(L"web_holder")->GetBoundsInRoot();
    for (const web::PageLink& link : layout.links) {
      if (layout.hrefs[link.index] != href) continue;
      Click(holder.x + link.x + link.width / 2, holder.y + link.y + link.height / 2);
      return;
    }
    ADD_FAILURE() << "no link to " << href << " on " << page;
  }
  // The keyboard messages the game object passes on for the focused view in this frame.
  static size_t ForwardedKeys() {
    zs::GetGame()->OnWindowMessage(nullptr, kKeyDown, kDownArrow, 0);
    return zs::GetQueuedWebKeyboardMessages().size();
  }
};

TEST_F(SweepstakesRun, TakingPartOnTheDemoFormRecordsTheEntryAndTheButtonIsGoneAfterTheClose) {
  bool buttonAtStart = false, enteredAtStart = true, enteredOnThanks = false, loadingHidden = false;
  bool buttonAfter = true, panelReleased = false;
  const bool ran = RunSteps({
      {"the main menu comes up", [] { return MenuIdle(); },
       [&] {
         buttonAtStart = Visible(L"btnSweeptakes") && Visible(L"btnSweeptakes_text") && Visible(L"mm_sweepsparkles");
         enteredAtStart = IsSweepstakesEntered();
         ClickItem(L"btnSweeptakes");
       }},
      {"the demo form is shown", [] { return PageShown("form.html"); },
       [&] {
         loadingHidden = !Visible(L"sweepstakes_loading_text");
         ClickLink("form.html", "campaignrespondent.html");
       }},
      {"the thank-you page is shown", [] { return PageShown("campaignrespondent.html"); },
       [&] {
         enteredOnThanks = IsSweepstakesEntered();
         ClickLink("campaignrespondent.html", "javascript:Client.HtmlClose()");
       }},
      {"the main menu is back", [] { return MenuIdle() && !Find(L"sweepstakes_panel"); },
       [&] {
         buttonAfter = Visible(L"btnSweeptakes") || Visible(L"btnSweeptakes_text") || Visible(L"mm_sweepsparkles");
         panelReleased = !TheMenu()->GetHtmlActor() && !TheMenu()->IsWebPanelOpen();
       }},
  });
  ASSERT_TRUE(ran) << failedStep_;
  EXPECT_TRUE(buttonAtStart);
  EXPECT_FALSE(enteredAtStart);
  EXPECT_TRUE(loadingHidden);
  EXPECT_TRUE(enteredOnThanks);
  EXPECT_FALSE(buttonAfter);
  EXPECT_TRUE(panelReleased);
}

// Each opening has a view of its own; the one before is gone, and keys reach only an open panel.
TEST_F(SweepstakesRun, ThePagesCloseClosesLikeTheCloseButtonAndKeysGoToTheViewOnlyWhileOpen) {
  struct Closed {
    bool menuIdle, buttonShown, released, panelGone;
  };
  std::vector<Closed> closed;
  std::vector<size_t> keys;
  const auto look = [&] {
    closed.push_back({MenuIdle(), Visible(L"btnSweeptakes"), !TheMenu()->GetHtmlActor() && !TheMenu()->IsWebPanelOpen(),
                      !Find(L"sweepstakes_panel")});
    keys.push_back(ForwardedKeys());
  };
  const bool ran = RunSteps({
      {"the main menu comes up", [] { return MenuIdle(); },
       [&] {
         keys.push_back(ForwardedKeys());
         ClickItem(L"btnSweeptakes");
       }},
      {"the demo form is shown", [] { return PageShown("form.html"); },
       [&] {
         keys.push_back(ForwardedKeys());
         ClickLink("form.html", "javascript:Client.HtmlClose()");
       }},
      {"the page closed the panel", [] { return MenuIdle() && !Find(L"sweepstakes_panel"); },
       [&] {
         look();
         ClickItem(L"btnSweeptakes");
       }},
      {"the demo form is shown again", [] { return PageShown("form.html"); },
       [&] { ClickItem(L"sweepstakes_close_button"); }},
      {"the button closed the panel", [] { return MenuIdle() && !Find(L"sweepstakes_panel"); }, [&] { look(); }},
  });
  ASSERT_TRUE(ran) << failedStep_;
  ASSERT_EQ(closed.size(), 2u);
  for (const Closed& c : closed) {
    EXPECT_TRUE(c.menuIdle);
    EXPECT_TRUE(c.buttonShown);
    EXPECT_TRUE(c.released);
    EXPECT_TRUE(c.panelGone);
  }
  EXPECT_EQ(keys, (std::vector<size_t>{0, 1, 0, 0}));
  EXPECT_FALSE(IsSweepstakesEntered());
}

// Moves the game's clock on by a set amount on top of the game's own filter.
class ClockJump : public zs::GameTimeFilter {
 public:
  explicit ClockJump(zs::GameTimeFilter* inner) : inner_(inner) {}
  uint32_t Filter(uint32_t milliseconds) override {
    return (inner_ ? inner_->Filter(milliseconds) : milliseconds) + offset;
  }
  uint32_t offset = 0;

 private:
  zs::RefPtr<zs::GameTimeFilter> inner_;
};

// The survey host does not answer (the game never goes online): the panel waits the awaiting
// time, then reports the problem and again every 10 s, and nothing of it runs after the close.
TEST_F(SweepstakesRun, ARemoteFormReportsAConnectionProblemAfterTheAwaitingTimeAndEveryTenSecondsUntilTheClose) {
  const std::string remote = "http://survey.example.com/servlet/website/ResponseForm?" + std::string(54, 'F');
  zs::RefPtr<zs::GameTimeFilter> gameFilter;
  ClockJump* jump = nullptr;
  uint32_t openedAt = 0;
  std::vector<uint32_t> waits;  // opened-at after each jump, relative to the first
  std::vector<bool> problemShown;
  bool waitingAfterClose = true;
  const auto look = [&] {
    const uint32_t at = TheMenu()->GetWebPanelOpenedAt();
    waits.push_back(at == 0 ? 0 : at - openedAt);
    problemShown.push_back(Visible(L"sweepstakes_problem_text"));
  };
  const bool ran = RunSteps({
      {"the main menu comes up", [] { return MenuIdle(); },
       [&] {
         gameFilter = zs::GetInstalledTimeFilter();
         jump = new ClockJump(gameFilter.Get());
         zs::InstallTimeFilter(jump);
         Menu* menu = TheMenu();
         menu->MountPanelHost();
         menu->ShowSweepstakesPanel(*menu->GetFirstHost(), remote);
         menu->HideMainControls(true);
         openedAt = menu->GetWebPanelOpenedAt();
       }},
      {"the offline page is shown",
       [&] {
         return View() && View()->getURL() == remote && AlphaOf(L"sweepstakes_panel") == 255 &&
                !Script()->IsMenuInputLocked();
       },
       [&] {
         look();
         jump->offset += 10000 + 100;  // past the awaiting time
       }},
      {"the first report", [&] { return TheMenu()->GetWebPanelOpenedAt() != openedAt; },
       [&] {
         look();
         jump->offset += 5000;
       }},
      {"no report five seconds later", [] { return true; },
       [&] {
         look();
         jump->offset += 5000;
       }},
      {"the second report", [&] { return TheMenu()->GetWebPanelOpenedAt() - openedAt == 20000; },
       [&] {
         look();
         ClickItem(L"sweepstakes_close_button");
       }},
      {"the main menu is back", [] { return MenuIdle() && !Find(L"sweepstakes_panel"); },
       [&] {
         jump->offset += 60000;
         ClickItem(L"mainmenu_exit_button");
       }},
      {"the quit question is shown", [] { return AlphaOf(L"quit_panel") == 255; },
       [&] {
         waitingAfterClose = TheMenu()->GetWebPanelOpenedAt() != 0 || Find(L"sweepstakes_problem_text");
         zs::InstallTimeFilter(gameFilter.Get());
       }},
  });
  ASSERT_TRUE(ran) << failedStep_;
  EXPECT_EQ(waits, (std::vector<uint32_t>{0, 10000, 10000, 20000}));
  EXPECT_EQ(problemShown, (std::vector<bool>{false, true, true, true}));
  EXPECT_FALSE(waitingAfterClose);
}

}  // namespace
