/*
 * Checks how the list of data folders is built from HOME and the two XDG variables, by setting
 * them in the process environment and comparing the whole list, order included.
 */
#include "platform/user_folders.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/environment_value.h"

namespace vesk {
namespace {

using test::EnvironmentValue;
using Value = std::optional<std::string>;

TEST(DataFolders, FollowTheXdgRules) {
    const struct {
        const char* what;
        Value dataHome, dataDirs;
        std::vector<std::string> folders;
    } cases[] = {
        {"neither set", {}, {}, {"/home/p/.local/share", "/usr/local/share", "/usr/share"}},
        {"both set", "/d/home/", "/a:/b/", {"/d/home", "/a", "/b"}},
        {"relative ones left out", "rel", "x:/a::y/", {"/home/p/.local/share", "/a"}},
        {"empty: the defaults", "", "", {"/home/p/.local/share", "/usr/local/share", "/usr/share"}},
    };
    const EnvironmentValue home("HOME", "/home/p");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const EnvironmentValue dataHome("XDG_DATA_HOME", c.dataHome);
        const EnvironmentValue dataDirs("XDG_DATA_DIRS", c.dataDirs);
        // In the third case "x:/a::y/" shrinks to /a: x and y/ are relative and the entry between
        // the two colons is empty.
        EXPECT_EQ(DataFolders(), c.folders);
    }
}

}  // namespace
}  // namespace vesk
