/*
 * Decides from the vendor configuration whether a sweepstakes is running, keeps the player's entry
 * and builds the address of the survey page. ReadVendorConfig and SweepstakesPageAddress each load
 * the same section of the vendor file on their own. The end date goes through
 * IsSweepstakesRunningUntil, which splits it on slashes and reads each part with ReadNumber. The
 * entry lives on the current profile, or as a pending entry while there is no profile.
 */
#include "game/menus/Sweepstakes.h"

#include <cctype>
#include <ctime>
#include <vector>

#include "levels/player/PlayerProfile.h"
#include "platform/win32/time/CalendarTime.h"
#include "shell/settings/ConfigSection.h"
#include "shell/system/TextConvert.h"

namespace {

constexpr const wchar_t* kVendorFile = L"CFG/vendor.cfg";
constexpr const char* kFormPath = "/servlet/website/ResponseForm";

// Strips leading and trailing whitespace; the cast to unsigned char keeps isspace defined for
// bytes above 127. All-blank text gives an empty string.
std::string Trimmed(const std::string& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

// A decimal number of at most nine digits and nothing else.
bool ReadNumber(const std::string& text, int& value) {
  const std::string digits = Trimmed(text);
  // Nine digits at most keep the value within int, since the largest, 999999999, is below
  // 2147483647. Inner spaces or signs fail the digit check, so " 12 " reads as 12 but "1 2" and
  // "-1" do not.
  if (digits.empty() || digits.size() > 9) return false;
  value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

}  // namespace

// A date that is not three numbers ends the sweepstakes rather than reading as some other day.
bool IsSweepstakesRunningUntil(const std::string& expiration) {
  std::vector<std::string> parts;
  size_t start = 0;
  // Each slash closes one part, and the text after the last slash is the final part, so "a/b/c"
  // gives three parts while "a/b/c/" gives four, the last of them empty.
  for (size_t slash; (slash = expiration.find('/', start)) != std::string::npos; start = slash + 1) {
    parts.push_back(expiration.substr(start, slash - start));
  }
  parts.push_back(expiration.substr(start));
  int year = 0, month = 0, day = 0;
  if (parts.size() != 3 || !ReadNumber(parts[0], year) || !ReadNumber(parts[1], month) || !ReadNumber(parts[2], day)) {
    return false;
  }
  const std::time_t now = zs::win32::CurrentCalendarTime();
  // The local fields of now are the starting point, so only the date fields change below.
  std::tm end{};
  if (!zs::win32::ToLocalCalendarTime(now, end)) return false;
  // The time of day stays the current one: on the end date itself the sweepstakes is over.
  end.tm_year = year - 1900;
  end.tm_mon = month - 1;
  end.tm_mday = day;
  end.tm_isdst = -1;
  const std::time_t endTime = zs::win32::FromLocalCalendarTime(end);
  // A result of -1 marks a date the conversion could not represent, and that ends the sweepstakes
  // just as a malformed date does.
  return endTime != static_cast<std::time_t>(-1) && now < endTime;
}

bool ReadVendorConfig(zs::FileSystem* files) {
  zs::ConfigSection vendor(kVendorFile, files);
  if (!vendor.Load(L"vendor")) return false;
  // A missing or empty name, or a missing end date, means no sweepstakes without the date being
  // read at all.
  if (vendor.GetString(L"name", L"").empty()) return false;
  const std::wstring expiration = vendor.GetString(L"expirationSweepstakes", L"");
  if (expiration.empty()) return false;
  return IsSweepstakesRunningUntil(zs::WideToNarrow(expiration));
}

bool IsSweepstakesEntered() {
  // With a profile, only its own flag answers; otherwise the pending entry that a later profile
  // takes over.
  if (PlayerProfile* profile = GetCurrentProfile()) return profile->sweepstakesEntered;
  return HasPendingSweepstakesEntry();
}

void RecordSweepstakesEntry() {
  if (PlayerProfile* profile = GetCurrentProfile()) {
    profile->sweepstakesEntered = true;
  } else {
    SetPendingSweepstakesEntry();
  }
}

std::string SweepstakesPageAddress(zs::FileSystem* files) {
  zs::ConfigSection vendor(kVendorFile, files);
  vendor.Load(L"vendor");
  const std::string host = Trimmed(zs::WideToNarrow(vendor.GetString(L"sweepstakesHost", L"")));
  // Without a host the demo page is used. Otherwise the address is the scheme, the trimmed host,
  // the form path, a question mark and the trimmed form id.
  if (host.empty()) return kSweepstakesDemoPage;
  const std::string form = Trimmed(zs::WideToNarrow(vendor.GetString(L"sweepstakesForm", L"")));
  return "http://" + host + kFormPath + "?" + form;
}
