/*
 * Turns a GDI-style font request (face name, height, weight, italic, underline) into a sized
 * FreeType face and draws its glyphs. The face is looked up first among files registered through
 * AddFontFile, scored by name and style, then through fontconfig. SizedFont::Create applies GDI's
 * height rules, works out ascent and descent, and decides whether bold or italic must be
 * synthesised. Advance and Render load glyph outlines with those styles applied, and Render hands
 * greyscale coverage to a plot callback. One process-wide recursive lock guards every FreeType
 * call and the registry of added faces.
 */
#include "platform/gdi/FontEngine.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "platform/win32/Utf8.h"

namespace gdi {
namespace {

// FreeType's library object is not thread-safe; every call that touches it or a face goes
// through this lock (fonts are baked on loader threads too).
std::recursive_mutex& FtLock() {
  // Recursive because Create holds the lock when a failed face's Impl is destroyed, and ~Impl
  // locks again.
  static std::recursive_mutex lock;
  return lock;
}

FT_Library Library() {
  // Created once on first use; a failed initialisation stays null, and every caller then gives up.
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    return lib;
  }();
  return library;
}

std::string Lower(std::string s) {
  // ASCII only; other bytes pass through unchanged.
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The face's full name (name id 4) in ASCII lower case, from the first readable record.
std::string FullName(FT_Face face) {
  const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
  for (FT_UInt i = 0; i < count; ++i) {
    FT_SfntName name;
    if (FT_Get_Sfnt_Name(face, i, &name) != 0 || name.name_id != TT_NAME_ID_FULL_NAME) continue;
    std::string text;
    // Microsoft and Apple Unicode names are UTF-16 big-endian, so from byte 1 every second byte is
    // kept: 00 41 00 72 gives "Ar". Other platforms are read byte by byte.
    const bool wide = name.platform_id == TT_PLATFORM_MICROSOFT || name.platform_id == TT_PLATFORM_APPLE_UNICODE;
    for (FT_UInt j = wide ? 1 : 0; j < name.string_len; j += wide ? 2 : 1) text += static_cast<char>(name.string[j]);
    if (!text.empty()) return Lower(text);
  }
  return {};
}

struct AddedFace {
  std::string path;
  long index = 0;
  std::string family;    // lower case
  std::string fullName;  // lower case
  bool bold = false;
  bool italic = false;
};

std::vector<AddedFace>& AddedFaces() {
  // Lives for the process and is only touched under FtLock.
  static std::vector<AddedFace> faces;
  return faces;
}

struct FaceLocation {
  std::string path;
  long index = 0;
};

bool FindAdded(const FontRequest& request, FaceLocation& found) {
  const std::string want = Lower(WideToUtf8(request.face));
  // Weights of 600 and above count as bold.
  const bool bold = request.weight >= 600;
  int best = -1;
  for (const AddedFace& f : AddedFaces()) {
    if (f.fullName != want && f.family != want) continue;
    // A full-name match scores 4, matching bold 2 and matching italic 1. For "arial" bold upright,
    // a regular upright entry whose full name is "arial" scores 5 and beats a bold entry matching
    // only the family at 3; ties keep the earlier entry.
    const int score = (f.fullName == want ? 4 : 0) + (f.bold == bold ? 2 : 0) + (f.italic == request.italic ? 1 : 0);
    if (score > best) {
      best = score;
      found = {f.path, f.index};
    }
  }
  return best >= 0;
}

// Fontconfig's configuration lives for the process; it is handed back at exit so that leak
// checkers see a clean end.
bool InitFontconfig() {
  // Initialised once; FcFini is registered so the configuration is released when the process
  // exits.
  static const bool ready = [] {
    if (!FcInit()) return false;
    std::atexit(FcFini);
    return true;
  }();
  return ready;
}

bool FindWithFontconfig(const FontRequest& request, FaceLocation& found) {
  if (!InitFontconfig()) return false;
  FcPattern* pattern = FcPatternCreate();
  const std::string family = WideToUtf8(request.face);
  // With an empty face name the family is left to fontconfig's defaults.
  if (!family.empty()) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, request.weight >= 600 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // Configuration and default substitution must run on the pattern before matching.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  bool ok = false;
  if (match) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      // The file name belongs to match, so it is copied into a string before match is destroyed.
      found = {reinterpret_cast<const char*>(file), index};
      ok = true;
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return ok;
}

}  // namespace

struct SizedFont::Impl {
  FT_Face face = nullptr;
  bool emboldenSynthetic = false;
  bool italicSynthetic = false;
  bool underline = false;
  // Stored in FreeType's 26.6 format, 64 units to the pixel.
  FT_Pos emboldenStrength = 0;  // 26.6
  int underlinePosition = 0;    // pixels below the baseline
  int underlineThickness = 1;

