/*
 * Loads a whole movie. Load checks the signature, decodes up to kMaxBodySize of body, reads the
 * header through SwfHeader::FromBody, then walks the tags with ParseTags. ParseTags builds a
 * timeline's frames from place, remove and action tags and passes definitions to ParseDefinition,
 * which fills the character dictionary and recurses into ParseTags for sprites. The counters
 * frameTags_, actions_, pathCommands_ and bitmapPixels_ are shared by the root and every sprite,
 * so their caps hold for the whole movie.
 */
#include "platform/flashctl/SwfMovie.h"

#include <algorithm>

#include "platform/flashctl/SwfBody.h"
#include "platform/win32/files/FileApi.h"

namespace {

// Movies name their own counts and sizes; these bound what one movie may cost to hold.
constexpr size_t kMaxFrames = 65535;
// Apart from kMaxFrames, which is checked per timeline, these are totals over the root and all
// sprites.
constexpr size_t kMaxFrameTags = size_t{1} << 18;
constexpr size_t kMaxActions = size_t{1} << 16;
constexpr size_t kMaxPathCommands = size_t{1} << 22;
constexpr uint64_t kMaxBitmapPixels = uint64_t{1} << 25;
constexpr size_t kMaxProblems = 16;

enum Tag : uint16_t {
  kEnd = 0,
  kShowFrame = 1,
  kDefineShape = 2,
  kPlaceObject = 4,
  kRemoveObject = 5,
  kDefineBits = 6,
  kJpegTables = 8,
  kSetBackgroundColor = 9,
  kDoAction = 12,
  kDefineBitsLossless = 20,
  kDefineBitsJpeg2 = 21,
  kDefineShape2 = 22,
  kPlaceObject2 = 26,
  kRemoveObject2 = 28,
  kDefineShape3 = 32,
  kDefineBitsJpeg3 = 35,
  kDefineBitsLossless2 = 36,
  kDefineSprite = 39,
  kFrameLabel = 43,
  kPlaceObject3 = 70,
  kDefineShape4 = 83,
};

// At the root these tags go to ParseDefinition; inside a sprite they are recorded as skipped.
bool IsDefinition(uint16_t code) {
  switch (code) {
    case kDefineShape:
    case kDefineShape2:
    case kDefineShape3:
    case kDefineShape4:
    case kDefineBits:
    case kJpegTables:
    case kDefineBitsJpeg2:
    case kDefineBitsJpeg3:
    case kDefineBitsLossless:
    case kDefineBitsLossless2:
    case kDefineSprite:
      return true;
    default:
      return false;
  }
}

// Counts the path entries of every layer, fill and line alike, for the kMaxPathCommands budget.
size_t CommandCount(const SwfShape& shape) {
  size_t count = 0;
  for (const SwfShapeLayer& layer : shape.layers) {
    for (const SwfPath& path : layer.fillPaths) count += path.size();
    for (const SwfPath& path : layer.linePaths) count += path.size();
  }
  return count;
}

std::wstring Widen(const std::string& text) { return std::wstring(text.begin(), text.end()); }

}  // namespace

std::shared_ptr<const SwfMovie> SwfMovie::Load(const uint8_t* file, size_t size, std::wstring* error) {
  if (file == nullptr || size < 8) {
    if (error) *error = L"too short for a Flash movie";
    return nullptr;
  }
  if ((file[0] != 'F' && file[0] != 'C' && file[0] != 'Z') || file[1] != 'W' || file[2] != 'S') {
    if (error) *error = L"not a Flash movie (no FWS, CWS or ZWS signature)";
    return nullptr;
  }
  std::string problem;
  const std::vector<uint8_t> body = SwfBody::Decode(file, size, kMaxBodySize, &problem);
  std::wstring reason;
  auto header = SwfHeader::FromBody(file, body.data(), body.size(), &reason);
  if (!header) {
    if (error) *error = problem.empty() ? reason : reason + L" (" + Widen(problem) + L")";
    return nullptr;
  }
  auto movie = std::shared_ptr<SwfMovie>(new SwfMovie());
  movie->header_ = *header;
  // With a readable header the decoder's problem does not stop loading; it becomes the first line
  // of Problems().
  if (!problem.empty()) movie->Note(problem);
  // A header stating zero frames still gives a timeline of one frame.
  movie->root_.frameCount = std::max<int>(1, header->frameCount);
  SwfReader tags(body.data() + header->tagsOffset, body.size() - header->tagsOffset);
  movie->ParseTags(tags, &movie->root_, false);
  // Called last, so the skipped-code lines come after the faults and are not held back by the
  // kMaxProblems cap, which they bypass.
  movie->NoteSkipped();
  return movie;
}

