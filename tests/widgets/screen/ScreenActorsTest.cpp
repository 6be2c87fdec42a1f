// Colour rectangles, the full-screen fader, the modal frame, tiled actors and the cursor actor.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/TypeIds.h"
#include "framework/clocks/Clock.h"
#include "framework/clocks/ClockHandler.h"
#include "framework/resources/XmlData.h"
#include "render/pixels/PixelFormat.h"
#include "shell/ApplicationWin32.h"
#include "shell/Event.h"
#include "tests/widgets/screen/ScreensFixture.h"
#include "widgets/BlocksItemFactory.h"
#include "widgets/BlocksModifierFactory.h"
#include "widgets/modifiers/Fader.h"
#include "widgets/screen/ColorRect.h"
#include "widgets/screen/CursorActor.h"
#include "widgets/screen/FullScreenFader.h"
#include "widgets/screen/ModalItem.h"
#include "widgets/screen/TiledActor.h"
#include "widgets/screen/TiledBackground.h"

namespace zs::screentest {
namespace {

using ScreenActorsTest = ScreensTest;

// Counts cues and keeps the last sender, so a test can check who cued and how often.
class CueRecorder : public Item {
 public:
  explicit CueRecorder(const std::wstring& name) : Item(name) {}
  void Cue(Base* sender, int32_t, intptr_t) override {
    ++cues;
    lastSender = sender;
  }
  int cues = 0;
  Base* lastSender = nullptr;
};

// Sees every event that reaches it and claims none.
class EventWatcher : public Item {
 public:
  bool HandleEvent(Event& event) override {
    // Clock broadcasts pass every item; only input and notifications count here.
    if (event.GetEventType() != 33) kinds.push_back(event.GetEventType());
    return false;
  }
  std::vector<int> kinds;
};

// Gives -1 when the item has no clock handler, which keeps "no handler" apart from zero pauses.
int PauseCount(Item& clock) {
  auto* handler = dynamic_cast<ClockHandler*>(clock.GetHandler(kTypeClockHandler));
  return handler ? handler->GetPauseCount() : -1;
}

TEST_F(ScreenActorsTest, ColorRectsFillTheirBoundsWithBorderBandsAndAlpha) {
  DisplayDX display;
  ASSERT_TRUE(test::InitTestDevice(display));
  ColorRect plain, bordered, faint;
  const struct {
    ColorRect* rect;
    int x;
  } places[] = {{&plain, 10}, {&bordered, 100}, {&faint, 200}};
  for (const auto& place : places) {
    place.rect->SetSize(Point(40, 20));
    place.rect->SetPosition(Point(place.x, 10));
    place.rect->SetColor(Color(255, 0, 0, 255));
    root_->AddChild(place.rect);
  }
  bordered.SetBorderColor(Color(0, 0, 255, 255));
  // Alpha 128 over the black clear gives half red.
  faint.SetAlpha(128);
  EXPECT_EQ(plain.GetColor().r, 255);  // the actor colour is the fill colour

  d3d8test::Frame frame;
  ASSERT_TRUE(RenderFrame(*root_, display, frame, 0xFF000000u));
  const struct {
    int x, y;
    uint32_t expected;
  } cases[] = {
      {10, 10, 0xFF0000}, {49, 29, 0xFF0000}, {50, 30, 0x000000}, {9, 10, 0x000000},  // no border by default
      {100, 10, 0x0000FF}, {101, 20, 0x0000FF}, {138, 15, 0x0000FF}, {120, 28, 0x0000FF},  // the bands
      {102, 12, 0xFF0000}, {120, 15, 0xFF0000}, {137, 27, 0xFF0000},                        // inside them
      {220, 20, 0x800000},                                                                   // half alpha
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Near(frame.At(c.x, c.y), c.expected)) << c.x << "," << c.y << " " << std::hex << frame.At(c.x, c.y);
  }
  for (const auto& place : places) root_->RemoveChild(place.rect);
}

TEST_F(ScreenActorsTest, FullScreenFaderCoversTheScreenWhereverItsParentStands) {
  DisplayDX display;
  ASSERT_TRUE(test::InitTestDevice(display));
  Item panel(L"fsf-panel");
  panel.SetPosition(Point(300, 200));
  root_->AddChild(&panel);
  FullScreenFader fader;
  panel.AddChild(&fader);
  fader.SetAlpha(128);
  root_->Cycle();
  // The fader offsets itself by its parent's position, so its screen origin is (0, 0).
  EXPECT_EQ(fader.GetPosition(), Point(-300, -200));
  EXPECT_EQ(fader.GetPriority(), 10000);

  d3d8test::Frame frame;
  ASSERT_TRUE(RenderFrame(*root_, display, frame, 0xFFFFFFFFu));
  // Half-alpha dark over the white clear gives 0x7F7F7F at both corners, so it spans the full
  // 800×600 screen.
  EXPECT_TRUE(Near(frame.At(0, 0), 0x7F7F7F)) << std::hex << frame.At(0, 0);
  EXPECT_TRUE(Near(frame.At(799, 599), 0x7F7F7F)) << std::hex << frame.At(799, 599);
  panel.RemoveChild(&fader);
  root_->RemoveChild(&panel);
}

TEST_F(ScreenActorsTest, FaderFadesOverItsDurationAndCuesItsTargetOnce) {
  CueRecorder target(L"fsf-target-1");
  root_->AddChild(&target);
  FullScreenFader fader;
  root_->AddChild(&fader);
  // Duration 400 ms, starting at time 1000: at 1200 the alpha is halfway from 0 to 200.
  fader.SetProperty(L"duration", L"400");
  fader.SetProperty(L"endAlpha", L"200");
  SetFrameTime(1000);
  fader.Fade(L"fsf-target-1");
  root_->Cycle();
  RunUntil(1200);
  EXPECT_NEAR(fader.GetAlpha(), 100, 3);
  EXPECT_EQ(target.cues, 0);
  RunUntil(1400);
  EXPECT_EQ(fader.GetAlpha(), 200);
  // The target is cued once, when the fade ends and not before.
  EXPECT_EQ(target.cues, 1);
  EXPECT_EQ(target.lastSender, &fader);
  RunUntil(1800);
  EXPECT_EQ(target.cues, 1);
  // The finished fade removes its fader modifier from the actor.
  EXPECT_EQ(fader.GetModifier(kTypeFader), nullptr);

  // A second fade started during the first replaces it: one fade, one cue.
  fader.SetEndAlpha(0);
  // This fade starts at 1800. The restart at 2000 replaces it, so only one cue follows.
  fader.Fade(L"fsf-target-1");
  RunUntil(2000);
  fader.Fade(L"fsf-target-1");
  RunUntil(3000);
  EXPECT_EQ(target.cues, 2);
  EXPECT_EQ(fader.GetAlpha(), 0);
  root_->RemoveChild(&fader);
  root_->RemoveChild(&target);
}

TEST_F(ScreenActorsTest, FaderOfNoDurationEndsAtOnceAndAnEmptyCueIsLogged) {
  CueRecorder target(L"fsf-target-2");
  root_->AddChild(&target);
  FullScreenFader fader;
  root_->AddChild(&fader);
  fader.SetDuration(0);
  fader.Fade(L"fsf-target-2");
  root_->Cycle();
  // With no duration, the fade ends on the first cycle at the default end alpha of 128.
  EXPECT_EQ(fader.GetAlpha(), 128);
  EXPECT_EQ(target.cues, 1);

  // "Fade" whose cue names nothing still fades, then reports the missing target.
  const int before = CountLogLines(L"FullScreenFader::_cue is empty: ");
  FullScreenFader loose;
  root_->AddChild(&loose);
  XmlData command;
  ASSERT_TRUE(command.ParseText(L"<Fade cue=\"nobody-here\"/>", L""));
  // "Fade" is a known command and "Blink" is not.
  EXPECT_TRUE(loose.HandleCommand(L"Fade", &command));
  EXPECT_FALSE(loose.HandleCommand(L"Blink", &command));
  RunUntil(filter_->frame + 600);
  EXPECT_EQ(loose.GetAlpha(), 128);
  // The fade still runs to 128, and only then is the missing cue target logged, once.
  EXPECT_EQ(CountLogLines(L"FullScreenFader::_cue is empty: "), before + 1);
  root_->RemoveChild(&loose);
  root_->RemoveChild(&fader);
  root_->RemoveChild(&target);
}

TEST_F(ScreenActorsTest, ModalFrameStaysOpenUntilTheLastCloseAndPausesTheOthers) {
  Item screen(L"modal-screen-1");
  root_->AddChild(&screen);
  Clock other;
  root_->AddChild(&other);
  ModalItem modal;
  EXPECT_TRUE(modal.IsKindOf(kTypeModalItem));
  EXPECT_FALSE(modal.IsKindOf(kTypeClock));
  SetFrameTime(1000);
  // The second open only raises the priority to 60; the modal stays under the same screen.
  modal.Open(&screen, 50);
  modal.Open(&screen, 60);
  EXPECT_EQ(modal.GetParent(), &screen);
  EXPECT_EQ(modal.GetPriority(), 60);
  EXPECT_EQ(modal.GetFader().GetName(), L"ModalItem::_fader");
  // The darkening takes 700 ms to reach alpha 128.
  RunUntil(1700);
  EXPECT_EQ(modal.GetFader().GetAlpha(), 128);
  // Two opens pause the other clock once, not twice.
  EXPECT_EQ(PauseCount(other), 1);

  // Opens are counted: the first of two closes leaves the frame up and still dark.
  modal.Close();
  RunUntil(2400);
  EXPECT_EQ(modal.GetParent(), &screen);
  EXPECT_EQ(modal.GetFader().GetAlpha(), 128);

  modal.Close();
  RunUntil(3100);
  // The last close fades out, then detaches both the frame and its fader and resumes the other
  // clock.
  EXPECT_EQ(modal.GetParent(), nullptr);
  EXPECT_EQ(modal.GetFader().GetParent(), nullptr);
  EXPECT_EQ(PauseCount(other), 0);

  // A close too many resumes nobody.
  other.Pause(true);
  modal.Close();
  RunUntil(3800);
  // A close with no open left does not release a pause the modal never took.
  EXPECT_EQ(PauseCount(other), 1);
  other.Pause(false);
  root_->RemoveChild(&other);
  root_->RemoveChild(&screen);
}

TEST_F(ScreenActorsTest, ModalFrameReopenedWhileFadingOutPausesTheOthersOnlyOnce) {
  Item screen(L"modal-screen-2");
  root_->AddChild(&screen);
  Clock other;
  root_->AddChild(&other);
  ModalItem modal;
  SetFrameTime(1000);
  modal.Open(&screen, 5);
  RunUntil(1700);
  modal.Close();
  RunUntil(1900);
  // Reopening 200 ms into the fade-out keeps the frame attached and brings it back to full
  // darkness.
  modal.Open(&screen, 5);
  RunUntil(2600);
  EXPECT_EQ(modal.GetParent(), &screen);
  EXPECT_EQ(modal.GetFader().GetAlpha(), 128);
  // The reopen does not add a second pause.
  EXPECT_EQ(PauseCount(other), 1);
  modal.Close();
  RunUntil(3300);
  EXPECT_EQ(modal.GetParent(), nullptr);
  EXPECT_EQ(PauseCount(other), 0);
  root_->RemoveChild(&other);
  root_->RemoveChild(&screen);
}

// A frame that leaves the rest of the screen running, as the score inspector does.
class NonPausingModal : public ModalItem {
 public:
  // With this empty, the frame never changes pause counts through PauseOthers.
  void PauseOthers(bool) override {}
};

TEST_F(ScreenActorsTest, AModalFrameResumesOnlyTheClocksItPaused) {
  Item screen(L"modal-screen-5");
  root_->AddChild(&screen);
  Clock pauser, other;
  root_->AddChild(&pauser);
  root_->AddChild(&other);
  // Another clock holds the pause here, so any drop in the count would have to come from the
  // modal.
  pauser.PauseOthers(true);
  SetFrameTime(1000);
  RunUntil(1100);
  ASSERT_EQ(PauseCount(other), 1);
  const struct {
    const char* what;
    bool closeFirst;
  } cases[] = {{"deleted while open", false}, {"closed, then deleted", true}};
  uint32_t t = 1100;
  for (const auto& c : cases) {
    auto modal = std::make_unique<NonPausingModal>();
    modal->Open(&screen, 5);
    // 700 ms lets the open fade finish before the next step.
    RunUntil(t += 700);
    if (c.closeFirst) {
      modal->Close();
      RunUntil(t += 700);
    }
    // Destroying the modal, open or closed, must not resume the pauser's pause.
    modal.reset();
    RunUntil(t += 100);
    EXPECT_EQ(PauseCount(other), 1) << c.what << ": the pauser's pause stays";
  }
  pauser.PauseOthers(false);
  RunUntil(t += 100);
  EXPECT_EQ(PauseCount(other), 0);
  root_->RemoveChild(&other);
  root_->RemoveChild(&pauser);
  root_->RemoveChild(&screen);
}

TEST_F(ScreenActorsTest, TwoOpenModalFramesEachCloseOnTheirOwnFade) {
  Item screen(L"modal-screen-4");
  root_->AddChild(&screen);
  ModalItem dialog, question;
  SetFrameTime(1000);
  dialog.Open(&screen, 10);
  RunUntil(1700);
  // Two faders with the same name must still each end only their own frame.
  question.Open(&screen, 20);  // both darkenings now carry the same name
  RunUntil(2400);
  // Closing the later frame leaves the earlier one up and dark.
  question.Close();
  RunUntil(3100);
  EXPECT_EQ(question.GetParent(), nullptr);
  EXPECT_EQ(dialog.GetParent(), &screen);
  EXPECT_EQ(dialog.GetFader().GetAlpha(), 128);
  dialog.Close();
  RunUntil(3800);
  EXPECT_EQ(dialog.GetParent(), nullptr);
  root_->RemoveChild(&screen);
}

TEST_F(ScreenActorsTest, ModalFrameSwallowsInputNobodyTookButLetsNotificationsPass) {
  Item screen(L"modal-screen-3");
  root_->AddChild(&screen);
  EventWatcher below;
  screen.AddChild(&below);
  Event first = itemtest::MouseEvent(kEventButtonDown, 10, 10);
  // With no modal, a button press reaches the watcher and nobody claims it.
  EXPECT_FALSE(root_->DispatchEvent(first));
  EXPECT_EQ(below.kinds.size(), 1u);

  ModalItem modal;
  modal.Open(&screen, 50);
  root_->Cycle();
  Event down = itemtest::MouseEvent(kEventButtonDown, 10, 10);
  // The open modal claims mouse and key input, which therefore never reaches the watcher.
  EXPECT_TRUE(root_->DispatchEvent(down));
  Event key = itemtest::KeyDownEvent(65);
  EXPECT_TRUE(root_->DispatchEvent(key));
  EXPECT_EQ(below.kinds.size(), 1u);
  Event click;
  click.type = 24;  // a posted button click is a notification, not input
  // Type 24 is passed through unclaimed and does reach the item below.
  EXPECT_FALSE(root_->DispatchEvent(click));
  ASSERT_EQ(below.kinds.size(), 2u);
  EXPECT_EQ(below.kinds.back(), 24);
  screen.RemoveChild(&modal);
  screen.RemoveChild(&below);
  root_->RemoveChild(&screen);
}

// Nine 32 x 32 cels: loop = row of the frame (top, middle, bottom), cel = column piece.
struct NinePart {
  // Fills three loops of three 32×32 cels with distinct solid colours, so each drawn piece can be
  // told apart by its pixel.
  explicit NinePart(Display& display) {
    std::vector<SurfacePtr> cels;
    for (int i = 0; i < 9; ++i) cels.push_back(SolidTexture(display, 32, 32, colors[i]));
    anim.SetCels(3, 3, cels, cels[0]);
  }
  static constexpr uint32_t colors[9] = {0xFF100000u, 0xFF200000u, 0xFF300000u, 0xFF001000u, 0xFF002000u,
                                         0xFF003000u, 0xFF000010u, 0xFF000020u, 0xFF000030u};
  ResAnim anim;
};

TEST_F(ScreenActorsTest, TiledActorCoversItsMinimumSizeInWholeTiles) {
  NinePart nine(display_);
  TiledActor tiled;
  tiled.SetAnim(&nine.anim, 2, 2);
  // Loop and cel read back 0 after SetAnim(…, 2, 2).
  EXPECT_EQ(tiled.GetLoop(), 0);
  EXPECT_EQ(tiled.GetCel(), 0);
  EXPECT_EQ(tiled.GetWidth(), 32);  // minSize 0,0 keeps the size
  const struct {
    Point minSize;
    int columns, rows;
  } cases[] = {{{100, 10}, 4, 1}, {{64, 65}, 2, 3}, {{1, 0}, 1, 1}, {{-40, -40}, 1, 1}};
  for (const auto& c : cases) {
    tiled.SetMinSize(c.minSize);
    EXPECT_EQ(tiled.GetColumns(), c.columns) << c.minSize.x;
    EXPECT_EQ(tiled.GetRows(), c.rows) << c.minSize.y;
    EXPECT_EQ(tiled.GetImageWidth(), 32 * c.columns);
    EXPECT_EQ(tiled.GetSize(), Point(32 * c.columns, 32 * c.rows));
  }
  // The colorKey property turns colour keying off.
  EXPECT_TRUE(tiled.SetProperty(L"colorKey", L"false"));
  EXPECT_FALSE(tiled.GetColorKey());
  TiledBackground background;
  EXPECT_TRUE(background.IsKindOf(kTypeTiledActor));
  // The background is a tiled actor that also carries a drag handler.
  EXPECT_NE(background.GetHandler(kTypeDragHandler), nullptr);
}

TEST_F(ScreenActorsTest, TiledFrameDrawsCornersEdgesAndMiddleToItsEdges) {
  DisplayDX display;
  ASSERT_TRUE(test::InitTestDevice(display));
  NinePart nine(display);
  TiledActor tiled;
  tiled.SetAnim(&nine.anim, 0, 0);
  // 4 columns by 3 rows at (50, 50) cover 50..177 and 50..145.
  tiled.SetMinSize(Point(100, 70));  // 4 columns, 3 rows: 128 x 96
  tiled.SetPosition(Point(50, 50));
  root_->AddChild(&tiled);
  d3d8test::Frame frame;
  ASSERT_TRUE(RenderFrame(*root_, display, frame, 0xFFFFFFFFu));
  const int xs[4] = {50, 82 + 5, 114 + 20, 177};
  const int ys[3] = {50, 82 + 10, 145};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) {
      // The row picks the loop. The first and last columns take the edge cels, and the middle
      // columns repeat cel 1.
      const int piece = row * 3 + (column == 0 ? 0 : column == 3 ? 2 : 1);
      const uint32_t got = frame.At(xs[column], ys[row]);
      EXPECT_TRUE(Near(got, NinePart::colors[piece] & 0xFFFFFF)) << row << "," << column << " " << std::hex << got;
    }
  }
  // The first pixels past the right, bottom and top-left edges stay at the white clear.
  EXPECT_TRUE(Near(frame.At(178, 100), 0xFFFFFF));
  EXPECT_TRUE(Near(frame.At(100, 146), 0xFFFFFF));
  EXPECT_TRUE(Near(frame.At(49, 49), 0xFFFFFF));
  root_->RemoveChild(&tiled);
}