  ~Impl() {
    std::lock_guard guard(FtLock());
    if (face) FT_Done_Face(face);
  }

  // Loads the glyph outline with the synthetic styles applied; false when it does not load.
  bool Load(wchar_t c) {
    const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(c));
    // FT_LOAD_NO_BITMAP asks for outlines, which emboldening and shearing need; they are applied
    // only when the glyph really is an outline.
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return false;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      if (emboldenSynthetic) FT_Outline_Embolden(&slot->outline, emboldenStrength);
      if (italicSynthetic) {
        FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};  // about 12 degrees, as GDI slants
        FT_Outline_Transform(&slot->outline, &shear);
      }
    }
    return true;
  }
};

SizedFont::SizedFont(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SizedFont::~SizedFont() = default;

std::shared_ptr<SizedFont> SizedFont::Create(const FontRequest& request) {
  // Heights come from data; glyphs beyond any bitmap the game draws into are refused.
  constexpr int kMaxHeight = 8192;
  // Rejects heights beyond 8192 in either sign before anything is loaded.
  if (request.height > kMaxHeight || request.height < -kMaxHeight) return nullptr;
  std::lock_guard guard(FtLock());
  if (Library() == nullptr) return nullptr;
  FaceLocation where;
  if (!FindAdded(request, where) && !FindWithFontconfig(request, where)) return nullptr;
  auto impl = std::make_unique<Impl>();
  if (FT_New_Face(Library(), where.path.c_str(), where.index, &impl->face) != 0) {
    impl->face = nullptr;
    return nullptr;
  }
  FT_Face face = impl->face;
  // Only scalable faces can be sized to arbitrary pixel heights; impl still owns the face and
  // closes it on return.
  if (!FT_IS_SCALABLE(face)) return nullptr;

  // GDI sizes a positive height as the cell (Windows ascent + descent), a negative one as em.
  int winAscent = face->ascender, winDescent = -face->descender;
  // Windows metrics come from the OS/2 table when it gives a nonzero total, otherwise from the
  // face's ascender and descender.
  if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2)); os2 && os2->usWinAscent + os2->usWinDescent > 0) {
    winAscent = os2->usWinAscent;
    winDescent = os2->usWinDescent;
  }
  const int cellUnits = std::max(1, winAscent + winDescent);
  const double upem = face->units_per_EM;
  const int height = request.height == 0 ? 16 : request.height;
  // Worked: upem 1000, win ascent 900 and descent 300 make a 1200-unit cell; height 24 then gives
  // ppem 20 and scale 0.02, so ascent 18 and descent 6. Height −24 gives ppem 24, and 0 is taken
  // as 16.
  const double ppem = height > 0 ? height * upem / cellUnits : -height;
  // 26.6 sizes at 72 dpi make one point one pixel.
  FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(ppem * 64)), 72, 72);
  const double scale = ppem / upem;

  auto font = std::shared_ptr<SizedFont>(new SizedFont(std::move(impl)));
  Impl& im = *font->impl_;
  font->path_ = where.path;
  if (height > 0) {
    font->ascent_ = static_cast<int>(std::lround(winAscent * scale));
    // For cell heights the descent is whatever remains, so ascent plus descent equals the
    // requested height exactly.
    font->descent_ = height - font->ascent_;
  } else {
    font->ascent_ = static_cast<int>(std::lround(winAscent * scale));
    font->descent_ = static_cast<int>(std::lround(winDescent * scale));
  }
  // Synthesised only when the face is not already bold or italic.
  im.emboldenSynthetic = request.weight >= 600 && !(face->style_flags & FT_STYLE_FLAG_BOLD);
  im.italicSynthetic = request.italic && !(face->style_flags & FT_STYLE_FLAG_ITALIC);
  // About a 24th of the em, at least one pixel (64): ppem 48 gives 128, i.e. 2 pixels.
  im.emboldenStrength = static_cast<FT_Pos>(std::max(64.0, ppem * 64 / 24));
  im.underline = request.underline;
  // FreeType gives the position in font units, negative below the baseline; negating it gives
  // pixels below.
  im.underlinePosition = static_cast<int>(std::lround(-face->underline_position * scale));
  im.underlineThickness = std::max(1, static_cast<int>(std::lround(face->underline_thickness * scale)));
  return font;
}

