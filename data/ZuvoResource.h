// One named definition of the registry: a value of the type its factory chose, or nothing. The
// name is the registry's key, not part of the resource. Held by shared pointer by the registry,
// the record of the file that defined it and every handle bound to it.
#pragma once

#include <any>

class ZuvoResource {
 public:
  ZuvoResource() = default;
  explicit ZuvoResource(std::any value) : value(std::move(value)) {}
  virtual ~ZuvoResource() = default;

  // Either empty or one value; never changed once the resource is shared.
  std::any value;
};
