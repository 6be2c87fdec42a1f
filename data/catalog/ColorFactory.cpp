/*
 * Makes a ClothingColor from one element and wraps it as a registry resource.
 */
#include "data/catalog/ColorFactory.h"

#include "data/catalog/ClothingColor.h"

std::shared_ptr<ZuvoResource> ColorFactory::Create(zs::XmlData& element) {
  auto color = std::make_shared<ClothingColor>();
  color->Parse(element);
  return std::make_shared<ZuvoResource>(std::move(color));
}
