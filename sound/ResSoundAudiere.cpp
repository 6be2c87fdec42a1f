#include "sound/ResSoundAudiere.h"

#include <algorithm>

#include "framework/TypeIds.h"
#include "framework/resources/ResourceDef.h"
#include "platform/win32/files/FileApi.h"
#include "platform/win32/threads/KernelObject.h"
#include "shell/system/DebugStream.h"
#include "shell/system/Random.h"
#include "shell/system/TextConvert.h"
#include "sound/Sound.h"

namespace zs {

namespace {

// Sound files are loose files of the game folder, never archive entries.
bool FileOpens(const std::wstring& name) {
  HANDLE file = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

}  // namespace

Res* CreateSoundResource() { return new ResSoundAudiere(); }

ResSoundAudiere::~ResSoundAudiere() = default;

bool ResSoundAudiere::IsKindOf(int32_t typeId) const { return typeId == kTypeResSoundAudiere || typeId == kTypeBase; }

std::wstring ResSoundAudiere::VariantFileName(const std::wstring& file, int variant) {
  const size_t component = file.find_last_of(L"\\/");
  const size_t dot = file.rfind(L'.');
  const bool hasExtension = dot != std::wstring::npos && (component == std::wstring::npos || dot > component);
  if (!hasExtension) return file + std::to_wstring(variant);
  return file.substr(0, dot) + std::to_wstring(variant) + file.substr(dot);
}

// A group with a missing file fails once with its log line; the definition remembers it, so the
// players' later asks fail quietly instead of probing the files again.
bool ResSoundAudiere::LoadDefinition(ResourceDef* definition) {
  if (!definition) return false;
  variantCount_ = WideCharsToInt(definition->GetAttribute(1).c_str());
  fileName_ = definition->file;
  memory_ = TextToBool(definition->GetAttribute(3));
  if (memory_ && variantCount_ == 1) {
    variants_.push_back(std::make_unique<Sound>(fileName_.c_str()));
  } else if (memory_ && variantCount_ > 1) {
    if (definition->filesMissing) return false;
    for (int i = 1; i <= variantCount_; ++i) {
      const std::wstring name = VariantFileName(fileName_, i);
      if (!FileOpens(name)) {
        DebugStream() << "!!! Sound file path doesn't exist: " << name;
        definition->filesMissing = true;
        return false;
      }
      variants_.push_back(std::make_unique<Sound>(name.c_str()));
    }
  }
  SetId(definition->id);
  SetPermanent(TextToBool(definition->perm));
  return true;
}

int ResSoundAudiere::GetVariantCount() const { return variantCount_; }

int ResSoundAudiere::GetLastVariant() const { return lastVariant_; }

std::wstring ResSoundAudiere::GetFileName() const { return fileName_; }

// The list starts again once it holds as many numbers as there are variants (more, when a
// number was marked twice between picks: a unique pick then still has one left to find).
int ResSoundAudiere::PickVariant(bool unique) {
  if (static_cast<int>(playedVariants_.size()) >= variantCount_) playedVariants_.clear();
  auto played = [&](int variant) {
    return std::find(playedVariants_.begin(), playedVariants_.end(), variant) != playedVariants_.end();
  };
  int variant = RandomInRange(1, variantCount_);
  while (unique && played(variant)) variant = RandomInRange(1, variantCount_);
  return variant;
}

Sound* ResSoundAudiere::GetVariant(int index) const {
  if (index < 0 || index >= static_cast<int>(variants_.size())) return nullptr;
  return variants_[index].get();
}

void ResSoundAudiere::MarkVariantPlayed(int variant) {
  lastVariant_ = variant;
  playedVariants_.push_back(variant);
}

}  // namespace zs
