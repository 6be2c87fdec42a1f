/*
 * Forwards handler calls to the page of an owner that is a score-report view with a web view. A
 * press focuses the view and presses a button, and a release lets go and drops the focus. Entering
 * and leaving focus and unfocus the view, and moves are converted from root space into the owner's
 * space. With any other owner, each call does nothing.
 */
#include "widgets/html/SDHTMLFen3EventHandler.h"

#include "framework/ItemTree.h"
#include "platform/web/WebView.h"
#include "shell/Event.h"
#include "widgets/html/SDHtmlActor.h"

namespace zs {

namespace {

// Framework button 2 is the middle button and 3 the right one; 1 and any other number count as
// left.
web::MouseButton PageButton(const Event& event) {
  switch (event.GetEventInt(kPropButton)) {
    case 2: return web::MouseButton::kMiddle;
    case 3: return web::MouseButton::kRight;
    default: return web::MouseButton::kLeft;
  }
}

}  // namespace

web::WebView* SDHTMLFen3EventHandler::OwnerView() const {
  // The dynamic_cast gives null for owners of other types, so the handler does nothing for them.
  auto* owner = dynamic_cast<SDHtmlActor*>(GetOwner());
  return owner ? owner->GetWebView() : nullptr;
}

void SDHTMLFen3EventHandler::OnMouseDown(Event& event) {
  if (web::WebView* view = OwnerView()) {
    view->focus();
    view->injectMouseDown(PageButton(event));
  }
}

void SDHTMLFen3EventHandler::OnMouseUp(Event& event) {
  if (web::WebView* view = OwnerView()) {
    view->injectMouseUp(PageButton(event));
    // Releasing drops the focus even while the pointer is still over the page.
    view->unfocus();
  }
}

void SDHTMLFen3EventHandler::OnMouseEnter(Event&) {
  if (web::WebView* view = OwnerView()) view->focus();
}

void SDHTMLFen3EventHandler::OnMouseLeave(Event&) {
  if (web::WebView* view = OwnerView()) view->unfocus();
}

void SDHTMLFen3EventHandler::OnMouseMove(Event& event) {
  web::WebView* view = OwnerView();
  if (!view) return;
  EventParam x = 0, y = 0;
  event.GetEventPoint(kPropMousePosition, x, y);
  const Point local = ConvertPoint(GetOwner(), Point(static_cast<int32_t>(x), static_cast<int32_t>(y)), kSpaceRoot, kSpaceItem);
  view->injectMouseMove(local.x, local.y);
}

}  // namespace zs
