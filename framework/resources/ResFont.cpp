/*
 * Keeps a Font as the resource's payload. LoadDefinition reads the resource id and style
 * attributes, builds a FontDescription named by the id, and loads or bakes it. Only a font that
 * loads replaces the previous one, and the old font is deleted at that point; the destructor
 * deletes whichever font remains.
 */
#include "framework/resources/ResFont.h"

#include <memory>

#include "framework/TypeIds.h"
#include "framework/resources/ResourceDef.h"
#include "render/fonts/Font.h"
#include "shell/system/TextConvert.h"

namespace zs {

ResFont::ResFont() = default;

ResFont::~ResFont() { delete GetFont(); }

bool ResFont::IsKindOf(int32_t typeId) const { return typeId == kTypeResFont || typeId == kTypeBase; }

bool ResFont::LoadDefinition(ImageLoader* imageLoader, FileSystem* fileSystem, Display* display,
                             ResourceDef* definition) {
  if (definition == nullptr) return false;
  SetId(definition->id);
  SetPermanent(TextToBool(definition->perm));
  face_ = definition->GetAttribute(1);
  size_ = TextToInt(definition->GetAttribute(2));
  FontDescription description;
  description.name = definition->id;
  description.file = face_;
  description.size = size_;
  description.bold = TextToBool(definition->GetAttribute(3));
  description.italic = TextToBool(definition->GetAttribute(4));
  description.underline = TextToBool(definition->GetAttribute(5));
  description.outline = static_cast<float>(WideCharsToFloat(definition->GetAttribute(6).c_str()));
  // Id, permanence, face and size are recorded even when a missing loader, file system or display
  // makes this return false.
  if (imageLoader == nullptr || fileSystem == nullptr || display == nullptr) return false;
  // The unique_ptr frees the new font on the failure path, and the previous font stays in place.
  auto font = std::make_unique<Font>(description);
  font->LoadOrBake(*imageLoader, *fileSystem, *display);
  if (!font->IsLoaded()) return false;
  delete GetFont();
  SetPayload(font.release());
  return true;
}

Font* ResFont::GetFont() const { return static_cast<Font*>(GetPayload()); }

}  // namespace zs
