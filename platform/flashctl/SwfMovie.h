// A whole movie read into memory: the header, the dictionary of characters (shapes, bitmaps,
// sprites) and the root timeline. What cannot be read is skipped and noted, never guessed at.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/flashctl/SwfBitmap.h"
#include "platform/flashctl/SwfHeader.h"
#include "platform/flashctl/SwfReader.h"
#include "platform/flashctl/SwfShape.h"
#include "platform/flashctl/SwfTimeline.h"

class SwfMovie {
 public:
  // The largest (uncompressed) movie read; the rest of a larger one is left out.
  static constexpr size_t kMaxBodySize = size_t{64} << 20;

  // Null, with the reason in error, for a file that is no movie; a movie that turns malformed
  // further in keeps everything read before the fault, and says what went wrong in Problems().
  static std::shared_ptr<const SwfMovie> Load(const uint8_t* file, size_t size, std::wstring* error);
  // Reads the file (Windows-style path) and loads it.
  static std::shared_ptr<const SwfMovie> Read(const wchar_t* path, std::wstring* error);

  const SwfHeader& Header() const { return header_; }
  const SwfTimeline& Root() const { return root_; }
  // The character of that id when it is of that kind; null for a missing id or another kind.
  const SwfShape* Shape(uint16_t id) const { return Find<SwfShape>(id); }
  const SwfBitmap* Bitmap(uint16_t id) const { return Find<SwfBitmap>(id); }
  const SwfTimeline* Sprite(uint16_t id) const { return Find<SwfTimeline>(id); }
  // One line per kind of fault met while reading, and the skipped tags and actions.
  const std::vector<std::string>& Problems() const { return problems_; }

 private:
  using Character = std::variant<SwfShape, SwfBitmap, SwfTimeline>;

  template <class Kind>
  const Kind* Find(uint16_t id) const {
    auto it = characters_.find(id);
    return it == characters_.end() ? nullptr : std::get_if<Kind>(&it->second);
  }
  void ParseTags(SwfReader& tags, SwfTimeline* timeline, bool inSprite);
  void ParsePlace(uint16_t code, SwfReader& data, std::vector<SwfFrameTag>* frame);
  void ParseActions(SwfReader& data, std::vector<SwfFrameTag>* frame);
  void ParseDefinition(uint16_t code, SwfReader& data);
  void Define(uint16_t id, Character character);
  void Note(const std::string& problem);
  void NoteSkipped();

  SwfHeader header_;
  SwfTimeline root_;
  std::map<uint16_t, Character> characters_;
  std::vector<uint8_t> jpegTables_;
  std::vector<std::string> problems_;
  std::set<int> skippedTags_;
  std::set<int> skippedActions_;
  size_t frameTags_ = 0;
  size_t actions_ = 0;
  size_t pathCommands_ = 0;
  uint64_t bitmapPixels_ = 0;
};
