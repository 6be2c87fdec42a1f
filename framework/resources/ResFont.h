// A loaded bitmap font by id: the payload is the zs::Font, deleted with the resource.
#pragma once

#include <string>

#include "framework/resources/Res.h"

namespace zs {

class Display;
class FileSystem;
class Font;
class ImageLoader;
class ResourceDef;

class ResFont : public Res {
 public:
  ResFont();
  ~ResFont() override;

  bool IsKindOf(int32_t typeId) const override;

  // Builds the font the definition describes (positions 1 face, 2 size, 3 bold, 4 italic,
  // 5 underline, 6 outline) and loads or bakes it; false when it does not load.
  virtual bool LoadDefinition(ImageLoader* imageLoader, FileSystem* fileSystem, Display* display,
                              ResourceDef* definition);
  using Res::LoadDefinition;

  Font* GetFont() const;
  const std::wstring& GetFace() const { return face_; }
  int GetSize() const { return size_; }

 private:
  std::wstring face_;
  int size_ = 0;
};

}  // namespace zs
