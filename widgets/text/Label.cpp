/*
 * Keeps a label's style in protected fields that Edit and ClickableLabel also use, sets them from
 * named properties, and draws in three steps: an optional half-transparent back fill, the text
 * laid out by RenderTextLine into the shared vertex lists and submitted by DrawTextVertices, then
 * the children. Without a font, Draw draws nothing, children included.
 */
#include "widgets/text/Label.h"

#include <sstream>

#include "framework/TypeIds.h"
#include "framework/resources/ResFont.h"
#include "framework/resources/ResourceManager.h"
#include "render/Display.h"
#include "render/fonts/Font.h"
#include "shell/system/TextConvert.h"
#include "widgets/text/RenderTextLine.h"

namespace zs {

Label::Label() : Actor(L"Label") {}

Label::Label(const std::wstring& name) : Actor(name) {}

bool Label::IsKindOf(int32_t typeId) const { return typeId == kTypeLabel || Actor::IsKindOf(typeId); }

std::wstring Label::ToString() const {
  std::wostringstream out;
  out << Item::ToString() << L" [Label] color=" << ColorToText(color_) << L" align=" << align_ << L" text=" << text_;
  return out.str();
}

bool Label::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"text") {
    SetText(value);
  } else if (name == L"backColor") {
    SetBackColor(TextToColorDecimal(value));
  } else if (name == L"backFill") {
    SetBackFill(TextToBool(value));
  } else if (name == L"color") {
    SetColor(TextToColorDecimal(value));
  } else if (name == L"align") {
    // The property sets the alignment with anchor 0.
    SetAlign(WideCharsToInt(value.c_str()), 0);
  } else if (name == L"font") {
    SetFont(value);
  } else if (name == L"size") {
    SetSize(TextToPoint(value));
  } else if (name == L"spacing") {
    SetSpacing(WideCharsToInt(value.c_str()));
  } else if (name == L"outlinecolor") {
    // The outline colour is parsed with TextToColor, while color and backColor go through
    // TextToColorDecimal.
    SetOutlineColor(TextToColor(value));
  } else {
    return Actor::SetProperty(name, value);
  }
  return true;
}

Label* Label::Clone() const {
  Label* copy = new Label(*this);
  CloneTreeInto(*copy);
  return copy;
}

int32_t Label::GetAlign() const { return align_; }
bool Label::GetBackFill() const { return backFill_; }
ResFont* Label::GetFont() const { return font_; }
zs::Color Label::GetOutlineColor() const { return outlineColor_; }
int32_t Label::GetSpacing() const { return spacing_; }
std::wstring Label::GetText() const { return text_; }

bool Label::MeasureText(const std::wstring& text, int32_t& width, int32_t& height) const {
  const Font* font = font_ ? font_->GetFont() : nullptr;
  if (!font) return false;
  // Spacing is included and markup is not.
  const Point size = MeasureStripped(*font, text, spacing_);
  width = size.x;
  height = size.y;
  return true;
}

void Label::SetAlign(int32_t align, int32_t anchor) {
  align_ = align;
  anchor_ = anchor;
}

void Label::SetBackFill(bool fill) { backFill_ = fill; }
void Label::SetBackColor(const zs::Color& color) { backColor_ = color; }
void Label::SetFontResource(ResFont* font) { font_ = font; }

void Label::SetFont(const std::wstring& resourceId) {
  ResourceManager* resources = GetResourceManager();
  // Without a resource manager the font becomes null, and Draw then draws nothing.
  SetFontResource(resources ? resources->GetFontById(resourceId) : nullptr);
}

void Label::SetOutlineColor(const zs::Color& color) { outlineColor_ = color; }
void Label::SetSpacing(int32_t spacing) { spacing_ = spacing; }
// The stored text is the TranslateText result, so GetText may differ from the value that was set.
void Label::SetText(const std::wstring& text) { text_ = TranslateText(text); }

void Label::CopyStyleFrom(const Label& other) {
  SetAlign(other.GetAlign(), 0);
  SetColor(other.GetColor());
  SetFontResource(other.GetFont());
  SetSpacing(other.GetSpacing());
  SetBackFill(other.GetBackFill());
}

void Label::Draw(const DrawContext& context) {
  const Font* font = font_ ? font_->GetFont() : nullptr;
  if (!font) return;
  StoreDrawContext(context);
  DrawContext own;
  // When ApplyDrawState refuses, neither text nor children are drawn; own carries the transform
  // and alpha used below.
  if (!ApplyDrawState(context, own)) return;
  Display* display = context.display;
  if (display && backFill_) {
    // The back fill takes half the drawing alpha: 255 gives 255 * 128 / 255 = 128.
    display->SetColor(backColor_.r, backColor_.g, backColor_.b, own.alpha * 128 / 255);
    display->DrawRect(Rect(0, 0, GetWidth(), GetHeight()));
  }
  if (display && !text_.empty()) {
    std::vector<Color>& colors = SharedColorStack();
    // The shared colour stack is reset to one base entry, the label colour at the drawing alpha;
    // colour tags in the text push and pop above it.
    colors.assign(1, Color(color_.r, color_.g, color_.b, own.alpha));
    std::vector<Vertex>& glyphs = SharedGlyphVertices();
    std::vector<Vertex>& outlines = SharedOutlineVertices();
    glyphs.clear();
    outlines.clear();
    const bool withOutline = font->GetOutlineAtlas() != nullptr;
    // A null display makes RenderTextLine only fill the cleared vertex lists, with outline quads
    // only when the font has an outline atlas; no click stack is passed, so no hit test runs.
    RenderTextLine(nullptr, &glyphs, withOutline ? &outlines : nullptr, *font, align_, GetWidth(), Point(0, 0),
                   anchor_, spacing_, colors, &outlineColor_, own.alpha, nullptr, nullptr, Point(0, 0), text_);
    // The vertices are in label space, so the label's transform is set before they are drawn.
    display->SetTransform(own.transform);
    DrawTextVertices(*display, *font, glyphs, outlines, withOutline);
  }
  DrawChildren(own);
}

}  // namespace zs
