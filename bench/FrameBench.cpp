// One typical game frame: an 800 x 600 opaque background and 200 alpha-blended, scaled
// sprites (64 to 128 pixels; half bilinear, 20 rotated), drawn through our CPU device and
// through SDL2's software renderer; prints both frame times and their ratio.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/d3d8/D3D8.h"
#include "render/DisplayDX.h"

namespace {

// Sprite positions leave a 128-pixel margin on the right and bottom, so even the largest sprite,
// 128 pixels, stays on the screen; kTexSize also fixes the 63.5 centre used in SpritePixels.
constexpr int kWidth = 800, kHeight = 600, kSprites = 200, kRotated = 20, kSpriteTextures = 8, kTexSize = 128;

// x and y are the top-left corner in screen pixels, size is the side of the square, angle is in
// degrees, and texture indexes the kSpriteTextures images; both renderers read the same fields.
struct Sprite {
  float x, y, size, angle;
  int texture;
  bool bilinear;
  uint32_t tint;  // ARGB; white for most
};

// A fixed, portable sequence so both renderers draw the same scene every run.
uint32_t Next(uint32_t& state) {
  // A linear congruential step, wrapping modulo 2^32 through unsigned overflow; the low bits are
  // dropped because they repeat with short periods. From seed 12345 the state becomes 87628868 and
  // the call returns 342300.
  state = state * 1664525u + 1013904223u;
  return state >> 8;
}

// Each sprite takes four values from the sequence, or five when rotated, in a fixed order;
// changing that order or the count changes every later sprite.
std::vector<Sprite> MakeScene() {
  uint32_t seed = 12345;
  std::vector<Sprite> sprites;
  for (int i = 0; i < kSprites; ++i) {
    Sprite s;
    // % 65 gives 0 to 64, so sizes run from 64 to 128; the first call from seed 12345 returns
    // 342300, whose remainder is 10, giving a size of 74.
    s.size = 64.0f + static_cast<float>(Next(seed) % 65);
    // x runs from 0 to 671 and y from 0 to 471.
    s.x = static_cast<float>(Next(seed) % (kWidth - 128));
    s.y = static_cast<float>(Next(seed) % (kHeight - 128));
    // Only the first 20 sprites turn; the others take no value for the angle, so the sequence
    // shifts by one for them.
    s.angle = i < kRotated ? static_cast<float>(Next(seed) % 360) : 0.0f;
    s.texture = static_cast<int>(Next(seed) % kSpriteTextures);
    // Odd indices are filtered bilinearly, so 100 of the 200 sprites are.
    s.bilinear = i % 2 == 1;
    // Every fourth sprite, 50 in all, gets a translucent, non-white tint; the rest draw with their
    // texture colours unchanged.
    s.tint = i % 4 == 3 ? 0xC0FFE0C0u : 0xFFFFFFFFu;
    sprites.push_back(s);
  }
  return sprites;
}

std::vector<uint32_t> BackgroundPixels() {
  // Opaque gradient: red follows x, green follows y and blue is the low byte of x XOR y. At x 400
  // and y 300 this gives red 127, green 127 and blue 188.
  std::vector<uint32_t> p(static_cast<size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      p[static_cast<size_t>(y) * kWidth + x] = 0xFF000000u | ((x * 255 / kWidth) << 16) | ((y * 255 / kHeight) << 8) | ((x ^ y) & 255);
  return p;
}

// A soft-edged disc with a coloured pattern: opaque centre, translucent rim, clear corners.
std::vector<uint32_t> SpritePixels(int index) {
  // Colours are stored straight, not premultiplied, since both renderers blend with the source
  // alpha.
  std::vector<uint32_t> p(kTexSize * kTexSize);
  for (int y = 0; y < kTexSize; ++y)
    for (int x = 0; x < kTexSize; ++x) {
      const float dx = x - 63.5f, dy = y - 63.5f, d = std::sqrt(dx * dx + dy * dy);
      // The alpha is full inside radius 48 and falls linearly to 0 at radius 64; at a distance of
      // 56 it is 255 * 8 / 16 = 127, and the corners, beyond 64, are fully clear.
      const int a = d < 48 ? 255 : d < 64 ? static_cast<int>(255 * (64 - d) / 16) : 0;
      // The index shifts the colour channels so the eight textures differ; texture 0 has no blue.
      const uint32_t r = (x * 2 + index * 30) & 255, g = (y * 2 + index * 60) & 255, b = ((x + y) * index) & 255;
      p[y * kTexSize + x] = (static_cast<uint32_t>(a) << 24) | (r << 16) | (g << 8) | b;
    }
  return p;
}

// ---- Our CPU device, driven as the game's display drives it.

struct Vertex {
  float x, y, z;
  D3DCOLOR color;
  float u, v;
};

// Owns the Direct3D 8 interface, the device and nine textures, all released in the destructor. It
// is built once, and then Draw renders the scene each frame, changing only the world transform,
// the filter and the texture per quad.
class DeviceScene {
 public:
  DeviceScene() {
    d3d_ = Direct3DCreate8(D3D_SDK_VERSION);
    D3DPRESENT_PARAMETERS pp{};
    pp.BackBufferWidth = kWidth;
    pp.BackBufferHeight = kHeight;
    pp.BackBufferFormat = D3DFMT_A8R8G8B8;
    pp.BackBufferCount = 2;
    pp.SwapEffect = D3DSWAPEFFECT_FLIP;
    pp.Windowed = TRUE;
    pp.hDeviceWindow = reinterpret_cast<HWND>(static_cast<uintptr_t>(0xBE4C));
    d3d_->CreateDevice(0, D3DDEVTYPE_HAL, pp.hDeviceWindow, D3DCREATE_SOFTWARE_VERTEXPROCESSING, &pp, &device_);
    // The textures can only be made once device_ exists, since Texture creates them through it.
    background_ = Texture(kWidth, kHeight, BackgroundPixels());
    for (int i = 0; i < kSpriteTextures; ++i) sprites_.push_back(Texture(kTexSize, kTexSize, SpritePixels(i)));
    // These states persist across frames because Draw never resets them.
    SetStates();
  }
  ~DeviceScene() {
    background_->Release();
    for (auto* t : sprites_) t->Release();
    device_->Release();
    d3d_->Release();
  }

  void Draw(const std::vector<Sprite>& scene) {
    device_->BeginScene();
    device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0);
    // The background uses the identity world and point filtering, drawn at 800 x 600 from the
    // top-left corner, so it maps one texel to one pixel.
    World(0, 0, 0);
    Filter(D3DTEXF_POINT);
    Quad(background_, kWidth, kHeight, 0xFFFFFFFFu);
    for (const Sprite& s : scene) {
      // The world matrix moves the origin to the sprite's centre, and QuadCentred builds its
      // corners around that origin, so the rotation turns the sprite about its centre, as
      // SDL_RenderCopyEx does.
      World(s.x + s.size / 2, s.y + s.size / 2, s.angle);
      Filter(s.bilinear ? D3DTEXF_LINEAR : D3DTEXF_POINT);
      QuadCentred(sprites_[s.texture], s.size, s.tint);
    }
    device_->EndScene();
  }

 private:
  // Copies row by row because the locked pitch may be wider than w * 4 bytes; the texture is
  // managed and has one level.
  IDirect3DTexture8* Texture(UINT w, UINT h, const std::vector<uint32_t>& pixels) {
    IDirect3DTexture8* t = nullptr;
    device_->CreateTexture(w, h, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &t);
    D3DLOCKED_RECT lr;
    t->LockRect(0, &lr, nullptr, 0);
    for (UINT y = 0; y < h; ++y) std::memcpy(static_cast<uint8_t*>(lr.pBits) + y * lr.Pitch, &pixels[y * w], w * 4);
    t->UnlockRect(0);
    return t;
  }

  void SetStates() {
    // The two blend states are set after ApplyDrawStates so that source-alpha-over blending holds
    // whatever that call sets.
    zs::DisplayDX::ApplyDrawStates(device_);
    device_->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device_->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    D3DVIEWPORT8 vp{0, 0, kWidth, kHeight, 0, 1};
    device_->SetViewport(&vp);
    // The view flips y and moves the origin to the top-left corner with a half-pixel shift, and
    // the projection scales by 2 / size. Pixel x 0 becomes -400.5 and then -1.00125, and x 800
    // becomes 0.99875; y 0 becomes 300.5 and then about 1.0017, the top of the screen.
    D3DMATRIX proj{}, view{};
    proj._11 = 2.0f / kWidth;
    proj._22 = 2.0f / kHeight;
    proj._33 = proj._44 = 1;
    view._11 = view._33 = view._44 = 1;
    view._22 = -1;
    view._41 = -kWidth / 2.0f - 0.5f;
    view._42 = kHeight / 2.0f + 0.5f;
    device_->SetTransform(D3DTS_PROJECTION, &proj);
    device_->SetTransform(D3DTS_VIEW, &view);
  }

  // Row-vector layout, with the translation in _41 and _42. In the y-down pixel space this turns
  // the quad clockwise for positive degrees, the same sense as SDL_RenderCopyEx.
  void World(float x, float y, float degrees) {
    const float r = degrees * 3.14159265f / 180.0f, c = std::cos(r), s = std::sin(r);
    D3DMATRIX m{};
    m._11 = c;
    m._12 = s;
    m._21 = -s;
    m._22 = c;
    m._33 = m._44 = 1;
    m._41 = x;
    m._42 = y;
    device_->SetTransform(D3DTS_WORLD, &m);
  }

  // Both filters are set so the choice applies whether a texture is shrunk or enlarged.
  void Filter(DWORD f) {
    device_->SetTextureStageState(0, D3DTSS_MINFILTER, f);
    device_->SetTextureStageState(0, D3DTSS_MAGFILTER, f);
  }

  void Quad(IDirect3DTexture8* t, float w, float h, D3DCOLOR c) {
    // Corner order is top-left, top-right, bottom-left, bottom-right, which makes a triangle strip
    // of two triangles; u and v from 0 to 1 cover the whole texture.
    const Vertex q[4] = {{0, 0, 0, c, 0, 0}, {w, 0, 0, c, 1, 0}, {0, h, 0, c, 0, 1}, {w, h, 0, c, 1, 1}};
    device_->SetTexture(0, t);
    device_->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, q, sizeof(Vertex));
  }

