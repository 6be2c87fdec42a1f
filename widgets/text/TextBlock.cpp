/*
 * Keeps a marked-up string, breaks it into lines that fit the block's width, and then draws those
 * lines or searches them for a click id. SetText translates the text and lays it out again. Layout
 * needs a font, so setting the font repeats it. Draw and FindClickId walk the same lines with the
 * same vertical offset and per-line start, so the place a click is found matches where the glyphs
 * are drawn. HandleEvent pairs a button-down and a button-up on one click id into a single click
 * event.
 */
#include "widgets/text/TextBlock.h"

#include <algorithm>

#include "framework/ItemTree.h"
#include "framework/TypeIds.h"
#include "framework/handlers/EventManager.h"
#include "framework/resources/ResFont.h"
#include "framework/resources/ResourceManager.h"
#include "render/Display.h"
#include "render/fonts/Font.h"
#include "shell/Event.h"
#include "shell/system/TextConvert.h"
#include "widgets/controls/Button.h"
#include "widgets/text/RenderTextLine.h"

namespace zs {
namespace {

// Each search resumes after the inserted text, so a replacement that contains the pattern is not
// matched again and the loop cannot run forever.
void ReplaceAll(std::wstring& text, const std::wstring& from, const std::wstring& to) {
  for (size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

TextBlock::TextBlock() : Actor(L"TextBlock") {}

bool TextBlock::IsKindOf(int32_t typeId) const { return typeId == kTypeTextBlock || Actor::IsKindOf(typeId); }

bool TextBlock::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"align") {
    SetAlign(WideCharsToInt(value.c_str()));
  } else if (name == L"valign") {
    SetVAlign(WideCharsToInt(value.c_str()));
  } else if (name.compare(0, 15, L"clickStateColor") == 0) {
    style_.SetProperty(name, value);
  } else if (name == L"clickID") {
    // An id of 0 turns clicking off; any other value turns it on with that id.
    const int id = TextToInt(value);
    SetClickable(id != 0, id);
  } else if (name == L"font") {
    SetFont(value);
  } else if (name == L"lineSkip") {
    SetLineSkip(TextToInt(value));
  } else if (name == L"shadowColor" || name == L"shadowOffset") {
    // accepted and ignored
  } else if (name == L"spacing") {
    SetSpacing(WideCharsToInt(value.c_str()));
  } else if (name == L"text") {
    SetText(value);
  } else if (name == L"outlinecolor") {
    SetOutlineColor(TextToColor(value));
  } else if (name == L"delimiters") {
    SetDelimiters(value);
  } else {
    return Actor::SetProperty(name, value);
  }
  return true;
}

TextBlock* TextBlock::Clone() const {
  TextBlock* copy = new TextBlock(*this);
  // The default copy duplicates the fields, and the child tree is copied into the new block
  // separately.
  CloneTreeInto(*copy);
  return copy;
}

int32_t TextBlock::GetAlign() const { return style_.GetAlign(); }
ResFont* TextBlock::GetFont() const { return style_.GetFont(); }
int32_t TextBlock::GetLineCount() const { return static_cast<int32_t>(lines_.size()); }

int32_t TextBlock::GetLineSkip() const {
  // A line skip of 0 means the font's own height is used, and with no font the result is 0.
  if (lineSkip_ != 0) return lineSkip_;
  const Font* font = GetZsFont();
  return font ? font->GetHeight() : 0;
}

zs::Color TextBlock::GetOutlineColor() const { return outlineColor_; }
int32_t TextBlock::GetSpacing() const { return style_.GetSpacing(); }
std::wstring TextBlock::GetText() const { return text_; }
int32_t TextBlock::GetVAlign() const { return valign_; }

const Font* TextBlock::GetZsFont() const {
  const ResFont* font = style_.GetFont();
  return font ? font->GetFont() : nullptr;
}

// The bounds are the widest stripped line by the sum of the line heights, measured with no indent
// or alignment, and they stay 0 by 0 without a font.
void TextBlock::GetTextBounds(zs::Rect& bounds) const {
  bounds = Rect(0, 0, 0, 0);
  const Font* font = GetZsFont();
  if (!font) return;
  for (const std::wstring& line : lines_) {
    const Point size = MeasureStripped(*font, line, GetSpacing());
    bounds.width = std::max(bounds.width, size.x);
    bounds.height += size.y;
  }
}

void TextBlock::SetAlign(int32_t align) { style_.SetAlign(align, 0); }

void TextBlock::SetClickable(bool clickable, int32_t clickId) {
  if (clickable == clickable_) return;
  clickable_ = clickable;
  if (clickable) style_.SetClickID(clickId);
}

void TextBlock::SetFontResource(ResFont* font) {
  style_.SetFontResource(font);
  // The lines were wrapped with the old font's glyph widths, so the stored text is laid out again.
  SetText(text_);
}

void TextBlock::SetFont(const std::wstring& resourceId) {
  ResourceManager* resources = GetResourceManager();
  SetFontResource(resources ? resources->GetFontById(resourceId) : nullptr);
}

void TextBlock::SetIndent(int32_t pixels) { indent_ = pixels; }
void TextBlock::SetLineSkip(int32_t pixels) { lineSkip_ = pixels; }
void TextBlock::SetOutlineColor(const zs::Color& color) { outlineColor_ = color; }
void TextBlock::SetSpacing(int32_t pixels) { style_.SetSpacing(pixels); }

void TextBlock::SetText(const std::wstring& text) {
  text_ = TranslateText(text);
  lines_.clear();
  const Font* font = GetZsFont();
  // With no font, or an empty text, there are no lines, and nothing is drawn or found until a font
  // is set.
  if (!text_.empty() && font) LayoutText(text_, lines_, GetWidth(), *font);
}

void TextBlock::SetVAlign(int32_t valign) { valign_ = valign; }
void TextBlock::SetDelimiters(const std::wstring& characters) { delimiters_ = characters; }

void TextBlock::LayoutText(const std::wstring& source, std::vector<std::wstring>& lines, int32_t width,
                           const Font& font) {
  std::wstring text = source;
  ReplaceAll(text, L"{n}", L"\n");
  // When no delimiters are set, the text breaks at spaces, hyphens and newlines; the split keeps
  // the delimiters as tokens of their own.
  const std::wstring delimiters = delimiters_.empty() ? std::wstring(L" -\n") : delimiters_;
  const int32_t spacing = GetSpacing();
  std::wstring pending;
  int32_t pendingWidth = 0;
  for (const std::wstring& token : SplitText(text, delimiters, true)) {
    const int32_t w = MeasureStripped(font, token, spacing).x;
    const bool hasNewline = token.find(L'\n') != std::wstring::npos;
    // A token joins the pending line only while the sum stays strictly below the width. For
    // example, with a width of 100, a pending width of 60 and a token width of 40, the total is
    // 100, which is not below the width, so the pending line is flushed.
    if (pendingWidth + w < width && !hasNewline) {
      pending += token;
      pendingWidth += w;
      continue;
    }
    // Characters are compared with pixels here, as the wrapping always did; a box of no width
    // must not cut empty pieces forever.
    while (width > 0 && pending.size() > static_cast<size_t>(width)) {
      lines.push_back(pending.substr(0, static_cast<size_t>(width)));
      pending.erase(0, static_cast<size_t>(width));
    }
    // The flushed line is trimmed, so a space that caused the break does not start or end it.
    lines.push_back(TrimText(pending));
    pending.clear();
    pendingWidth = 0;
    // A lone space or hyphen only forces the break and does not begin the next line.
    if (token == L" " || token == L"-") continue;
    if (!token.empty() && token[0] == L'\n') {
      const size_t newlines = static_cast<size_t>(std::count(token.begin(), token.end(), L'\n'));
      // A token of three newlines gives the one flushed line plus two lines of a single space.
      // Those lines are not empty, so the final erase keeps them as blank rows.
      for (size_t i = 1; i < newlines; ++i) lines.push_back(L" ");
      continue;
    }
    pending = token;
    pendingWidth = w;
  }
  // Text still pending at the end is kept only if it has a measured width.
  if (pendingWidth > 0) lines.push_back(pending);
  // Flushed lines that trimmed to nothing are removed, so there are no empty rows.
  lines.erase(std::remove_if(lines.begin(), lines.end(), [](const std::wstring& l) { return l.empty(); }),
              lines.end());
}

int32_t TextBlock::GetVerticalOffset() const {
  const int32_t total = static_cast<int32_t>(lines_.size()) * GetLineSkip();
  // This value is used for centring. For example, 3 lines with a skip of 20 in a block 100 high
  // give a top of (100 - 60) / 2 = 20.
  if (valign_ == 2) return (GetHeight() - total) / 2;
  if (valign_ == 3) return GetHeight() - total;
  return 0;
}

Point TextBlock::LineStart(size_t index, int32_t top) const {
  // The indent moves every line except the first.
  return Point(index == 0 ? 0 : indent_, top + static_cast<int32_t>(index) * GetLineSkip());
}

void TextBlock::Draw(const DrawContext& context) {
  StoreDrawContext(context);
  DrawContext own;
  // Children are drawn before the text, so the text appears on top of them.
  if (!children_.empty()) {
    if (!ApplyDrawState(context, own)) return;
    DrawChildren(own);
  }
  if (!ApplyDrawState(context, own)) return;
  const Font* font = GetZsFont();
  Display* display = context.display;
  if (text_.empty() || !font || !display) return;
  std::vector<Color>& colors = SharedColorStack();
  // The bottom of the colour stack is the block colour with the current alpha; markup in a line
  // can push colours above it.
  colors.assign(1, Color(color_.r, color_.g, color_.b, own.alpha));
  display->SetColor(color_.r, color_.g, color_.b, own.alpha);
  std::vector<Vertex>& glyphs = SharedGlyphVertices();
  std::vector<Vertex>& outlines = SharedOutlineVertices();
  glyphs.clear();
  outlines.clear();
  // Outline quads are built only when the font has an outline atlas.
  const bool withOutline = font->GetOutlineAtlas() != nullptr;
  const int32_t top = GetVerticalOffset();
  for (size_t i = 0; i < lines_.size(); ++i) {
    // With no display and no hit search, each call only appends quads, so all lines are drawn
    // together in one batch below.
    RenderTextLine(nullptr, &glyphs, withOutline ? &outlines : nullptr, *font, GetAlign(), GetWidth(),
                   LineStart(i, top), 0, GetSpacing(), colors, &outlineColor_, own.alpha, nullptr, nullptr,
                   Point(0, 0), lines_[i]);
  }
  display->SetTransform(own.transform);
  DrawTextVertices(*display, *font, glyphs, outlines, withOutline);
}

int32_t TextBlock::FindClickId(const Point& local) const {
  const Font* font = GetZsFont();
  if (!font) return -1;
  // The colours and alpha here do not matter, because with no vertex lists nothing is drawn, and
  // each line is only searched for a click span.
  std::vector<Color> colors{Color(255, 255, 255, 255)};
  std::vector<int> clicks;
  int id = -1;
  const int32_t top = GetVerticalOffset();
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (RenderTextLine(nullptr, nullptr, nullptr, *font, GetAlign(), GetWidth(), LineStart(i, top), 0, GetSpacing(),
                       colors, nullptr, 255, &clicks, &id, local, lines_[i]))
      return id;
  }
  return -1;
}

bool TextBlock::HandleEvent(Event& event) {
  if (event.handled) return false;
  const int kind = event.GetEventType();
  // Each press forgets the earlier pressed id, so a release can only complete a press made on this
  // block.
  if (kind == kEventButtonDown) pressedClickId_ = -1;
  if (kind == kEventButtonDown || kind == kEventButtonUp) {
    const Point local = ConvertPoint(this, GetEventMousePoint(event), kSpaceRoot, kSpaceItem);
    const int32_t id = GetLocalBounds().Contains(local) ? FindClickId(local) : -1;
    if (id != -1) {
      if (kind == kEventButtonDown) {
        pressedClickId_ = id;
      } else if (id == pressedClickId_) {
        PostWidgetEvent(kEventButtonClick, id, 0, 0);
      }
      // The event is consumed whenever the point lies on a click span, even when no click event is
      // posted.
      event.handled = 1;
      return true;
    }
  }
  return Item::HandleEvent(event);
}

}  // namespace zs
