/*
 * Runs a Direct3D 8 display. It creates a window of its registered class and a device, trying
 * several mode and back-buffer choices until one works. It resets the device on mode changes or
 * device loss, with default-pool resources released before the reset and recreated after it. It
 * also brackets each frame. When full-screen stretching is active, BeginFrame sends drawing into
 * an offscreen texture of the logical size, and FinishFrame draws that texture scaled and centred
 * onto the back buffer before the overlay and Present. A recursive mutex guards the two registries
 * that resources from other threads join and leave.
 */
#include "render/DisplayDX.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cwchar>

#include "platform/d3dx/D3DXFont.h"
#include "platform/gdi/Gdi.h"
#include "platform/win32/CrtRandom.h"
#include "platform/win32/WinMessageBox.h"
#include "platform/window/WinUser.h"
#include "render/ScreenSize.h"
#include "render/pixels/DeviceFormat.h"
#include "render/surfaces/DefaultPoolRes.h"
#include "shell/geometry/VectorT3.h"
#include "shell/system/Log.h"

namespace zs {
namespace {

// The class name is registered by the constructor, used by every window this display creates, and
// unregistered by the destructor.
constexpr const wchar_t* kWindowClass = L"ZuvoShell";
// There is no sizing border or maximize box, so the client area keeps the logical size that
// AdjustWindowRectEx derives the outer size from.
constexpr DWORD kWindowedStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kFullScreenStyle = WS_POPUP;

// Set by each constructor and cleared by a destructor only while it still points to that instance,
// so the most recently constructed display is the one GetInstance returns.
DisplayDX* g_display = nullptr;

// Formats into a fixed buffer of 1024 wide characters, so at most 1023 characters plus the
// terminator reach the log.
void Logf(const wchar_t* format, ...) {
  wchar_t buffer[1024];
  va_list args;
  va_start(args, format);
  std::vswprintf(buffer, sizeof(buffer) / sizeof(buffer[0]), format, args);
  va_end(args);
  LogLine(buffer);
}

// Names only the three back-buffer formats InitPresentParams can choose; any other format logs as
// "unknown".
const wchar_t* FormatName(D3DFORMAT format) {
  switch (format) {
    case D3DFMT_A8R8G8B8: return L"D3DFMT_A8R8G8B8";
    case D3DFMT_R5G6B5: return L"D3DFMT_R5G6B5";
    case D3DFMT_X8R8G8B8: return L"D3DFMT_X8R8G8B8";
    default: return L"unknown";
  }
}

// RECT right and bottom are exclusive, so the plain difference is the size: left 0, right 800
// gives 800.
int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

// Nulls the pointer after releasing it, so a second call on the same member does nothing.
template <typename T>
void ReleaseRef(T*& object) {
  if (object) object->Release();
  object = nullptr;
}

// EnumDisplayMonitors callback. It logs every monitor's rectangle and writes the primary monitor
// into the HMONITOR that data points to. Returning TRUE keeps the enumeration going over all
// monitors.
BOOL LogMonitor(HMONITOR monitor, HDC, RECT* rect, LPARAM data) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  GetMonitorInfoW(monitor, &info);
  Logf(L"\nMonitor info :  pos: %d, %d width: %d height: %d flags: %u\n", rect->left, rect->top,
       Width(*rect), Height(*rect), static_cast<unsigned>(info.dwFlags));
  // If no monitor carries the primary flag, the caller's handle stays null and
  // CenterWindowOnMonitor then returns false.
  if (info.dwFlags & MONITORINFOF_PRIMARY) *reinterpret_cast<HMONITOR*>(data) = monitor;
  return TRUE;
}

// Returns true without moving when the window already lies nearest to the monitor. Otherwise it
// centres the window in the monitor's work area, which leaves out the taskbar. For example, a work
// area 1920 wide at left 0 and a window 816 wide give x = (1920 - 816) / 2 = 552. A window wider
// than the work area gets an x left of the work area.
bool CenterWindowOnMonitor(HWND window, HMONITOR monitor) {
  if (!monitor) return false;
  if (MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST) == monitor) return true;
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  RECT rect{};
  if (!GetMonitorInfoW(monitor, &info) || !GetWindowRect(window, &rect)) return false;
  const int x = info.rcWork.left + (Width(info.rcWork) - Width(rect)) / 2;
  const int y = info.rcWork.top + (Height(info.rcWork) - Height(rect)) / 2;
  SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

// Fallback when centring on the adapter's monitor failed: a window already on the primary monitor
// stays put, otherwise it is centred on the primary monitor found by enumeration.
bool EnsureWindowOnPrimaryMonitor(HWND window) {
  HMONITOR current = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (current && GetMonitorInfoW(current, &info) && (info.dwFlags & MONITORINFOF_PRIMARY))
    return true;
  HMONITOR primary = nullptr;
  EnumDisplayMonitors(nullptr, nullptr, LogMonitor, reinterpret_cast<LPARAM>(&primary));
  return CenterWindowOnMonitor(window, primary);
}

// Writes four vertices in triangle-strip order (top-left, top-right, bottom-left, bottom-right),
// with texture coordinates normalised by the texture size. For example, source x 64 and width 64
// on a 256-wide texture give u0 0.25 and u1 0.5. The texture sizes must be non-zero.
void FillQuad(Vertex* v, const Rect& destination, const Rect& source, int textureWidth,
              int textureHeight, uint32_t color) {
  const float left = static_cast<float>(destination.x);
  const float top = static_cast<float>(destination.y);
  const float right = static_cast<float>(destination.x + destination.width);
  const float bottom = static_cast<float>(destination.y + destination.height);
  const float u0 = static_cast<float>(source.x) / static_cast<float>(textureWidth);
  const float u1 = static_cast<float>(source.x + source.width) / static_cast<float>(textureWidth);
  const float v0 = static_cast<float>(source.y) / static_cast<float>(textureHeight);
  const float v1 = static_cast<float>(source.y + source.height) / static_cast<float>(textureHeight);
  // The initialiser order is position, z, diffuse colour, u, v, matching the XYZ | DIFFUSE | TEX1
  // vertex format set in ApplyDrawStates.
  v[0] = {left, top, 0.0f, color, u0, v0};
  v[1] = {right, top, 0.0f, color, u1, v0};
  v[2] = {left, bottom, 0.0f, color, u0, v1};
  v[3] = {right, bottom, 0.0f, color, u1, v1};
}

// Copies the 16 floats row by row: element i goes to row i / 4, column i % 4, so m.m[13] lands in
// out.m[3][1].
D3DMATRIX ToDevice(const Matrix4& m) {
  D3DMATRIX out;
  for (int i = 0; i < 16; ++i) out.m[i / 4][i % 4] = m.m[i];
  return out;
}


}  // namespace

