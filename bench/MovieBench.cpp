// The movie control stand-in's per-frame cost: drawing one 800 x 600 frame of the demo movie
// (gradient sky, bitmap badge, turning and fading star, stripes through a clipping window) after
// one step of its timelines, and loading the movie.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/flashctl/SwfMovie.h"
#include "platform/flashctl/SwfPlayer.h"
#include "platform/flashctl/SwfRenderer.h"
#include "tools/swfgen/DemoMovie.h"

namespace {

void BM_DrawDemoFrame800x600(benchmark::State& state) {
  const std::vector<uint8_t> bytes = demomovie::MakeDemoMovie();
  std::wstring error;
  std::shared_ptr<const SwfMovie> movie = SwfMovie::Load(bytes.data(), bytes.size(), &error);
  if (!movie) {
    state.SkipWithError("the demo movie does not load");
    return;
  }
  SwfPlayer player(movie);
  player.SetPlaying(true);
  SwfRenderer renderer;
  std::vector<uint8_t> pixels(800 * 600 * 4);
  for (auto _ : state) {
    player.Tick(true);
    renderer.Draw(player, 0, 800, 600, pixels.data());
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BM_DrawDemoFrame800x600)->Unit(benchmark::kMillisecond);

void BM_LoadDemoMovie(benchmark::State& state) {
  const std::vector<uint8_t> bytes = demomovie::MakeDemoMovie();
  for (auto _ : state) {
    std::wstring error;
    auto movie = SwfMovie::Load(bytes.data(), bytes.size(), &error);
    benchmark::DoNotOptimize(movie.get());
  }
}
BENCHMARK(BM_LoadDemoMovie)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
