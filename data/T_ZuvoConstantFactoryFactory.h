// The factory of a basic constant: one T read from the definition's attribute "value" and held
// in the resource itself. A missing or empty "value" defines the name without a value (a text
// constant holds the empty text instead).
#pragma once

#include <memory>

#include "data/ValueAttribute.h"
#include "data/ZuvoResourceFactory.h"

namespace Helpers {

template <class T>
class T_ZuvoConstantFactoryFactory : public ZuvoResourceFactory {
 public:
  std::shared_ptr<ZuvoResource> Create(zs::XmlData& element) override {
    auto resource = std::make_shared<ZuvoResource>();
    T value{};
    if (GetValueAttribute(element, L"value", value, T{})) resource->value = value;
    return resource;
  }
};

}  // namespace Helpers