std::shared_ptr<const SwfMovie> SwfMovie::Read(const wchar_t* path, std::wstring* error) {
  HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    if (error) *error = L"cannot open the movie file";
    return nullptr;
  }
  DWORD high = 0;
  const DWORD low = GetFileSize(file, &high);
  // A stored movie is never larger than its body; a larger file is read only that far.
  const uint64_t fileSize = (uint64_t{high} << 32) | low;
  // Capped at kMaxBodySize plus the 8-byte file header; an empty file skips ReadFile and reaches
  // Load with size 0, which rejects it.
  std::vector<uint8_t> bytes(static_cast<size_t>(std::min<uint64_t>(fileSize, kMaxBodySize + 8)));
  DWORD read = 0;
  const BOOL ok = bytes.empty() || ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  CloseHandle(file);
  if (!ok) {
    if (error) *error = L"cannot read the movie file";
    return nullptr;
  }
  // Passes the count actually read, which may be less than the buffer size.
  return Load(bytes.data(), read, error);
}

void SwfMovie::ParseTags(SwfReader& tags, SwfTimeline* timeline, bool inSprite) {
  std::vector<SwfFrameTag> frame;
  bool tooManyFrames = false;
  while (tags.Remaining() >= 2) {
    const uint16_t codeAndLength = tags.U16();
    const uint16_t code = codeAndLength >> 6;
    uint32_t length = codeAndLength & 0x3F;
    if (length == 0x3F) length = tags.U32();
    if (!tags.Ok()) {
      Note("a tag header is cut short");
      break;
    }
    if (length > tags.Remaining()) {
      Note("tag " + std::to_string(code) + " runs past the end of the movie");
      break;
    }
    // Sub moves tags past the whole payload, so a handler that reads less or fails never throws
    // the tag stream off.
    SwfReader data = tags.Sub(length);
    if (code == kEnd) break;
    switch (code) {
      case kShowFrame:
        if (timeline->frames.size() < kMaxFrames) timeline->frames.push_back(std::move(frame));
        else tooManyFrames = true;
        frame.clear();
        break;
      case kPlaceObject:
      case kPlaceObject2:
      case kPlaceObject3:
      case kRemoveObject:
      case kRemoveObject2:
        ParsePlace(code, data, &frame);
        break;
      case kDoAction:
        ParseActions(data, &frame);
        break;
      case kFrameLabel: {
        const std::string label = data.String();
        // frames.size() counts finished frames, so a label names the frame being built; a label
        // before the first ShowFrame names frame 0. A repeated label keeps its first frame, since
        // emplace leaves an existing key alone.
        if (data.Ok()) timeline->labels.emplace(label, static_cast<int>(timeline->frames.size()));
        break;
      }
      case kSetBackgroundColor:
        break;  // the header reader took it
      default:
        // A sprite holds only control tags; definitions inside one are skipped like unknown tags.
        if (!inSprite && IsDefinition(code)) ParseDefinition(code, data);
        else skippedTags_.insert(code);
        break;
    }
  }
  // Tags after the last ShowFrame still form a final frame.
  if (!frame.empty() && timeline->frames.size() < kMaxFrames) timeline->frames.push_back(std::move(frame));
  if (tooManyFrames) Note("a timeline has more frames than a movie can hold");
}

