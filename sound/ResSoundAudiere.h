// A "sound" resource: one sound file or a group of numbered variant files of which the players
// pick one per play. With "memory" every variant is decoded when the resource loads and kept;
// otherwise only the name is kept and each play decodes its own copy.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/resources/ResSound.h"

namespace zs {

class Sound;

class ResSoundAudiere : public ResSound {
 public:
  ResSoundAudiere() = default;
  ~ResSoundAudiere() override;

  bool IsKindOf(int32_t typeId) const override;
  bool LoadDefinition(ResourceDef* definition) override;

  virtual int GetVariantCount() const;
  virtual int GetLastVariant() const;
  virtual std::wstring GetFileName() const;
  // A variant number from 1; with unique, one not played since every variant was.
  virtual int PickVariant(bool unique);
  // The loaded sound at the 0-based index, or null.
  virtual Sound* GetVariant(int index) const;
  virtual void MarkVariantPlayed(int variant);

  // The file of variant n: the number goes before the extension of the name's last component
  // ("sfx\pop.wav" -> "sfx\pop2.wav"), or after a name without one.
  static std::wstring VariantFileName(const std::wstring& file, int variant);

 private:
  std::wstring fileName_;
  bool memory_ = true;
  int variantCount_ = 1;
  int lastVariant_ = -1;
  std::vector<int> playedVariants_;
  std::vector<std::unique_ptr<Sound>> variants_;
};

// The sound factory the game installs in the ResourceManager: a new, empty resource.
Res* CreateSoundResource();

}  // namespace zs
