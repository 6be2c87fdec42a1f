// The definition registry's hot paths: binding a typed handle (by an interned name and by a text
// interned on the spot) and interning a known text, on one thread and on four at once.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "data/TResourceHandle.h"
#include "data/ZuvoResourceRegistry.h"
#include "data/istring.h"

namespace {

constexpr int kNames = 2000;  // about the number of tuning values and catalogue definitions

const std::vector<std::wstring>& Texts() {
  static const std::vector<std::wstring> texts = [] {
    std::vector<std::wstring> made;
    for (int i = 0; i < kNames; ++i) made.push_back(L"bench_constant_" + std::to_wstring(i * 7919 % kNames));
    return made;
  }();
  return texts;
}

const std::vector<istring>& Names() {
  static const std::vector<istring> names = [] {
    std::vector<istring> made;
    for (const std::wstring& text : Texts()) {
      made.emplace_back(text);
      GetResourceRegistry().DefineResource(made.back(), std::make_shared<ZuvoResource>(static_cast<int>(made.size())));
    }
    return made;
  }();
  return names;
}

void BindByName(benchmark::State& state) {
  const std::vector<istring>& names = Names();
  TResourceHandle<int> handle;
  size_t i = static_cast<size_t>(state.thread_index()) * 131;
  for (auto _ : state) {
    handle.Bind(names[i++ % names.size()]);
    benchmark::DoNotOptimize(handle.Get());
  }
}
BENCHMARK(BindByName)->Threads(1)->Threads(4)->UseRealTime();

void BindByText(benchmark::State& state) {
  Names();
  const std::vector<std::wstring>& texts = Texts();
  TResourceHandle<int> handle;
  size_t i = static_cast<size_t>(state.thread_index()) * 131;
  for (auto _ : state) {
    handle.Bind(istring(texts[i++ % texts.size()]));
    benchmark::DoNotOptimize(handle.Get());
  }
}
BENCHMARK(BindByText)->Threads(1)->Threads(4)->UseRealTime();

void InternKnownText(benchmark::State& state) {
  Names();
  const std::vector<std::wstring>& texts = Texts();
  size_t i = static_cast<size_t>(state.thread_index()) * 131;
  for (auto _ : state) benchmark::DoNotOptimize(InternString(texts[i++ % texts.size()].c_str()));
}
BENCHMARK(InternKnownText)->Threads(1)->Threads(4)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
