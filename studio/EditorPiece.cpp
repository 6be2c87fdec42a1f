/*
 * Keeps, for one editor piece, five option lists with a page offset and a selection for each
 * category, and draws them onto screen items that the owning editor looks up by name. FillShapes
 * sets up the category records and the shape list from the style's closet. FillPatterns and
 * FillColours read the selected shape's kit, so they run after a shape is chosen. Refresh redraws
 * every picker from the lists and records, while Scroll and SelectLoaded keep pages and selections
 * within the option counts. BuildThumbnails renders a greyed model snapshot for each shape onto
 * copies of the slot backgrounds, and StoreTo and LoadFrom copy selections by name to and from a
 * closet-style piece.
 */
#include "studio/EditorPiece.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "data/TResourceHandle.h"
#include "data/catalog/ClothingColor.h"
#include "data/catalog/ClothingKit.h"
#include "framework/Actor.h"
#include "framework/resources/ResourceManager.h"
#include "levels/stages/RunwayLevelData.h"
#include "model/DressedModelActor.h"
#include "model/MakeDressedModelSnapshot.h"
#include "render/Display.h"
#include "render/pixels/PixelView.h"
#include "render/surfaces/HugeSurface.h"
#include "render/surfaces/MemorySurface.h"
#include "shell/ApplicationWin32.h"
#include "shell/files/ByteBuffer.h"
#include "shell/files/FileSystem.h"
#include "shell/system/DebugStream.h"
#include "studio/ClothingEditorMode.h"
#include "widgets/controls/RadioGroup.h"

