// The factory of the "level" tag: one RunwayLevelData per element.
#pragma once

#include "data/ZuvoResourceFactory.h"

class RunwayLevelFactory : public ZuvoResourceFactory {
 public:
  std::shared_ptr<ZuvoResource> Create(zs::XmlData& element) override;
};
