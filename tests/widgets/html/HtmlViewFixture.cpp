/*
 * Each test gets a fresh root item made current and a running web core; TearDown destroys the core
 * before deleting the root and clearing it.
 */
#include "tests/widgets/html/HtmlViewFixture.h"

#include "widgets/html/WebCoreLifecycle.h"

namespace zs::htmltest {

void HtmlViewTest::SetUp() {
  root_ = new RootItem();
  SetRootItem(root_);
  CreateWebCore();
}

void HtmlViewTest::TearDown() {
  DestroyWebCore();
  delete root_;
  SetRootItem(nullptr);
}

Event MouseAt(int kind, int x, int y, int button) {
  Event e;
  e.SetEventType(kind);
  e.SetEventPoint(kPropMousePosition, x, y);
  // Motion events carry only a position, so the button default of 1 is only stored on presses and
  // releases.
  if (kind != kEventMouseMotion) e.SetEventInt(kPropButton, button);
  return e;
}

}  // namespace zs::htmltest