namespace {

// Column count of both tables below; slot indexes are reduced modulo this before a table is read.
constexpr int kThumbnailSlots = 5;
// Passed as the fallback to ClosetNameForStyle, and used directly for colours when the debug
// constant in FillColours is on.
const wchar_t kDefaultCloset[] = L"Closet Default";
// Pattern swatch images are read from here under the shape's kit name, then the slot number 1 to
// 5, then .png.
const wchar_t kSwatchFolder[] = L"images/modes/clothing_editor/swatch_patterns/";
// Thumbnail model descriptions: the male one for gender row 1, the female one otherwise.
const wchar_t kFemaleModel[] = L"xml/model_image_resources.xml:female_model1_description";
const wchar_t kMaleModel[] = L"xml/model_image_resources.xml:male_model1_description";

// [gender row][piece][slot]
const double kRotations[2][3][kThumbnailSlots] = {
    {{-15, 10, -15, 0, 10}, {-15, 10, -15, 0, 10}, {-5, 5, -5, 0, 5}},
    {{-15, 10, -15, 0, 10}, {-15, 10, -15, 0, 10}, {-5, 5, -5, 0, 5}},
};
// Per gender row, piece and slot. The picture is sampled at background x plus offset x, so a
// larger x moves the model left on the thumbnail.
const zs::Point kOffsets[2][3][kThumbnailSlots] = {
    {{{40, 20}, {10, 50}, {55, 20}, {30, 40}, {10, 50}},
     {{50, 80}, {-10, 110}, {60, 90}, {20, 110}, {-5, 120}},
     {{50, 230}, {-10, 250}, {50, 230}, {30, 250}, {-5, 250}}},
    {{{25, 20}, {-25, 40}, {25, 15}, {10, 40}, {-10, 40}},
     {{45, 110}, {-35, 110}, {45, 110}, {15, 110}, {-25, 110}},
     {{20, 180}, {-20, 200}, {20, 180}, {10, 200}, {-10, 200}}},
};

// Builds an item name from a format with up to two %i fields, e.g. (L"editor_bg_%i_%i", 2, 3)
// gives editor_bg_2_3. A format with one field ignores the second value. The name must fit in 96
// wide characters, terminator included.
std::wstring Formatted(const wchar_t* format, int a, int b) {
  wchar_t name[96];
  std::swprintf(name, 96, format, a, b);
  return name;
}

// A missing constant counts as false. The logged flag is shared by all names, so only the first
// missing constant of the process is reported.
bool ConstantOn(const wchar_t* name) {
  const TResourceHandle<bool> value{istring(name)};
  if (!value) {
    static bool logged = false;
    if (!logged) zs::DebugStream() << L"ClothingEditorMode: the constant " << name << L" is not defined; taken as false";
    logged = true;
    return false;
  }
  return *value;
}

// Binds the caller's holder and returns a pointer into its data, so the pointer is usable only
// while that holder lives and stays bound. It is null when the closet is not defined.
const ClosetDesignerInfo* ClosetInfo(const std::wstring& closetName, TResourceHandle<RunwayLevelData>& holder) {
  holder.Bind(istring(closetName));
  return holder ? &holder->closetDesignerInfo : nullptr;
}

// Gives the position of the first equal entry, or -1 when there is none; SelectLoaded reads -1 as
// no selection.
int IndexOf(const std::vector<std::wstring>& list, const std::wstring& name) {
  const auto found = std::find(list.begin(), list.end(), name);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

// Without an owning editor every lookup gives null, and the drawing methods then skip their items.
zs::Item* EditorPiece::Find(const std::wstring& name) const {
  return editor_ ? editor_->FindScreenItem(name) : nullptr;
}

int EditorPiece::PageSize(int category) const { return ClothingEditorMode::PageSize(category); }

// Page buttons are found inside cem_content by category number, e.g. editor_next_button_3 for
// category 3. A missing item leaves its reference empty, and UpdateScrollButtons then skips it.
void EditorPiece::InitCategory(EditorCategory& record, int index) {
  record.category = index;
  zs::Item* content = Find(L"cem_content");
  const auto button = [&](const wchar_t* format) -> zs::Item* {
    const std::wstring name = Formatted(format, index, 0);
    return content ? content->FindItem(name) : nullptr;
  };
  record.previousButton = button(L"editor_prev_button_%i");
  record.nextButton = button(L"editor_next_button_%i");
}

int EditorPiece::OptionCount(int category) const {
  switch (category) {
    case kShape: return static_cast<int>(shapes.size());
    // The extra option is index 0, no pattern; kit pattern i is option i + 1, which is why StoreTo
    // writes the selection minus one.
    case kPattern: return static_cast<int>(patternIcons.size()) + 1;
    case kBaseColour:
    case kPatternColour:
    case kAccentColour: return static_cast<int>(ColourList(category).size());
    default: return 0;
  }
}

// Any category other than pattern or accent colour maps to the base-colour list, the shape and
// pattern categories included.
std::vector<std::wstring>& EditorPiece::ColourList(int category) {
  if (category == kPatternColour) return patternColours;
  if (category == kAccentColour) return accentColours;
  return baseColours;
}

const std::vector<std::wstring>& EditorPiece::ColourList(int category) const {
  // Shares the non-const mapping; the list is only read through the returned const reference.
  return const_cast<EditorPiece*>(this)->ColourList(category);
}

std::wstring EditorPiece::SelectedKit() const {
  if (shapes.empty()) return {};
  const int selection = std::max(0, categories[kShape].selection);
  // A selection past the end gives an empty name.
  return selection < static_cast<int>(shapes.size()) ? shapes[static_cast<size_t>(selection)] : std::wstring();
}

std::wstring EditorPiece::SelectedColour(int category) const {
  const std::vector<std::wstring>& list = ColourList(category);
  const int selection = categories[static_cast<size_t>(category)].selection;
  return selection >= 0 && selection < static_cast<int>(list.size()) ? list[static_cast<size_t>(selection)]
                                                                      : std::wstring();
}

// --- Filling the option lists ------------------------------------------------------------------

void EditorPiece::FillShapes(int index, const std::wstring& gender) {
  // 1.
  pieceIndex = index;
  // Every record gets its number and page buttons again; selections and page offsets are left as
  // they were.
  for (int c = 0; c < kCategories; ++c) InitCategory(categories[static_cast<size_t>(c)], c);
  // 2-3. Closet piece types 1 to 3 are this editor's pieces 0 to 2.
  const std::wstring style = editor_ ? editor_->GetTargetStyle() : std::wstring();
  TResourceHandle<RunwayLevelData> closet;
  // The style comes from the editor; with no editor it is empty.
  const ClosetDesignerInfo* info = ClosetInfo(ClosetNameForStyle(istring(style), kDefaultCloset), closet);
  if (!info) {
    zs::DebugStream() << L"ClothingEditorMode: no closet definition for " << style << L"; no shapes to offer";
  } else if (const auto entry = info->find(pieceIndex + 1); entry != info->end()) {
    // Kits are listed per gender, so a gender with no list adds no shapes.
    if (const auto kits = entry->second.kits.find(istring(gender)); kits != entry->second.kits.end()) {
      for (const std::wstring& kitName : kits->second) {
        const TResourceHandle<ClothingKit> kit{istring(kitName)};
        // Kits that are undefined or have no patterns are left out, so every listed shape has a
        // kit with at least one pattern.
        if (kit && kit->GetPatternCount() > 0) shapes.push_back(kitName);
      }
    }
  }
  // 4.
  patternIcons.clear();
  // Like the pattern icons above, the colour lists depend on the chosen shape. They are emptied
  // here and filled later by FillPatterns and FillColours.
  baseColours.clear();
  patternColours.clear();
  accentColours.clear();
}

void EditorPiece::FillPatterns() {
  patternIcons.clear();
  const TResourceHandle<ClothingKit> kit{istring(SelectedKit())};
  // Without shapes or a defined kit the icon list stays empty, and OptionCount gives 1 for
  // patterns (no pattern only).
  if (shapes.empty() || !kit) return;
  for (int i = 0; i < kit->GetPatternCount(); ++i) patternIcons.push_back(kit->GetPatternIcon(i));
}

void EditorPiece::FillColours() {
  // 1-2.
  const TResourceHandle<ClothingKit> kit{istring(SelectedKit())};
  if (shapes.empty() || !kit) return;
  // With the debug constant on, every kit reads closet entry 1, the tops entry; otherwise it reads
  // the entry of the kit's own type.
  const int colourType = ConstantOn(L"EDITOR_ForceAllToUseTopColorsTable") ? 1 : kit->GetType();
  const istring gender = kit->GetGender();
  // 3.
  const std::wstring style = editor_ ? editor_->GetTargetStyle() : std::wstring();
  const std::wstring closetName = ConstantOn(L"DBG_EDITOR_ForceAllStylesToUseDefaultClosetForColors")
                                      ? std::wstring(kDefaultCloset)
                                      : ClosetNameForStyle(istring(style), kDefaultCloset);
  TResourceHandle<RunwayLevelData> closet;
  const ClosetDesignerInfo* info = ClosetInfo(closetName, closet);
  // A missing or empty closet leaves all three colour lists as they were; after FillShapes that
  // means empty.
  if (!info || info->empty()) return;
  // 4.
  auto entry = info->find(colourType);
  // Each lookup falls back to the first entry instead of failing: a missing type takes the first
  // piece entry, a missing gender the first table, and a missing role the first list.
  if (entry == info->end()) entry = info->begin();
  // 5.
  const auto& tables = entry->second.colors;
  if (tables.empty()) return;
  auto table = tables.find(gender);
  if (table == tables.end()) table = tables.begin();
  // 6.
  for (const auto& [category, role] : {std::pair{kBaseColour, L"base"}, std::pair{kPatternColour, L"pattern"},
                                       std::pair{kAccentColour, L"accent"}}) {
    // An empty table leaves that colour list unchanged.
    if (table->second.empty()) continue;
    auto list = table->second.find(role);
    if (list == table->second.end()) list = table->second.begin();
    // The whole list is replaced, so options and their order follow the closet data; selections
    // are not checked against the new length here.
    ColourList(category) = list->second;
  }
}

// --- Drawing the pickers -----------------------------------------------------------------------

void EditorPiece::Refresh() {
  // Thumbnails and swatches are drawn first; the radio and page buttons after them only read the
  // records.
  ShowThumbnails();
  ShowColourSwatches(categories[kBaseColour], baseColours);
  ShowPatternSwatches();
  ShowColourSwatches(categories[kPatternColour], patternColours);
  ShowColourSwatches(categories[kAccentColour], accentColours);
  for (int c = 0; c < kCategories; ++c) {
    SelectRadioButton(categories[static_cast<size_t>(c)]);
    UpdateScrollButtons(c);
  }
}

void EditorPiece::ShowThumbnails() {
  const EditorCategory& record = categories[kShape];
  // Slot j shows option pageOffset + j, e.g. offset 5 with a page of 5 puts shapes 5 to 9 in slots
  // 0 to 4; slots past the last shape are hidden.
  for (int j = 0; j < PageSize(kShape); ++j) {
    zs::Item* item = Find(Formatted(L"editor_bg_%i_%i", kShape, j));
    if (!item) continue;
    const int i = record.pageOffset + j;
    if (i < static_cast<int>(thumbnails.size())) {
      // A slot whose thumbnail is null keeps its previous surface but is still shown.
      if (auto* actor = dynamic_cast<zs::Actor*>(item); actor && thumbnails[static_cast<size_t>(i)]) {
        actor->SetSurface(thumbnails[static_cast<size_t>(i)]);
      }
      item->SetVisible(true);
    } else {
      item->SetVisible(false);
    }
  }
}

void EditorPiece::ShowColourSwatches(const EditorCategory& record, const std::vector<std::wstring>& list) {
  for (int j = 0; j < PageSize(record.category); ++j) {
    zs::Item* item = Find(Formatted(L"editor_bg_%i_%i", record.category, j));
    if (!item) continue;
    const int i = record.pageOffset + j;
    // Slots past the end of the list are hidden.
    if (i >= static_cast<int>(list.size())) {
      item->SetVisible(false);
      continue;
    }
    // An undefined colour leaves the swatch as the screen made it.
    const TResourceHandle<ClothingColor> colour{istring(list[static_cast<size_t>(i)])};
    if (!colour) continue;
    item->SetVisible(true);
    // Only actors take the colour; other items are just made visible.
    if (auto* actor = dynamic_cast<zs::Actor*>(item)) actor->SetColor(colour->GetColor());
  }
}

// Pattern slots 1 to 5 show the selected shape's swatch images; slot 0 is the no-pattern option.
void EditorPiece::ShowPatternSwatches() {
  const int m = std::max(0, categories[kShape].selection);
  // At most five icons get a slot; slots above the icon count are left untouched.
  const int n = std::min(static_cast<int>(patternIcons.size()), 5);
  zs::ResourceManager* resources = zs::GetResourceManager();
  zs::FileSystem* files = resources ? resources->GetFileSystem() : nullptr;
  bool shown = false;
  for (int v = 1; v <= n; ++v) {
    // 1-2.
    std::wstring path = kSwatchFolder;
    // Without a valid shape the path stays the folder name alone.
    if (m < static_cast<int>(shapes.size())) path += shapes[static_cast<size_t>(m)] + std::to_wstring(v) + L".png";
    auto* swatch = dynamic_cast<zs::Actor*>(Find(L"editor_swatch_" + std::to_wstring(v)));
    auto* frame = dynamic_cast<zs::Actor*>(Find(L"editor_pattern_" + std::to_wstring(v)));
    // 3-4.
    zs::ByteBuffer bytes;
    // The read only tests that the swatch exists; its bytes go unused, and the image is fetched
    // from the resource manager by the same path.
    if (files && files->ReadFile(bytes, path)) {
      if (swatch) {
        swatch->SetVisible(true);
        swatch->SetAnim(resources->GetImage(path, std::wstring(), 1, 1, path, L"default", std::wstring()), 0, 0);
      }
      if (frame) frame->SetAnimById(L"editor_pattern_base_" + std::to_wstring(v), -1, -1);
      shown = true;
    } else {
      // A missing swatch hides the picture and puts the frame back to its plain animation.
      if (swatch) swatch->SetVisible(false);
      if (frame) frame->SetAnimById(L"editor_pattern_" + std::to_wstring(v), -1, -1);
    }
  }
  // Slot 0 changes only when at least one swatch was found: its picture is hidden and its frame
  // gets the base animation.
  if (!shown) return;
  if (zs::Item* swatch = Find(L"editor_swatch_0")) swatch->SetVisible(false);
  if (auto* frame = dynamic_cast<zs::Actor*>(Find(L"editor_pattern_0"))) frame->SetAnimById(L"editor_pattern_base_0", -1, -1);
}

void EditorPiece::SelectRadioButton(const EditorCategory& record) {
  auto* group = dynamic_cast<zs::RadioGroup*>(Find(Formatted(L"cem_buttons_%i", record.category, 0)));
  if (!group) return;
  // The index is relative to the page: selection 7 with offset 5 selects editor_button_c_2. A
  // selection of -1, or one off the page, gives an index outside the page's buttons.
  group->SelectByName(Formatted(L"editor_button_%i_%i", record.category, record.selection - record.pageOffset));
}

void EditorPiece::UpdateScrollButtons(int category) {
  if (category < 0 || category >= kCategories) return;
  const EditorCategory& record = categories[static_cast<size_t>(category)];
  if (zs::Item* next = record.nextButton.Get()) {
    // Next stays enabled while options remain past the page: page 5 with 7 options gives 5 < 7
    // (enabled) at offset 0 and 7 < 7 (disabled) at offset 2. Previous is enabled at any offset
    // above 0.
    next->SetEnabled(record.pageOffset + PageSize(category) < OptionCount(category));
  }
  if (zs::Item* previous = record.previousButton.Get()) previous->SetEnabled(record.pageOffset > 0);
}

// Moves one page in the given direction, then clamps so the last page is full when there are
// enough options. kClamp only clamps.
void EditorPiece::Scroll(int category, int direction) {
  if (category < 0 || category >= kCategories) return;
  EditorCategory& record = categories[static_cast<size_t>(category)];
  const int page = PageSize(category);
  const int count = OptionCount(category);
  // 1.
  if (direction == kPrevious) record.pageOffset -= page;
  if (direction == kNext) record.pageOffset += page;
  // 2.
  if (count < page + record.pageOffset) record.pageOffset = count - page;
  if (record.pageOffset < 0) record.pageOffset = 0;
  // 3.
  if (direction == kClamp) return;
  // The other directions update this category's buttons and then redraw every picker.
  UpdateScrollButtons(category);
  Refresh();
}

// --- Shape thumbnails --------------------------------------------------------------------------

double EditorPiece::ThumbnailRotation(int genderRow, int piece, int slot) {
  // Out-of-range rows or pieces give no rotation. A slot past 4 reuses a table entry, e.g. shape 7
  // takes entry 2.
  if (genderRow < 0 || genderRow > 1 || piece < 0 || piece > 2 || slot < 0) return 0.0;
  return kRotations[genderRow][piece][slot % kThumbnailSlots];
}

zs::Point EditorPiece::ThumbnailOffset(int genderRow, int piece, int slot) {
  if (genderRow < 0 || genderRow > 1 || piece < 0 || piece > 2 || slot < 0) return zs::Point(0, 0);
  return kOffsets[genderRow][piece][slot % kThumbnailSlots];
}

void EditorPiece::LayGreyPicture(const zs::PixelView& background, const zs::PixelView& picture, int offsetX,
                                 int offsetY) {
  // Only views with four-byte pixels on both sides are handled; anything else leaves the
  // background unchanged.
  if (!background.bits || !picture.bits || background.bytesPerPixel != 4 || picture.bytesPerPixel != 4) return;
  for (int y = 0; y < background.height; ++y) {
    const int sy = y + offsetY;
    // Background pixels whose picture pixel falls outside the picture are skipped and keep their
    // colour.
    if (sy < 0 || sy >= picture.height) continue;
    uint8_t* row = background.bits + static_cast<ptrdiff_t>(y) * background.pitch;
    const uint8_t* pictureRow = picture.bits + static_cast<ptrdiff_t>(sy) * picture.pitch;
    for (int x = 0; x < background.width; ++x) {
      const int sx = x + offsetX;
      if (sx < 0 || sx >= picture.width) continue;
      uint8_t* b = row + static_cast<ptrdiff_t>(x) * 4;
      const uint8_t* s = pictureRow + static_cast<ptrdiff_t>(sx) * 4;
      const int a = s[3];
      // Blends the channel sums by the picture's alpha: a = 0 keeps the background sum and a = 255
      // takes the picture's.
      const int mix = (b[0] + b[1] + b[2]) * (255 - a) + a * (s[0] + s[1] + s[2]);
      // Averages to one grey and stretches it. A white background with a = 0 gives 195075, then
      // 762, 254, 353 and grey 253; mid grey 128 gives 97920, 382, 127, 176 and grey 76; black
      // falls below zero and is held at 0. The result never exceeds 253, so it fits a byte.
      const int grey = std::max(0, mix / 256 / 3 * 355 / 255 - 100);
      // The three colour bytes become equal; the fourth byte, alpha, is kept.
      b[0] = b[1] = b[2] = static_cast<uint8_t>(grey);
    }
  }
}

// Appends one entry per shape, null ones included, so thumbnail i matches shape i only when the
// list starts empty.
void EditorPiece::BuildThumbnails() {
  for (int i = 0; i < static_cast<int>(shapes.size()); ++i) thumbnails.push_back(MakeThumbnail(i));
}

// Shapes past the fifth reuse the slots' backgrounds and table rows in turn.
zs::SurfacePtr EditorPiece::MakeThumbnail(int shape) {
  // Only "male" picks row 1. Only "female" gets the 0.6 scale, so an empty gender pairs the female
  // row with 0.5.
  const std::wstring gender = editor_ ? editor_->GetTargetGender() : std::wstring();
  const int g = gender == L"male" ? 1 : 0;
  const double scale = gender == L"female" ? 0.6 : 0.5;
  // 1.
  auto* bg = dynamic_cast<zs::Actor*>(Find(Formatted(L"editor_bg_%i_%i", kShape, shape % kThumbnailSlots)));
  // The background comes from the slot item of shape modulo 5, e.g. shape 6 draws on
  // editor_bg_0_1.
  zs::SurfacePtr src = bg ? bg->GetSurface() : zs::SurfacePtr();
  // No background surface: null is returned, and ShowThumbnails leaves that slot's surface alone.
  if (!src) return src;
  // 2. A copy of the background, composed in memory.
  auto copy = zs::MemorySurfacePtr(new zs::MemorySurface());
  const zs::PixelView source = zs::LockPixelView(*src, nullptr, true, false);
  // An unknown pixel size is taken as four bytes.
  const int bytesPerPixel = source.bytesPerPixel > 0 ? source.bytesPerPixel : 4;
  const bool copied = source.bits && copy->Init(src->GetWidth(), src->GetHeight(), bytesPerPixel, src->GetFormat());
  const zs::PixelView view = copied ? copy->GetPixelView() : zs::PixelView();
  if (copied) zs::CopyPixelsSameFormat(source, view);
  // The source is unlocked before either return; if the copy fails, the background itself is
  // returned unchanged.
  src->Unlock();
  if (!copied || !view.bits) return src;
  // 3-4.
  {
    // The model lives only in this block, so it is gone before the display work below.
    DressedModelActor model;
    model.PutOn(shapes[static_cast<size_t>(shape)]);
    model.SetModelDescription(g == 1 ? kMaleModel : kFemaleModel);
    model.GetBody().SetFace(editor_ ? editor_->GetFace() : std::wstring());
    model.GetBody().SetHair(editor_ ? editor_->GetHair() : std::wstring());
    // Kit, face and hair are set before the property changes are applied, so the snapshot shows
    // them.
    model.GetBody().ApplyPropertyChanges();
    zs::SurfacePtr snap;
    // The rotation comes from the same gender row, piece and shape as the offset below.
    MakeDressedModelSnapshot(snap, model, scale, ThumbnailRotation(g, pieceIndex, shape), 1.0, 1.0);
    // 5. Only four-byte backgrounds take the picture; others stay as they are.
    if (snap && view.bytesPerPixel == 4) {
      const zs::PixelView picture = zs::LockPixelView(*snap, nullptr, true, false);
      const zs::Point offset = ThumbnailOffset(g, pieceIndex, shape);
      LayGreyPicture(view, picture, offset.x, offset.y);
      snap->Unlock();
    }
  }
  // 6. A display texture when the display takes the size, else tiles.
  zs::ApplicationWin32* application = zs::GetApplication();
  zs::Display* display = application ? application->GetDisplay() : nullptr;
  zs::SurfacePtr made;
  if (display) {
    // A size the display cannot take as one texture goes to a tiled surface built from the same
    // view.
    made = zs::IsTextureSizeSupported(*display, view.width, view.height)
               ? display->CreateTextureFromView(view)
               : zs::SurfacePtr(new zs::HugeSurface(view, *display));
  }
  // Without a display, or when nothing was made, the memory copy itself is the thumbnail.
  return made ? made : zs::SurfacePtr(copy.Get());
}

// --- The profile's closet-style piece ------------------------------------------------------------

void EditorPiece::StoreTo(ClosetStylePiece& piece) const {
  // Copies the name at the category's selection into the field; an out-of-range selection leaves
  // the field alone.
  const auto pick = [&](int category, const std::vector<std::wstring>& list, std::wstring& field) {
    const int selection = categories[static_cast<size_t>(category)].selection;
    if (selection >= 0 && selection < static_cast<int>(list.size())) field = list[static_cast<size_t>(selection)];
  };
  pick(kShape, shapes, piece.shapeKit);
  pick(kBaseColour, baseColours, piece.baseColor);
  // Option 0 is no pattern: selection 0 stores -1, selection 3 stores 2, and no selection (-1)
  // stores -2.
  piece.patternIdx = categories[kPattern].selection - 1;
  pick(kPatternColour, patternColours, piece.patternColor);
  pick(kAccentColour, accentColours, piece.accentColor);
}

void EditorPiece::SelectLoaded(int category, int index) {
  EditorCategory& record = categories[static_cast<size_t>(category)];
  if (index < 0) {
    record.selection = -1;
    record.pageOffset = 0;
    return;
  }
  const int page = PageSize(category);
  record.selection = index;
  // The page starts at the multiple of the page size that holds the index: index 7 with page 5
  // gives offset 5.
  record.pageOffset = page * (index / page);
  // The clamp pulls a short last page back (with 8 options, offset 5 becomes 3). kClamp skips the
  // button update, so the call below does it.
  Scroll(category, kClamp);
  UpdateScrollButtons(category);
}

void EditorPiece::LoadFrom(const ClosetStylePiece& piece) {
  // 1.
  const int shape = IndexOf(shapes, piece.shapeKit);
  // The shape comes first: the pattern and colour lists depend on its kit, so they are filled
  // before the other names are looked up in them.
  SelectLoaded(kShape, shape);
  // An unknown shape leaves those lists as they stood, and the names below are then matched
  // against whatever they held.
  if (shape >= 0) {
    FillPatterns();
    FillColours();
  }
  // 2.
  SelectLoaded(kBaseColour, IndexOf(baseColours, piece.baseColor));
  // 3.
  const int pattern = piece.patternIdx >= -1 && piece.patternIdx < PageSize(kPattern) ? piece.patternIdx + 1 : -1;
  // The stored index is one below the option, so -1 (no pattern) selects option 0. An index below
  // -1, or at or past the pattern page size, selects none.
  SelectLoaded(kPattern, pattern);
  // 4.
  SelectLoaded(kPatternColour, IndexOf(patternColours, piece.patternColor));
  SelectLoaded(kAccentColour, IndexOf(accentColours, piece.accentColor));
}
