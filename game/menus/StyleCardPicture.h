// The pictures of a style card: one per sample garment, a fashion model wearing the garment cut
// to the part of the body it covers, laid on a card background under a glossy overlay. A picture
// is made once and written as a PNG file ("images/menus/style_card/generated/" + style + "_" +
// k + ".png"); later runs read that file instead.
#pragma once

#include <string>

#include "data/istring.h"
#include "render/pixels/PixelView.h"
#include "render/surfaces/Surface.h"
#include "shell/geometry/Point.h"

class StyleCardPicture {
 public:
  static constexpr int kSmallCards = 5;

  // Where the model picture is cut: the snapshot pixel at this point lands on the card's
  // top-left pixel. Gender row 0 female, 1 male.
  static zs::Point ModelOffset(int genderRow, int clothingType);
  // 0 for "female", 1 for "male" (letter case ignored); any other gender takes the female row,
  // as a kit without a gender counts as female.
  static int GenderRow(const istring& gender);
  // The file of picture k; the style's name is escaped into one safe file-name component.
  static std::wstring FileName(const std::wstring& style, int k);

  // Lays the snapshot onto the card, both 32-bit A8R8G8B8: each colour byte of a card pixel
  // that has a snapshot pixel at (x + offset.x, y + offset.y) becomes (snapshot x alpha + card x
  // (255 - alpha)) / 256; the card's alpha stays.
  static void ComposeModel(const zs::PixelView& card, const zs::PixelView& snapshot, zs::Point offset);

  // The picture read from its file (the data first, then the user folder); null when there is
  // no readable file.
  static zs::SurfacePtr Load(const std::wstring& file);
  // Makes the picture of the garment on the named background and overlay (cel 0 of each image
  // resource), writes it to the file (the game folder when it can be written, else the user
  // folder) and returns it; null when the background is missing.
  static zs::SurfacePtr Generate(const std::wstring& item, int clothingType, const istring& gender,
                                 const std::wstring& background, const std::wstring& overlay, const std::wstring& file);
};
