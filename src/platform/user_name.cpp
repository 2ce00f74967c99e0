/*
 * Looks up the effective user's account entry and returns a copy of its name.
 */
#include "platform/user_name.h"

#include <pwd.h>
#include <unistd.h>

namespace vesk {

std::string LoginName() {
    const passwd* entry = getpwuid(geteuid());
    if (entry == nullptr || entry->pw_name == nullptr) return {};
    return entry->pw_name;
}

}  // namespace vesk
