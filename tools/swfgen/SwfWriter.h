// Writes small but well-formed SWF movies for the demo data and the tests: a stage size, rate,
// frame count and background colour, the given tags in the first frame and one frame per count.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/swfgen/SwfTags.h"

struct SwfSpec {
  bool compressed = false;  // "CWS" (zlib body) instead of "FWS"
  int width = 160;          // pixels
  int height = 120;
  uint16_t frameRate256 = 12 * 256;
  uint16_t frameCount = 24;
  int32_t background = 0x336699;  // red << 16 | green << 8 | blue; -1 writes no colour tag
  SwfTags firstFrame;             // definitions and placements shown from the first frame on
};

std::vector<uint8_t> MakeSwf(const SwfSpec& spec);
bool WriteSwf(const std::string& path, const SwfSpec& spec);
bool WriteMovie(const std::string& path, const std::vector<uint8_t>& bytes);
