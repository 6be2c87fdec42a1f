// The reference-counted rectangle of pixels every image of the game is: lockable and drawable.
#pragma once

#include <string>

#include "shell/system/RefCounter.h"

namespace zs {

class Display;
struct Rect;

// Lock flags: read = the caller reads the current pixels; write = the pixels go back at Unlock.
// Read alone means read-only.
enum SurfaceLockFlags : unsigned {
  kLockRead = 1u,
  kLockWrite = 2u,
};

class Surface : public RefCounter {
 public:
  Surface();

  // Ids come from one process-wide counter starting at 1 and are never reused.
  int GetId() const { return id_; }

  virtual bool IsDeviceSurface() const { return false; }
  virtual int GetWidth() const = 0;
  virtual int GetHeight() const = 0;
  virtual int GetFormat() const = 0;
  // Pixels of the rectangle (the whole surface when null); pitch and bits are 0 when refused.
  virtual bool Lock(unsigned flags, const Rect* rect, int& pitch, void*& bits) = 0;
  virtual void Unlock() = 0;
  // Draws with the display's current colour, transform and states; a null source is all of it.
  virtual void Draw(Display& display, const Rect* source, const Rect& destination) = 0;
  // Names are accepted for diagnostics but no surface keeps them.
  virtual void SetName(const std::wstring& name) { (void)name; }
  std::wstring GetName() const { return std::wstring(); }

 private:
  int id_;
};

using SurfacePtr = RefPtr<Surface>;

}  // namespace zs
