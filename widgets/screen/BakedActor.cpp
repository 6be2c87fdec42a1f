#include "widgets/screen/BakedActor.h"

#include "render/Display.h"
#include "render/pixels/PixelFormat.h"
#include "shell/ApplicationWin32.h"
#include "shell/system/DebugStream.h"

namespace zs {

BakedActor::BakedActor() = default;

int32_t BakedActor::NextPowerOfTwo(int32_t value) {
  int32_t p = 1;
  while (p < value && p < (1 << 30)) p <<= 1;
  return p;
}

Display* BakedActor::GetBakeDisplay() const {
  if (GetDrawContext().display) return GetDrawContext().display;
  // Without an application (tools, tests) there is no display to bake on.
  ApplicationWin32* application = GetApplication();
  return application ? application->GetDisplay() : nullptr;
}

void BakedActor::Bake() {
  Display* display = GetBakeDisplay();
  const int32_t w = GetWidth();
  const int32_t h = GetHeight();
  if (!display || w <= 0 || h <= 0) return;
  if (!surface_ || !surface_->IsDeviceSurface()) {
    SurfacePtr texture = display->CreateTexture(w, h, A8R8G8B8);
    if (!texture) {
      DebugStream() << L"BakedActor: no texture for " << GetName();
      return;
    }
    SetSurface(texture);
  }
  // While baking the actor draws only its children: its old image would be baked into the new.
  baking_ = true;
  const zs::Rect area(0, 0, surface_->GetWidth(), surface_->GetHeight());
  RenderIntoSurface(display, this, area, surface_.Get(), area);
  baking_ = false;
}

bool BakedActor::RenderIntoSurface(Display* display, Item* actor, const zs::Rect& area, Surface* surface,
                                   const zs::Rect& source) {
  if (!display || !actor || !surface) return false;
  if (area.width != source.width || area.height != source.height) return false;
  if (area.width != surface->GetWidth() || area.height != surface->GetHeight()) return false;
  SurfacePtr target = display->CreateSurface(NextPowerOfTwo(source.width), NextPowerOfTwo(source.height),
                                             A8R8G8B8, 1, false, true);
  if (!target || !display->BeginRenderToTexture(target.Get(), &area)) return false;
  display->Clear(0, 0, 0, 0);
  DrawContext context;
  context.display = display;
  actor->Draw(context);
  display->CopyBackBufferToSurface(surface, area, zs::Point(0, 0));
  // The display ends the pass's scene once; the EndFrame after it closes nothing twice.
  display->EndRenderToTexture();
  display->EndFrame();
  return true;
}

void BakedActor::Draw(const DrawContext& context) {
  StoreDrawContext(context);
  if (baking_) {
    // The image is of the actor's own space: where it stands, its alpha and colour apply when
    // the image is drawn, not when it is made.
    DrawChildren(context);
    return;
  }
  DrawContext own;
  const bool shows = ApplyDrawState(context, own);
  if (shows && IsVisible() && surface_ && context.display) {
    surface_->Draw(*context.display, nullptr, GetLocalBounds());
  }
  Actor::Draw(context);
}

}  // namespace zs
