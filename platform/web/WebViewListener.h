// What a web view tells its owner about navigation, loading, page callbacks and input state.
// Notifications arrive on the main thread inside WebCore::update.
#pragma once

#include <string>
#include <vector>

namespace web {

class WebViewListener {
 public:
  // A navigation to the address starts (also for links the player follows).
  virtual void onBeginNavigation(const std::string& url) = 0;
  // The page's data arrived and is being laid out.
  virtual void onBeginLoading(const std::string& url, int statusCode, const std::wstring& mimeType) = 0;
  virtual void onFinishLoading() = 0;
  // A game page asked for a callback registered with WebView::setCallback.
  virtual void onCallback(const std::string& name, const std::vector<std::wstring>& arguments) = 0;
  virtual void onReceiveTitle(const std::wstring& title) = 0;
  // The link under the pointer changed (empty: none).
  virtual void onChangeTargetURL(const std::string& url) = 0;
  virtual void onChangeKeyboardFocus(bool focused) = 0;
  // The address could not be loaded; the view shows an offline page in its place.
  virtual void onFailLoading(const std::string& url) = 0;

 protected:
  ~WebViewListener() = default;
};

}  // namespace web
