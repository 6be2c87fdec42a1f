// Builds a ClothingKit for each "kit" of the catalogue's files and lists its name in the
// ClothingKitRegistry.
#pragma once

#include "data/ZuvoResourceFactory.h"

class KitFactory : public ZuvoResourceFactory {
 public:
  std::shared_ptr<ZuvoResource> Create(zs::XmlData& element) override;
};
