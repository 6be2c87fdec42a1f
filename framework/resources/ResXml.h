// A parsed XML id held by the ResourceManager: its payload is the XmlData every reader shares.
#pragma once

#include "framework/resources/Res.h"

namespace zs {

class XmlData;

class ResXml : public Res {
 public:
  ResXml() = default;
  // Deletes the XmlData.
  ~ResXml() override;

  XmlData* GetXml() const;
};

}  // namespace zs
