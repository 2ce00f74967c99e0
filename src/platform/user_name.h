#pragma once
#include <string>

namespace vesk {

// The login name of the effective user, or "" when it cannot be found.
std::string LoginName();

}  // namespace vesk
