/*
 * Returns ZS_ARCHIVE_PASSWORD when it is set and non-empty, and otherwise the built-in default.
 */
#include "shell/files/ArchivePassword.h"

#include <cstdlib>

#include "shell/ArchivePasswordDefault.h"

namespace zs {

std::string GetArchivePassword() {
  const char* overridden = std::getenv("ZS_ARCHIVE_PASSWORD");
  // A variable set to an empty value falls back to the default.
  if (overridden != nullptr && overridden[0] != 0) return overridden;
  return kDefaultArchivePassword;
}

}  // namespace zs