DisplayDX* DisplayDX::GetInstance() { return g_display; }

// A null procedure falls back to DefWindowProcW. Registration failure is only recorded; the later
// CreateWindowExW calls then fail, and Init reports that no device could be created.
DisplayDX::DisplayDX(DisplayWindowProc windowProc)
    : windowProc_(windowProc ? windowProc : DefWindowProcW) {
  SetColor(255, 255, 255, 255);
  g_display = this;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  // CS_OWNDC gives each window of the class a private device context that persists between paints.
  windowClass.style = CS_OWNDC;
  windowClass.lpfnWndProc = windowProc_;
  windowClass.lpszClassName = kWindowClass;
  // The program has no icon resource here; the desktop shows its default.
  classRegistered_ = RegisterClassExW(&windowClass) != 0;
}

// The overlay font and offscreen target go first, while device_ still exists, because
// ReleaseOffscreenTarget restores the saved back buffer through the device. The report only logs
// default-pool resources and surfaces still registered; it frees none of them.
DisplayDX::~DisplayDX() {
  ReleaseOverlayFont();
  ReleaseOffscreenTarget();
  ReleaseCursor();
  {
    std::lock_guard<std::recursive_mutex> lock(registryLock_);
    std::wstring report;
    if (!defaultPool_.empty())
      report += L"Some default pool resources are not deleted. size: " +
                std::to_wstring(defaultPool_.size()) + L"\n";
    if (!surfaces_.empty()) {
      report += L"Some surfaces are not deleted. size: " + std::to_wstring(surfaces_.size()) + L":\n";
      for (size_t i = 0; i < surfaces_.size(); ++i)
        report += std::to_wstring(i) + L") id: '" + std::to_wstring(surfaces_[i]->GetId()) +
                  L"' name: '" + surfaces_[i]->GetName() + L"' width: " +
                  std::to_wstring(surfaces_[i]->GetWidth()) + L", height: " +
                  std::to_wstring(surfaces_[i]->GetHeight()) + L"\n";
    }
    if (!report.empty()) LogLine(report);
  }
  handler_ = nullptr;
  // The stages hold references to the last textures drawn.
  if (device_)
    for (DWORD stage = 0; stage < D3D8_STAGE_COUNT; ++stage) device_->SetTexture(stage, nullptr);
  // The device is released before the Direct3D object it was created from.
  ReleaseRef(device_);
  ReleaseRef(d3d_);
  if (g_display == this) g_display = nullptr;
  // The window goes after the device that was bound to it, and the class is unregistered only
  // after its window is gone.
  DestroyDisplayWindow();
  if (classRegistered_) UnregisterClassW(kWindowClass, nullptr);
}

// ---- Initialisation, window and device ----------------------------------------------------

bool DisplayDX::Init(int width, int height, bool fullScreen, bool stretch, bool depthBuffer) {
  // Remembered so that SetFullScreen can choose a stretch mode again for later size changes.
  stretchWanted_ = stretch;
  // Kept across repeated Init calls; only the first call creates it.
  if (!d3d_) d3d_ = Direct3DCreate8(D3D_SDK_VERSION);
  if (!d3d_) {
    MessageBoxW(nullptr, L"can't create Direct3D, is dx8.1 installed?", L"error",
                MB_OK | MB_ICONERROR);
    return false;
  }
  SetScreenSize(width, height);
  // Tries modes in falling preference: full-screen stretched, full-screen plain, windowed with a
  // stretch mode chosen, and plain windowed. Short-circuit evaluation stops at the first success,
  // and each failed attempt has already destroyed its window.
  const bool created =
      (fullScreen && stretch && CreateWindowAndDevice(width, height, true, true, depthBuffer)) ||
      (fullScreen && CreateWindowAndDevice(width, height, true, false, depthBuffer)) ||
      CreateWindowAndDevice(width, height, false, true, depthBuffer) ||
      CreateWindowAndDevice(width, height, false, false, depthBuffer);
  if (!created) {
    MessageBoxW(nullptr,
                L"Direct3D functionality not available.  You should verify that the driver is a "
                L"final version from the hardware manufacturer.",
                L"error", MB_OK | MB_ICONERROR);
    return false;
  }
  // Each attempt writes fullScreen_, so after success it holds the mode that actually worked.
  if (fullScreen && !fullScreen_) LogLine(L"DisplayDX::Init - full screen refused, running windowed\n");
  return true;
}

