// The first actor base of every model and garment actor: an observable "Baked" switch that draws
// the actor from one cached image of its visible subtree, made at the next cycle after the switch
// turns on and kept until the switch changes again.
#pragma once

#include <string>

#include "widgets/ObservableValue.h"
#include "widgets/screen/BakedActor.h"

class V3BakedActor : public zs::BakedActor {
 public:
  using BoolSignal = zs::ObservableValue<bool>::Signal;

  V3BakedActor();
  ~V3BakedActor() override;

  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  void Cycle() override;
  void Draw(const zs::DrawContext& context) override;
  void Bake() override;

  // Writes "<name>.Baked = <new>(was <old>)".
  virtual void TraceBaked(const bool& newValue, const bool& oldValue);
  virtual boost::signals2::connection ConnectBaked(const BoolSignal::slot_type& slot);
  virtual const bool& GetBaked() const;
  virtual void SetBaked(const bool& value);
  virtual void ResetBaked();

  // False drops the cached image.
  void SetBakeValid(bool valid);
  bool IsBakeValid() const { return bakeValid_; }

 protected:
  void OnBakedChanged(bool newValue, bool oldValue);

  // True while this actor renders itself into its cache, when it draws its children only.
  bool IsBaking() const { return baking_; }

 private:
  bool bakeValid_ = false;
  zs::ObservableValue<bool> baked_{false};
};
