/*
 * Keeps a resource's id, permanent flag and untyped payload as plain fields; the base loads
 * nothing, and subclasses decide what the payload points to and who deletes it.
 */
#include "framework/resources/Res.h"

#include "framework/TypeIds.h"

namespace zs {

Res::Res() : Base(L"Res") {}

bool Res::IsKindOf(int32_t typeId) const { return typeId == kTypeRes || Base::IsKindOf(typeId); }

std::wstring Res::GetId() const { return id_; }
bool Res::IsPermanent() const { return permanent_; }
void* Res::GetPayload() const { return payload_; }
void Res::SetPayload(void* payload) { payload_ = payload; }
void Res::SetId(const std::wstring& id) { id_ = id; }
void Res::SetPermanent(bool permanent) { permanent_ = permanent; }
bool Res::LoadDefinition(ResourceDef*) { return true; }

}  // namespace zs