  void QuadCentred(IDirect3DTexture8* t, float size, D3DCOLOR c) {
    const float h = size / 2;
    const Vertex q[4] = {{-h, -h, 0, c, 0, 0}, {h, -h, 0, c, 1, 0}, {-h, h, 0, c, 0, 1}, {h, h, 0, c, 1, 1}};
    device_->SetTexture(0, t);
    device_->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, q, sizeof(Vertex));
  }

  IDirect3D8* d3d_ = nullptr;
  IDirect3DDevice8* device_ = nullptr;
  IDirect3DTexture8* background_ = nullptr;
  std::vector<IDirect3DTexture8*> sprites_;
};

// ---- The same scene through SDL2's software renderer.

class SdlScene {
 public:
  // Renders into an in-memory 800 x 600 surface. Each sprite image is uploaded twice, once per
  // scale mode, because the scale mode belongs to the texture and Draw then only has to pick one.
  SdlScene() {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    background_ = Texture(kWidth, kHeight, BackgroundPixels(), SDL_BLENDMODE_NONE, SDL_ScaleModeNearest);
    for (int i = 0; i < kSpriteTextures; ++i) {
      const std::vector<uint32_t> pixels = SpritePixels(i);
      nearest_.push_back(Texture(kTexSize, kTexSize, pixels, SDL_BLENDMODE_BLEND, SDL_ScaleModeNearest));
      linear_.push_back(Texture(kTexSize, kTexSize, pixels, SDL_BLENDMODE_BLEND, SDL_ScaleModeLinear));
    }
  }
  ~SdlScene() {
    SDL_DestroyTexture(background_);
    for (auto* t : nearest_) SDL_DestroyTexture(t);
    for (auto* t : linear_) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
  }
  bool Ready() const { return renderer_ && background_; }

