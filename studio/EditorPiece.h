// One piece of the clothing editor's design (0 tops, 1 bottoms, 2 shoes): the options it offers
// in five categories (0 shape, 1 pattern, 2 base colour, 3 pattern colour, 4 accent colour), the
// chosen option and shown page of each, its grey shape thumbnails, the drawing of the shared
// picker items and the copy to and from a closet-style piece of the player's profile.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/ItemRef.h"
#include "levels/player/ClosetStylePiece.h"
#include "render/surfaces/Surface.h"

namespace zs {
struct PixelView;
}

class ClothingEditorMode;

// One category of one piece; the page buttons are shared by the three pieces.
struct EditorCategory {
  int category = 0;
  zs::ItemRef<zs::Item> previousButton;
  zs::ItemRef<zs::Item> nextButton;
  int pageOffset = 0;   // the option shown on the page's first button
  int selection = -1;  // -1: none
};

class EditorPiece {
 public:
  static constexpr int kCategories = 5;
  enum Category { kShape = 0, kPattern = 1, kBaseColour = 2, kPatternColour = 3, kAccentColour = 4 };
  enum Direction { kClamp = 0, kPrevious = 1, kNext = 2 };

  explicit EditorPiece(ClothingEditorMode* editor = nullptr) : editor_(editor) {}
  void SetEditor(ClothingEditorMode* editor) { editor_ = editor; }

  void InitCategory(EditorCategory& record, int index);
  // The pattern category counts the no-pattern option too; an unknown category has none.
  int OptionCount(int category) const;
  // The kits the style's closet offers this piece for the gender (kits with a pattern only).
  void FillShapes(int pieceIndex, const std::wstring& gender);
  void FillPatterns();
  void FillColours();
  void Refresh();
  void Scroll(int category, int direction);
  void UpdateScrollButtons(int category);
  void SelectRadioButton(const EditorCategory& record);
  void ShowThumbnails();
  void ShowPatternSwatches();
  void ShowColourSwatches(const EditorCategory& record, const std::vector<std::wstring>& list);
  void BuildThumbnails();
  // A field whose selection is -1 keeps what the record held; the pattern index is always written.
  void StoreTo(ClosetStylePiece& piece) const;
  void LoadFrom(const ClosetStylePiece& piece);

  // The background pixels under a grey, contrast-raised copy of the picture laid at the offset
  // (picture pixel = background pixel + offset); four bytes per pixel, alpha last, in both.
  static void LayGreyPicture(const zs::PixelView& background, const zs::PixelView& picture, int offsetX, int offsetY);
  // The rotation and offset of the thumbnail of a shape slot (0 to 4) for a gender row (0
  // female, 1 male) and piece.
  static double ThumbnailRotation(int genderRow, int piece, int slot);
  static zs::Point ThumbnailOffset(int genderRow, int piece, int slot);

  // The kit of the shape selection (the first shape when none is chosen); empty without shapes.
  std::wstring SelectedKit() const;
  // The option name of a colour category at its selection, or empty.
  std::wstring SelectedColour(int category) const;
  std::vector<std::wstring>& ColourList(int category);
  const std::vector<std::wstring>& ColourList(int category) const;

  int pieceIndex = 0;
  std::array<EditorCategory, kCategories> categories;
  std::vector<std::wstring> shapes;
  std::vector<std::wstring> patternIcons;
  std::vector<std::wstring> baseColours;
  std::vector<std::wstring> patternColours;
  std::vector<std::wstring> accentColours;
  zs::ItemRef<zs::Item> tabButton;
  std::vector<zs::SurfacePtr> thumbnails;

 private:
  zs::Item* Find(const std::wstring& name) const;
  int PageSize(int category) const;
  // Selection and page of a category from a position in its list (-1: none, first page).
  void SelectLoaded(int category, int index);
  zs::SurfacePtr MakeThumbnail(int shape);

  ClothingEditorMode* editor_;  // the editor that owns this piece
};