bool DisplayDX::CreateWindowAndDevice(int width, int height, bool fullScreen, bool stretch,
                                      bool depthBuffer) {
  // These fields are set first because CreateDisplayWindow and InitPresentParams read them.
  // stretching_ is cleared so an earlier attempt's choice does not carry into this one.
  fullScreen_ = fullScreen;
  logicalWidth_ = width;
  logicalHeight_ = height;
  stretching_ = false;
  depthFormat_ = depthBuffer ? D3DFMT_D16 : D3DFMT_UNKNOWN;
  if (stretch) stretching_ = ChooseStretchMode();
  if (!CreateDisplayWindow()) return false;

  D3DPRESENT_PARAMETERS params = InitPresentParams(true, fullScreen_);
  // A 32-bit back buffer is tried first, then 16-bit. If both fail, the window is destroyed so the
  // next attempt in Init starts clean.
  if (!TryCreateDevice(params)) {
    params = InitPresentParams(false, fullScreen_);
    if (!TryCreateDevice(params)) {
      DestroyDisplayWindow();
      return false;
    }
  }
  backBufferFormat_ = params.BackBufferFormat;
  device_->GetDeviceCaps(&deviceCaps_);
  caps_.maxTextureWidth = static_cast<int>(deviceCaps_.MaxTextureWidth);
  caps_.maxTextureHeight = static_cast<int>(deviceCaps_.MaxTextureHeight);
  // Texture limits come from the created device; non-power-of-two sizes are reported as allowed.
  caps_.powerOfTwo = false;
  // The font and render states need the new device, so they follow its creation.
  CreateOverlayFont();
  ApplyDefaultRenderStates();
  return true;
}

// Any previous window is destroyed first. A full-screen window is a topmost popup at 0,0 the size
// of the mode. A windowed one is grown by AdjustWindowRectEx so its client area equals the logical
// size, then centred on adapter 0's monitor, else on the primary monitor, and its top-left is
// remembered for returning to windowed mode.
bool DisplayDX::CreateDisplayWindow() {
  DestroyDisplayWindow();
  if (fullScreen_) {
    const int w = stretching_ ? stretchWidth_ : logicalWidth_;
    const int h = stretching_ ? stretchHeight_ : logicalHeight_;
    window_ = CreateWindowExW(WS_EX_TOPMOST, kWindowClass, L"", kFullScreenStyle, 0, 0, w, h,
                              nullptr, nullptr, nullptr, nullptr);
  } else {
    RECT rect{0, 0, logicalWidth_, logicalHeight_};
    AdjustWindowRectEx(&rect, kWindowedStyle, FALSE, 0);
    window_ = CreateWindowExW(0, kWindowClass, L"", kWindowedStyle, CW_USEDEFAULT, 0, Width(rect),
                              Height(rect), nullptr, nullptr, nullptr, nullptr);
    if (window_ && !CenterWindowOnMonitor(window_, d3d_->GetAdapterMonitor(0)))
      EnsureWindowOnPrimaryMonitor(window_);
    RECT placed{};
    if (window_ && GetWindowRect(window_, &placed)) windowPos_ = {placed.left, placed.top};
  }
  if (!window_) return false;
  ShowWindow(window_, SW_SHOW);
  // Storing this in the user data is what lets the window procedure reach the display;
  // DestroyDisplayWindow clears it again.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  return true;
}

void DisplayDX::DestroyDisplayWindow() {
  // Messages sent while the window goes must no longer reach its owner.
  if (window_) SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  if (window_) DestroyWindow(window_);
  window_ = nullptr;
}

