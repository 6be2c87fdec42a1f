/*
 * Checks how a game screen looks once it has settled, by comparing frames read back through the
 * D3D8 test hooks. ScreenLook::Look returns three boot steps that share one LookState. The first
 * waits until the screen stays ready, reads the frame and hides every shown text. The second reads
 * the frame drawn without those texts, shows them again and hides an optional lower panel. The
 * third reads the frame without that panel, then checks each shown text for opacity, fit and
 * contrast, each enabled button for a visible mark, and the upper panel for covering the lower
 * one, appending findings to problems_; the steps must run in order, since each relies on the
 * visibility the previous one set.
 */
#include "ScreenLookFixture.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include "framework/Actor.h"
#include "framework/ItemRef.h"
#include "framework/RootItem.h"
#include "framework/TypeIds.h"
#include "framework/resources/ResFont.h"
#include "game/Tutorial.h"
#include "platform/d3d8/D3D8TestHooks.h"
#include "platform/win32/Utf8.h"
#include "render/fonts/Font.h"
#include "shell/geometry/Rect.h"
#include "tools/artpaint/PngPaint.h"
#include "widgets/text/Label.h"
#include "widgets/text/RenderTextLine.h"
#include "widgets/text/TextBlock.h"

namespace zs::apptest {

namespace {

// The usual least contrast of text with its background, and of a button's word or picture with
// the button's own colour.
constexpr double kTextContrast = 4.5;
constexpr double kMarkContrast = 3.0;
// A label or block given no size of its own is as big as the screen.
constexpr int kScreenWidth = 800, kScreenHeight = 600;
// Frames a screen must stay ready before it is looked at, so that its fades are over.
constexpr int kSettleFrames = 20;

// Turns one 8-bit channel of an 0xRRGGBB colour into linear light with the sRGB curve; 0x80 gives
// 128/255 ≈ 0.502, then ((0.502 + 0.055) / 1.055)^2.4 ≈ 0.216.
double Channel(uint32_t c, int shift) {
  const double v = ((c >> shift) & 0xff) / 255.0;
  return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Weights the linear red, green and blue channels into relative luminance, from 0 for black to 1
// for white.
double Luminance(uint32_t rgb) { return 0.2126 * Channel(rgb, 16) + 0.7152 * Channel(rgb, 8) + 0.0722 * Channel(rgb, 0); }

// Lighter over darker luminance, each offset by 0.05, so argument order does not matter; white on
// black gives 1.05 / 0.05 = 21, equal colours give 1.
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// Sums the absolute differences of the low three bytes, from 0 to 765; the top byte is ignored.
int Difference(uint32_t a, uint32_t b) {
  int sum = 0;
  for (int shift : {0, 8, 16}) sum += std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff));
  return sum;
}

// Clips the rectangle to the frame; x -10 with width 30 becomes x 0 with width 20, and a rect
// wholly off screen gets zero width or height, never a negative one.
Rect OnScreen(const Rect& r, const d3d8test::Frame& frame) {
  const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
  const int x1 = std::min(r.x + r.width, frame.width), y1 = std::min(r.y + r.height, frame.height);
  return Rect(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

// Shrinks by the given fraction of the size on every side, truncating; a 100x50 rect with part
// 0.12 loses 12 px left and right and 6 px top and bottom, leaving 76x38.
Rect Inset(const Rect& r, double part) {
  const int dx = static_cast<int>(r.width * part), dy = static_cast<int>(r.height * part);
  return Rect(r.x + dx, r.y + dy, r.width - 2 * dx, r.height - 2 * dy);
}

// Edges may coincide; inner must not reach past any side of outer.
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// Strict overlap: rectangles that only touch along an edge do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The item itself counts as within; a null item is within nothing.
bool IsWithin(const Item* item, const Item* ancestor) {
  for (; item; item = item->GetParent()) {
    if (item == ancestor) return true;
  }
  return false;
}

std::string NameOf(const Item& item) { return WideToUtf8(item.GetName()); }

// A shown item: every item up its parents is visible; its alpha is the product of theirs.
struct Shown {
  Item* item;
  int alpha;
};

// Walks depth-first, parents before children; an invisible item or one whose alpha reaches 0 is
// dropped with its whole subtree. Only Actors scale the alpha, so two nested actors of alpha 128
// give 255 * 128 / 255 = 128, then 128 * 128 / 255 = 64 in integer division.
void CollectShown(Item& item, int alpha, std::vector<Shown>& out) {
  if (!item.IsVisible()) return;
  if (auto* actor = dynamic_cast<Actor*>(&item)) alpha = alpha * actor->GetAlpha() / 255;
  if (alpha <= 0) return;
  out.push_back({&item, alpha});
  for (Item* child : item.GetChildren()) {
    if (child) CollectShown(*child, alpha, out);
  }
}

// Only a label with non-empty text or a text block with at least one line counts as text.
bool IsText(const Item& item) {
  if (auto* label = dynamic_cast<const Label*>(&item)) return !label->GetText().empty();
  if (auto* block = dynamic_cast<const TextBlock*>(&item)) return !block->GetLines().empty();
  return false;
}

// Where the text is drawn: its box, or the measured text at its place when the box has no size.
Rect TextArea(Item& item) {
  Rect r = item.GetBoundsInRoot();
  if (auto* label = dynamic_cast<Label*>(&item)) {
    // A label given no size draws its text from its place on.
    int32_t w = 0, h = 0;
    const Point size = label->GetSize();
    // The full-screen size counts as unsized because that is the size a label given none takes.
    const bool unsized = size.x <= 0 || size.y <= 0 || (size.x == kScreenWidth && size.y == kScreenHeight);
    // If measuring fails, the item's own bounds are kept.
    if (unsized && label->MeasureText(label->GetText(), w, h)) {
      r.width = w;
      r.height = h;
    }
  }
  // Padded by 2 px on each side; FitProblem strips this padding again to get the bare box.
  return Rect(r.x - 2, r.y - 2, r.width + 4, r.height + 4);
}

// Why the text's lines do not fit its box; empty when they do.
std::string FitProblem(Item& item, const d3d8test::Frame& frame) {
  std::ostringstream why;
  const Rect area = TextArea(item);
  const Rect box(area.x + 2, area.y + 2, area.width - 4, area.height - 4);
  if (auto* label = dynamic_cast<Label*>(&item)) {
    int32_t w = 0, h = 0;
    // Only a label between 1 and 799 px wide is checked against its measured text, and its height
    // may be exceeded by up to 2 px.
    if (label->GetSize().x > 0 && label->GetSize().x < kScreenWidth && label->MeasureText(label->GetText(), w, h) &&
        (w > label->GetSize().x || h > label->GetSize().y + 2)) {
      why << "text of " << w << "x" << h << " in a box of " << label->GetSize().x << "x" << label->GetSize().y;
    }
  } else if (auto* block = dynamic_cast<TextBlock*>(&item)) {
    // With no font every line measures 0 wide, so only the height check can fire.
    const Font* font = block->GetFont() ? block->GetFont()->GetFont() : nullptr;
    for (const std::wstring& line : block->GetLines()) {
      const int w = font ? MeasureStripped(*font, line, block->GetSpacing()).x : 0;
      if (w > block->GetWidth()) why << "a line of " << w << " px in a box " << block->GetWidth() << " wide; ";
    }
    // The block needs its line count times its line skip; 5 lines at 18 px need 90 px.
    const int height = static_cast<int>(block->GetLines().size()) * block->GetLineSkip();
    if (height > block->GetHeight()) why << block->GetLines().size() << " lines of " << height << " px in a box " << block->GetHeight() << " high";
  }
  // Leaving the screen is reported only when no size reason was found.
  if (why.str().empty() && (box.x < 0 || box.y < 0 || box.x + box.width > frame.width || box.y + box.height > frame.height)) {
    why << "its box " << box.x << "," << box.y << " " << box.width << "x" << box.height << " leaves the screen";
  }
  return why.str();
}

// Shared by the three steps of one Look call: settled counts consecutive ready frames, shown is
// the frame as drawn, behind the frame with texts hidden, uncovered the frame with the lower panel
// hidden.
struct LookState {
  int settled = 0;
  d3d8test::Frame shown, behind, uncovered;
  // Weak: a text may go with its screen between two frames.
  std::vector<ItemRef<Item>> hidden;
};

void SaveShot(const std::string& screen, const d3d8test::Frame& frame) {
  const char* folder = getenv("ZS_SCREENS_DIR");
  // Writes a PNG only when ZS_SCREENS_DIR names a folder and a frame was read.
  if (!folder || !*folder || frame.width == 0) return;
  std::string file = screen;
  // Every character that is not a letter or digit becomes '_', so "Main menu" is saved as
  // Main_menu.png.
  std::replace_if(file.begin(), file.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  artpaint::WritePng(std::filesystem::path(folder) / (file + ".png"), frame.width, frame.height, [&frame](int x, int y) {
    const uint32_t c = frame.At(x, y);
    return artpaint::Rgba{static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c), 255};
  });
}

}  // namespace

void ScreenLook::TearDown() {
  LevelRoad::TearDown();
}

std::vector<BootStep> ScreenLook::Look(const std::string& screen, std::function<bool()> ready, const std::wstring& upper,
                                       const std::wstring& lower) {
  // An empty name means no lower panel; otherwise the panel is looked up by name each time a step
  // asks, not once here.
  if (lower.empty()) return Look(screen, std::move(ready), upper, std::function<Item*()>());
  return Look(screen, std::move(ready), upper, [lower]() -> Item* { return Find(lower); });
}

std::vector<BootStep> ScreenLook::Look(const std::string& screen, std::function<bool()> ready, const std::wstring& upper,
                                       std::function<Item*()> lower) {
  // Held by shared_ptr so it outlives this call and is shared by the lambdas of all three steps.
  auto state = std::make_shared<LookState>();
  const auto problem = [this, screen](const std::string& what) { problems_.push_back(screen + ": " + what); };
  return {
      {screen + " settles",
       [state, ready] {
         // Any frame on which ready() is false resets the count, so the screen must be ready for
         // kSettleFrames frames in a row.
         state->settled = ready() ? state->settled + 1 : 0;
         return state->settled >= kSettleFrames;
       },
       [this, state, screen] {
         looked_.push_back(screen);
         d3d8test::ReadPresentedFrame(state->shown);
         SaveShot(screen, state->shown);
         // What lies behind the texts is seen in the next frame, drawn without them.
         std::vector<Shown> items;
         // Only shown texts are hidden; ones already invisible or fully transparent are left
         // alone.
         if (RootItem* root = GetRootItem()) CollectShown(*root, 255, items);
         for (const Shown& s : items) {
           if (IsText(*s.item)) state->hidden.emplace_back(s.item);
         }
         for (const ItemRef<Item>& text : state->hidden) text->SetVisible(false);
       },
       3000},
      {screen + " without its texts", [] { return true; },
       [state, lower] {
         d3d8test::ReadPresentedFrame(state->behind);
         // A text destroyed since the last step is skipped through its weak reference.
         for (const ItemRef<Item>& text : state->hidden) {
           if (text) text->SetVisible(true);
         }
         // Hiding the lower panel lets the next step read the upper panel with nothing under it.
         if (Item* covered = lower ? lower() : nullptr) covered->SetVisible(false);
       }},
      {screen + " is looked at", [] { return true; },
       [this, state, problem, upper, lower] {
         // The lower panel is shown again right after reading, so the checks below see the screen
         // as it was.
         if (Item* covered = lower ? lower() : nullptr) {
           d3d8test::ReadPresentedFrame(state->uncovered);
           covered->SetVisible(true);
         }
         const d3d8test::Frame& a = state->shown;
         const d3d8test::Frame& b = state->behind;
         // Both frames must exist and match in size, because each pixel of one is compared with
         // the same pixel of the other.
         if (a.width == 0 || b.width != a.width || b.height != a.height) {
           problem("no frame was read");
           return;
         }
         std::vector<Shown> items;
         // Collected again now that the texts are visible.
         if (RootItem* root = GetRootItem()) CollectShown(*root, 255, items);
         // What the top panel covers is not looked at; a word beside a button (a check box's)
         // names it.
         Item* top = upper.empty() ? nullptr : Find(upper);
         // Items within the lower panel or within behind_'s item are skipped below.
         Item* under = lower ? lower() : nullptr;
         Item* behind = behind_ ? behind_() : nullptr;
         std::vector<Shown> tips;
         for (const Shown& s : items) {
           if (dynamic_cast<Tutorial*>(s.item)) tips.push_back(s);
         }
         // Bounds of shown texts, used to pass a button that a nearby text names.
         std::vector<Rect> words;
         for (const Shown& s : items) {
           if (IsText(*s.item)) words.push_back(s.item->GetBoundsInRoot());
         }
         for (const Shown& s : items) {
           Item& item = *s.item;
           const std::string name = NameOf(item);
           if (under && IsWithin(&item, under)) continue;
           if (behind && IsWithin(&item, behind)) continue;
           // An item outside the top panel but lying wholly within its bounds is taken as covered
           // by it.
           if (top && !IsWithin(&item, top) && Inside(item.GetBoundsInRoot(), top->GetBoundsInRoot())) continue;
           if (IsText(item)) {
             // A text out of the screen (a panel waiting to slide in) is not seen; one under a
             // tutorial tip is hidden by it for as long as the tip is up.
             if (OnScreen(TextArea(item), a).width <= 0 || OnScreen(TextArea(item), a).height <= 0) continue;
             // A text overlapping a tip's text block grown by 12 px per side is skipped, unless it
             // belongs to that tip.
             if (std::any_of(tips.begin(), tips.end(), [&](const Shown& tip) {
                   const TextBlock* words = static_cast<Tutorial*>(tip.item)->GetTextBlock();
                   if (!words || IsWithin(&item, tip.item)) return false;
                   const Rect r = words->GetBoundsInRoot();
                   return Overlap(item.GetBoundsInRoot(), Rect(r.x - 12, r.y - 12, r.width + 24, r.height + 24));
                 })) {
               continue;
             }
             auto* actor = dynamic_cast<Actor*>(&item);
             // A text that is not an Actor is taken as opaque white.
             const Color colour = actor ? actor->GetColor() : Color(255, 255, 255, 255);
             // s.alpha is the product down from the root, so a fading parent also makes its text
             // see-through.
             if (colour.a != 255 || s.alpha != 255) {
               problem("text " + name + " is see-through (colour alpha " + std::to_string(colour.a) + ", alpha " +
                       std::to_string(s.alpha) + ")");
             }
             const std::string fit = FitProblem(item, a);
             if (!fit.empty()) problem("text " + name + " does not fit: " + fit);
             // The text's own pixels are those its hiding changed; behind them lies the background.
             const Rect area = OnScreen(TextArea(item), a);
             std::vector<double> background;
             for (int y = area.y; y < area.y + area.height; ++y) {
               for (int x = area.x; x < area.x + area.width; ++x) {
                 // A pixel whose channels changed by more than 60 in sum when the texts were
                 // hidden belongs to a text; its colour in the hidden frame is the background
                 // there.
                 if (Difference(a.At(x, y), b.At(x, y)) > 60) background.push_back(Luminance(b.At(x, y)));
               }
             }
             if (background.empty()) {
               problem("text " + name + " draws nothing");
               continue;
             }
             // A few pixels of a text that a panel covers all but tell nothing of its contrast.
             if (background.size() < 12) continue;
             // The median background luminance is used, so a few pixels of another shade barely
             // move it; nth_element only partly sorts.
             std::nth_element(background.begin(), background.begin() + background.size() / 2, background.end());
             const uint32_t rgb = (colour.r << 16) | (colour.g << 8) | colour.b;
             // Contrast uses the text's set colour, not its drawn pixels; white text (1.0) on a
             // 0.18 background gives 1.05 / 0.23 ≈ 4.6, just above 4.5.
             const double ratio = Contrast(Luminance(rgb), background[background.size() / 2]);
             const std::wstring wide = item.GetName();
             // A name starting with any greyedTexts_ prefix needs only the lower mark contrast;
             // rfind(p, 0) == 0 is a prefix test.
             const bool greyed = std::any_of(greyedTexts_.begin(), greyedTexts_.end(),
                                             [&wide](const std::wstring& p) { return wide.rfind(p, 0) == 0; });
             if (ratio < (greyed ? kMarkContrast : kTextContrast)) {
               std::ostringstream why;
               why.precision(2);
               why << "text " << name << " contrasts " << ratio << ":1 with its background";
               problem(why.str());
             }
           } else if (item.IsKindOf(kTypeButton) && item.IsEnabled()) {
             // A word or a picture: enough pixels of the button's middle stand out from its colour.
             const Rect area = OnScreen(Inset(item.GetBoundsInRoot(), 0.12), a);
             if (area.width <= 0 || area.height <= 0) continue;
             const std::wstring wide = item.GetName();
             // Names starting with a pictureSlots_ prefix are not checked.
             if (std::any_of(pictureSlots_.begin(), pictureSlots_.end(),
                             [&wide](const std::wstring& p) { return wide.rfind(p, 0) == 0; })) {
               continue;
             }
             // A slot whose pictures the screen hid holds nothing to choose.
             const std::vector<Item*>& inside = item.GetChildren();
             // A button whose children are all hidden is skipped; one with no children is still
             // checked.
             if (!inside.empty() && std::none_of(inside.begin(), inside.end(), [](Item* c) { return c && c->IsVisible(); })) continue;
             const Rect bounds = item.GetBoundsInRoot();
             const Rect beside(bounds.x - 8, bounds.y - 8, bounds.width + 16, bounds.height + 16);
             // A text overlapping the button grown by 8 px per side names it, so the button is
             // skipped.
             if (std::any_of(words.begin(), words.end(), [&](const Rect& w) { return Overlap(w, beside); })) continue;
             std::vector<double> lums;
             for (int y = area.y; y < area.y + area.height; ++y) {
               for (int x = area.x; x < area.x + area.width; ++x) lums.push_back(Luminance(a.At(x, y)));
             }
             std::vector<double> sorted = lums;
             std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
             const double base = sorted[sorted.size() / 2];
             const size_t marks = static_cast<size_t>(
                 std::count_if(lums.begin(), lums.end(), [base](double l) { return Contrast(l, base) >= kMarkContrast; }));
             // Needs at least 8 marked pixels, or 1% of the area when larger; a 200x100 middle
             // needs 200 of its 20000 pixels at 3:1 or more from the median.
             if (marks < std::max<size_t>(8, lums.size() / 100)) problem("button " + name + " shows no word or picture");
           }
         }
         if (lower) {
           const d3d8test::Frame& c = state->uncovered;
           // A missing panel, or an uncovered frame not read or of another width, is reported and
           // ends the checks.
           if (!top || !under || c.width != a.width) {
             problem("panel " + WideToUtf8(upper) + " or the one under it is missing");
             return;
           }
           // Only the top panel's middle, inset 8% per side, is compared, so its edges are left
           // out.
           const Rect area = OnScreen(Inset(top->GetBoundsInRoot(), 0.08), a);
           int through = 0;
           for (int y = area.y; y < area.y + area.height; ++y) {
             // A pixel changed by more than 24 when the lower panel was hidden shows that panel
             // through the top one.
             for (int x = area.x; x < area.x + area.width; ++x) through += Difference(a.At(x, y), c.At(x, y)) > 24;
           }
           // More than 0.5% changed pixels fails; a 400x300 area allows up to 600.
           if (through * 200 > area.width * area.height) {
             problem("panel " + WideToUtf8(upper) + " shows " + NameOf(*under) + " through it (" +
                     std::to_string(through) + " pixels)");
           }
         }
       }},
  };
}

}  // namespace zs::apptest
