// Any bytes as a server's reply to the HTTP client: the version check, the mail request and the
// level tracker's report (which goes through the same client) read it from a server on
// 127.0.0.1 and must keep within the reply limit, whatever it holds.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/web/WebSettings.h"
#include "shell/web/WebUpdater.h"
#include "tests/platform/winsock/LoopbackServer.cpp"

namespace {

struct LoopbackSettings : zs::WebSettings {
  int GetCurrentPlayerId() const override { return 7; }
  int GetSessionNumber() const override { return 3; }
  std::wstring GetProductOption(const std::wstring&) const override { return L"velas"; }
  std::wstring GetDistributorOption(const std::wstring&) const override { return L"zuvo"; }
  std::wstring GetUpdateHost() const override { return L"127.0.0.1"; }
  std::wstring GetTrackerHost() const override { return L"127.0.0.1"; }
  uint16_t GetServerPort() const override { return port; }
  uint16_t port = 0;
};

zs::test::LoopbackServer* gServer = nullptr;
LoopbackSettings* gSettings = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gServer = new zs::test::LoopbackServer("");
  gSettings = new LoopbackSettings;
  gSettings->port = gServer->Port();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const zs::WebRequestKind kKinds[] = {zs::WebRequestVersionCheck, zs::WebRequestMail,
                                              zs::WebRequestTrackerReport};
  gServer->SetReply(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  zs::WebUpdater updater(*gSettings);
  updater.SetRequest(kKinds[data[0] % 3], L"a@b.c", L"level=1&score=2");
  updater.Run();
  const std::wstring response = updater.GetResponse();
  if (response.size() > size) abort();  // the answer is a part of the reply, never more
  updater.GetStatusText();
  return 0;
}