// Two back buffers in both modes. Full screen uses X8R8G8B8 or R5G6B5 with discard swapping at 60
// Hz without waiting for vertical sync, sized to the stretch mode when stretching, else to the
// logical size. Windowed uses A8R8G8B8 or R5G6B5 with flip swapping at the logical size. A depth
// buffer is added only when Init asked for one.
D3DPRESENT_PARAMETERS DisplayDX::InitPresentParams(bool use32Bit, bool fullScreen) {
  D3DPRESENT_PARAMETERS params{};
  params.BackBufferCount = 2;
  params.hDeviceWindow = window_;
  if (fullScreen) {
    params.BackBufferFormat = use32Bit ? D3DFMT_X8R8G8B8 : D3DFMT_R5G6B5;
    params.SwapEffect = D3DSWAPEFFECT_DISCARD;
    params.Windowed = FALSE;
    params.FullScreen_RefreshRateInHz = 60;
    params.FullScreen_PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
    params.BackBufferWidth = static_cast<UINT>(stretching_ ? stretchWidth_ : logicalWidth_);
    params.BackBufferHeight = static_cast<UINT>(stretching_ ? stretchHeight_ : logicalHeight_);
  } else {
    D3DDISPLAYMODE desktop{};
    d3d_->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &desktop);
    params.BackBufferFormat = use32Bit ? D3DFMT_A8R8G8B8 : D3DFMT_R5G6B5;
    params.SwapEffect = D3DSWAPEFFECT_FLIP;
    params.Windowed = TRUE;
    params.BackBufferWidth = static_cast<UINT>(logicalWidth_);
    params.BackBufferHeight = static_cast<UINT>(logicalHeight_);
  }
  if (depthFormat_ != D3DFMT_UNKNOWN) {
    params.EnableAutoDepthStencil = TRUE;
    params.AutoDepthStencilFormat = depthFormat_;
  }
  Logf(L"InitPresentParams\n width = %d\n height = %d\nwindowed=%d\nformat=%ls\n",
       static_cast<int>(params.BackBufferWidth), static_cast<int>(params.BackBufferHeight),
       params.Windowed, FormatName(params.BackBufferFormat));
  return params;
}

// Hardware vertex processing is chosen only when the HAL reports hardware transform and lighting
// and vertex shader 1.1 or later; otherwise it is software. FPU_PRESERVE keeps the caller's
// floating-point mode, and MULTITHREADED serialises device calls across threads. Any previous
// device is released first, so a failure leaves device_ null.
bool DisplayDX::TryCreateDevice(D3DPRESENT_PARAMETERS& params) {
  D3DCAPS8 caps{};
  d3d_->GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, &caps);
  DWORD flags = D3DCREATE_FPU_PRESERVE | D3DCREATE_MULTITHREADED;
  const bool hardware = (caps.DevCaps & D3DDEVCAPS_HWTRANSFORMANDLIGHT) &&
                        caps.VertexShaderVersion >= D3DVS_VERSION(1, 1);
  flags |= hardware ? D3DCREATE_HARDWARE_VERTEXPROCESSING : D3DCREATE_SOFTWARE_VERTEXPROCESSING;
  ReleaseRef(device_);
  const HRESULT result =
      d3d_->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window_, flags, &params, &device_);
  if (result != D3D_OK) device_ = nullptr;
  LogLine(device_ ? L"CreateDevice succes\n" : L"CreateDevice failed\n");
  return device_ != nullptr;
}

// ---- Screen modes and the stretched frame -----------------------------------------------

bool DisplayDX::ChooseStretchModeFrom(const std::vector<D3DDISPLAYMODE>& modes,
                                      int monitorWidth, int monitorHeight, int logicalWidth,
                                      int logicalHeight, int& width, int& height) {
  // Two passes run. The first keeps only X8R8G8B8 modes whose aspect matches the monitor's within
  // FLT_EPSILON; the second, run only when the first found nothing, accepts any aspect. Each pass
  // starts best at the monitor's area, so a larger mode is never taken. Among modes holding the
  // logical size, the smallest area wins, and a later mode of equal area replaces an earlier one.
  const float aspect = static_cast<float>(monitorWidth) / static_cast<float>(monitorHeight);
  const D3DDISPLAYMODE* choice = nullptr;
  for (int pass = 0; pass < 2 && !choice; ++pass) {
    int64_t best = int64_t{monitorWidth} * monitorHeight;
    for (const D3DDISPLAYMODE& mode : modes) {
      if (mode.Format != D3DFMT_X8R8G8B8) continue;
      const float modeAspect = static_cast<float>(mode.Width) / static_cast<float>(mode.Height);
      if (pass == 0 && std::fabs(modeAspect - aspect) > FLT_EPSILON) continue;
      const int64_t area = int64_t{mode.Width} * mode.Height;
      if (area <= best && static_cast<int64_t>(mode.Width) >= logicalWidth &&
          static_cast<int64_t>(mode.Height) >= logicalHeight) {
        choice = &mode;
        best = area;
      }
    }
  }
  // For example, with a 1920x1080 monitor and an 800x600 logical size, the first pass skips
  // 1024x576 (too short) and picks 1280x720 as the smallest matching mode. Width and height are
  // written even when the chosen mode equals the logical size; only the return value says false
  // then.
  if (!choice) return false;
  width = static_cast<int>(choice->Width);
  height = static_cast<int>(choice->Height);
  return !(width == logicalWidth && height == logicalHeight);
}

// Uses the whole monitor rectangle of adapter 0 and every display mode of the default adapter.
// stretchWidth_ and stretchHeight_ are written whenever any mode fits, even when the result is
// false.
bool DisplayDX::ChooseStretchMode() {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (!d3d_ || !GetMonitorInfoW(d3d_->GetAdapterMonitor(0), &info)) return false;
  std::vector<D3DDISPLAYMODE> modes(d3d_->GetAdapterModeCount(D3DADAPTER_DEFAULT));
  for (UINT i = 0; i < modes.size(); ++i) d3d_->EnumAdapterModes(D3DADAPTER_DEFAULT, i, &modes[i]);
  return ChooseStretchModeFrom(modes, Width(info.rcMonitor), Height(info.rcMonitor),
                               logicalWidth_, logicalHeight_, stretchWidth_, stretchHeight_);
}

