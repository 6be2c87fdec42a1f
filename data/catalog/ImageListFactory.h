// The "imagelist" tag: a list of image resource ids, one per child element's "src" whatever its
// tag (a child without one gives the empty text, which keeps the positions of the others). Read
// like a "wstringarray".
#pragma once

#include "data/ZuvoResourceFactory.h"

class ImageListFactory : public ZuvoResourceFactory {
 public:
  std::shared_ptr<ZuvoResource> Create(zs::XmlData& element) override;
};
