// The item that shows something: one cel of an image, coloured, blended and transformed.
#pragma once

#include <cstdint>

#include "framework/Item.h"
#include "render/surfaces/Surface.h"
#include "shell/geometry/Color.h"
#include "shell/geometry/Matrix4.h"

namespace zs {

// Only pointers to ResAnim appear here, so a forward declaration is enough.
class ResAnim;

// Adds image, colour, blend and transform state on top of Item, and overrides its size, drawing,
// hit testing and property handling.
class Actor : public Item {
 public:
  Actor();
  explicit Actor(const std::wstring& name);
  Actor(const Actor& other);
  ~Actor() override;

  bool IsKindOf(int32_t typeId) const override;
  std::wstring ToString() const override;
  zs::Point GetDrawOrigin() const override;
  int32_t GetHeight() const override;
  int32_t GetImageWidth() const override;
  int32_t GetImageHeight() const override;
  int32_t GetWidth() const override;
  bool IsVisible() const override;
  void SetPosition(const zs::Point& position) override;
  void SetPositionF(float x, float y) override;
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  Actor* Clone() const override;
  zs::Point TransformPoint(const zs::Point& point, bool toParent) const override;
  // Overrides Item::Draw, whose base version only recurses into the children with the combined
  // transform.
  void Draw(const DrawContext& context) override;
  // Item's version is a translation by the float position alone.
  Matrix4 GetLocalTransform() const override;
  // Item's HitTest always answers false, so an Actor is where hits can first be reported.
  bool HitTest(const zs::Point& rootPoint) override;

  virtual int32_t GetPixelAlpha(const zs::Point& rootPoint);
  virtual int32_t GetAlpha() const;
  virtual ResAnim* GetAnim() const;
  virtual int32_t GetCel() const;
  virtual int32_t GetLoop() const;
  virtual zs::Point GetOrigin() const;
  virtual double GetRotation() const;
  virtual zs::Point GetScaledOrigin() const;
  virtual zs::Point GetRotationPoint() const;
  virtual double GetScaleX() const;
  virtual double GetScaleY() const;
  virtual zs::Color GetColor() const;
  virtual SurfacePtr GetSurface() const;
  virtual void SetOrigin(const zs::Point& origin);
  virtual void SetRotationPoint(const zs::Point& point);
  virtual void CenterPivots();
  virtual bool CheckSurface();
  virtual void ResetTransform();
  virtual void OnMovedByCursor(bool finished);
  virtual int32_t SetAlpha(int32_t value);
  virtual void SetAnim(ResAnim* anim, int32_t loop, int32_t cel);
  virtual void SetAnimById(const std::wstring& id, int32_t loop, int32_t cel);
  virtual void SetBlendMode(int32_t mode);
  virtual void SetCel(int32_t cel);
  virtual void SetColor(const zs::Color& color);
  virtual void SetAddColor(const zs::Color& color);
  virtual void ResetColors();
  virtual void SetLoop(int32_t loop);
  virtual void SetRotation(double degrees);
  virtual void SetScaleXY(double x, double y);
  virtual void SetScale(double s);
  virtual void SetSurface(const SurfacePtr& surface);

  zs::Color GetAddColor() const { return addColor_; }
  int32_t GetBlendMode() const { return blendMode_; }

 protected:
  // Sets colour, add colour, transform and blend mode on the display; false when nothing would show.
  bool ApplyDrawState(const DrawContext& in, DrawContext& out);

  // Starts at 255, the same value DrawContext gives its alpha by default.
  int32_t alpha_ = 255;
  int32_t blendMode_ = 1;
  int32_t cel_ = 0;
  int32_t loop_ = 0;
  // Raw pointer, null until an animation is set; only ResAnim's name is known here.
  ResAnim* anim_ = nullptr;
  SurfacePtr surface_;
  // The colour starts at 255 in every channel, the add colour below at 0 in every channel.
  zs::Color color_{255, 255, 255, 255};
  zs::Color addColor_{0, 0, 0, 0};
  double rotation_ = 0.0;
  double scaleX_ = 1.0;
  double scaleY_ = 1.0;
  zs::Point origin_;
  zs::Point rotationPoint_;
  // Declared mutable, as is the flag below, so const members can update the cached matrix.
  mutable Matrix4 transform_;
  // Starts true, so the cached matrix counts as stale until it is first computed.
  mutable bool transformDirty_ = true;
};

}  // namespace zs
