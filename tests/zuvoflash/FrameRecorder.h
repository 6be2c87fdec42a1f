// A FrameCallback target that keeps what the last frames looked like.
#pragma once

#include <cstdint>
#include <cstring>

#include "zuvoflash/src/FlashCommunicator.h"

struct FrameRecorder {
  int frames = 0;
  int width = 0;
  int height = 0;
  int bytesPerPixel = 0;
  int pitch = 0;
  uint32_t topLeft = 0;     // first pixel of the picture's top row
  uint32_t bottomLeft = 0;  // first pixel of its bottom row, reached by stepping the pitch

  static void Callback(const BYTE* pixels, int width, int height, int bytesPerPixel, int pitch, void* user) {
    auto* self = static_cast<FrameRecorder*>(user);
    ++self->frames;
    self->width = width;
    self->height = height;
    self->bytesPerPixel = bytesPerPixel;
    self->pitch = pitch;
    std::memcpy(&self->topLeft, pixels, 4);
    std::memcpy(&self->bottomLeft, pixels + static_cast<std::ptrdiff_t>(height - 1) * pitch, 4);
  }
};
