/*
 * Tests finding files whose names differ in case from the path asked for, and looking up the
 * program's directory and the user's login name. The path tests run on a small tree made anew on
 * disk for each test; the last two use the real process and account.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/user_name.h"

namespace fs = std::filesystem;

namespace vesk {
namespace {

// A scratch directory holding a small data tree with upper-case names, as the game ships it.
class DataTree : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name keep test runs going on at the same time out of each other's
        // folder.
        root = fs::temp_directory_path() /
               ("vesk_paths_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "BG");
        Touch(root / "SORT.BMP");
        Touch(root / "BG" / "BG1.JPG");
        Touch(root / "Snd1.wav");
    }
    void TearDown() override { fs::remove_all(root); }
    static void Touch(const fs::path& p) { std::ofstream(p) << "x"; }
    std::string At(const std::string& relative) const { return (root / relative).string(); }

    fs::path root;
};

TEST_F(DataTree, ResolvesEveryComponentIgnoringCase) {
    const struct {
        const char* asked;
        const char* found;
    } cases[] = {
        {"SORT.BMP", "SORT.BMP"},      // exact
        {"sort.bmp", "SORT.BMP"},      // file name differs in case
        {"bg/bg1.jpg", "BG/BG1.JPG"},  // directory and file differ
        {"Bg/Bg1.Jpg", "BG/BG1.JPG"},  // mixed
        {"SND1.WAV", "Snd1.wav"},      // the other way round
        {"bg/", "BG"},                 // a directory
    };
    for (const auto& c : cases) {
        // Normalizing doesn't drop a trailing slash, so "bg/" has to resolve to "BG" without one.
        EXPECT_EQ(fs::path(ResolvePathCaseInsensitive(At(c.asked))).lexically_normal(),
                  fs::path(At(c.found)).lexically_normal())
            << c.asked;
    }
}

TEST_F(DataTree, MissingPathsGiveEmpty) {
    // The last path treats a file as a directory.
    for (const char* asked : {"SORT2.BMP", "BG/BG2.JPG", "NOPE/BG1.JPG", "SORT.BMP/x"}) {
        EXPECT_EQ(ResolvePathCaseInsensitive(At(asked)), "") << asked;
    }
    EXPECT_EQ(ResolvePathCaseInsensitive(""), "");
}

TEST_F(DataTree, ExactMatchWinsOverOtherCase) {
    Touch(root / "sort.bmp");  // now SORT.BMP and sort.bmp both exist
    EXPECT_EQ(ResolvePathCaseInsensitive(At("sort.bmp")), At("sort.bmp"));
    EXPECT_EQ(ResolvePathCaseInsensitive(At("SORT.BMP")), At("SORT.BMP"));
    // Neither matches exactly: the choice is the same every time.
    const std::string first = ResolvePathCaseInsensitive(At("Sort.Bmp"));
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(ResolvePathCaseInsensitive(At("Sort.Bmp")), first);
}

TEST_F(DataTree, RelativePathsStayRelative) {
    const fs::path saved = fs::current_path();
    fs::current_path(root);
    const std::string found = ResolvePathCaseInsensitive("bg/bg1.jpg");
    // The working directory belongs to the whole process, so it is restored before the check and
    // before TearDown removes the folder.
    fs::current_path(saved);
    EXPECT_EQ(found, "BG/BG1.JPG");
}

TEST(ExecutableDirectory, IsTheDirectoryOfThisTestWithoutTrailingSlash) {
    const std::string dir = ExecutableDirectory();
    // Asserted first, since back() on an empty string is undefined.
    ASSERT_FALSE(dir.empty());
    EXPECT_NE(dir.back(), '/');
    // Looks for this test's own program by name; renaming that program breaks the check.
    EXPECT_TRUE(fs::exists(fs::path(dir) / "platform_tests"));
}

TEST(LoginName, NamesTheEffectiveUser) {
    // A user id without a passwd entry, as in some containers, has no name to look up there.
    if (getpwuid(geteuid()) == nullptr) GTEST_SKIP() << "no passwd entry for this user";
    EXPECT_FALSE(LoginName().empty());
}

}  // namespace
}  // namespace vesk
