// Builds a ClothingColor for each "colorDefinition" of the catalogue's files.
#pragma once

#include "data/ZuvoResourceFactory.h"

class ColorFactory : public ZuvoResourceFactory {
 public:
  std::shared_ptr<ZuvoResource> Create(zs::XmlData& element) override;
};