// Fits by the limiting side. For example, screen 1280x720 and logical 800x600: 800/600 is below
// 1280/720, so scale is 720/600 = 1.2, offsetX is floor((1280 - 960) * 0.5) = 160 and offsetY is
// 0. Any scale below 1.1, including one below 1, becomes 1.0, which centres the frame unscaled.
void DisplayDX::StretchFit(int screenWidth, int screenHeight, int logicalWidth,
                           int logicalHeight, float& scale, float& offsetX, float& offsetY) {
  const float lw = static_cast<float>(logicalWidth), lh = static_cast<float>(logicalHeight);
  const float sw = static_cast<float>(screenWidth), sh = static_cast<float>(screenHeight);
  scale = lw / lh >= sw / sh ? sw / lw : sh / lh;
  // Barely larger modes are shown unscaled: blurring the whole frame is worse than a border.
  if (scale < 1.1f) scale = 1.0f;
  // The scaled size rounded first: 1.2f * 800 lies a hair above 960, which would shift the
  // picture a whole pixel off the centre.
  offsetX = std::floor((sw - std::round(scale * lw)) * 0.5f);
  offsetY = std::floor((sh - std::round(scale * lh)) * 0.5f);
}

// Identity unless full screen and stretching. Otherwise a uniform scale and an offset from
// StretchFit, which ClientToLogical undoes.
Matrix4 DisplayDX::GetStretchTransform() const {
  if (!fullScreen_ || !stretching_) return Matrix4::Identity();
  float scale, x, y;
  StretchFit(stretchWidth_, stretchHeight_, logicalWidth_, logicalHeight_, scale, x, y);
  return Matrix4::Multiply(Matrix4::Scaling(VectorT3<float>(scale, scale, 1.0f)),
                           Matrix4::Translation(VectorT3<float>(x, y, 0.0f)));
}

// Reports the last stretch mode ChooseStretchMode wrote, which stays 0 if it never found one,
// whatever the current mode.
void DisplayDX::GetScreenSize(int& width, int& height) const {
  width = stretchWidth_;
  height = stretchHeight_;
}

// Inverts the stretch as (point - offset) / scale. With scale 1.2 and offset 160, 0, the client
// point (640, 360) becomes (400, 300). Without stretching the identity returns the point
// unchanged.
PointF DisplayDX::ClientToLogical(const PointF& point) const {
  const Matrix4 m = GetStretchTransform();
  return PointF((point.x - m.At(3, 0)) / m.At(0, 0), (point.y - m.At(3, 1)) / m.At(1, 1));
}

// Maps a requested format number to one this display accepts. The pairs 3/4, 8/9 and 10/11 each
// fold onto their first member, and any unlisted number gives 0.
int DisplayDX::GetSupportedFormat(int format) const {
  switch (format) {
    case 1: return 1;
    case 3:
    case 4: return 3;
    case 5: return 5;
    case 6: return 6;
    case 7: return 7;
    case 8:
    case 9: return 8;
    case 10:
    case 11: return 10;
    default: return 0;
  }
}

int DisplayDX::GetBackBufferFormat() const { return FromDeviceFormat(backBufferFormat_); }

// Returns true at once when nothing changes. The stretch mode is chosen again for the new logical
// size. At most two attempts run: when a full-screen reset fails, the second attempt restyles the
// window as windowed and resets again. A windowed failure is not retried.
bool DisplayDX::SetFullScreen(int width, int height, bool fullScreen) {
  if (fullScreen == fullScreen_ && width == logicalWidth_ && height == logicalHeight_) return true;
  if (!device_ || !window_) return false;
  LogLine(L"change screen mode: width = " + std::to_wstring(width) + L", height = " +
          std::to_wstring(height) + L", fullscreen = " + std::to_wstring(fullScreen) + L"\n");
  fullScreen_ = fullScreen;
  logicalWidth_ = width;
  logicalHeight_ = height;
  stretching_ = false;
  if (stretchWanted_) stretching_ = ChooseStretchMode();
  bool reset = false;
  for (int attempt = 0; attempt < 2 && !reset; ++attempt) {
    if (fullScreen_) {
      // The existing window is restyled rather than recreated, since the device was created on
      // window_ and Reset keeps using it.
      SetWindowLongPtrW(window_, GWL_STYLE, kFullScreenStyle);
      SetWindowLongPtrW(window_, GWL_EXSTYLE, WS_EX_TOPMOST);
      SetWindowPos(window_, HWND_TOPMOST, 0, 0, stretching_ ? stretchWidth_ : logicalWidth_,
                   stretching_ ? stretchHeight_ : logicalHeight_, SWP_FRAMECHANGED);
    } else {
      PlaceWindowed(windowPos_.x, windowPos_.y);
    }
    UpdateWindow(window_);
    ShowWindow(window_, SW_SHOW);
    reset = ResetDevice();
    if (reset || !fullScreen_) break;
    LogLine(L"DisplayDX::SetFullScreen - failed - attempting windowed mode\n");
    fullScreen_ = false;
    stretching_ = false;
  }
  // A request that ended in another mode is not reported as done: IsFullScreen tells the
  // caller where the window really is.
  return reset && fullScreen_ == fullScreen;
}

