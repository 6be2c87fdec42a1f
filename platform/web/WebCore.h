// The process's web engine: the folder pages load their files from, the views it made, and the
// per-frame step in which loads finish and pages are drawn. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace web {

class WebView;

enum class LogLevel { kNone, kNormal, kVerbose };
enum class PixelFormat { kBGRA, kRGBA };

class WebCore {
 public:
  // No plugin is ever hosted: the flag is accepted for the caller's shape and kept for asking.
  WebCore(LogLevel level, bool enablePlugins, PixelFormat format);
  // Views still alive are cut loose: they keep working as blank views until destroyed.
  ~WebCore();
  WebCore(const WebCore&) = delete;
  WebCore& operator=(const WebCore&) = delete;

  // The folder file addresses resolve in; empty (the start) refuses every file.
  void setBaseDirectory(const std::string& path);
  const std::string& getBaseDirectory() const { return baseDirectory_; }

  // The caller owns the view and ends it with WebView::destroy.
  WebView* createWebView(int width, int height, bool isTransparent, bool enableAsyncRendering,
                         int maxAsyncRendersPerSecond);
  // Finishes pending loads, delivers notifications and redraws the views that changed.
  void update();

  bool arePluginsEnabled() const { return pluginsEnabled_; }
  PixelFormat getPixelFormat() const { return format_; }
  // The one view that takes keyboard input, or null.
  WebView* getFocusedView() const { return focused_; }

 private:
  friend class WebView;
  void Forget(WebView* view);
  void SetFocused(WebView* view);

  std::string baseDirectory_;
  std::vector<WebView*> views_;
  std::vector<WebView*> doomed_;  // destroyed during update: deleted when it ends
  WebView* focused_ = nullptr;
  bool pluginsEnabled_ = false;
  bool updating_ = false;
  PixelFormat format_;
};

}  // namespace web
