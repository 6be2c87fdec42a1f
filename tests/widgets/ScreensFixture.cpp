#include "tests/widgets/ScreensFixture.h"

#include <stdlib.h>

#include <cstring>
#include <fstream>
#include <list>

#include "platform/win32/Utf8.h"
#include "render/PixelFormat.h"
#include "shell/Log.h"

namespace fs = std::filesystem;

namespace zs::screentest {

void ScreensTest::SetUp() {
  FrameworkTest::SetUp();
  std::string pattern = (fs::temp_directory_path() / "zs_screens_XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
  folder_ = pattern;
  files_ = std::make_unique<FileSystemWin32>();
  files_->SetGameFolder(Utf8ToWide(folder_.string()));
  files_->SetUserFolder(nullptr);
  resources_ = std::make_unique<ResourceManager>(&images_, &fakeDisplay_, files_.get());
  SetResourceManager(resources_.get());
}

void ScreensTest::TearDown() {
  SetResourceManager(nullptr);
  resources_.reset();
  files_.reset();
  std::error_code error;
  fs::remove_all(folder_, error);
  FrameworkTest::TearDown();
}

void ScreensTest::WriteFile(const std::string& name, const std::string& bytes) const {
  const fs::path path = folder_ / name;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

void ScreensTest::RunUntil(uint32_t ms, uint32_t stepMs) {
  while (filter_->frame < ms) {
    SetFrameTime(std::min(ms, filter_->frame + stepMs));
    root_->Cycle();
  }
}

int ScreensTest::CountLogLines(const std::wstring& text) {
  const std::list<std::wstring>& lines = LockLogLines();
  int count = 0;
  for (const std::wstring& line : lines) {
    if (line.find(text) != std::wstring::npos) ++count;
  }
  UnlockLogLines();
  return count;
}

SurfacePtr SolidTexture(Display& display, int width, int height, uint32_t argb) {
  SurfacePtr surface = display.CreateTexture(width, height, A8R8G8B8);
  if (!surface) return surface;
  int pitch = 0;
  void* bits = nullptr;
  surface->Lock(kLockWrite, nullptr, pitch, bits);
  for (int y = 0; bits && y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(bits) + static_cast<ptrdiff_t>(y) * pitch);
    for (int x = 0; x < width; ++x) row[x] = argb;
  }
  surface->Unlock();
  return surface;
}

bool RenderFrame(RootItem& root, DisplayDX& display, d3d8test::Frame& frame, uint32_t clearArgb) {
  if (!display.BeginFrame(nullptr)) return false;
  display.Clear(static_cast<int>(clearArgb >> 16 & 255), static_cast<int>(clearArgb >> 8 & 255),
                static_cast<int>(clearArgb & 255), 255);
  root.Render(&display);
  display.FinishFrame();
  return d3d8test::ReadPresentedFrame(frame, display.GetDevice());
}

bool Near(uint32_t argb, uint32_t expected, int tolerance) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int a = static_cast<int>(argb >> shift & 255);
    const int b = static_cast<int>(expected >> shift & 255);
    if (a - b > tolerance || b - a > tolerance) return false;
  }
  return true;
}

}  // namespace zs::screentest
