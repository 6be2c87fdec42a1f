// A timed animation attached to an item: progress from the owner's clock, eased, handed to Apply.
#pragma once

#include <cstdint>
#include <string>

#include "framework/Item.h"

namespace zs {

class TimeShift;
class XmlData;

class Modifier : public Item {
 public:
  Modifier();
  Modifier(int32_t duration, const std::wstring& cueTarget);
  // Reads "cue", "name" and "duration"; the factories construct modifiers this way.
  explicit Modifier(XmlData* xml);
  Modifier(const Modifier& other);
  ~Modifier() override;

  bool IsKindOf(int32_t typeId) const override;
  std::wstring ToString() const override;
  void SetOwner(Item* owner) override;
  // Modifiers that cannot copy themselves answer null.
  Modifier* Clone() const override;
  void Cycle() override;

  virtual int32_t GetDuration() const;
  virtual int32_t GetStartTime() const;
  virtual void SetDuration(int32_t ms);
  virtual void SetStartTime(int32_t tick);
  virtual void SetTimeShiftByName(const std::wstring& name);
  // Takes ownership of the curve.
  virtual void SetTimeShift(TimeShift* shift);
  virtual void Apply(double t, double shiftedT);
  virtual void Finish();
  virtual void SetRemoveTargetWhenDone(bool flag);
  virtual void Start();

  bool IsRunning() const { return running_; }
  bool IsFinished() const { return finished_; }
  TimeShift* GetTimeShift() const { return timeShift_; }

 protected:
  bool removeTargetWhenDone_ = false;
  bool finished_ = false;
  bool running_ = false;
  int32_t duration_ = 0;
  int32_t startTime_ = 0;
  TimeShift* timeShift_ = nullptr;
};

}  // namespace zs
