/*
 * Sends report lines to a sink the program installs, or else to standard error, converting wide
 * text to UTF-8 first.
 */
#include "platform/win32/WinDebug.h"

#include <atomic>
#include <cstdio>

#include "platform/win32/Utf8.h"

namespace {
std::atomic<PlatformLogSink> installedSink{nullptr};
}

void OutputDebugStringW(LPCWSTR text) {
  if (text == nullptr) return;
  const std::string bytes = WideToUtf8(text);
  std::fwrite(bytes.data(), 1, bytes.size(), stderr);  // one call: lines of threads do not mix
}

void SetPlatformLogSink(PlatformLogSink sink) { installedSink = sink; }

void PlatformLog(const std::wstring& line) {
  if (PlatformLogSink sink = installedSink) {
    // The line end is added here, so a sink and standard error both receive whole lines.
    sink(line + L"\n");
  } else {
    OutputDebugStringW((line + L"\n").c_str());
  }
}
