/*
 * Counts callbacks named Cheer; other names and all arguments are ignored.
 */
#include "tests/app/demo/DemoPageListener.h"

void DemoPageListener::onCallback(const std::string& name, const std::vector<std::wstring>&) {
  if (name == kCheerCallback) ++cheers_;
}
