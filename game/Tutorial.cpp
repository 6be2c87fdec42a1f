/*
 * Builds one tutorial popup when it is shown: a text block wrapped at a fixed width, a grid of
 * frame cells sized around it, and an optional arrow on the side facing the anchor. Show works out
 * where the popup sits when shown and where it waits off screen, puts it under the manager and
 * slides it in with a MoveTo modifier. Close slides it back out, and Cue deletes it through the
 * root once that outward slide reports back. The popup owns its text, arrow and frame pieces
 * through unique pointers.
 */
#include "game/Tutorial.h"

#include <algorithm>

#include "framework/RootItem.h"
#include "framework/TypeIds.h"
#include "framework/modifiers/Modifier.h"
#include "game/GameSoundDirector.h"
#include "game/TutorialManager.h"
#include "shell/system/DebugStream.h"
#include "widgets/movers/MoveTo.h"

using zs::Point;

namespace {

// Each frame piece and the arrow is an actor named by its image id and showing the animation of
// that id.
std::unique_ptr<zs::Actor> ImageActor(const wchar_t* id) {
  auto actor = std::make_unique<zs::Actor>(id);
  actor->SetAnimById(id, 0, 0);
  return actor;
}

// The size of the image an actor shows; 0 by 0 when it has none.
Point ImageSize(const zs::Actor& actor) {
  const zs::SurfacePtr surface = actor.GetSurface();
  return surface ? Point(surface->GetWidth(), surface->GetHeight()) : Point();
}

}  // namespace

Tutorial::Tutorial(const std::wstring& name, const std::wstring& text, const Point& anchor, bool withArrow,
                   bool vertical)
    : zs::Actor(name), text_(text), anchor_(anchor), withArrow_(withArrow), vertical_(vertical) {}

// The text block, arrow and frame pieces go with their unique pointers, each leaving this item.
Tutorial::~Tutorial() = default;

