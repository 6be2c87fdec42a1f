// One row of the sounds table: a sound resource id with its category, loop count and music
// cross-fade time.
#pragma once

#include <string>

namespace zs {

enum SoundCategory : int {
  kSoundCategoryEffects = 0,  // type "sfx"
  kSoundCategoryMusic = 1,    // type "music"
  kSoundCategoryVoice = 2,    // any other type
};

struct SoundTableEntry {
  std::wstring id;  // compared exactly
  int category = kSoundCategoryEffects;
  bool blend = false;  // blendTime above 0
  int loops = 0;
  float blendTime = 0.0f;  // seconds
};

}  // namespace zs
