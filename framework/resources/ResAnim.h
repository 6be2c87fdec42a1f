// An image cut into a grid of cels (loops in rows, cels in columns) that actors show one at a time.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/resources/Res.h"
#include "framework/resources/ResourceDef.h"
#include "platform/win32/files/FileApi.h"
#include "render/surfaces/MemorySurface.h"
#include "render/surfaces/Surface.h"
#include "shell/geometry/Rect.h"

namespace zs {

class Display;
class FileSystem;
class ImageLoader;

class ResAnim : public Res {
 public:
  ResAnim();

  bool IsKindOf(int32_t typeId) const override;

  // Replaces the image and cuts it into loops x cels cels.
  virtual bool SetImage(Display* display, SurfacePtr surface, int32_t cels, int32_t loops);
  // Decodes the definition's file (a noisy placeholder naming the id and path when it cannot be
  // decoded); false only when no surface can be made.
  virtual bool Load(ImageLoader* imageLoader, FileSystem* fileSystem, Display* display, ResourceDef* definition);
  // Decodes the file again when its time on disk changed; same size and format are copied in place.
  virtual void Reload(ImageLoader* imageLoader, FileSystem* fileSystem, Display* display);
  // The cel at index (loop x cels + cel) modulo the cel count; null when there are none.
  virtual SurfacePtr GetCelSurface(int32_t loop, int32_t cel) const;
  virtual void OnLoaded();
  // Colour transforms are accepted and ignored.
  virtual void SetColorTransform(const float matrix[16]);
  virtual SurfacePtr GetImage() const;

  int32_t GetLoopCount() const { return loops_; }
  int32_t GetCelCount() const { return cels_; }
  const Rect& GetCrop() const { return crop_; }
  // Installs an already cut grid: loops x cels surfaces, row by row, and the image they view.
  void SetCels(int32_t loops, int32_t cels, std::vector<SurfacePtr> celList, SurfacePtr image);

  // The pixel format code of a "format" attribute: "8888", "888", "565", "4444", "1555".
  static int FormatFromName(const std::wstring& name);

 private:
  // Load's steps 1 to 3: the pixels of the definition's file, or the placeholder.
  MemorySurfacePtr DecodeWithPlaceholder(ImageLoader* imageLoader, FileSystem* fileSystem, Display* display,
                                         const ResourceDef& definition);
  SurfacePtr MakeSurface(Display* display, MemorySurface& pixels, const ResourceDef& definition);

  int32_t loops_ = 0;
  int32_t cels_ = 0;
  std::vector<SurfacePtr> celList_;
  SurfacePtr image_;
  ResourceDef definition_;  // what it was loaded from, for reloading
  Rect crop_;
  FILETIME fileTime_{};
};

}  // namespace zs
