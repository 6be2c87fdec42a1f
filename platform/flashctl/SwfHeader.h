// What the control needs of a movie file before playing it: the SWF header (signature "FWS",
// "CWS" or "ZWS", version, stage, frame rate, frame count) and the background colour set by its
// first tags.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

struct SwfHeader {
  char signature = 'F';           // 'F' plain, 'C' zlib, 'Z' LZMA
  uint8_t version = 0;
  uint32_t fileLength = 0;        // the uncompressed length the header states
  int width = 0;                  // stage size in pixels (twips / 20)
  int height = 0;
  int32_t stageX = 0;             // the stage rectangle in twips
  int32_t stageY = 0;
  int32_t stageWidth = 0;
  int32_t stageHeight = 0;
  size_t tagsOffset = 0;          // where the first tag starts in the (uncompressed) body
  uint16_t frameRate256 = 0;      // frames per second in 8.8 fixed point
  uint16_t frameCount = 0;
  int32_t backgroundColor = -1;   // red << 16 | green << 8 | blue, -1 when the movie sets none

  // The header of the file's first bytes; empty with the reason in error for anything else.
  static std::optional<SwfHeader> Parse(const uint8_t* data, size_t size, std::wstring* error);
  // The header read from the body after the file's first 8 bytes (see SwfBody).
  static std::optional<SwfHeader> FromBody(const uint8_t* file, const uint8_t* body, size_t size, std::wstring* error);
};
