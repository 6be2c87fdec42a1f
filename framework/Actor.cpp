/*
 * Implements Actor, an Item that draws a surface with alpha, colour tint, added colour, blend mode
 * and a cached local transform. Setters that move, scale, rotate or change the origin or rotation
 * point mark the transform dirty, and GetLocalTransform rebuilds it on demand. Draw combines alpha
 * and transform with the parent's, pushes them to the display, then draws the surface and the
 * children. SetProperty maps data texts onto the setters, and hit testing reads the alpha of the
 * surface pixel under a point.
 */
#include "framework/Actor.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "framework/ItemTree.h"
#include "framework/TypeIds.h"
#include "framework/handlers/DragHandler.h"
#include "framework/resources/ResAnim.h"
#include "framework/resources/ResourceManager.h"
#include "render/Display.h"
#include "render/pixels/PixelOps.h"
#include "shell/geometry/Rect.h"
#include "shell/geometry/VectorT3.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"

namespace zs {

namespace {

constexpr double kPi = 3.14159265358979323846;

Matrix4 Translate(float x, float y) { return Matrix4::Translation(VectorT3<float>(x, y, 0.0f)); }

}  // namespace

Actor::Actor() : Item(L"Actor") {}

Actor::Actor(const std::wstring& name) : Item(name) {}

// The cached transform and its dirty flag are copied too, so the copy needs no rebuild until a
// setter changes it.
Actor::Actor(const Actor& other)
    : Item(other),
      alpha_(other.alpha_),
      blendMode_(other.blendMode_),
      cel_(other.cel_),
      loop_(other.loop_),
      anim_(other.anim_),
      surface_(other.surface_),
      color_(other.color_),
      addColor_(other.addColor_),
      rotation_(other.rotation_),
      scaleX_(other.scaleX_),
      scaleY_(other.scaleY_),
      origin_(other.origin_),
      rotationPoint_(other.rotationPoint_),
      transform_(other.transform_),
      transformDirty_(other.transformDirty_) {}

Actor::~Actor() = default;

bool Actor::IsKindOf(int32_t typeId) const { return typeId == kTypeActor || Item::IsKindOf(typeId); }

std::wstring Actor::ToString() const {
  std::wostringstream out;
  out << Item::ToString() << L" [Actor] alpha=" << alpha_ << L" scale=" << scaleX_ << L"," << scaleY_;
  return out.str();
}

zs::Point Actor::GetDrawOrigin() const { return zs::Point(0, 0); }
// With a surface, the size is the surface's; otherwise it is Item's own.
int32_t Actor::GetHeight() const { return surface_ ? surface_->GetHeight() : Item::GetHeight(); }
int32_t Actor::GetImageWidth() const { return surface_ ? surface_->GetWidth() : Item::GetWidth(); }
int32_t Actor::GetImageHeight() const { return surface_ ? surface_->GetHeight() : Item::GetHeight(); }
int32_t Actor::GetWidth() const { return surface_ ? surface_->GetWidth() : Item::GetWidth(); }
// Alpha 0 counts as hidden even when Item reports visible.
bool Actor::IsVisible() const { return Item::IsVisible() && alpha_ != 0; }

void Actor::SetPosition(const zs::Point& position) {
  // The position is the last step of the local transform, so a move must dirty it.
  transformDirty_ = true;
  Item::SetPosition(position);
}

void Actor::SetPositionF(float x, float y) {
  transformDirty_ = true;
  Item::SetPositionF(x, y);
}

bool Actor::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"alpha") {
    // Each branch parses the text and calls the setter, so clamping and dirty marking apply just
    // as for a call from code.
    SetAlpha(TextToInt(value));
  } else if (name == L"color") {
    SetColor(TextToColor(value));
  } else if (name == L"anim") {
    // The -1 values keep the current loop and cel.
    SetAnimById(value, -1, -1);
  } else if (name == L"cel") {
    SetCel(TextToInt(value));
  } else if (name == L"loop") {
    SetLoop(TextToInt(value));
  } else if (name == L"origin") {
    SetOrigin(TextToPoint(value));
  } else if (name == L"rotationPoint") {
    SetRotationPoint(TextToPoint(value));
  } else if (name == L"scale") {
    SetScale(TextToFloat(value));
  } else if (name == L"scaleX") {
    // scaleX and scaleY each keep the other axis as it is.
    SetScaleXY(TextToFloat(value), scaleY_);
  } else if (name == L"scaleY") {
    SetScaleXY(scaleX_, TextToFloat(value));
  } else if (name == L"shadowColor" || name == L"shadowOffset") {
    // Accepted for old data; actors draw no shadow.
  } else if (name == L"confines" || name == L"snapTo") {
    // confines and snapTo both configure a single drag handler, which is created and added on
    // first use.
    DragHandler* drag = dynamic_cast<DragHandler*>(GetHandler(kTypeDragHandler));
    if (!drag) {
      drag = new DragHandler();
      AddHandler(drag);
    }
    if (name == L"confines") {
      drag->SetConfines(TextToRect(value));
    } else {
      drag->SetSnapTo(TextToInt(value));
    }
  } else if (name == L"rotation") {
    SetRotation(TextToFloat(value));
  } else {
    // Names not handled here go to Item, and its result is returned unchanged.
    return Item::SetProperty(name, value);
  }
  return true;
}