TEST_F(ScreenActorsTest, CursorActorFollowsThePointerAndStandsInForTheSystemCursor) {
  ApplicationWin32* application = GetApplication();
  application->SetCursorVisible(true);
  CursorActor cursor;
  root_->AddChild(&cursor);
  // Adding the cursor actor hides the system cursor.
  EXPECT_FALSE(application->IsCursorVisible());
  itemtest::MovePointer(200, 150);
  root_->Cycle();
  EXPECT_EQ(cursor.GetPosition(), Point(200, 150));
  itemtest::MovePointer(-500, 2000);
  root_->Cycle();
  // The position is limited: (-500, 2000) lands at (-100, 900).
  EXPECT_EQ(cursor.GetPosition(), Point(-100, 900));

  const struct {
    int kind, gain, state;
    bool visibleAfter;
  } steps[] = {
      {kEventActivation, 0, 1, false},  // the pointer left the window
      {kEventActivation, 1, 6, false},  // window activation is not mouse focus
      {kEventMouseMotion, 0, 0, true},
      {kEventActivation, 0, 6, true},
      {kEventActivation, 0, 7, false},
      {kEventActivation, 1, 1, true},
  };
  for (const auto& step : steps) {
    Event event;
    event.type = step.kind;
    if (step.kind == kEventActivation) {
      event.p0 = step.gain;
      event.p1 = step.state;
    }
    root_->DispatchEvent(event);
    // Item's own IsVisible is called directly, bypassing any override in CursorActor.
    EXPECT_EQ(cursor.Item::IsVisible(), step.visibleAfter) << step.kind << " " << step.gain << " " << step.state;
  }
  root_->RemoveChild(&cursor);
  // Removing the actor shows the system cursor again.
  EXPECT_TRUE(application->IsCursorVisible());
}

}  // namespace
}  // namespace zs::screentest

