// Steps its owner actor through animation cels (its own or a frame list) in one of four ways.
#pragma once

#include <vector>

#include "framework/modifiers/Modifier.h"

namespace zs {

class XmlData;

class Actor;

class Cycler : public Modifier {
 public:
  Cycler();
  Cycler(int32_t duration, const std::wstring& cueTarget, int32_t cycleType, int32_t loops,
         const std::wstring& frameListText);
  // Also "loops", "cycleType", "frames" and "name" (default "Cycler").
  explicit Cycler(XmlData* xml);
  Cycler(const Cycler& other) = default;

  bool IsKindOf(int32_t typeId) const override;
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  Cycler* Clone() const override;
  void Start() override;
  void Apply(double t, double shiftedT) override;
  void Finish() override;

  virtual int32_t GetLoops() const;
  virtual int32_t GetCycleType() const;
  virtual void SetLoops(int32_t loops);
  virtual void SetCycleType(int32_t cycleType);

  // Appends the cels of a text such as "0:3,5*2,7".
  void ParseFrames(const std::wstring& text);
  const std::vector<int32_t>& GetFrames() const { return frames_; }

 protected:
  Actor* GetOwnerActor() const;
  // Counts down one period; true when another one began (Start ran again), false when the last
  // has run out and the caller applies its end state and finishes.
  bool NextLoop();

  int32_t cycleType_ = 1;
  int32_t loops_ = 1;
  int32_t phase_ = 1;
  int32_t lastRandomFrame_ = -1;
  std::vector<int32_t> frames_;

 private:
  void ShowFrame(Actor* actor, int32_t count, int32_t index);
  void EndPeriod(Actor* actor, int32_t count, int32_t lastFrame);
};

}  // namespace zs
