// The main screen's own items: the welcome label and the distributor's and host's link buttons
// (each only when "CFG/vendor.cfg" has its section).
#pragma once

#include "framework/Item.h"
#include "widgets/controls/UrlButton.h"
#include "widgets/text/Label.h"

class MainMenu : public zs::Item {
 public:
  static constexpr int32_t kEventUpdateWelcome = 28;

  MainMenu();
  ~MainMenu() override;

  bool IsKindOf(int32_t typeId) const override;
  virtual zs::UrlButton* GetDistributorButton() { return &distributorButton_; }
  virtual zs::UrlButton* GetHostButton() { return &hostButton_; }
  virtual zs::Label* GetWelcomeLabel() { return &welcomeLabel_; }
  virtual bool HasCurrentPlayer() const;
  // Loads the menu's resources, reads the player list again and places the label and buttons.
  virtual void Build();
  virtual void UpdateWelcome();
  bool HandleEvent(zs::Event& event) override;

 private:
  zs::UrlButton distributorButton_;
  zs::UrlButton hostButton_;
  zs::Label welcomeLabel_;
};
