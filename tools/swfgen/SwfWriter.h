// Writes small but well-formed SWF movies (stage size, rate, frame count, background colour and
// one empty frame per count) for the demo data and the tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SwfSpec {
  bool compressed = false;  // "CWS" (zlib body) instead of "FWS"
  int width = 160;          // pixels
  int height = 120;
  uint16_t frameRate256 = 12 * 256;
  uint16_t frameCount = 24;
  int32_t background = 0x336699;  // red << 16 | green << 8 | blue; -1 writes no colour tag
};

std::vector<uint8_t> MakeSwf(const SwfSpec& spec);
bool WriteSwf(const std::string& path, const SwfSpec& spec);
