// The display on the Direct3D-8-shaped device: the game's single window, device creation and
// reset, the stretched full-screen frame, the frame bracket and the drawing operations.
#pragma once


#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/d3d8/D3D8.h"
#include "render/Display.h"
#include "render/DrawPrimitiveHandler.h"
#include "shell/geometry/Matrix4.h"
#include "shell/geometry/PointF.h"
#include "shell/geometry/Rect.h"

struct ID3DXFont;

namespace zs {

class DefaultPoolRes;

using DisplayWindowProc = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

class DisplayDX : public Display {
 public:
  // Registers the window class "ZuvoShell" with the given window procedure (the
  // application's); windows of the class start forwarding once it stores itself in them.
  explicit DisplayDX(DisplayWindowProc windowProc = nullptr);
  ~DisplayDX() override;
  DisplayDX(const DisplayDX&) = delete;
  DisplayDX& operator=(const DisplayDX&) = delete;

  // Display
  DisplayCaps GetCaps() const override { return caps_; }
  uint32_t GetColor() const override { return color_; }
  void GetScreenSize(int& width, int& height) const override;
  int GetHeight() const override { return logicalHeight_; }
  int GetSupportedFormat(int format) const override;
  int GetWidth() const override { return logicalWidth_; }
  int GetFilter() const override { return filter_; }
  PointF ClientToLogical(const PointF& point) const override;
  int GetBackBufferFormat() const override;
  void SetColorRGBA(int rgba) override;
  void SetColor(int r, int g, int b, int a) override;
  void SetTextureFactor(int r, int g, int b) override;
  void SetBlendMode(int mode) override;
  void SetFilter(int mode) override;
  void SetTransform(const Matrix4& matrix) override;
  void SetViewport(const Rect* rect) override;
  void SetCursorImage(Surface* surface, const Point& hotSpot) override;
  bool BeginRenderToTexture(Surface* surface, const Rect* viewport) override;
  void EndRenderToTexture() override;
  void AfterReset() override;
  void BeforeReset() override;
  bool BeginFrame(const Rect* viewport) override;
  bool BeginFrameViewport(const Rect* viewport) override;
  void EndFrame() override;
  SurfacePtr CreateSurface(int width, int height, int format, int mipLevels, bool managed,
                           bool renderTarget) override;
  SurfacePtr CreateTexture(int width, int height, int format) override;
  SurfacePtr CreateTextureFromView(const PixelView& view) override;
  SurfacePtr CreateDynamicTexture(int width, int height, int format) override;
  bool CopyBackBufferToSurface(Surface* surface, const Rect& source,
                               const Point& destination) override;
  void Clear(int r, int g, int b, int a) override;
  bool SetFullScreen(int width, int height, bool fullScreen) override;
  void DrawTriangles(const Vertex* vertices, int vertexCount, int triangleCount,
                     Surface* surface) override;
  void FinishFrame() override;
  void DrawRect(const Rect& rect) override;
  bool Init(int width, int height, bool fullScreen, bool stretch, bool depthBuffer) override;
  void DrawLine3(const VectorT3<float>& from, const VectorT3<float>& to) override;
  void DrawLine(const Point& from, const Point& to) override;
  void SetOverlayText(const std::wstring& text) override { overlayText_ = text; }

  // DisplayDX
  virtual HWND GetWindow() const { return window_; }
  virtual bool IsFullScreen() const { return fullScreen_; }
  virtual void ResetColor();
  virtual void SetDebugOverlay(bool on);
  virtual bool CreateWindowAndDevice(int width, int height, bool fullScreen, bool stretch,
                                     bool depthBuffer);
  // A flag kept for callers; no display behaviour reads it.
  virtual void SetOption(bool on) { option_ = on; }

  void SetDrawPrimitiveHandler(DrawPrimitiveHandler* handler);
  DrawPrimitiveHandlerPtr GetDrawPrimitiveHandler() const { return handler_; }

  // Device surfaces in the default pool join and leave from any thread.
  void AddDefaultPoolRes(DefaultPoolRes* resource);
  void RemoveDefaultPoolRes(DefaultPoolRes* resource);
  void RegisterSurface(Surface* surface);
  void UnregisterSurface(Surface* surface);
  size_t GetDefaultPoolCount() const;
  size_t GetSurfaceCount() const;

  IDirect3DDevice8* GetDevice() const { return device_; }
  IDirect3D8* GetDirect3D() const { return d3d_; }
  int GetTriangleCount() const { return triangles_; }
  bool IsStretching() const { return stretching_; }
  // The windowed window's remembered top-left corner.
  POINT GetWindowPosition() const { return windowPos_; }

