// The sound resource base: the sound subsystem derives its resource from it and loads the sound
// a "sound" definition names in LoadDefinition (false when it cannot).
#pragma once

#include "framework/resources/Res.h"

namespace zs {

class ResSound : public Res {
 public:
  ResSound() = default;
};

// Makes a new, empty sound resource; the game installs one in the ResourceManager.
using SoundFactory = Res* (*)();

}  // namespace zs
