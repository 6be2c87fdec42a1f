// Builds a ClothingItemData for each item tag of the catalogue ("shirt", "pants", ... "acc_hat")
// and lists it in the ClothingItemRegistry. The item's type comes from its kit, never from the
// tag; an item whose kit is not defined gets type 0 and is listed under 0.
#pragma once

#include "data/ZuvoResourceFactory.h"

class ClothingItemDataFactory : public ZuvoResourceFactory {
 public:
  // The tag's number is kept but never read: the kit decides.
  explicit ClothingItemDataFactory(int tagType) : tagType_(tagType) {}
  std::shared_ptr<ZuvoResource> Create(zs::XmlData& element) override;
  int GetTagType() const { return tagType_; }

 private:
  int tagType_;
};

template <int N>
class TClothingItemDataFactoryFactory : public ClothingItemDataFactory {
 public:
  TClothingItemDataFactoryFactory() : ClothingItemDataFactory(N) {}
};
