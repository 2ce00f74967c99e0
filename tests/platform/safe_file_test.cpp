// Saves killed half-way: the temporary files they leave are removed by the next save, and only
// those; a save running meanwhile in another process keeps its own.
#include "platform/safe_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace vesk {
namespace {

constexpr const char* kName = "VeskSol.ini";
// Large enough that a save is still writing when the test stops or kills it.
constexpr size_t kLargeSave = 64u << 20;
constexpr auto kPatience = std::chrono::seconds(20);

class SafeFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("vesk_safe_file_" + std::to_string(getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        target = (folder / kName).string();
    }
    void TearDown() override {
        for (const pid_t child : children) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        fs::remove_all(folder);
    }

    // The temporary files of saves of the target in the folder.
    std::set<std::string> Temporaries() const {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(std::string(".") + kName + ".", 0) == 0) found.insert(name);
        }
        return found;
    }

    static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    // Starts a process that saves `bytes` over the target and ends. Returns it once its save
    // is writing (its temporary file has grown), with the name of that file; 0 when the save
    // was over before it could be seen writing.
    pid_t StartSaving(const std::string& bytes, std::string& temporary) {
        const std::set<std::string> before = Temporaries();
        const pid_t child = fork();
        if (child == 0) _exit(ReplaceFile(target, bytes).empty() ? 0 : 1);
        children.push_back(child);
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            for (const std::string& name : Temporaries()) {
                struct stat st {};
                if (before.count(name) == 0 && stat((folder / name).c_str(), &st) == 0 &&
                    st.st_size > 0) {
                    temporary = name;
                    return child;
                }
            }
            if (waitpid(child, nullptr, WNOHANG) == child) {
                children.pop_back();
                return 0;
            }
            std::this_thread::yield();
        }
        return 0;
    }

    fs::path folder;
    std::string target;
    std::vector<pid_t> children;
};

TEST_F(SafeFileTest, TheNextSaveRemovesWhatSavesKilledHalfWayLeft) {
    const std::string large(kLargeSave, 'x');
    // Each save killed half-way leaves its temporary file; each save that follows removes
    // what the one before it left, so only the last one's is there.
    std::string last;
    for (int kills = 0; kills < 3; ++kills) {
        std::string temporary;
        const pid_t child = StartSaving(large, temporary);
        if (child == 0) continue;
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        children.pop_back();
        last = temporary;
    }
    ASSERT_FALSE(last.empty()) << "no save could be killed while it wrote";
    EXPECT_EQ(Temporaries(), std::set<std::string>({last}));

    ASSERT_EQ(ReplaceFile(target, "[tester]\nFront=2\n"), "");
    EXPECT_EQ(Temporaries(), std::set<std::string>());
    EXPECT_EQ(Contents(target), "[tester]\nFront=2\n");
}

TEST_F(SafeFileTest, ASaveRunningInAnotherProcessKeepsItsTemporaryFile) {
    const std::string large(kLargeSave, 'y');
    std::string temporary;
    pid_t child = 0;
    for (int attempt = 0; attempt < 5 && child == 0; ++attempt)
        child = StartSaving(large, temporary);
    ASSERT_NE(child, 0) << "no save could be seen writing";
    kill(child, SIGSTOP);  // frozen mid-write, its lock held

    ASSERT_EQ(ReplaceFile(target, "mine\n"), "");
    EXPECT_EQ(Temporaries(), std::set<std::string>({temporary}));

    // The other save goes on and completes as if nothing had happened.
    kill(child, SIGCONT);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    children.pop_back();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(fs::file_size(target), kLargeSave);
    EXPECT_EQ(Temporaries(), std::set<std::string>());
}

TEST_F(SafeFileTest, OnlyStaleTemporaryFilesOfItsOwnNamingAreRemoved) {
    const fs::path elsewhere = folder / "elsewhere";
    fs::create_directories(elsewhere);
    std::ofstream(elsewhere / "kept") << "theirs";
    const struct {
        const char* name;
        const char* kind;  // "file", "link", "folder" or "locked" (a save holding its lock)
        bool removed;
    } entries[] = {
        {".VeskSol.ini.a1B2c3", "file", true},    // a killed save's
        {".VeskSol.ini.ZZZZZZ", "file", true},    //
        {".VeskSol.ini.a1B2c", "file", false},    // five, not six
        {".VeskSol.ini.a1B2c3d", "file", false},  // seven
        {".VeskSol.ini.a1B2-3", "file", false},   // not a letter or digit
        {".VeskSol.ini.swp", "file", false},      // an editor's
        {"VeskSol.ini.a1B2c3", "file", false},    // no leading dot
        {".Other.ini.a1B2c3", "file", false},     // another file's
        {".VeskSol.ini.Link01", "link", false},   // a link, and what it points at
        {".VeskSol.ini.Dir001", "folder", false}, {".VeskSol.ini.Lock01", "locked", false},
    };
    std::vector<int> locks;
    for (const auto& e : entries) {
        const fs::path path = folder / e.name;
        if (std::string(e.kind) == "link") {
            fs::create_symlink(elsewhere / "kept", path);
        } else if (std::string(e.kind) == "folder") {
            fs::create_directories(path);
        } else {
            std::ofstream(path) << "half a save";
        }
        if (std::string(e.kind) == "locked") {
            const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(flock(fd, LOCK_EX), 0);
            locks.push_back(fd);
        }
    }

    ASSERT_EQ(ReplaceFile(target, "[tester]\nDeck=1\n"), "");
    for (const auto& e : entries) {
        EXPECT_EQ(!fs::exists(fs::symlink_status(folder / e.name)), e.removed) << e.name;
    }
    EXPECT_EQ(Contents(elsewhere / "kept"), "theirs");
    EXPECT_EQ(Contents(target), "[tester]\nDeck=1\n");
    for (const int fd : locks) close(fd);
}

// A file is read whole up to the limit and refused past it, however its size compares with the
// room first made for it.
TEST_F(SafeFileTest, ASmallFileIsReadWholeUpToItsLimit) {
    constexpr size_t kLimit = 100;
    for (const size_t size :
         {size_t{0}, size_t{1}, size_t{10}, kLimit - 1, kLimit, kLimit + 1, 3 * kLimit}) {
        const std::string bytes(size, 'x');
        std::ofstream(target, std::ios::binary | std::ios::trunc) << bytes;
        const SmallFile read = ReadSmallFile(target, kLimit);
        if (size <= kLimit) {
            EXPECT_EQ(read.State, SmallFile::Status::Read) << size;
            EXPECT_EQ(read.Bytes, bytes) << size;
        } else {
            EXPECT_EQ(read.State, SmallFile::Status::Unusable) << size;
            EXPECT_NE(read.Problem.find("larger than"), std::string::npos) << size;
        }
    }
}

}  // namespace
}  // namespace vesk
