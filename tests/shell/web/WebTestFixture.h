// Settings and log helpers for the HTTP client and level tracker tests.
#pragma once

#include <string>
#include <vector>

#include "shell/web/WebSettings.h"

namespace zs::test {

struct FakeWebSettings : WebSettings {
  int GetCurrentPlayerId() const override { return playerId; }
  int GetSessionNumber() const override { return session; }
  std::wstring GetProductOption(const std::wstring& name) const override;
  std::wstring GetDistributorOption(const std::wstring& name) const override;
  std::wstring GetUpdateHost() const override { return updateHost; }
  std::wstring GetTrackerHost() const override { return trackerHost; }
  uint16_t GetServerPort() const override { return port; }

  int playerId = -5;
  int session = 77;
  std::wstring productName = L"Velas 3";
  std::wstring productVersion = L"1.0.45";
  std::wstring productShortName = L"velas";
  std::wstring distributorName = L"Zuvo Games";
  std::wstring updateHost;
  std::wstring trackerHost;
  uint16_t port = 80;
};

// Writes a unique marker line into the log; LogLinesSince answers the lines logged after it.
std::wstring MarkLog();
std::vector<std::wstring> LogLinesSince(const std::wstring& marker);
// Descriptors the process holds open, to show that every path closes its socket.
int OpenDescriptorCount();

}  // namespace zs::test
