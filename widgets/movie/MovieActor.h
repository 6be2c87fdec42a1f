// An actor that shows a Flash movie: the movie host library plays it in a hidden control window
// and hands each frame back, which the actor copies into its own surface and draws.
#pragma once

#include <string>

#include "framework/Actor.h"
#include "shell/geometry/Color.h"
#include "shell/geometry/Point.h"
#include "zuvoflash/src/FlashCommunicator.h"

namespace zs {

class MovieActor : public Actor {
 public:
  MovieActor();
  MovieActor(const MovieActor&) = delete;
  ~MovieActor() override;

  bool IsKindOf(int32_t typeId) const override;
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  bool HandleCommand(const std::wstring& name, XmlData* xml) override;
  void Cycle() override;
  void Draw(const DrawContext& context) override;

  virtual zs::Point GetDimension() const;
  virtual void SetCueOnEnd(bool cueOnEnd);
  virtual void SetDimension(const zs::Point& dimension);
  virtual void SetBackColor(const zs::Color& color);
  virtual void SetSurfaceFormat(int32_t format);
  virtual bool IsActive() const;
  virtual void SetActive(bool active);
  virtual bool TestOption(int32_t a, int32_t b, int32_t c);
  virtual bool Play(float unused);
  virtual void Stop();
  virtual void ReleaseMovie();
  virtual bool Rewind();
  virtual void SetFlag(bool flag);
  virtual bool GetFlag();
  virtual void SetBackgroundColor(const zs::Color& color);
  virtual zs::Color GetBackgroundColor();
  virtual int32_t GetIntValue();
  virtual int32_t GetIntValue2();
  virtual void GoForward();
  virtual void GoBackward();
  virtual void GotoFrame(int32_t frame);
  virtual bool IsPlaying();
  virtual bool TestState(int32_t a, int32_t b);
  virtual bool ReloadMovie(const std::wstring& name, int32_t unused);
  virtual void UpdateFrame();
  virtual void ReCreateSurface();
  virtual bool LoadMovie(const std::wstring& name, int32_t unused);

  zs::Color GetBackColor() const { return backColor_; }
  bool HasMovie() const { return movie_ != nullptr; }

 private:
  // The FrameCallback: copies the frame into the surface, clipped to it.
  static void OnFrame(const BYTE* pixels, int width, int height, int bytesPerPixel, int pitch, void* user);
  void CueTarget();

  bool cueOnEnd_ = true;
  bool surfaceStale_ = true;
  zs::Point dimension_{150, 150};
  bool active_ = true;
  bool started_ = false;
  FlashWnd* movie_ = nullptr;
  zs::Color backColor_{0, 0, 0, 255};
  int32_t surfaceFormat_ = 3;
  Display* display_ = nullptr;  // the display of the last drawing, for surfaces made outside it
};

}  // namespace zs
