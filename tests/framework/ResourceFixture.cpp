/*
 * Implements the resource test helpers: two image loaders a ResourceManager can decode through,
 * the text format the fake loader reads, and a fixture that builds a private temporary game folder
 * with a FileSystemWin32 over it and a ResourceManager installed as the process's manager.
 * OpenResources must run before WriteFile or Logged. CloseResources undoes it in reverse: it
 * uninstalls the manager before destroying it and deletes the folder last. Logged scans the shared
 * log only from the marker OpenResources wrote, so lines from earlier tests are not counted.
 */
#include "tests/framework/ResourceFixture.h"

#include <stdlib.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/d3dx/DecodedImage.h"
#include "platform/win32/Utf8.h"
#include "render/pixels/PixelFormat.h"
#include "shell/system/Log.h"

namespace fs = std::filesystem;

namespace zs::test {

// Every call counts toward loads, failed ones included. The text is read as a kind word and two
// integers, so "IMG 3 2" gives a 3 x 2 surface.
bool FakeImageLoader::Load(MemorySurface& surface, const uint8_t* bytes, int count, int format) {
  ++loads;
  std::istringstream in(std::string(reinterpret_cast<const char*>(bytes), static_cast<size_t>(count)));
  std::string kind;
  int width = 0;
  int height = 0;
  in >> kind >> width >> height;
  // A missing or non-numeric size leaves width or height at 0, which fails here.
  if ((kind != "IMG" && kind != "BROKEN") || width <= 0 || height <= 0) return false;
  // Format 0 asks for no particular format and decodes to A8R8G8B8.
  if (format == 0) format = A8R8G8B8;
  if (!surface.Init(width, height, BytesPerPixel(format), format)) return false;
  // BROKEN fails only after Init, so the surface is left sized but unfilled.
  if (kind == "BROKEN") return false;
  PixelView view = surface.GetPixelView();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Pixel (3, 2), for example, gets 3, 2, 5, 0x80; coordinates past 255 wrap as uint8_t.
      const uint8_t value[4] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x + y), 0x80};
      // Copies min(4, bytesPerPixel) bytes, so a narrower format gets only the leading bytes of
      // the pattern.
      std::memcpy(view.bits + y * view.pitch + x * view.bytesPerPixel, value,
                  static_cast<size_t>(std::min(4, view.bytesPerPixel)));
    }
  }
  // The delay comes after the surface is filled, so a caller that waits sees a slow but successful
  // decode.
  if (delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
  return true;
}

// The requested format is ignored. Rows are copied one at a time because the surface pitch can
// differ from width * 4.
bool CodecImageLoader::Load(MemorySurface& surface, const uint8_t* bytes, int count, int) {
  d3dx::DecodedImage image;
  std::string error;
  // A zero or negative count fails before the decoder is called.
  if (count <= 0 || !d3dx::DecodeImage(bytes, static_cast<size_t>(count), image, error)) return false;
  const int width = static_cast<int>(image.width);
  const int height = static_cast<int>(image.height);
  if (!surface.Init(width, height, 4, A8R8G8B8)) return false;
  PixelView view = surface.GetPixelView();
  for (int y = 0; y < height; ++y) {
    std::memcpy(view.bits + y * view.pitch, image.pixels.data() + static_cast<size_t>(y) * width,
                static_cast<size_t>(width) * 4);
  }
  return true;
}

std::string FakeImage(int width, int height) {
  return "IMG " + std::to_string(width) + " " + std::to_string(height);
}

void GameFolderResources::OpenResources(const std::string& kind) {
  static int counter = 0;
  // The counter makes each marker unique within the process, so Logged never starts from an
  // earlier test's marker of the same kind.
  marker_ = L"--- " + Utf8ToWide(kind) + L" test " + std::to_wstring(++counter) + L" ---\n";
  LogLine(marker_);
  std::string pattern = (fs::temp_directory_path() / ("zs_" + kind + "_XXXXXX")).string();
  // mkdtemp rewrites the XXXXXX in place. On failure the test is marked failed but setup carries
  // on with the unchanged pattern as the folder.
  if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
  folder_ = pattern;
  files_ = std::make_unique<FileSystemWin32>();
  files_->SetGameFolder(Utf8ToWide(folder_.string()));
  files_->SetUserFolder(nullptr);
  resources_ = std::make_unique<ResourceManager>(&images_, &display_, files_.get());
  // Installed only once the manager is built; CloseResources clears it before the manager is
  // destroyed.
  SetResourceManager(resources_.get());
}

void GameFolderResources::CloseResources() {
  SetResourceManager(nullptr);
  resources_.reset();
  files_.reset();
  std::error_code error;
  // The error_code overload keeps a failed removal from throwing out of teardown.
  fs::remove_all(folder_, error);
}

void GameFolderResources::WriteFile(const std::string& name, const std::string& bytes) {
  const fs::path file = folder_ / name;
  // Names may include subfolders such as "a/b.png"; missing parent folders are created first.
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

bool GameFolderResources::Logged(const std::wstring& text) const {
  bool afterMarker = false;
  bool found = false;
  // The log stays locked from LockLogLines until UnlockLogLines below, so the scan sees one
  // unchanging list of lines.
  for (const std::wstring& line : LockLogLines()) {
    // Lines before the marker are skipped, and the marker line itself is never tested against the
    // text.
    if (line == marker_) afterMarker = true;
    else if (afterMarker && line.find(text) != std::wstring::npos) found = true;
  }
  UnlockLogLines();
  return found;
}

}  // namespace zs::test
