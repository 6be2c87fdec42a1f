// A one-line bitmap-font text with alignment, colour spans, spacing, outline and back fill.
#pragma once

#include <cstdint>
#include <string>

#include "framework/Actor.h"
#include "shell/geometry/Color.h"

namespace zs {

class ResFont;

class Label : public Actor {
 public:
  Label();
  explicit Label(const std::wstring& name);
  Label(const Label& other) = default;

  bool IsKindOf(int32_t typeId) const override;
  std::wstring ToString() const override;
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  Label* Clone() const override;
  void Draw(const DrawContext& context) override;

  virtual int32_t GetAlign() const;
  virtual bool GetBackFill() const;
  virtual ResFont* GetFont() const;
  virtual zs::Color GetOutlineColor() const;
  virtual int32_t GetSpacing() const;
  virtual std::wstring GetText() const;
  // False without a font; sizes are those of the text with its markup stripped.
  virtual bool MeasureText(const std::wstring& text, int32_t& width, int32_t& height) const;
  virtual void SetAlign(int32_t align, int32_t anchor);
  virtual void SetBackFill(bool fill);
  virtual void SetBackColor(const zs::Color& color);
  virtual void SetFontResource(ResFont* font);
  virtual void SetFont(const std::wstring& resourceId);
  virtual void SetOutlineColor(const zs::Color& color);
  virtual void SetSpacing(int32_t spacing);
  virtual void SetText(const std::wstring& text);
  // Alignment (anchor 0), colour, font, spacing and back-fill flag.
  virtual void CopyStyleFrom(const Label& other);

  int32_t GetAnchor() const { return anchor_; }
  zs::Color GetBackColor() const { return backColor_; }

 protected:
  int32_t align_ = 1;
  bool backFill_ = false;
  zs::Color backColor_{0, 0, 0, 255};
  ResFont* font_ = nullptr;
  int32_t spacing_ = 0;
  std::wstring text_;
  int32_t anchor_ = 0;
  zs::Color outlineColor_{0, 0, 0, 255};
};

}  // namespace zs
