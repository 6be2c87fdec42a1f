// The engine's one-shot HTTP client for its maker's servers: a version check, a tell-a-friend mail
// or a usage-tracker report, run on a thread of its own (Start) or directly (Run).
#pragma once

#include <cstdint>
#include <string>

#include "shell/system/Thread.h"
#include "shell/web/WebSettings.h"

namespace zs {

enum WebRequestKind : int {
  WebRequestNone = -1,
  WebRequestVersionCheck = 0,
  WebRequestMail = 1,
  WebRequestTrackerReport = 3,
};

class WebUpdater : public Thread {
 public:
  // The settings are read by SetRequest only; they must outlive that call, not the request.
  explicit WebUpdater(const WebSettings& settings);
  // Stops a request still running before the members it reads go.
  ~WebUpdater() override;

  virtual std::wstring GetResponse() const { return response; }
  virtual bool HasReply() const { return replied; }
  virtual std::wstring GetStatusText() const { return statusText; }
  virtual void SetVersion(const std::wstring& text) { version = text; }
  virtual void SetDistributor(const std::wstring& text) { distributor = text; }
  virtual void SetGame(const std::wstring& text) { game = text; }
  virtual void SetUserName(const std::wstring& text) { userName = text; }
  virtual void SetUserPhone(const std::wstring& text) { userPhone = text; }

  int Run() override;
  // The request record's kind, first and second texts, as for the typed form below.
  void SetRequest(ThreadRequest request) override;
  // Mail: first is the sender, second the recipient. Tracker report: first is the report query.
  void SetRequest(WebRequestKind requestKind, const std::wstring& first, const std::wstring& second);

 private:
  struct NarrowTexts;

  bool LookUpHost(const std::string& host, uint32_t& address);
  std::string BuildRequest(const NarrowTexts& texts, const std::string& host) const;
  bool Exchange(uintptr_t socket, uint32_t address, const std::string& request, std::string& reply);
  bool Connect(uintptr_t socket, uint32_t address);
  enum class Wait { Ready, TimedOut, Stopped, Failed };
  // Waits in short steps until the socket is ready for the events, the deadline passes or a
  // stop is requested.
  Wait WaitFor(uintptr_t socket, short events, int64_t deadlineMs) const;
  void HandleReply(std::string reply);
  void Fail(const wchar_t* status, const std::wstring& logLine);

  bool replied = false;
  std::wstring statusText;
  std::wstring request1;
  std::wstring request2;
  WebRequestKind kind = WebRequestNone;
  std::wstring rawResponse;
  std::wstring response;
  std::wstring version;
  std::wstring distributor;
  std::wstring game;
  std::wstring userName = L"Noname";
  std::wstring userPhone = L"Nophone";

  const WebSettings& settings;
  // Taken from the settings with the request, so that Run needs nothing of the game.
  std::wstring host;
  uint16_t port = 80;
  uint32_t connectTimeoutMs = 10000;
  uint32_t replyTimeoutMs = 20000;
};

}  // namespace zs
