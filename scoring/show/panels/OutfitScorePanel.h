// The outfit's score panel: its "thermometer" fills with the counted score towards the top
// outfit star (ThermometerTopScore), its "thermometer_bulge" shows once the top is reached, and
// the power-up status script of its subtree turns "active" once the counted score reaches the
// power-up award (PowerupAwardScore) and back to "waiting" below it.
#pragma once

#include <cstdint>
#include <string>

#include "scoring/show/panels/AnimatedScoreDisplayPanel.h"

class OutfitScorePanel : public AnimatedScoreDisplayPanel {
 public:
  static constexpr const wchar_t* kPowerupStatusScript = L"xml/scripts/ScoringMode2.xml:outfit_powerup_status_animation";

  OutfitScorePanel();

  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  void Cycle() override;
  // Also no award, no thermometer top, the status waiting and the bulge hidden.
  void ResetPanel() override;

  SHOW_PROPERTY(std::wstring, Style, style_)
  SHOW_PROPERTY(int32_t, PowerupAwardScore, powerupAwardScore_)
  SHOW_PROPERTY(int32_t, ThermometerTopScore, thermometerTopScore_)
  // Moves the status machine between "waiting" and "active" only when the status changes.
  virtual void SetPowerupStatus(bool active);
  virtual void ShowThermometerBulge(bool visible);

 private:
  zs::ObservableValue<std::wstring> style_;
  zs::ObservableValue<int32_t> powerupAwardScore_{0};
  zs::ObservableValue<int32_t> thermometerTopScore_{0};
};
