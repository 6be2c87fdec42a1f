// Loader threads and the main thread intern names, load definition files and bind handles at
// once: every thread must get the same id for the same text, and every load its own values.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "data/TResourceHandle.h"
#include "tests/data/DataFixture.h"

namespace {

using Concurrency = datatest::DataTest;

constexpr int kTexts = 10000;
constexpr int kThreads = 4;

std::wstring Text(int i) { return L"concurrent_text_" + std::to_wstring(i); }

TEST_F(Concurrency, FourThreadsInternLoadAndBindAlike) {
  for (int t = 0; t < kThreads; ++t) {
    std::string body;
    for (int i = 0; i < 50; ++i) {
      body += "<int name=\"t" + std::to_string(t) + "_" + std::to_string(i) + "\" value=\"" + std::to_string(t * 1000 + i) + "\"/>";
    }
    WriteDefinitions("thread" + std::to_string(t) + ".xml", body);
  }
  std::vector<std::vector<int>> ids(kThreads, std::vector<int>(kTexts));
  std::vector<int> wrongValues(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      const std::wstring file = L"thread" + std::to_wstring(t) + L".xml";
      for (int n = 0; n < kTexts; ++n) {
        // Each thread walks the texts from its own starting point, some in capitals.
        const int i = (n + t * kTexts / kThreads) % kTexts;
        std::wstring text = Text(i);
        if ((i + t) % 3 == 0) text[0] = L'C';
        ids[t][i] = istring(text).GetId();
        if (n % 500 == 0) {
          LoadResourceFile(istring(file));
          for (int k = 0; k < 50; ++k) {
            TResourceHandle<int> own(L"t" + std::to_wstring(t) + L"_" + std::to_wstring(k));
            if (!own || *own != t * 1000 + k) ++wrongValues[t];
            TResourceHandle<int> other(L"t" + std::to_wstring((t + 1) % kThreads) + L"_" + std::to_wstring(k));
            if (other && *other != (t + 1) % kThreads * 1000 + k) ++wrongValues[t];
          }
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 1; t < kThreads; ++t) EXPECT_EQ(ids[t], ids[0]) << "thread " << t;
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(wrongValues[t], 0) << "thread " << t;
  for (int i = 0; i < kTexts; i += 997) {
    EXPECT_EQ(IStringCompare(istring(Text(i)).GetText(), Text(i)), 0);
    EXPECT_EQ(istring(Text(i)).GetId(), ids[0][i]);
  }
}

}  // namespace