  void Draw(const std::vector<Sprite>& scene) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, background_, nullptr, nullptr);
    for (const Sprite& s : scene) {
      // The copy is chosen by the sprite's filter, then indexed by the same texture number the
      // device scene uses.
      SDL_Texture* t = (s.bilinear ? linear_ : nearest_)[s.texture];
      // The mods are set before every copy because the eight textures are shared between sprites;
      // white gives 255 on every channel, which leaves the colours unchanged.
      SDL_SetTextureColorMod(t, (s.tint >> 16) & 255, (s.tint >> 8) & 255, s.tint & 255);
      SDL_SetTextureAlphaMod(t, s.tint >> 24);
      // Positions are truncated to whole pixels here, whereas the device scene keeps fractions.
      const SDL_Rect dst{static_cast<int>(s.x), static_cast<int>(s.y), static_cast<int>(s.size), static_cast<int>(s.size)};
      // A null centre makes SDL turn the sprite about the middle of dst.
      SDL_RenderCopyEx(renderer_, t, nullptr, &dst, s.angle, nullptr, SDL_FLIP_NONE);
    }
    // Flushing runs any batched commands, so the timed frame includes the actual drawing.
    SDL_RenderFlush(renderer_);
  }

 private:
  // Returns null if SDL cannot create the texture; the source pitch is w * 4 because the pixel
  // vector is tightly packed.
  SDL_Texture* Texture(int w, int h, const std::vector<uint32_t>& pixels, SDL_BlendMode blend, SDL_ScaleMode scale) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(t, blend);
    SDL_SetTextureScaleMode(t, scale);
    return t;
  }

  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* background_ = nullptr;
  std::vector<SDL_Texture*> nearest_, linear_;
};