void Tutorial::Show(TutorialManager* manager, int32_t priority) {
  // Every frame cell is as wide as the centre piece; without it there is no frame to build.
  const int c = ImageSize(*ImageActor(L"tutor_center")).x;
  if (c <= 0) zs::DebugStream() << L"Tutorial popup " << GetName() << L": no image \"tutor_center\", shown without a frame";
  const int half = c / 2;
  // Keeps the anchor at least half a cell from each screen edge: with a 40-pixel cell, an anchor
  // at (790, 10) becomes (780, 20).
  int x = std::clamp(anchor_.x, half, kScreenWidth - half);
  int y = std::clamp(anchor_.y, half, kScreenHeight - half);

  textBlock_ = std::make_unique<zs::TextBlock>();
  textBlock_->SetAlign(2);
  textBlock_->SetVAlign(2);
  textBlock_->SetFont(L"FuturaBold14");
  textBlock_->SetColor(zs::Color(0, 0, 0, 255));
  textBlock_->SetWidth(kWrapWidth);
  textBlock_->SetText(text_);
  textBlock_->SetPriority(101100);
  AddChild(textBlock_.get());
  zs::Rect bounds;
  textBlock_->GetTextBounds(bounds);

  int W = bounds.width;
  int H = bounds.height;
  if (c > 0) {
    // One border cell on each side of the cells that cover the text: a 300 by 50 text with
    // 40-pixel cells gives 7 + 2 = 9 columns and 1 + 2 = 3 rows, a 360 by 120 frame.
    columns_ = std::max(bounds.width / c, 1) + 2;
    rows_ = std::max(bounds.height / c, 1) + 2;
    static const wchar_t* const kPieces[3][3] = {
        {L"tutor_upper_left", L"tutor_top", L"tutor_upper_right"},
        {L"tutor_left", L"tutor_center", L"tutor_right"},
        {L"tutor_lower_left", L"tutor_bottom", L"tutor_lower_right"}};
    for (int r = 0; r < rows_; ++r) {
      // The first and last rows and columns take the edge and corner pieces; every other cell
      // takes the middle ones.
      const int row = r == 0 ? 0 : (r == rows_ - 1 ? 2 : 1);
      for (int k = 0; k < columns_; ++k) {
        const int column = k == 0 ? 0 : (k == columns_ - 1 ? 2 : 1);
        std::unique_ptr<zs::Actor> piece = ImageActor(kPieces[row][column]);
        piece->SetPosition(Point(k * c, r * c));
        // Priorities climb from 100000, one per cell in row order, so the frame stays below the
        // text at 101100 for up to 1100 cells.
        piece->SetPriority(100000 + r * columns_ + k);
        AddChild(piece.get());
        pieces_.push_back(std::move(piece));
      }
    }
    W = columns_ * c;
    H = rows_ * c;
  }
  // Without a frame, the text's own bounds become the popup's size.
  textBlock_->SetSize(Point(W, H));
  textBlock_->SetText(text_);
  SetSize(Point(W, H));
  // Clicks hit the whole frame, not only its drawn pixels.
  SetIsOnIgnoresTrans(true);

  int aw = 0;
  int ah = 0;
  arrowDirection_ = kArrowNone;
  if (withArrow_) {
    if (vertical_) {
      // The arrow points toward the anchor's half of the screen: a vertical popup anchored above y
      // 301 gets an up arrow and hangs below the anchor.
      arrowDirection_ = y < 301 ? kArrowUp : kArrowDown;
    } else {
      arrowDirection_ = x < 401 ? kArrowLeft : kArrowRight;
    }
    static const wchar_t* const kArrows[] = {L"", L"tutor_arrow_up", L"tutor_arrow_down", L"tutor_arrow_left",
                                             L"tutor_arrow_right"};
    arrow_ = ImageActor(kArrows[arrowDirection_]);
    aw = ImageSize(*arrow_).x;
    ah = ImageSize(*arrow_).y;
    // Per direction, relative to the frame: above it, overlapping its bottom by 7 pixels, left of
    // it, overlapping its right edge by 7.
    const Point at[] = {Point(), Point(W / 2 - aw / 2, -ah), Point(W / 2 - aw / 2, H - 7),
                        Point(-aw, H / 2 - ah / 2), Point(W - 7, H / 2 - ah / 2)};
    arrow_->SetPosition(at[arrowDirection_]);
    arrow_->SetPriority(1000);
    AddChild(arrow_.get());
  }

  switch (arrowDirection_) {
    case kArrowUp:
      // The frame sits below the anchor by the arrow's height, so the arrow's tip meets the
      // anchor; it waits below the bottom of the screen.
      shownPosition_ = Point(x - W / 2, y + ah);
      awayPosition_ = Point(shownPosition_.x, kScreenHeight + ah);
      break;
    case kArrowDown:
      shownPosition_ = Point(x - W / 2, y - H - ah);
      awayPosition_ = Point(shownPosition_.x, -H - ah);
      break;
    case kArrowLeft:
      shownPosition_ = Point(x + aw, y - H / 2);
      awayPosition_ = Point(kScreenWidth + aw, shownPosition_.y);
      break;
    case kArrowRight:
      shownPosition_ = Point(x - W - aw, y - H / 2);
      awayPosition_ = Point(-W - aw, shownPosition_.y);
      break;
    // With no arrow the popup centres on the anchor and waits off the far side from the anchor's
    // half: anchored in the top half, it comes up from below.
    default:
      shownPosition_ = Point(x - W / 2, y - H / 2);
      if (vertical_) {
        awayPosition_ = Point(shownPosition_.x, y < 301 ? kScreenHeight : -H);
      } else {
        awayPosition_ = Point(x < 401 ? kScreenWidth : -W, shownPosition_.y);
      }
      break;
  }
  // Kept on screen across the slide; the arrow shifts back so it still points at the anchor.
  if (vertical_) {
    // std::max keeps the clamp range valid when the frame is wider than the screen, pinning it at
    // 0. Example: a shown x of 600 for a 360-wide frame becomes 440, and the arrow moves 160
    // pixels right.
    const int fitted = std::clamp(shownPosition_.x, 0, std::max(0, kScreenWidth - W));
    const int shift = fitted - shownPosition_.x;
    shownPosition_.x = awayPosition_.x = fitted;
    if (arrow_ && shift != 0) arrow_->MoveBy(Point(-shift, 0));
  } else {
    const int fitted = std::clamp(shownPosition_.y, 0, std::max(0, kScreenHeight - H));
    const int shift = fitted - shownPosition_.y;
    shownPosition_.y = awayPosition_.y = fitted;
    if (arrow_ && shift != 0) arrow_->MoveBy(Point(0, -shift));
  }

  // Starts off screen; the decelerating slide brings it to its shown place within kSlideMs.
  SetPosition(awayPosition_);
  SetPriority(priority);
  if (manager) manager->AddChild(this);
  const GameSoundDirector& sound = GetGameSoundDirector();
  if (sound.play) sound.play(L"sfx_help_popup", -1.0f, std::wstring());
  AddModifierWithShiftName(new zs::MoveTo(kSlideMs, GetName(), shownPosition_), L"decelerate");
  open_ = true;
}

void Tutorial::Close() {
  if (!open_) return;
  AddModifierWithShiftName(new zs::MoveTo(kSlideMs, GetName(), awayPosition_), L"accelerate");
  // With open_ cleared, the next cue from this popup's own modifier counts as the end of the
  // outward slide.
  open_ = false;
}

void Tutorial::Cue(zs::Base* sender, int32_t kind, intptr_t data) {
  zs::Actor::Cue(sender, kind, data);
  // The base actor handles the cue first. Only a modifier of this popup that cues while the popup
  // is closed leads to deletion, and that deletion is queued on the root rather than done during
  // the cue.
  if (open_ || !sender || !sender->IsKindOf(zs::kTypeModifier)) return;
  if (static_cast<zs::Modifier*>(sender)->GetParent() != this) return;
  if (zs::RootItem* root = zs::GetRootItem()) root->QueueDelete(this);
}
