// Hears the demo page's link: the page calls back "Client.Cheer()" and the game counts the
// cheers, then shows the count on the page outside the web core's update.
#pragma once

#include <string>
#include <vector>

#include "platform/web/WebViewListener.h"

class DemoPageListener final : public web::WebViewListener {
 public:
  static constexpr const char* kCheerCallback = "Cheer";

  void onBeginNavigation(const std::string&) override {}
  void onBeginLoading(const std::string&, int, const std::wstring&) override {}
  void onFinishLoading() override {}
  void onCallback(const std::string& name, const std::vector<std::wstring>& arguments) override;
  void onReceiveTitle(const std::wstring&) override {}
  void onChangeTargetURL(const std::string&) override {}
  void onChangeKeyboardFocus(bool) override {}
  void onFailLoading(const std::string&) override {}

  int GetCheers() const { return cheers_; }

 private:
  int cheers_ = 0;
};
