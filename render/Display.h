// The one drawing interface of the engine: every actor, widget, font and loader draws through it.
// Coordinates are logical pixels (the game's own resolution), origin top left, y down.
#pragma once

#include <cstdint>
#include <string>

#include "render/pixels/PixelView.h"
#include "render/surfaces/Surface.h"

namespace zs {

struct Matrix4;
struct Point;
struct PointF;
struct Rect;
template <typename T> struct VectorT3;

// Device limits; until a device exists textures are 512 x 512 at most and powers of two.
struct DisplayCaps {
  int maxTextureWidth = 512;
  int maxTextureHeight = 512;
  bool powerOfTwo = true;
};

// A colour of four floats, nominally 0 to 1.
struct ColorF {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  // a << 24 | r << 16 | g << 8 | b; components saturate at 0 and 1 and round half up.
  uint32_t ToARGB() const;
};

// The 24-byte vertex every display draw uses: position, diffuse ARGB, one texture pair.
struct Vertex {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  uint32_t color = 0xFFFFFFFFu;
  float u = 0.0f;
  float v = 0.0f;
};
static_assert(sizeof(Vertex) == 24, "the device vertex stride is 24 bytes");

// Blend modes: 0 off, 1 alpha, 2 additive, 3 alpha-weighted additive; any other value is a
// device blend factor used on both sides.
enum BlendMode : int { kBlendNone = 0, kBlendAlpha = 1, kBlendAdd = 2, kBlendAlphaAdd = 3 };
// Filter modes: 0 automatic (linear only under scaling or rotation), 1 point, 2 linear.
enum FilterMode : int { kFilterAuto = 0, kFilterPoint = 1, kFilterLinear = 2 };

class Display {
 public:
  virtual ~Display() = default;

  virtual DisplayCaps GetCaps() const = 0;
  virtual uint32_t GetColor() const = 0;  // ARGB
  // The stretch screen mode last chosen (0 x 0 until one was).
  virtual void GetScreenSize(int& width, int& height) const = 0;
  virtual int GetHeight() const = 0;
  // The nearest pixel-format code the device takes, 0 for none.
  virtual int GetSupportedFormat(int format) const = 0;
  virtual int GetWidth() const = 0;
  virtual int GetFilter() const = 0;
  // Window client coordinates to logical ones (undoes the full-screen stretch).
  virtual PointF ClientToLogical(const PointF& point) const = 0;
  virtual int GetBackBufferFormat() const = 0;
  // Red in the low byte: r | g << 8 | b << 16 | a << 24.
  virtual void SetColorRGBA(int rgba) = 0;
  virtual void SetColor(int r, int g, int b, int a) = 0;
  // Added to every textured pixel's colour; (0, 0, 0) turns it off.
  virtual void SetTextureFactor(int r, int g, int b) = 0;
  virtual void SetBlendMode(int mode) = 0;
  virtual void SetFilter(int mode) = 0;
  virtual void SetTransform(const Matrix4& matrix) = 0;
  // Clips drawing to the rectangle (null: the whole logical screen); coordinates stay absolute.
  virtual void SetViewport(const Rect* rect) = 0;
  // A 32 x 32 managed device surface becomes the hardware cursor; anything else sets none.
  virtual void SetCursorImage(Surface* surface, const Point& hotSpot) = 0;
  // Draws into the surface until EndRenderToTexture; begins and ends its own scene.
  virtual bool BeginRenderToTexture(Surface* surface, const Rect* viewport) = 0;
  virtual void EndRenderToTexture() = 0;
  virtual void AfterReset() = 0;
  virtual void BeforeReset() = 0;
  // False when the device is lost: skip drawing and FinishFrame.
  virtual bool BeginFrame(const Rect* viewport) = 0;
  virtual bool BeginFrameViewport(const Rect* viewport) = 0;
  // Ends the scene without presenting; nothing happens when no scene is open.
  virtual void EndFrame() = 0;
  // Device textures; null when the device refuses.
  virtual SurfacePtr CreateSurface(int width, int height, int format, int mipLevels, bool managed,
                                   bool renderTarget) = 0;
  virtual SurfacePtr CreateTexture(int width, int height, int format) = 0;
  virtual SurfacePtr CreateTextureFromView(const PixelView& view) = 0;
  virtual SurfacePtr CreateDynamicTexture(int width, int height, int format) = 0;
  virtual bool CopyBackBufferToSurface(Surface* surface, const Rect& source,
                                       const Point& destination) = 0;
  virtual void Clear(int r, int g, int b, int a) = 0;
  // False when the requested mode was not reached, also when a full-screen request fell back to
  // a window: IsFullScreen then tells where the display really is.
  virtual bool SetFullScreen(int width, int height, bool fullScreen) = 0;
  virtual void DrawTriangles(const Vertex* vertices, int vertexCount, int triangleCount,
                             Surface* surface) = 0;
  // Ends the scene and presents the frame.
  virtual void FinishFrame() = 0;
  // A filled rectangle in the draw colour.
  virtual void DrawRect(const Rect& rect) = 0;
  virtual bool Init(int width, int height, bool fullScreen, bool stretch, bool depthBuffer) = 0;
  virtual void DrawLine3(const VectorT3<float>& from, const VectorT3<float>& to) = 0;
  virtual void DrawLine(const Point& from, const Point& to) = 0;
  virtual void SetOverlayText(const std::wstring& text) = 0;
};

// Whether one device texture can hold an image of this size; else a HugeSurface is used.
bool IsTextureSizeSupported(const Display& display, int width, int height);

}  // namespace zs