// The frameTags_ cap is checked before reading; a tag cut short is noted and dropped whole.
void SwfMovie::ParsePlace(uint16_t code, SwfReader& data, std::vector<SwfFrameTag>* frame) {
  if (frameTags_ >= kMaxFrameTags) {
    Note("too many display list tags; the rest are skipped");
    return;
  }
  SwfFrameTag tag;
  SwfPlacement& place = tag.place;
  if (code == kRemoveObject || code == kRemoveObject2) {
    tag.kind = SwfFrameTag::Kind::Remove;
    if (code == kRemoveObject) data.U16();  // the character id, implied by the depth
    place.depth = data.U16();
  } else if (code == kPlaceObject) {
    place.character = data.U16();
    place.depth = data.U16();
    place.matrix = data.Matrix();
    if (data.Remaining() > 0) place.colorTransform = data.ColorTransform(false);
  } else {
    const uint8_t flags = data.U8();
    const uint8_t flags2 = code == kPlaceObject3 ? data.U8() : 0;
    place.depth = data.U16();
    // Bit 0x01 becomes move and the other bits gate the optional fields in the order read below;
    // fields the player does not keep are still read so the position stays right.
    place.move = (flags & 0x01) != 0;
    if ((flags2 & 0x08) || ((flags2 & 0x10) && (flags & 0x02))) data.String();  // class name
    if (flags & 0x02) place.character = data.U16();
    if (flags & 0x04) place.matrix = data.Matrix();
    if (flags & 0x08) place.colorTransform = data.ColorTransform(true);
    if (flags & 0x10) data.U16();       // morph ratio
    if (flags & 0x20) data.String();    // instance name
    if (flags & 0x40) place.clipDepth = data.U16();
  }
  if (!data.Ok()) {
    Note("a display list tag is cut short");
    return;
  }
  ++frameTags_;
  frame->push_back(std::move(tag));
}

void SwfMovie::ParseActions(SwfReader& data, std::vector<SwfFrameTag>* frame) {
  SwfFrameTag tag;
  tag.kind = SwfFrameTag::Kind::Actions;
  while (data.Remaining() > 0 && actions_ < kMaxActions) {
    const uint8_t code = data.U8();
    if (code == 0) break;
    // Codes of 0x80 and up carry a 16-bit length and their arguments; lower codes have none and
    // get an empty reader.
    SwfReader args = code >= 0x80 ? data.Sub(data.U16()) : SwfReader(nullptr, 0);
    if (!data.Ok()) {
      Note("an action is cut short");
      break;
    }
    SwfAction action;
    switch (code) {
      case 0x04: action.kind = SwfAction::Kind::NextFrame; break;
      case 0x05: action.kind = SwfAction::Kind::PreviousFrame; break;
      case 0x06: action.kind = SwfAction::Kind::Play; break;
      case 0x07: action.kind = SwfAction::Kind::Stop; break;
      case 0x81:
        action.kind = SwfAction::Kind::GotoFrame;
        action.frame = args.U16();
        break;
      case 0x8C:
        action.kind = SwfAction::Kind::GotoLabel;
        action.label = args.String();
        break;
      default:
        skippedActions_.insert(code);
        // Unknown codes are recorded by number; Sub has already stepped over their arguments, so
        // reading goes on.
        continue;
    }
    if (!args.Ok()) {
      Note("an action's arguments are cut short");
      continue;
    }
    ++actions_;
    tag.actions.push_back(std::move(action));
  }
  if (actions_ >= kMaxActions) Note("too many actions; the rest are skipped");
  // A tag whose actions were all skipped adds nothing to the frame.
  if (!tag.actions.empty() && frameTags_ < kMaxFrameTags) {
    ++frameTags_;
    frame->push_back(std::move(tag));
  }
}

