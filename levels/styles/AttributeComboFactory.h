// The factory of the "AttributeCombos" tag: one OutfitAttributeDataList per element.
#pragma once

#include "data/ZuvoResourceFactory.h"

class AttributeComboFactory : public ZuvoResourceFactory {
 public:
  std::shared_ptr<ZuvoResource> Create(zs::XmlData& element) override;
};
