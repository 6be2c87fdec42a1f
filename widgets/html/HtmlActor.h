// An actor that shows a web page: the page is drawn into the actor's own surface every frame,
// and mouse input over the actor and keyboard input for the focused page are passed on.
#pragma once

#include <cstdint>

#include "framework/Actor.h"

namespace web {
class WebView;
}

namespace zs {

class Display;

class HtmlActor : public Actor {
 public:
  HtmlActor();
  HtmlActor(const HtmlActor&) = delete;
  ~HtmlActor() override;

  void Cycle() override;
  bool HandleEvent(Event& event) override;
  void Draw(const DrawContext& context) override;

  // Nothing when the actor has a view already or no web core runs.
  virtual void CreateView(Display* display, int32_t width, int32_t height, int32_t format);
  virtual void Resize(int32_t width, int32_t height);
  virtual web::WebView* GetWebView() const;

  // -1: none; 0 to 255: every drawn pixel gets this alpha, and 255 draws without blending.
  void SetForcedAlpha(int32_t alpha) { forcedAlpha_ = alpha < 0 ? -1 : (alpha > 255 ? 255 : alpha); }
  int32_t GetForcedAlpha() const { return forcedAlpha_; }
  // Whether a click on the actor gave its view the focus.
  bool IsFocused() const { return focused_; }

 protected:
  void MakeSurface(int32_t width, int32_t height);

  int32_t forcedAlpha_ = -1;
  web::WebView* view_ = nullptr;
  bool focused_ = false;
  Display* display_ = nullptr;
  int32_t format_ = 0;
};

}  // namespace zs
