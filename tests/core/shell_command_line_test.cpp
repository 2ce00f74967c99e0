#include <gtest/gtest.h>

#include <vector>

#include "shell/command_line.h"

namespace vesk {
namespace {

TEST(CommandLineTest, HelpAndVersionAreFoundAmongTheArguments) {
    using R = CommandLineRequest;
    const struct {
        std::vector<const char*> args;
        R expected;
    } cases[] = {
        {{}, R::Play},
        {{"--help"}, R::Help},
        {{"-h"}, R::Help},
        {{"--version"}, R::Version},
        {{"-v"}, R::Version},
        // After Qt's own options, and the first of the two wins.
        {{"-platform", "xcb", "--help"}, R::Help},
        {{"--version", "--help"}, R::Version},
        {{"-h", "-v"}, R::Help},
        // Near misses and anything after "--" go on to the game as today.
        {{"--helpme"}, R::Play},
        {{"-help"}, R::Play},
        {{"--Version"}, R::Play},
        {{"help"}, R::Play},
        {{"--", "--help"}, R::Play},
    };
    for (const auto& c : cases) {
        std::vector<const char*> argv = {"vesksol"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        std::string shown;
        for (const char* a : c.args) shown += std::string(a) + " ";
        SCOPED_TRACE(shown);
        EXPECT_EQ(ReadCommandLine(static_cast<int>(argv.size()), argv.data()), c.expected);
    }
}

}  // namespace
}  // namespace vesk
