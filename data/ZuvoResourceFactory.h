// Builds the resource of one definition tag from its element in a definition file.
#pragma once

#include <memory>

#include "data/ZuvoResource.h"

namespace zs {
class XmlData;
}

class ZuvoResourceFactory {
 public:
  // May return an empty pointer: the name is then defined without a resource. May load other
  // definition files and look names up while its own file loads.
  virtual std::shared_ptr<ZuvoResource> Create(zs::XmlData& element) = 0;
  virtual ~ZuvoResourceFactory() = default;
};