// Restores the windowed style and drops topmost, with SWP_FRAMECHANGED so the new frame takes
// effect. The given position survives only if the window already lies on adapter 0's monitor;
// otherwise it is recentred.
void DisplayDX::PlaceWindowed(int x, int y) {
  RECT rect{0, 0, logicalWidth_, logicalHeight_};
  AdjustWindowRectEx(&rect, kWindowedStyle, FALSE, 0);
  SetWindowLongPtrW(window_, GWL_STYLE, kWindowedStyle);
  SetWindowLongPtrW(window_, GWL_EXSTYLE, 0);
  SetWindowPos(window_, HWND_NOTOPMOST, x, y, Width(rect), Height(rect), SWP_FRAMECHANGED);
  if (!CenterWindowOnMonitor(window_, d3d_->GetAdapterMonitor(0)))
    EnsureWindowOnPrimaryMonitor(window_);
}

// ---- Reset ---------------------------------------------------------------------------------

bool DisplayDX::ResetWith(bool use32Bit) {
  D3DPRESENT_PARAMETERS params = InitPresentParams(use32Bit, fullScreen_);
  if (device_->Reset(&params) != D3D_OK) return false;
  backBufferFormat_ = params.BackBufferFormat;
  return true;
}

// Default-pool resources are released before Reset and recreated only after a successful one, so
// on failure they stay released. sceneOpen_ is cleared so no EndScene is issued for a scene from
// before the reset. The second round drops stretching, so a full-screen back buffer falls back to
// the logical size.
bool DisplayDX::ResetDevice() {
  if (!device_) return false;
  BeforeReset();
  sceneOpen_ = false;
  bool reset = ResetWith(true) || ResetWith(false);
  if (!reset) {
    stretching_ = false;
    reset = ResetWith(true) || ResetWith(false) || ResetWith(false);
  }
  if (!reset) return false;
  AfterReset();
  return true;
}

// The offscreen target, the font's device objects and every registered default-pool resource are
// released, under the registry lock.
void DisplayDX::BeforeReset() {
  LogLine(L"DisplayDX::BeforeReset\n");
  ReleaseOffscreenTarget();
  if (overlayFont_) overlayFont_->OnLostDevice();
  std::lock_guard<std::recursive_mutex> lock(registryLock_);
  for (DefaultPoolRes* resource : defaultPool_) resource->ReleaseBeforeReset();
}

// Render states are reapplied, which also presents one cleared frame if the device is usable,
// before the registered default-pool resources are recreated. The cursor image is handed to the
// device again because the reset dropped it.
void DisplayDX::AfterReset() {
  LogLine(L"DisplayDX::AfterReset\n");
  if (overlayFont_) overlayFont_->OnResetDevice();
  ApplyDefaultRenderStates();
  if (cursorSurface_)
    device_->SetCursorProperties(static_cast<UINT>(cursorHotX_), static_cast<UINT>(cursorHotY_),
                                 cursorSurface_);
  std::lock_guard<std::recursive_mutex> lock(registryLock_);
  for (DefaultPoolRes* resource : defaultPool_) resource->RecreateAfterReset();
}

// An alpha test of >= 1 drops fully transparent texels. Stage 0 multiplies texture by vertex
// diffuse for both colour and alpha. In Direct3D 8, SetVertexShader with a vertex format selects
// the fixed-function pipeline for that layout.
void DisplayDX::ApplyDrawStates(IDirect3DDevice8* device) {
  device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
  device->SetRenderState(D3DRS_LIGHTING, FALSE);
  device->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
  device->SetRenderState(D3DRS_ALPHAREF, 1);
  device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
  device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
  device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
  device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
  device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
  device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
  device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
  device->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
  device->SetTextureStageState(0, D3DTSS_ADDRESSU, D3DTADDRESS_CLAMP);
  device->SetTextureStageState(0, D3DTSS_ADDRESSV, D3DTADDRESS_CLAMP);
  device->SetVertexShader(D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1);
}

// Sets an identity world transform, turns depth testing and writing off, and disables stage 1 so
// only stage 0 contributes. The stored factor is split into bytes; for example, 0x00FF8040 gives r
// 255, g 128, b 64. The last step presents one black frame when the device is usable.
void DisplayDX::ApplyDefaultRenderStates() {
  if (!device_) return;
  const D3DMATRIX identity = ToDevice(Matrix4::Identity());
  device_->SetTransform(D3DTS_WORLD, &identity);
  ApplyDrawStates(device_);
  device_->SetRenderState(D3DRS_ZENABLE, D3DZB_FALSE);
  device_->SetRenderState(D3DRS_ZWRITEENABLE, FALSE);
  // The stored factor is applied again from scratch: the reset dropped the stage states.
  const uint32_t factor = textureFactor_;
  textureFactor_ = 0;
  device_->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
  device_->SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
  SetTextureFactor(factor >> 16 & 255, factor >> 8 & 255, factor & 255);
  SetFilter(filter_);
  SetBlendMode(kBlendAlpha);
  SetViewport(nullptr);
  if (IsDeviceUsable() && BeginFrame(nullptr)) FinishFrame();
}

