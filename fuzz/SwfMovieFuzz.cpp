// Any bytes as a movie: the SWF header reader, the whole-movie reader (with the zlib and LZMA
// bodies), its player and rasteriser, and the movie host library's window over the file must
// fail cleanly or play and draw within bounds.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz/FuzzFolder.h"
#include "platform/flashctl/SwfHeader.h"
#include "platform/flashctl/SwfMovie.h"
#include "platform/flashctl/SwfPlayer.h"
#include "platform/flashctl/SwfRenderer.h"
#include "platform/win32/Utf8.h"
#include "zuvoflash/src/flashwndimpl.h"
#include "zuvoflash/src/zuvoflash.h"

namespace {

FlashCommunicatorImpl* gCommunicator = nullptr;

void OnFrame(const uint8_t* pixels, int width, int height, int bytesPerPixel, int pitch, void*) {
  if (pixels == nullptr || width <= 0 || height <= 0) return;
  // Touch the first and the last pixel the frame hands over (rows come bottom up).
  volatile uint8_t first = pixels[0];
  volatile uint8_t last = pixels[static_cast<ptrdiff_t>(pitch) * (height - 1) + (width - 1) * bytesPerPixel];
  (void)first;
  (void)last;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  gCommunicator = new FlashCommunicatorImpl();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::wstring error;
  const auto header = SwfHeader::Parse(data, size, &error);
  if (header && (header->width < 0 || header->height < 0)) abort();
  if (auto content = SwfMovie::Load(data, size, &error)) {
    SwfPlayer player(content);
    SwfRenderer renderer;
    std::vector<uint8_t> pixels(40 * 30 * 4);
    player.SetPlaying(true);
    for (int i = 0; i < 3; ++i) {
      renderer.Draw(player, 0x123456, 40, 30, pixels.data());
      player.Tick(i % 2 == 0);
    }
    player.Goto(0);
    renderer.Draw(player, 0x123456, 40, 30, pixels.data());
  }
  const std::wstring path = Utf8ToWide(zs::fuzz::WriteInput("movie.swf", data, size));
  FlashWnd* movie = gCommunicator->CreateWnd();
  if (movie->Create(nullptr, 64, 48, path.c_str(), nullptr, &OnFrame, nullptr)) {
    movie->Play();
    movie->UpdateFrame();
    movie->GotoFrame(3);
    movie->GetIntValue();
    movie->GetIntValue2();
    movie->SetDimension(32, 24);
    movie->UpdateFrame();
  }
  movie->Release();
  return 0;
}