Actor* Actor::Clone() const {
  Actor* copy = new Actor(*this);
  // CloneTreeInto fills in the tree after the field copy; the returned actor is allocated with
  // new.
  CloneTreeInto(*copy);
  return copy;
}

zs::Point Actor::TransformPoint(const zs::Point& point, bool toParent) const {
  const Matrix4 local = GetLocalTransform();
  // toParent maps item space to parent space with the local transform, otherwise its inverse maps
  // back; coordinates are truncated to integers.
  const Matrix4 m = toParent ? local : Matrix4::Inverse(local);
  const VectorT3<float> p =
      VectorT3<float>(static_cast<float>(point.x), static_cast<float>(point.y), 0.0f).Transform(m);
  return zs::Point(static_cast<int32_t>(p.x), static_cast<int32_t>(p.y));
}

bool Actor::ApplyDrawState(const DrawContext& in, DrawContext& out) {
  out = in;
  // Each alpha runs 0..255, so dividing by 255 × 255 keeps the product in range: colour alpha 255,
  // actor alpha 128 and parent alpha 255 give 128.
  out.alpha = color_.a * alpha_ * in.alpha / 65025;
  out.transform = Matrix4::Multiply(GetLocalTransform(), in.transform);
  if (Display* display = in.display) {
    display->SetColor(color_.r, color_.g, color_.b, out.alpha);
    display->SetTextureFactor(addColor_.r, addColor_.g, addColor_.b);
    display->SetTransform(out.transform);
    display->SetBlendMode(blendMode_);
  }
  // False when the combined alpha and the added colour's alpha are both 0; Draw then skips the
  // surface and the children.
  return !(out.alpha == 0 && addColor_.a == 0);
}

void Actor::Draw(const DrawContext& context) {
  // The incoming context is stored before the visibility check, so it is kept even when nothing is
  // drawn.
  StoreDrawContext(context);
  DrawContext own;
  if (!ApplyDrawState(context, own)) return;
  // The display already carries the state set by ApplyDrawState; children then draw with the
  // combined context.
  if (surface_ && context.display) surface_->Draw(*context.display, nullptr, GetLocalBounds());
  Item::DrawChildren(own);
}

