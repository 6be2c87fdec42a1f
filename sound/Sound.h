// One decoded sound file: its name, the volume a channel starts it with and the sample source
// the channel opens its stream from. A sound never plays by itself.
#pragma once

#include <string>

#include "platform/audio/Audiere.h"

namespace zs {

class Sound {
 public:
  // The name is relative to the game folder (any letter case, "\" or "/"); the file is decoded
  // at once. A file that cannot be read leaves a valid sound without a source.
  explicit Sound(const wchar_t* name);
  virtual ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  virtual std::wstring GetName() const;
  virtual int GetVolume() const;
  virtual void Load();
  virtual bool IsLoaded() const;
  // Percent, not limited here: the players limit it.
  virtual void SetVolume(int volume);
  virtual void ApplyVolume(int volume);

  audiere::SampleSource* GetSource() const { return source_.get(); }

 private:
  std::wstring name_;
  int volume_ = 100;
  audiere::SampleSourcePtr source_;
};

}  // namespace zs
