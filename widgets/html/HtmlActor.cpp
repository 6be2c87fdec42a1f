/*
 * Shows a web page in an actor. CreateView makes the page's view and a surface of the same size.
 * Each Cycle then feeds queued keys to a focused view, renders the page into the locked surface
 * and can overwrite its alpha. Mouse input over the actor is passed to the page in the actor's own
 * coordinates. Until a view exists, each override just defers to Actor.
 */
#include "widgets/html/HtmlActor.h"

#include "framework/ItemTree.h"
#include "platform/web/WebCore.h"
#include "platform/web/WebView.h"
#include "render/Display.h"
#include "render/pixels/PixelFormat.h"
#include "render/pixels/PixelOps.h"
#include "render/pixels/PixelView.h"
#include "render/surfaces/HugeSurface.h"
#include "shell/Event.h"
#include "widgets/html/WebCoreLifecycle.h"

namespace zs {

HtmlActor::HtmlActor() = default;

HtmlActor::~HtmlActor() {
  // Only the view is destroyed here; the surface goes with its holder.
  if (view_) view_->destroy();
}

void HtmlActor::Cycle() {
  // Keys belong to the page that has the keyboard focus, not to every page on screen.
  if (view_ && view_->hasFocus()) {
    // The queue holds the messages gathered since the last web core update, which clears it.
    for (const WebKeyboardMessage& m : GetQueuedWebKeyboardMessages()) {
      view_->injectKeyboardEvent(m.window, m.message, m.wParam, m.lParam);
    }
  }
  if (view_ && surface_) {
    const PixelView pixels = LockPixelView(*surface_, nullptr, forcedAlpha_ != -1, true);
    if (pixels.bits) {
      // A view resized behind the actor's back would write past the surface.
      if (pixels.width == view_->getWidth() && pixels.height == view_->getHeight()) {
        view_->render(pixels.bits, pixels.pitch, pixels.bytesPerPixel);
      }
      // The alpha is overwritten every frame, even when the render was skipped for a size
      // mismatch.
      if (forcedAlpha_ != -1) SetPixelAlpha(pixels, forcedAlpha_);
      surface_->Unlock();
    }
  }
  Actor::Cycle();
}

bool HtmlActor::HandleEvent(Event& event) {
  const int type = event.GetEventType();
  // Positions arrive in root space and are converted into the actor's own space before the inside
  // test.
  if (view_ && (type == kEventMouseMotion || type == kEventButtonDown || type == kEventButtonUp)) {
    EventParam x = 0, y = 0;
    event.GetEventPoint(kPropMousePosition, x, y);
    const Point local = ConvertPoint(this, Point(static_cast<int32_t>(x), static_cast<int32_t>(y)), kSpaceRoot, kSpaceItem);
    // Example: with a width of 300, a local x of 299 is inside and 300 is outside.
    const bool inside = local.x >= 0 && local.y >= 0 && local.x < GetWidth() && local.y < GetHeight();
    if (inside) {
      if (type == kEventMouseMotion) {
        view_->injectMouseMove(local.x, local.y);
      } else if (type == kEventButtonDown) {
        // The view is focused only on the first press, and every press and release is sent as the
        // left button.
        if (!focused_) view_->focus();
        focused_ = true;
        view_->injectMouseDown(web::MouseButton::kLeft);
      } else {
        view_->injectMouseUp(web::MouseButton::kLeft);
      }
      // The event is marked handled but still passed on to Actor.
      event.handled = 1;
    } else if (type == kEventButtonDown && focused_) {
      view_->unfocus();
      focused_ = false;
    }
  }
  return Actor::HandleEvent(event);
}

void HtmlActor::Draw(const DrawContext& context) {
  // Only a forced alpha of 255 with a display takes the path below. The blend mode is switched off
  // for this one draw, the member is restored, and the display is set back to alpha blending.
  if (forcedAlpha_ != 255 || !context.display) {
    Actor::Draw(context);
    return;
  }
  const int32_t saved = blendMode_;
  blendMode_ = kBlendNone;
  Actor::Draw(context);
  blendMode_ = saved;
  context.display->SetBlendMode(kBlendAlpha);
}

void HtmlActor::CreateView(Display* display, int32_t width, int32_t height, int32_t format) {
  web::WebCore* core = GetWebCore();
  // Without a web core, no view is made and the actor stays empty.
  if (view_ || !core) return;
  view_ = core->createWebView(width, height, true, true, 90);
  display_ = display;
  format_ = format;
  MakeSurface(width, height);
}

void HtmlActor::Resize(int32_t width, int32_t height) {
  if (!view_) return;
  view_->resize(width, height);
  // The surface follows, or the next render would not fit it.
  MakeSurface(view_->getWidth(), view_->getHeight());
}

web::WebView* HtmlActor::GetWebView() const { return view_; }

// Replaces any earlier surface. Sizes the display cannot hold as one texture use a HugeSurface in
// the same format; without a display nothing is made.
void HtmlActor::MakeSurface(int32_t width, int32_t height) {
  if (!display_) return;
  if (IsTextureSizeSupported(*display_, width, height)) {
    surface_ = display_->CreateTexture(width, height, format_);
  } else {
    surface_ = SurfacePtr(new HugeSurface(width, height, BytesPerPixel(format_), format_, *display_));
  }
}

}  // namespace zs