Matrix4 Actor::GetLocalTransform() const {
  // The cached matrix stays valid until a setter marks it dirty.
  if (!transformDirty_) return transform_;
  const float rpx = static_cast<float>(rotationPoint_.x);
  const float rpy = static_cast<float>(rotationPoint_.y);
  // Built by multiplying on the right, in turn: minus the rotation point, scale, rotation
  // converted from degrees to radians, the rotation point back, minus the origin, then the
  // position.
  Matrix4 m = Translate(-rpx, -rpy);
  m = Matrix4::Multiply(m, Matrix4::Scaling(VectorT3<float>(static_cast<float>(scaleX_), static_cast<float>(scaleY_), 1.0f)));
  m = Matrix4::Multiply(m, Matrix4::RotationZ(static_cast<float>(rotation_ * kPi / 180.0)));
  m = Matrix4::Multiply(m, Translate(rpx, rpy));
  m = Matrix4::Multiply(m, Translate(static_cast<float>(-origin_.x), static_cast<float>(-origin_.y)));
  const zs::PointF pos = GetPositionF();
  m = Matrix4::Multiply(m, Translate(pos.x, pos.y));
  transform_ = m;
  transformDirty_ = false;
  return transform_;
}

// A point hits when the surface pixel under it has non-zero alpha.
bool Actor::HitTest(const zs::Point& rootPoint) { return GetPixelAlpha(rootPoint) != 0; }

int32_t Actor::GetPixelAlpha(const zs::Point& rootPoint) {
  // The root-space point is mapped to item space first, so scale and rotation are taken into
  // account.
  const zs::Point p = ConvertPoint(this, rootPoint, kSpaceRoot, kSpaceItem);
  if (!GetLocalBounds().Contains(p)) return 0;
  // With isOnIgnoresTrans_ set, any point inside the bounds is a hit, without reading pixels.
  if (isOnIgnoresTrans_) return 255;
  if (!surface_) return 0;
  const zs::Rect one(p.x, p.y, 1, 1);
  int pitch = 0;
  void* bits = nullptr;
  // Only a one-pixel rectangle is locked for reading; if no bits come back the alpha stays 255 and
  // the point still hits.
  surface_->Lock(kLockRead, &one, pitch, bits);
  int32_t alpha = 255;
  // WidenPixel converts from the surface format, and the top 8 bits of the result are read as
  // alpha.
  if (bits) alpha = static_cast<int32_t>(WidenPixel(static_cast<const uint8_t*>(bits), surface_->GetFormat()) >> 24);
  surface_->Unlock();
  return alpha;
}

int32_t Actor::GetAlpha() const { return alpha_; }
ResAnim* Actor::GetAnim() const { return anim_; }
int32_t Actor::GetCel() const { return cel_; }
int32_t Actor::GetLoop() const { return loop_; }
zs::Point Actor::GetOrigin() const { return origin_; }
double Actor::GetRotation() const { return rotation_; }

zs::Point Actor::GetScaledOrigin() const {
  const int32_t iw = GetImageWidth();
  const int32_t ih = GetImageHeight();
  // The origin is scaled by displayed size over image size, or by 1 when the image size is 0:
  // origin x 10 with width 200 over image width 100 gives 20.
  const double fx = iw != 0 ? static_cast<double>(GetWidth()) / iw : 1.0;
  const double fy = ih != 0 ? static_cast<double>(GetHeight()) / ih : 1.0;
  return zs::Point(static_cast<int32_t>(origin_.x * fx), static_cast<int32_t>(origin_.y * fy));
}

zs::Point Actor::GetRotationPoint() const { return rotationPoint_; }
double Actor::GetScaleX() const { return scaleX_; }
double Actor::GetScaleY() const { return scaleY_; }
zs::Color Actor::GetColor() const { return color_; }
SurfacePtr Actor::GetSurface() const { return surface_; }

void Actor::SetOrigin(const zs::Point& origin) {
  origin_ = origin;
  transformDirty_ = true;
}

void Actor::SetRotationPoint(const zs::Point& point) {
  rotationPoint_ = point;
  transformDirty_ = true;
}

