// What the HTTP client and the level tracker read of the game's settings: the player's id, the
// session number, the product and distributor options, and where the servers are. The game's
// settings object answers it; tests supply their own.
#pragma once

#include <cstdint>
#include <string>

namespace zs {

class WebSettings {
 public:
  virtual ~WebSettings() = default;

  virtual int GetCurrentPlayerId() const = 0;
  virtual int GetSessionNumber() const = 0;
  // "productName", "productVersion" and "productShortName" of the game's first option list.
  virtual std::wstring GetProductOption(const std::wstring& name) const = 0;
  // "distributorName" of the game's second option list.
  virtual std::wstring GetDistributorOption(const std::wstring& name) const = 0;
  // The servers are configuration; an empty host means none is configured and nothing is sent.
  virtual std::wstring GetUpdateHost() const = 0;
  virtual std::wstring GetTrackerHost() const = 0;
  virtual uint16_t GetServerPort() const { return 80; }
  // How long a request may wait to reach its server, and then for the server's whole reply, in
  // milliseconds; a stop request ends either wait at once.
  virtual uint32_t GetConnectTimeoutMs() const { return 10000; }
  virtual uint32_t GetReplyTimeoutMs() const { return 20000; }
};

}  // namespace zs
