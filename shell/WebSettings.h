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
};

}  // namespace zs