void Actor::CenterPivots() {
  // Integer halves: a 101 by 51 actor gets (50, 25) for both pivots.
  const zs::Point centre(GetWidth() / 2, GetHeight() / 2);
  SetOrigin(centre);
  SetRotationPoint(centre);
}

bool Actor::CheckSurface() {
  SurfacePtr held = surface_;
  return false;
}

void Actor::ResetTransform() {
  // Position, origin and rotation point are left as they are.
  SetScaleXY(1.0, 1.0);
  SetRotation(0.0);
  SetAlpha(255);
}

void Actor::OnMovedByCursor(bool) {}

int32_t Actor::SetAlpha(int32_t value) {
  // Clamped to 0..255: 300 becomes 255 and -5 becomes 0.
  if (value != alpha_) alpha_ = std::clamp(value, 0, 255);
  return alpha_;
}

void Actor::SetAnim(ResAnim* anim, int32_t loop, int32_t cel) {
  anim_ = anim;
  // A -1 keeps the current loop or cel; SetLoop re-applies the cel, and both clamp to the new
  // animation's counts.
  SetLoop(loop == -1 ? loop_ : loop);
  SetCel(cel == -1 ? cel_ : cel);
}

void Actor::SetAnimById(const std::wstring& id, int32_t loop, int32_t cel) {
  ResourceManager* resources = GetResourceManager();
  ResAnim* anim = resources ? resources->GetAnim(id) : nullptr;
  if (anim) {
    // The rotation point is centred on the first cel of loop 0. When loading fails, anim_ becomes
    // null, the loop and cel setters return early and the old surface stays.
    if (SurfacePtr first = anim->GetCelSurface(0, 0)) {
      SetRotationPoint(zs::Point(first->GetWidth() / 2, first->GetHeight() / 2));
    }
  } else {
    DebugStream() << L"Error: Unable to load: " << id;
  }
  SetAnim(anim, loop, cel);
}

void Actor::SetBlendMode(int32_t mode) { blendMode_ = mode; }

void Actor::SetCel(int32_t cel) {
  if (!anim_) return;
  // Clamped to the animation's cel range, or to 0 when it has no cels: cel 9 of a 4-cel animation
  // becomes 3.
  cel_ = std::clamp(cel, 0, std::max(0, anim_->GetCelCount() - 1));
  SetSurface(anim_->GetCelSurface(loop_, cel_));
}

void Actor::SetColor(const zs::Color& color) { color_ = color; }

void Actor::SetAddColor(const zs::Color& color) {
  addColor_ = color;
  // Only the RGB parts are kept; the added colour's alpha is always stored as 0.
  addColor_.a = 0;
}

void Actor::ResetColors() {
  SetColor(zs::Color(255, 255, 255, 255));
  SetAddColor(zs::Color(0, 0, 0, 0));
}

void Actor::SetLoop(int32_t loop) {
  if (!anim_) return;
  // Re-applying the cel takes the surface from the new loop.
  loop_ = std::clamp(loop, 0, std::max(0, anim_->GetLoopCount() - 1));
  SetCel(cel_);
}

void Actor::SetRotation(double degrees) {
  // fmod takes whole turns off exactly, and ends where subtracting turn by turn never would.
  if (degrees >= 360.0) degrees = std::fmod(degrees, 360.0);
  // An unchanged rotation leaves the cached transform valid.
  if (degrees == rotation_) return;
  rotation_ = degrees;
  transformDirty_ = true;
}

void Actor::SetScaleXY(double x, double y) {
  // An unchanged scale leaves the cached transform valid.
  if (x == scaleX_ && y == scaleY_) return;
  scaleX_ = x;
  scaleY_ = y;
  transformDirty_ = true;
}

void Actor::SetScale(double s) { SetScaleXY(s, s); }

// The transform is not dirtied; sizes and hit tests read the new surface directly.
void Actor::SetSurface(const SurfacePtr& surface) { surface_ = surface; }

}  // namespace zs