void SwfMovie::ParseDefinition(uint16_t code, SwfReader& data) {
  if (code == kJpegTables) {
    // JpegTables is kept apart from the dictionary; the first one is kept and only DefineBits
    // bitmaps use it.
    if (jpegTables_.empty()) {
      const size_t size = data.Remaining();
      const uint8_t* bytes = data.Take(size);
      if (bytes) jpegTables_.assign(bytes, bytes + size);
    }
    return;
  }
  const uint16_t id = data.U16();
  if (!data.Ok()) {
    Note("a definition is cut short");
    return;
  }
  // The first definition of an id stays.
  if (characters_.count(id)) {
    Note("character " + std::to_string(id) + " is defined twice; the later definition is skipped");
    return;
  }
  std::string problem;
  switch (code) {
    case kDefineShape:
    case kDefineShape2:
    case kDefineShape3:
    case kDefineShape4: {
      const int version = code == kDefineShape ? 1 : code == kDefineShape2 ? 2 : code == kDefineShape3 ? 3 : 4;
      SwfShape shape = SwfShape::Parse(data, version, &problem);
      if (!problem.empty()) Note("shape " + std::to_string(id) + ": " + problem);
      // Added before the check, so once the total passes kMaxPathCommands every later shape is
      // skipped too, however small.
      pathCommands_ += CommandCount(shape);
      if (pathCommands_ > kMaxPathCommands) {
        Note("the movie's shapes are too large; shape " + std::to_string(id) + " and later ones are skipped");
        return;
      }
      Define(id, std::move(shape));
      return;
    }
    case kDefineSprite: {
      SwfTimeline sprite;
      sprite.frameCount = std::max<int>(1, data.U16());
      // Parsed with inSprite set, so definitions inside the sprite are skipped; its frames count
      // against the movie's frame tag and action caps.
      ParseTags(data, &sprite, true);
      Define(id, std::move(sprite));
      return;
    }
    default:
      break;
  }
  std::optional<SwfBitmap> bitmap;
  if (code == kDefineBitsLossless || code == kDefineBitsLossless2) {
    const size_t size = data.Remaining();
    bitmap = SwfBitmap::FromLossless(data.Take(size), size, code == kDefineBitsLossless2, &problem);
  } else {
    // DefineBitsJpeg3 starts with a 32-bit offset: the JPEG data is the bytes before it, the alpha
    // data the bytes after. Example: 1000 bytes with offset 900 give a 900-byte image and 100
    // bytes of alpha.
    const uint32_t alphaOffset = code == kDefineBitsJpeg3 ? data.U32() : 0;
    const size_t size = data.Remaining();
    const uint8_t* bytes = data.Take(size);
    if (!data.Ok() || (code == kDefineBitsJpeg3 && alphaOffset > size)) {
      problem = "JPEG bitmap with a bad alpha offset";
    } else {
      const size_t imageSize = code == kDefineBitsJpeg3 ? alphaOffset : size;
      const std::vector<uint8_t>* tables = code == kDefineBits ? &jpegTables_ : nullptr;
      bitmap = SwfBitmap::FromJpeg(bytes, imageSize, tables, code == kDefineBitsJpeg3 ? bytes + alphaOffset : nullptr,
                                   size - imageSize, &problem);
    }
  }
  if (!problem.empty()) Note("bitmap " + std::to_string(id) + ": " + problem);
  // A bitmap that could not be built is not defined, so Bitmap() returns null for its id.
  if (!bitmap) return;
  // As with shapes, the total keeps growing, so every bitmap after the one that passes the cap is
  // skipped too.
  bitmapPixels_ += bitmap->pixels.size();
  if (bitmapPixels_ > kMaxBitmapPixels) {
    Note("the movie's bitmaps are too large; bitmap " + std::to_string(id) + " and later ones are skipped");
    return;
  }
  Define(id, std::move(*bitmap));
}

void SwfMovie::Define(uint16_t id, Character character) { characters_.emplace(id, std::move(character)); }

// Keeps at most kMaxProblems lines and drops a line already held; faults past the cap are lost.
void SwfMovie::Note(const std::string& problem) {
  if (problems_.size() < kMaxProblems && std::find(problems_.begin(), problems_.end(), problem) == problems_.end())
    problems_.push_back(problem);
}

// The sets are ordered, so codes come out ascending: codes 14 and 7 give "tags skipped: 7, 14".
void SwfMovie::NoteSkipped() {
  auto list = [](const std::set<int>& codes) {
    std::string text;
    for (int code : codes) text += (text.empty() ? "" : ", ") + std::to_string(code);
    return text;
  };
  if (!skippedTags_.empty()) problems_.push_back("tags skipped: " + list(skippedTags_));
  if (!skippedActions_.empty()) problems_.push_back("actions skipped: " + list(skippedActions_));
}
