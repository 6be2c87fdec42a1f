// The score-report view's handler: focus, buttons and pointer motion from the framework's
// handler calls go to the page of its owner.
#pragma once

#include "framework/handlers/EvtHandler.h"

namespace web {
class WebView;
}

namespace zs {

class SDHTMLFen3EventHandler : public EvtHandler {
 public:
  void OnMouseDown(Event& event) override;
  void OnMouseUp(Event& event) override;
  void OnMouseEnter(Event& event) override;
  void OnMouseLeave(Event& event) override;
  void OnMouseMove(Event& event) override;

 private:
  // The owner's view when the owner is a score-report view that has one.
  web::WebView* OwnerView() const;
};

}  // namespace zs
