// The particle effects of a busy screen: 20 running systems holding 5000 live particles between
// them, moved by one 16 ms frame and drawn through the display on our CPU device; prints the
// update and draw times of one frame.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/DrawContext.h"
#include "framework/resources/ResAnim.h"
#include "framework/resources/XmlData.h"
#include "platform/win32/CrtRandom.h"
#include "render/DisplayDX.h"
#include "render/pixels/PixelFormat.h"
#include "render/surfaces/Surface.h"
#include "widgets/particles/ParticleLibrary.h"
#include "widgets/particles/ParticleSystemInstance.h"
#include "widgets/particles/ParticleSystemTemplate.h"

namespace {

// 20 systems of 250 particles each make 5000 in all.
constexpr int kSystems = 20;
constexpr int kParticlesPerSystem = 250;  // 5000 in all
// Must equal the System id in kTemplate.
constexpr int32_t kTemplateId = 9100;
constexpr int32_t kFrameMs = 16;

// Long-lived sprites spread around each origin that turn, grow, change colour and fade, so
// every particle has work in each step and stays on the screen however long the run.
const char* const kTemplate = R"(<root><System id="9100"><PoolSize value="250"/>
  <EmitRate base="20"/><EmitSize base="25"/><EmitSpeed base="0"/>
  <Emitter><Radius value="30"/><Angle base="180" dev="180"/></Emitter>
  <Particle><Lifespan base="100000000"/><Angle><start value="0"/><end value="360"/></Angle>
    <Scale><start value="1"/><end value="2"/></Scale>
    <Color><start r="255" g="220" b="120"/><end r="255" g="255" b="255"/></Color>
    <Alpha><start value="1"/><end value="0.5"/></Alpha></Particle></System></root>)";

// One instance, built on the first call to Scene, is shared by both benchmarks and by main, so the
// particles left by the update runs are the ones drawn.
class ParticleScene {
 public:
  ParticleScene() {
    if (!display_.Init(800, 600, false, false, false)) return;
    // The texture is 8 x 8, opaque white inside with a half-transparent one-pixel border.
    zs::SurfacePtr texture = display_.CreateTexture(8, 8, zs::A8R8G8B8);
    if (!texture) return;
    int pitch = 0;
    void* bits = nullptr;
    if (texture->Lock(zs::kLockWrite, nullptr, pitch, bits) && bits) {
      for (int y = 0; y < 8; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(bits) + static_cast<ptrdiff_t>(y) * pitch);
        for (int x = 0; x < 8; ++x) row[x] = (x == 0 || x == 7 || y == 0 || y == 7) ? 0x80FFFFFFu : 0xFFFFFFFFu;
      }
    }
    texture->Unlock();
    // The whole texture becomes a single frame, a 1 x 1 grid.
    if (!dot_.SetImage(&display_, texture, 1, 1)) return;
    zs::XmlMutableData document;
    if (!document.ParseNarrow(kTemplate, L"") || !zs::GetParticleLibrary().LoadParticleDocument(document)) return;
    // The template points at dot_; the destructor removes the template in its body, before the
    // dot_ member is destroyed.
    zs::GetParticleLibrary().GetTemplate(kTemplateId)->animation = &dot_;
    // A fixed seed makes the emission the same on every run.
    crt_srand(2024);
    for (int i = 0; i < kSystems; ++i) {
      systems_.push_back(std::make_unique<zs::ParticleSystemInstance>());
      systems_.back()->SetTemplate(kTemplateId);
      // Five columns 180 pixels apart and four rows 140 apart: system 19 sits at 760, 480.
      systems_.back()->SetPosition(40 + (i % 5) * 180, 60 + (i / 5) * 140);
    }
    // Fill every pool.
    for (int frame = 0; frame < 2000 && LiveParticles() < kSystems * kParticlesPerSystem; ++frame) Update();
    ready_ = LiveParticles() == kSystems * kParticlesPerSystem;
  }
  ~ParticleScene() {
    systems_.clear();
    zs::GetParticleLibrary().RemoveTemplate(kTemplateId);
  }

  bool Ready() const { return ready_; }
  size_t LiveParticles() const {
    size_t count = 0;
    for (const auto& s : systems_) count += s->GetLiveParticles().size();
    return count;
  }
  void Update() {
    for (auto& s : systems_) s->Update(kFrameMs);
  }
  void Draw() {
    if (!display_.BeginFrame(nullptr)) return;
    zs::DrawContext context;
    context.display = &display_;
    for (auto& s : systems_) s->Draw(context);
    display_.FinishFrame();
  }

 private:
  zs::DisplayDX display_;
  zs::ResAnim dot_;
  std::vector<std::unique_ptr<zs::ParticleSystemInstance>> systems_;
  bool ready_ = false;
};

// Built on first use and destroyed after main returns.
ParticleScene& Scene() {
  static ParticleScene scene;
  return scene;
}

// Filled by FigureReporter and read by main once the benchmarks have run.
std::map<std::string, double> gMilliseconds;

// Set after the loop, so the counter shows the particle count at the end of the run.
void CountParticles(benchmark::State& state) {
  state.counters["particles"] = static_cast<double>(Scene().LiveParticles());
}

void BM_ParticleUpdate(benchmark::State& state) {
  if (!Scene().Ready()) {
    state.SkipWithError("the particle scene could not be set up");
    return;
  }
  // Each iteration advances every system by one 16 ms step; because the lifespans are long, the
  // count stays at 5000 however many iterations run.
  for (auto _ : state) Scene().Update();
  CountParticles(state);
}
BENCHMARK(BM_ParticleUpdate)->Unit(benchmark::kMillisecond);

void BM_ParticleDraw(benchmark::State& state) {
  if (!Scene().Ready()) {
    state.SkipWithError("the particle scene could not be set up");
    return;
  }
  for (auto _ : state) Scene().Draw();
  CountParticles(state);
}
BENCHMARK(BM_ParticleDraw)->Unit(benchmark::kMillisecond);

// Keeps each run's time per frame for the closing line.
class FigureReporter : public benchmark::ConsoleReporter {
 public:
  // Times are recorded before printing and are matched by a substring of the benchmark name.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const double ms = run.GetAdjustedRealTime();  // in the unit set above: milliseconds
      if (run.benchmark_name().find("Update") != std::string::npos) gMilliseconds["update"] = ms;
      if (run.benchmark_name().find("Draw") != std::string::npos) gMilliseconds["draw"] = ms;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Headless: the display's window needs no screen.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Printed only when both times were recorded; the frame time is their sum.
  if (gMilliseconds.count("update") && gMilliseconds.count("draw")) {
    std::printf("particles: %d systems, %zu live particles: update %.2f ms, draw %.2f ms, frame %.2f ms\n", kSystems,
                Scene().LiveParticles(), gMilliseconds["update"], gMilliseconds["draw"],
                gMilliseconds["update"] + gMilliseconds["draw"]);
  }
  benchmark::Shutdown();
  return 0;
}
