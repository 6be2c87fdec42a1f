// Base of the resources the ResourceManager hands out: an id, a permanent flag and a payload.
#pragma once

#include <string>

#include "framework/Base.h"

namespace zs {

class ResourceDef;

class Res : public Base {
 public:
  Res();

  bool IsKindOf(int32_t typeId) const override;

  virtual std::wstring GetId() const;
  virtual bool IsPermanent() const;
  virtual void* GetPayload() const;
  virtual void SetPayload(void* payload);
  virtual void SetId(const std::wstring& id);
  virtual void SetPermanent(bool permanent);
  // The base loads nothing and answers true; the sound resource overrides it.
  virtual bool LoadDefinition(ResourceDef* definition);

 private:
  std::wstring id_;
  bool permanent_ = false;
  void* payload_ = nullptr;  // owned by the subclass that sets it
};

}  // namespace zs
