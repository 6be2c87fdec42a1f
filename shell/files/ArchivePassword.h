// The data archive's password: a build setting shared by the data packer and the game, which
// the environment variable ZS_ARCHIVE_PASSWORD may override. Never log it.
#pragma once

#include <string>

namespace zs {

std::string GetArchivePassword();

}  // namespace zs
