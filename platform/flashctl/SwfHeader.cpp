/*
 * Gets what the control needs before playing. Parse checks the three signature bytes, has
 * SwfBody::Decode produce at most kBodyPrefix bytes of the uncompressed body, and passes them to
 * FromBody. FromBody takes the signature, version and stated length from the file's first 8 bytes,
 * reads the stage rectangle, frame rate and frame count from the body, and scans the first tags
 * for a background colour.
 */
#include "platform/flashctl/SwfHeader.h"

#include <vector>

#include "platform/flashctl/SwfBody.h"
#include "platform/flashctl/SwfReader.h"

namespace {

// The header and the first tags sit well inside this much of the (uncompressed) body.
constexpr size_t kBodyPrefix = 64 * 1024;
// Only this many leading tags are looked at; a background colour set after them is not found, and
// -1 is returned.
constexpr size_t kMaxTagsScanned = 16;

// Each tag header is a 16-bit value: the top ten bits are the code, the low six the length, and a
// length of 0x3F means a 32-bit length follows. Example: 0x0243 gives code 9 and length 3.
int32_t BackgroundOf(SwfReader tags) {
  for (size_t n = 0; n < kMaxTagsScanned && tags.Remaining() >= 2; ++n) {
    const uint16_t codeAndLength = tags.U16();
    const uint16_t code = codeAndLength >> 6;
    uint32_t length = codeAndLength & 0x3F;
    if (length == 0x3F) length = tags.U32();
    if (!tags.Ok() || code == 0) return -1;  // cut short, or the end of the movie
    SwfReader data = tags.Sub(length);
    if (!tags.Ok()) return -1;
    if (code == 9) {
      const SwfRgba color = data.Rgb();
      // Packs the colour as red << 16 | green << 8 | blue; a tag too short for three bytes gives
      // -1.
      return data.Ok() ? (color.r << 16) | (color.g << 8) | color.b : -1;
    }
  }
  return -1;
}

std::wstring Widen(const std::string& text) { return std::wstring(text.begin(), text.end()); }

}  // namespace

std::optional<SwfHeader> SwfHeader::FromBody(const uint8_t* file, const uint8_t* body, size_t size,
                                             std::wstring* error) {
  auto fail = [error](const wchar_t* reason) -> std::optional<SwfHeader> {
    if (error) *error = reason;
    return std::nullopt;
  };
  SwfHeader header;
  header.signature = static_cast<char>(file[0]);
  header.version = file[3];
  // Little-endian; the top byte is widened first so shifting it by 24 cannot reach the sign bit of
  // an int.
  header.fileLength = file[4] | (file[5] << 8) | (file[6] << 16) | (uint32_t{file[7]} << 24);
  SwfReader reader(body, size);
  const SwfRect stage = reader.Rect();
  header.frameRate256 = reader.U16();
  header.frameCount = reader.U16();
  if (!reader.Ok()) return fail(L"the movie header is truncated");
  header.stageX = stage.xMin;
  header.stageY = stage.yMin;
  // Computed in 64 bits so the difference of two extreme 32-bit coordinates cannot overflow before
  // the range check.
  const int64_t stageWidth = int64_t{stage.xMax} - stage.xMin;
  const int64_t stageHeight = int64_t{stage.yMax} - stage.yMin;
  // Twenty twips make a pixel; a stage of more than 100,000 pixels a side is no stage.
  if (stageWidth < 20 || stageHeight < 20 || stageWidth > 2000000 || stageHeight > 2000000)
    return fail(L"the movie has an empty stage");
  header.stageWidth = static_cast<int32_t>(stageWidth);
  header.stageHeight = static_cast<int32_t>(stageHeight);
  header.width = static_cast<int>(stageWidth / 20);
  header.height = static_cast<int>(stageHeight / 20);
  // The rectangle is bit-packed with a variable field width, so the tags start wherever the reader
  // stopped.
  header.tagsOffset = reader.Position();
  header.backgroundColor = BackgroundOf(SwfReader(body + header.tagsOffset, size - header.tagsOffset));
  return header;
}

std::optional<SwfHeader> SwfHeader::Parse(const uint8_t* data, size_t size, std::wstring* error) {
  auto fail = [error](const std::wstring& reason) -> std::optional<SwfHeader> {
    if (error) *error = reason;
    return std::nullopt;
  };
  if (data == nullptr || size < 8) return fail(L"too short for a Flash movie");
  if ((data[0] != 'F' && data[0] != 'C' && data[0] != 'Z') || data[1] != 'W' || data[2] != 'S')
    return fail(L"not a Flash movie (no FWS, CWS or ZWS signature)");
  std::string problem;
  const std::vector<uint8_t> body = SwfBody::Decode(data, size, kBodyPrefix, &problem);
  std::wstring reason;
  auto header = FromBody(data, body.data(), body.size(), &reason);
  // The decoder's problem is added in parentheses only when the header fails; with a good header
  // it is dropped here.
  if (!header) return fail(problem.empty() ? reason : reason + L" (" + Widen(problem) + L")");
  return header;
}