int SizedFont::Advance(wchar_t c) {
  std::lock_guard guard(FtLock());
  if (!impl_->Load(c)) return 0;
  FT_Pos advance = impl_->face->glyph->advance.x;
  // Emboldening widens the glyph, so the advance grows by the same strength.
  if (impl_->emboldenSynthetic) advance += impl_->emboldenStrength;
  // Rounds 26.6 to whole pixels: 600 units (9.375 pixels) gives 9.
  return static_cast<int>((advance + 32) >> 6);
}

int SizedFont::AverageWidth() { return Advance(L'x'); }

void SizedFont::Render(wchar_t c, int x, int baseline, const std::function<void(int, int, uint8_t)>& plot) {
  std::lock_guard guard(FtLock());
  Impl& im = *impl_;
  if (im.Load(c) && FT_Render_Glyph(im.face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
    const FT_Bitmap& bm = im.face->glyph->bitmap;
    // bitmap_left and bitmap_top are offsets from the pen; rows grow downward, so top is the
    // baseline minus bitmap_top.
    const int left = x + im.face->glyph->bitmap_left;
    const int top = baseline - im.face->glyph->bitmap_top;
    if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
      for (unsigned row = 0; row < bm.rows; ++row) {
        const unsigned char* src = bm.buffer + static_cast<ptrdiff_t>(row) * bm.pitch;
        // Only greyscale coverage is drawn, and fully empty pixels are skipped.
        for (unsigned col = 0; col < bm.width; ++col)
          if (src[col]) plot(left + static_cast<int>(col), top + static_cast<int>(row), src[col]);
      }
    }
  }
  if (im.underline) {
    // The underline spans the glyph's advance, so the underlines of consecutive glyphs meet.
    const int advance = static_cast<int>((im.face->glyph->advance.x + 32) >> 6);
    for (int t = 0; t < im.underlineThickness; ++t)
      for (int i = 0; i < advance; ++i) plot(x + i, baseline + im.underlinePosition + t, 255);
  }
}

int AddFontFile(const std::string& path) {
  std::lock_guard guard(FtLock());
  if (Library() == nullptr) return 0;
  FT_Face face = nullptr;
  // Face index −1 opens the file only to learn how many faces it holds.
  if (FT_New_Face(Library(), path.c_str(), -1, &face) != 0) return 0;
  const long count = face->num_faces;
  FT_Done_Face(face);
  int added = 0;
  for (long i = 0; i < count; ++i) {
    // Faces that fail to open are skipped and not counted in the result.
    if (FT_New_Face(Library(), path.c_str(), i, &face) != 0) continue;
    AddedFace f;
    f.path = path;
    f.index = i;
    f.family = Lower(face->family_name ? face->family_name : "");
    f.fullName = FullName(face);
    f.bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    f.italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
    FT_Done_Face(face);
    AddedFaces().push_back(std::move(f));
    ++added;
  }
  return added;
}

bool RemoveFontFile(const std::string& path) {
  std::lock_guard guard(FtLock());
  auto& faces = AddedFaces();
  // Each AddFontResource call is undone by one RemoveFontResource: drop one set of faces,
  // which sits in the list as consecutive entries numbered from 0.
  auto it = std::find_if(faces.begin(), faces.end(), [&](const AddedFace& f) { return f.path == path && f.index == 0; });
  if (it == faces.end()) return false;
  // The set runs from the index-0 entry through the following entries of the same path with
  // nonzero indices. A two-face file added twice, [p0 p1 p0 p1], loses only its first two entries.
  auto end = std::next(it);
  while (end != faces.end() && end->path == path && end->index != 0) ++end;
  faces.erase(it, end);
  return true;
}

}  // namespace gdi
