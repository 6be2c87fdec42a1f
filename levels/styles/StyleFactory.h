// The factory of the "Style" tag: builds a StyleData and lists its name in the StyleRegistry.
#pragma once

#include "data/ZuvoResourceFactory.h"

class StyleFactory : public ZuvoResourceFactory {
 public:
  std::shared_ptr<ZuvoResource> Create(zs::XmlData& element) override;
};