  // Used by device surfaces: a textured quad of the source over the texture size, in the draw
  // colour, into the destination.
  void DrawSurfaceQuad(IDirect3DTexture8* texture, int textureWidth, int textureHeight,
                       const Rect& source, const Rect& destination);
  bool SetTextureAsRenderTarget(IDirect3DTexture8* texture);

  // The stretch screen mode for a monitor and a mode list: the smallest X8R8G8B8 mode of the
  // monitor's aspect holding the logical size, else of any aspect, never larger than the
  // monitor. True when one was found that differs from the logical size.
  static bool ChooseStretchModeFrom(const std::vector<D3DDISPLAYMODE>& modes, int monitorWidth,
                                    int monitorHeight, int logicalWidth, int logicalHeight,
                                    int& width, int& height);
  // Scale and offset that fit the logical frame into the screen mode, centred.
  static void StretchFit(int screenWidth, int screenHeight, int logicalWidth, int logicalHeight,
                         float& scale, float& offsetX, float& offsetY);

  // The live display, or null.
  static DisplayDX* GetInstance();
  // The device states every draw of the display relies on: no culling or lighting, alpha test
  // >= 1 and blending on, stage 0 texture x diffuse with clamped addressing, textured vertices.
  // Blend factors, filtering and the view are set apart.
  static void ApplyDrawStates(IDirect3DDevice8* device);

 private:
  bool ChooseStretchMode();
  Matrix4 GetStretchTransform() const;
  bool CreateDisplayWindow();
  void DestroyDisplayWindow();
  void PlaceWindowed(int x, int y);
  D3DPRESENT_PARAMETERS InitPresentParams(bool use32Bit, bool fullScreen);
  bool TryCreateDevice(D3DPRESENT_PARAMETERS& params);
  bool ResetDevice();
  bool ResetWith(bool use32Bit);
  void ApplyDefaultRenderStates();
  bool IsDeviceUsable() const;
  void BeginOffscreenFrame(const Rect* viewport);
  void PresentOffscreenFrame();
  void ReleaseOffscreenTarget();
  void DrawOverlay();
  void CreateOverlayFont();
  void ReleaseOverlayFont();
  void DrawPrimitive(D3DPRIMITIVETYPE type, UINT count, const Vertex* vertices);
  void DrawUntextured(D3DPRIMITIVETYPE type, UINT count, const Vertex* vertices);
  void ReleaseCursor();
  void KeepRenderTarget(IDirect3DSurface8*& target, IDirect3DSurface8*& depth);
  bool BeginScene();
  void EndScene();
  bool OpenClearedScene();

  int triangles_ = 0;
  bool fullScreen_ = false;
  bool stretchWanted_ = false;
  bool option_ = true;
  IDirect3DSurface8* cursorSurface_ = nullptr;
  int cursorHotX_ = 0;
  int cursorHotY_ = 0;
  int stretchWidth_ = 0;
  int stretchHeight_ = 0;
  int logicalWidth_ = 800;
  int logicalHeight_ = 600;
  POINT windowPos_{0, 0};
  IDirect3DDevice8* device_ = nullptr;
  ID3DXFont* overlayFont_ = nullptr;
  IDirect3D8* d3d_ = nullptr;
  HWND window_ = nullptr;
  D3DCAPS8 deviceCaps_{};
  DisplayCaps caps_;
  int filter_ = kFilterAuto;
  uint32_t color_ = 0xFFFFFFFFu;
  uint32_t textureFactor_ = 0;
  D3DFORMAT depthFormat_ = D3DFMT_UNKNOWN;
  D3DFORMAT backBufferFormat_ = D3DFMT_UNKNOWN;
  std::vector<DefaultPoolRes*> defaultPool_;
  std::vector<Surface*> surfaces_;
  IDirect3DSurface8* savedBackBuffer_ = nullptr;
  IDirect3DSurface8* savedDepth_ = nullptr;
  IDirect3DTexture8* offscreenTexture_ = nullptr;
  IDirect3DSurface8* offscreenDepth_ = nullptr;
  bool stretching_ = false;
  IDirect3DSurface8* rttSavedTarget_ = nullptr;
  // The viewport last set (none: the whole screen) and the one a bake pass gives back at its end.
  std::optional<Rect> viewport_;
  std::optional<Rect> rttSavedViewport_;
  IDirect3DSurface8* rttSavedDepth_ = nullptr;
  mutable std::recursive_mutex registryLock_;
  DrawPrimitiveHandlerPtr handler_;
  std::wstring overlayText_;
  bool overlay_ = false;
  ColorF overlayColor_;

  DisplayWindowProc windowProc_;
  bool classRegistered_ = false;
  // Scene bookkeeping so that every scene is ended exactly once, whoever began it.
  bool sceneOpen_ = false;
  bool rttOwnsScene_ = false;
  bool rttPassClosed_ = false;
};

}  // namespace zs