namespace zs::screentest {
namespace {

TEST_F(ScreenActorsTest, FactoriesMakeTheScreenActorsByNameButNeverTheCursor) {
  BlocksItemFactory items;
  const struct {
    const char* type;
    int32_t typeId;
  } cases[] = {{"ColorRect", kTypeColorRect},
               {"FullScreenFader", kTypeFullScreenFader},
               {"TiledActor", kTypeTiledActor},
               {"TiledBackground", kTypeTiledBackground}};
  for (const auto& c : cases) {
    XmlData xml;
    ASSERT_TRUE(xml.ParseNarrow(std::string("<i itemType='") + c.type + "'/>", L""));
    std::unique_ptr<Item> item(items.Create(&xml));
    ASSERT_NE(item, nullptr) << c.type;
    EXPECT_TRUE(item->IsKindOf(c.typeId)) << c.type;
  }
  XmlData cursor;
  ASSERT_TRUE(cursor.ParseNarrow("<i itemType='CursorActor'/>", L""));
  // The factory knows the screen actors by name but gives null for CursorActor.
  EXPECT_EQ(items.Create(&cursor), nullptr);

  BlocksModifierFactory modifiers;
  XmlData plain, named;
  ASSERT_TRUE(plain.ParseNarrow("<m type='Fader' duration='300'/>", L""));
  ASSERT_TRUE(named.ParseNarrow("<m type='Fader' name='dim' endAlpha='20' cycleType='3' loops='2'/>", L""));
  std::unique_ptr<Modifier> a(modifiers.Create(&plain));
  std::unique_ptr<Modifier> b(modifiers.Create(&named));
  auto* fa = dynamic_cast<Fader*>(a.get());
  auto* fb = dynamic_cast<Fader*>(b.get());
  ASSERT_NE(fa, nullptr);
  ASSERT_NE(fb, nullptr);
  EXPECT_EQ(fa->GetName(), L"Cycler");
  // A Fader made without a name is named "Cycler" and ends at alpha 128.
  EXPECT_EQ(fa->GetEndAlpha(), 128);
  EXPECT_EQ(fa->GetDuration(), 300);
  EXPECT_EQ(fb->GetName(), L"dim");
  EXPECT_EQ(fb->GetEndAlpha(), 20);
  EXPECT_EQ(fb->GetCycleType(), 3);
  EXPECT_EQ(fb->GetLoops(), 2);
  EXPECT_TRUE(fa->IsKindOf(kTypeFader));
  EXPECT_TRUE(fa->IsKindOf(kTypeDeformer));
  // A Fader is a Deformer but not a Cycler, despite its default name.
  EXPECT_FALSE(fa->IsKindOf(kTypeCycler));
}

}  // namespace
}  // namespace zs::screentest