// Usable only while a device exists and reports neither lost nor needing a reset.
bool DisplayDX::IsDeviceUsable() const {
  return device_ && device_->TestCooperativeLevel() == D3D_OK;
}

// ---- Frames --------------------------------------------------------------------------------

bool DisplayDX::BeginScene() {
  if (sceneOpen_) return true;
  sceneOpen_ = device_->BeginScene() == D3D_OK;
  return sceneOpen_;
}

// Ends only a scene this bookkeeping opened, so unmatched calls do nothing.
void DisplayDX::EndScene() {
  if (!sceneOpen_) return;
  device_->EndScene();
  sceneOpen_ = false;
}

// Both frame starts recover a reset device, open the scene and clear the target.
bool DisplayDX::OpenClearedScene() {
  // A lost device makes the frame fail until the device reports it can be reset; then ResetDevice
  // runs here before the scene opens. The clear is opaque black, and the depth buffer is cleared
  // to 1.0 only when one exists.
  rttPassClosed_ = false;
  if (!device_) return false;
  const HRESULT state = device_->TestCooperativeLevel();
  if (state == D3DERR_DEVICELOST) {
    LogLine(L"D3DERR_DEVICELOST\n");
    return false;
  }
  if (state == D3DERR_DEVICENOTRESET) {
    LogLine(L"D3DERR_DEVICENOTRESET. reseting...\n");
    if (!ResetDevice()) return false;
  }
  if (!BeginScene()) return false;
  const DWORD flags = D3DCLEAR_TARGET | (depthFormat_ != D3DFMT_UNKNOWN ? D3DCLEAR_ZBUFFER : 0);
  device_->Clear(0, nullptr, flags, 0xFF000000u, 1.0f, 0);
  return true;
}

// Resets the triangle count and, when stretching, redirects drawing to the offscreen texture.
// BeginFrameViewport does neither; it only sets the viewport on whatever target is current.
bool DisplayDX::BeginFrame(const Rect* viewport) {
  if (!OpenClearedScene()) return false;
  triangles_ = 0;
  BeginOffscreenFrame(viewport);
  return true;
}

bool DisplayDX::BeginFrameViewport(const Rect* viewport) {
  if (!OpenClearedScene()) return false;
  SetViewport(viewport);
  return true;
}

void DisplayDX::EndFrame() {
  // A render-to-texture pass has already ended its scene; its caller's EndFrame must not end
  // the next one (or refuse at the device).
  if (rttPassClosed_) {
    rttPassClosed_ = false;
    return;
  }
  if (device_) EndScene();
}

// The Get calls return new references, which the caller later releases. Any earlier ones are
// released first, and a missing depth surface is stored as null.
void DisplayDX::KeepRenderTarget(IDirect3DSurface8*& target, IDirect3DSurface8*& depth) {
  ReleaseRef(target);
  ReleaseRef(depth);
  device_->GetRenderTarget(&target);
  if (device_->GetDepthStencilSurface(&depth) != D3D_OK) depth = nullptr;
}

// Without stretching, offscreen resources are dropped and drawing goes straight to the back
// buffer. The render texture, at the logical size in the default pool, is created once and kept
// across frames until a reset or mode change releases it. If creation fails, this frame draws
// unstretched.
void DisplayDX::BeginOffscreenFrame(const Rect* viewport) {
  if (!fullScreen_ || !stretching_) {
    ReleaseOffscreenTarget();
    SetViewport(viewport);
    return;
  }
  if (!offscreenTexture_) {
    const bool made =
        device_->CreateTexture(logicalWidth_, logicalHeight_, 1, D3DUSAGE_RENDERTARGET,
                               D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &offscreenTexture_) == D3D_OK &&
        (depthFormat_ == D3DFMT_UNKNOWN ||
         device_->CreateDepthStencilSurface(logicalWidth_, logicalHeight_, depthFormat_,
                                            D3DMULTISAMPLE_NONE, &offscreenDepth_) == D3D_OK);
    if (!made) {
      ReleaseOffscreenTarget();
      SetViewport(viewport);
      return;
    }
  }
  KeepRenderTarget(savedBackBuffer_, savedDepth_);
  IDirect3DSurface8* level = nullptr;
  offscreenTexture_->GetSurfaceLevel(0, &level);
  device_->SetRenderTarget(level, offscreenDepth_);
  // The device holds its own reference to the level once it is the render target, so the local one
  // is released.
  ReleaseRef(level);
  device_->Clear(0, nullptr, D3DCLEAR_TARGET | (offscreenDepth_ ? D3DCLEAR_ZBUFFER : 0),
                 0xFF000000u, 1.0f, 0);
  SetViewport(viewport);
}

void DisplayDX::PresentOffscreenFrame() {
  if (!fullScreen_ || !stretching_) {
    ReleaseOffscreenTarget();
    return;
  }
  if (savedBackBuffer_) device_->SetRenderTarget(savedBackBuffer_, savedDepth_);
  ReleaseRef(savedBackBuffer_);
  ReleaseRef(savedDepth_);
  if (!offscreenTexture_) return;
  ResetColor();
  SetTransform(GetStretchTransform());
  const Rect screen(0, 0, stretchWidth_, stretchHeight_);
  SetViewport(&screen);
  Vertex quad[4];
  FillQuad(quad, Rect(0, 0, logicalWidth_, logicalHeight_),
           Rect(0, 0, logicalWidth_, logicalHeight_), logicalWidth_, logicalHeight_, 0xFFFFFFFFu);
  device_->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
  device_->SetTexture(0, offscreenTexture_);
  DrawPrimitive(D3DPT_TRIANGLESTRIP, 2, quad);
  device_->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
  // Later draws in the frame, such as the overlay, use unscaled screen coordinates.
  SetTransform(Matrix4::Identity());
}