// The scene and device are built outside the timing loop, so only Draw is measured.
void BM_CpuDeviceFrame(benchmark::State& state) {
  const std::vector<Sprite> scene = MakeScene();
  DeviceScene device;
  for (auto _ : state) device.Draw(scene);
}
// Five runs each; the fastest stands for the renderer, as other work on the machine only adds time.
double Fastest(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }

// Only the aggregates are reported, together with the extra "min" statistic that RatioReporter
// looks for.
BENCHMARK(BM_CpuDeviceFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Fastest);

void BM_SdlSoftwareFrame(benchmark::State& state) {
  const std::vector<Sprite> scene = MakeScene();
  SdlScene sdl;
  if (!sdl.Ready()) {
    state.SkipWithError("SDL software renderer unavailable");
    return;
  }
  for (auto _ : state) sdl.Draw(scene);
}
BENCHMARK(BM_SdlSoftwareFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Fastest);

// Keeps each benchmark's time per frame so the ratio can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Errored runs and every aggregate other than "min" are dropped; entries are keyed by function
  // name, so the last run that passes for a function is the one kept.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // The fastest repetition stands for the benchmark; times are in the run's unit (ms).
    for (const Run& run : runs) {
      if (run.error_occurred || (run.run_type == Run::RT_Aggregate && run.aggregate_name != "min")) continue;
      msPerFrame_[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
  }
  // Returns 0 for a benchmark that never reported, which main takes to mean it is missing.
  double Time(const std::string& name) const {
    auto it = msPerFrame_.find(name);
    return it == msPerFrame_.end() ? 0.0 : it->second;
  }

 private:
  std::map<std::string, double> msPerFrame_;
};

}  // namespace

// A hand-written main in place of BENCHMARK_MAIN, so the runs go through RatioReporter and the
// ratio can be printed afterwards.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double ours = reporter.Time("BM_CpuDeviceFrame"), sdl = reporter.Time("BM_SdlSoftwareFrame");
  // The line is printed only when both benchmarks reported. For example, 4.000 ms for the device
  // and 10.000 ms for SDL prints 2.50, meaning SDL takes two and a half times as long.
  if (ours > 0 && sdl > 0)
    std::printf("\nCPU device: %.3f ms/frame, SDL2 software renderer: %.3f ms/frame, SDL2 / CPU device = %.2f\n",
                ours, sdl, sdl / ours);
  benchmark::Shutdown();
  return 0;
}
