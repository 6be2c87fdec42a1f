// A resource manager over a private game folder, a fake image decoder and a fake display, set
// as the process's manager for the test's lifetime.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/resources/ResourceManager.h"
#include "render/images/ImageLoader.h"
#include "shell/files/FileSystemWin32.h"
#include "tests/render/FakeDisplay.h"

namespace zs::test {

// Decodes "IMG <width> <height>" files into surfaces whose pixel at (x, y) holds the bytes
// x, y, x + y, 0x80 (as far as the format's pixel size goes); "BROKEN <width> <height>" sizes the
// surface and fails.
class FakeImageLoader : public ImageLoader {
 public:
  bool Load(MemorySurface& surface, const uint8_t* bytes, int count, int format) override;
  bool Save(const std::wstring&, int, const PixelView&) override { return false; }
  std::atomic<int> loads{0};
  int delayMs = 0;  // each decode takes at least this long
};

// Decodes real image files (PNG, JPEG, BMP, TGA, DDS) into A8R8G8B8, whatever format is asked.
class CodecImageLoader : public ImageLoader {
 public:
  bool Load(MemorySurface& surface, const uint8_t* bytes, int count, int format) override;
  bool Save(const std::wstring&, int, const PixelView&) override { return false; }
};

// The image file text FakeImageLoader reads.
std::string FakeImage(int width, int height);

// A private game folder with a resource manager over it, set as the process's manager while
// open. Log lines are told apart from earlier tests' by a marker written on opening.
class GameFolderResources {
 protected:
  // The kind names the temporary folder and the log marker.
  void OpenResources(const std::string& kind);
  void CloseResources();

  // Writes a file into the game folder, creating folders on the way.
  void WriteFile(const std::string& name, const std::string& bytes);
  // True when a line logged since the test began contains the text.
  bool Logged(const std::wstring& text) const;

  std::wstring marker_;
  std::filesystem::path folder_;
  std::unique_ptr<FileSystemWin32> files_;
  FakeImageLoader images_;
  FakeDisplay display_;
  std::unique_ptr<ResourceManager> resources_;
};

class ResourceTest : public ::testing::Test, protected GameFolderResources {
 protected:
  ResourceTest() { OpenResources("resource"); }
  ~ResourceTest() override { CloseResources(); }
};

}  // namespace zs::test
