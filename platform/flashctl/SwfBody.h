// The part of a movie file after its 8-byte header: as stored for "FWS", inflated through zlib
// for "CWS" and through raw LZMA for "ZWS".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class SwfBody {
 public:
  // Everything in a movie is outside input: the body is decoded to at most limit bytes (and to
  // at most the length the header states); a stream that is cut short or corrupt yields what it
  // held, with the reason in problem.
  static std::vector<uint8_t> Decode(const uint8_t* file, size_t size, size_t limit, std::string* problem);
};
