#include "framework/Base.h"

#include <atomic>

#include "framework/TypeIds.h"

namespace zs {

namespace {
// Loader threads construct items while the main thread does too, so the counter is atomic.
std::atomic<int32_t> gCreationCounter{0};
}  // namespace

int32_t Base::GenCreationID() { return gCreationCounter.fetch_add(1, std::memory_order_relaxed) + 1; }

Base::Base() : creationId_(GenCreationID()), name_(L"Base") {}

Base::Base(const std::wstring& name) : creationId_(GenCreationID()), name_(name) {}

Base::Base(const Base& other) = default;

Base::~Base() = default;

std::wstring Base::GetName() const { return name_; }

int32_t Base::GetVerbose() const { return verbose_; }

bool Base::IsKindOf(int32_t typeId) const { return typeId == kTypeBase; }

void Base::SetName(const std::wstring& name) { name_ = name; }

int32_t Base::SetVerbose(int32_t level) {
  const int32_t previous = verbose_;
  verbose_ = level;
  return previous;
}

std::wstring Base::ToString() const { return name_; }

}  // namespace zs
