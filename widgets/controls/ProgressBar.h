// Draws a full image over an empty one by a percentage: a horizontal or vertical part of the
// full image, or (type 3) one frame of a sequence. Follows a slider through its setting id.
#pragma once

#include <cstdint>
#include <string>

#include "framework/Actor.h"

namespace zs {

class ResAnim;

class ProgressBar : public Actor {
 public:
  ProgressBar();
  ProgressBar(const ProgressBar& other) = default;

  bool IsKindOf(int32_t typeId) const override;
  int32_t GetWidth() const override;
  int32_t GetHeight() const override;
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  ProgressBar* Clone() const override;
  void Draw(const DrawContext& context) override;
  bool HandleEvent(Event& event) override;

  virtual std::wstring GetAnimEmptyId() const;
  virtual std::wstring GetAnimFullId() const;
  virtual float GetPercentage() const;
  virtual bool GetHorizontal() const;
  virtual int32_t GetSettingID() const;
  virtual void SetAnimEmpty(ResAnim* anim);
  virtual void SetAnimEmptyById(const std::wstring& id);
  virtual void SetAnimFull(ResAnim* anim);
  virtual void SetAnimFullById(const std::wstring& id);
  virtual void SetPercentage(float percentage);
  virtual void SetHorizontal(bool horizontal);
  virtual void SetType(int32_t type);
  virtual void SetSettingID(int32_t id);
  // The cel of loop 0 used from both images.
  void SetCel(int32_t cel) override;

  int32_t GetType() const { return type_; }
  // The frame of a type-3 sequence of count frames shown at the current percentage.
  int32_t FrameFor(int32_t count) const;

 private:
  // barCel: the cel of loop 0 used from both images (the actor's own cel is the image's).
  int32_t barCel_ = 0;
  ResAnim* animEmpty_ = nullptr;
  ResAnim* animFull_ = nullptr;
  bool horizontal_ = true;
  float percentage_ = 0.0f;
  int32_t settingID_ = 0;
  int32_t type_ = 0;
};

}  // namespace zs