void DisplayDX::ReleaseOffscreenTarget() {
  // The back buffer is made the target again before the texture is released, so the device is not
  // left drawing into it.
  if (savedBackBuffer_ && device_) device_->SetRenderTarget(savedBackBuffer_, savedDepth_);
  ReleaseRef(savedBackBuffer_);
  ReleaseRef(savedDepth_);
  ReleaseRef(offscreenTexture_);
  ReleaseRef(offscreenDepth_);
}

// Order matters: the stretched frame is composited first, the overlay is drawn on top, then the
// scene ends and is presented. Present's result is not checked; a lost device shows up at the next
// OpenClearedScene.
void DisplayDX::FinishFrame() {
  rttPassClosed_ = false;
  if (!device_) return;
  PresentOffscreenFrame();
  if (overlay_) DrawOverlay();
  EndScene();
  device_->Present(nullptr, nullptr, nullptr, nullptr);
}

// The counts are read under the registry lock and the text is drawn outside it. DT_NOCLIP lets the
// empty rectangle at (10,10) take text of any size.
void DisplayDX::DrawOverlay() {
  if (!overlayFont_) return;
  size_t surfaces, pool;
  {
    std::lock_guard<std::recursive_mutex> lock(registryLock_);
    surfaces = surfaces_.size();
    pool = defaultPool_.size();
  }
  wchar_t stats[256];
  std::swprintf(stats, 256,
                L"\nsurfaces: %d, def. pool: %d\nlast 5 seconds: memory %d kb, unique %d"
                L"\ntriangles rendered: %d",
                static_cast<int>(surfaces), static_cast<int>(pool), 0, 0, triangles_);
  const std::wstring text = overlayText_ + stats;
  RECT at{10, 10, 0, 0};
  overlayFont_->DrawTextW(text.c_str(), -1, &at, DT_NOCLIP, overlayColor_.ToARGB());
}

// A GDI font "Arial", 16 pixels high, wrapped into the extension library's font object; the
// GDI font is not needed once wrapped.
void DisplayDX::CreateOverlayFont() {
  // A previous font is released first. If CreateFontW fails, overlayFont_ stays null and
  // DrawOverlay draws nothing.
  ReleaseOverlayFont();
  HFONT font = CreateFontW(16, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Arial");
  if (font == nullptr) return;
  D3DXCreateFont(device_, font, &overlayFont_);
  DeleteObject(font);
}

void DisplayDX::ReleaseOverlayFont() {
  if (overlayFont_) overlayFont_->Release();
  overlayFont_ = nullptr;
}

// Each call picks a new random overlay colour. Each channel is crt_rand() % 32767 / 32767, which
// lies in [0, 1), and alpha is opaque.
void DisplayDX::SetDebugOverlay(bool on) {
  overlay_ = on;
  overlayColor_.r = static_cast<float>(crt_rand() % 32767) / 32767.0f;
  overlayColor_.g = static_cast<float>(crt_rand() % 32767) / 32767.0f;
  overlayColor_.b = static_cast<float>(crt_rand() % 32767) / 32767.0f;
  overlayColor_.a = 1.0f;
}

// ---- Registries ----------------------------------------------------------------------------

void DisplayDX::AddDefaultPoolRes(DefaultPoolRes* resource) {
  // The registries hold raw pointers and own nothing; the same pointer may be added more than
  // once. The recursive mutex lets a thread already holding the lock take it again.
  std::lock_guard<std::recursive_mutex> lock(registryLock_);
  defaultPool_.push_back(resource);
}

void DisplayDX::RemoveDefaultPoolRes(DefaultPoolRes* resource) {
  std::lock_guard<std::recursive_mutex> lock(registryLock_);
  // The erase-remove idiom drops every copy of the pointer, and a pointer not present is ignored.
  defaultPool_.erase(std::remove(defaultPool_.begin(), defaultPool_.end(), resource),
                     defaultPool_.end());
}

void DisplayDX::RegisterSurface(Surface* surface) {
  std::lock_guard<std::recursive_mutex> lock(registryLock_);
  surfaces_.push_back(surface);
}

void DisplayDX::UnregisterSurface(Surface* surface) {
  std::lock_guard<std::recursive_mutex> lock(registryLock_);
  surfaces_.erase(std::remove(surfaces_.begin(), surfaces_.end(), surface), surfaces_.end());
}

// The count is a snapshot that other threads may change right after the lock is released.
size_t DisplayDX::GetDefaultPoolCount() const {
  std::lock_guard<std::recursive_mutex> lock(registryLock_);
  return defaultPool_.size();
}

size_t DisplayDX::GetSurfaceCount() const {
  std::lock_guard<std::recursive_mutex> lock(registryLock_);
  return surfaces_.size();
}

}  // namespace zs
