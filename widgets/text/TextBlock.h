// Multi-line bitmap-font text: wraps at delimiters to fit its width, honours "{n}" and newlines,
// aligns lines and the block, and turns clicks on "click" spans into click events.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Actor.h"
#include "widgets/text/ClickableLabel.h"

namespace zs {

class Font;
class ResFont;

class TextBlock : public Actor {
 public:
  TextBlock();
  TextBlock(const TextBlock& other) = default;

  bool IsKindOf(int32_t typeId) const override;
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  TextBlock* Clone() const override;
  void Draw(const DrawContext& context) override;
  bool HandleEvent(Event& event) override;

  virtual int32_t GetAlign() const;
  virtual ResFont* GetFont() const;
  virtual int32_t GetLineCount() const;
  virtual int32_t GetLineSkip() const;
  virtual zs::Color GetOutlineColor() const;
  virtual int32_t GetSpacing() const;
  virtual std::wstring GetText() const;
  virtual int32_t GetVAlign() const;
  virtual void GetTextBounds(zs::Rect& bounds) const;
  virtual void SetAlign(int32_t align);
  virtual void SetClickable(bool clickable, int32_t clickId);
  virtual void SetFontResource(ResFont* font);
  virtual void SetFont(const std::wstring& resourceId);
  virtual void SetIndent(int32_t pixels);
  virtual void SetLineSkip(int32_t pixels);
  virtual void SetOutlineColor(const zs::Color& color);
  virtual void SetSpacing(int32_t pixels);
  virtual void SetText(const std::wstring& text);
  virtual void SetVAlign(int32_t valign);
  virtual void SetDelimiters(const std::wstring& characters);
  virtual void LayoutText(const std::wstring& text, std::vector<std::wstring>& lines, int32_t width,
                          const Font& font);

  const std::vector<std::wstring>& GetLines() const { return lines_; }
  const ClickableLabel& GetStyle() const { return style_; }
  // Top of the first line: negative when the lines overflow a centred or bottom block.
  int32_t GetVerticalOffset() const;

 private:
  const Font* GetZsFont() const;
  Point LineStart(size_t index, int32_t top) const;
  // The click id under a point in the block's own space, or -1.
  int32_t FindClickId(const Point& local) const;

  std::wstring delimiters_;
  bool clickable_ = false;
  int32_t lineSkip_ = 0;
  ClickableLabel style_;
  std::wstring text_;
  int32_t indent_ = 0;
  int32_t valign_ = 1;
  zs::Color outlineColor_{0, 0, 0, 255};
  std::vector<std::wstring> lines_;
  int32_t pressedClickId_ = -1;
};

}  // namespace zs
