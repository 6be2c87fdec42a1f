// A web view listener that writes every notification as one line, for tests to compare.
#pragma once

#include <string>
#include <vector>

#include "platform/web/WebViewListener.h"

namespace webtest {

// Each override appends one line to events in the order the view calls it, so a test checks a
// whole sequence with one vector comparison.
class RecordingListener : public web::WebViewListener {
 public:
  void onBeginNavigation(const std::string& url) override { events.push_back("navigate " + url); }
  // The wide third argument is not recorded; the status is written in decimal, for example
  // "loading a.html 200".
  void onBeginLoading(const std::string& url, int status, const std::wstring&) override {
    events.push_back("loading " + url + " " + std::to_string(status));
  }
  void onFinishLoading() override { events.push_back("finished"); }
  void onCallback(const std::string& name, const std::vector<std::wstring>& arguments) override {
    std::string line = "callback " + name;
    // Each wchar_t is narrowed to one char, so only ASCII text comes through unchanged; the
    // brackets keep empty arguments visible.
    for (const std::wstring& a : arguments) line += " [" + std::string(a.begin(), a.end()) + "]";
    events.push_back(line);
  }
  // The title is narrowed the same way, one char per wchar_t.
  void onReceiveTitle(const std::wstring& title) override { events.push_back("title " + std::string(title.begin(), title.end())); }
  void onChangeTargetURL(const std::string& url) override { events.push_back("target " + url); }
  void onChangeKeyboardFocus(bool focused) override { events.push_back(focused ? "focus" : "unfocus"); }
  void onFailLoading(const std::string& url) override { events.push_back("failed " + url); }

  // Public so tests can read it and clear it between steps.
  std::vector<std::string> events;
};

}  // namespace webtest
