// Paths taken apart and put together as text, held against the standard library's own path
// rules, and the walk over the files of a folder tree.
#include "platform/Paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

#include "fakes/AsPlayer.h"
#include "fakes/DeepFolder.h"
#include "fakes/TempFolder.h"

using namespace velmo;
using namespace velmo::test;
namespace fs = std::filesystem;

namespace {

// Doubled and trailing separators, "." and ".." where they cancel and where they cannot.
// clang-format off
const char* const PATHS[] = {
    "", "/", "//", "///", "//a", "//a/", "/.//", "a", "a/", "a/b", "a/b/", "a//b", "a/b//", "/a",
    ".", "./", "..", "../", "a/.", "a/./", "a/./b", "a/.//", "./a", "a/..", "a/../", "a/b/..",
    "a/b/../", "a/b/../..", "a/b/../../..", "../a/..", "../.", "/..", "/../a", "/a/b/../c/./d",
    "/usr/games/../share/velmo", "a/../../b/", "x/.../y", "/a/b/c/../../../.."};
// clang-format on

TEST(Paths, TakeApartAndNormaliseAsTheStandardPathRulesDo) {
    for (const std::string path : PATHS) {
        const fs::path standard(path);
        EXPECT_EQ(LexicallyNormal(path), standard.lexically_normal().string()) << path;
        EXPECT_EQ(ParentPath(path), standard.parent_path().string()) << path;
        EXPECT_EQ(FileName(path), standard.filename().string()) << path;
    }
    const std::pair<const char*, const char*> joins[] = {
        {"", "a"},   {"/", "a"}, {"a", "b"}, {"a/", "b"},
        {"a", "/b"}, {"a", ""},  {"", ""},   {"/x/y", "../lib/velmo"}};
    for (const auto& [folder, name] : joins)
        EXPECT_EQ(JoinPath(folder, name), (fs::path(folder) / name).string()) << folder << name;
}

TEST(Paths, AbsoluteAndCurrentFolder) {
    TempFolder dir;  // the current folder while it lives
    EXPECT_EQ(CurrentFolder() + "/", dir.Path());
    EXPECT_EQ(AbsolutePath("a/b"), dir.Path() + "a/b");
    EXPECT_EQ(AbsolutePath("/a/b"), "/a/b");
    EXPECT_EQ(AbsolutePath(""), "");
    ASSERT_EQ(::symlink("/some/where/else", (dir / "link").c_str()), 0);
    EXPECT_EQ(LinkTarget(dir / "link"), "/some/where/else");
    EXPECT_EQ(LinkTarget(dir / "missing"), "");
    EXPECT_EQ(LinkTarget(std::string(600, 'x')), "") << "no link, and a name past the limit";
    EXPECT_EQ(LinkTarget("/proc/self/exe"), fs::read_symlink("/proc/self/exe").string());
}

TEST(Paths, ACurrentFolderPastThePathLimitIsTheSystemsLinkToIt) {
    TempFolder dir;
    DeepFolder deep;
    EXPECT_EQ(CurrentFolder(), "/proc/self/cwd");
    EXPECT_EQ(AbsolutePath("a"), "/proc/self/cwd/a");
    ASSERT_TRUE(SaveNewFile("here", Text("deep")));
    EXPECT_EQ(ReadWholeFile(JoinPath(CurrentFolder(), "here"), 100), Text("deep"));
    EXPECT_GT(deep.Path().size(), size_t(PATH_MAX));
}

// Past the limit the system spells no path, and a folder above that the player may not read
// stops the C library from spelling it out: the link still leads there.
TEST(Paths, ACurrentFolderWhosePathCannotBeSpelledIsStillReached) {
    TempFolder dir;
    ::chmod(dir.Path().c_str(), 0755);
    DeepFolder deep;
    const std::string unreadable = dir / std::string(200, 'd');
    ::chmod(unreadable.c_str(), 0311);
    EXPECT_EQ(AsPlayer([] {
                  std::unique_ptr<char, decltype(&std::free)> spelled(::getcwd(nullptr, 0),
                                                                      &std::free);
                  return !spelled && CurrentFolder() == "/proc/self/cwd";
              }),
              1);
    ::chmod(unreadable.c_str(), 0755);
}

// A data tree with a link to a file (taken as the file), a link to a folder (not entered), a
// broken link and an empty folder.
struct WalkPlainFilesTest : ::testing::Test {
    void SetUp() override {
        dir.Write("standart.vsn", "skin");
        dir.Write("skins/standart/balls.bmp", "balls");
        dir.Write("midi/music1.mid", "tune");
        ::mkdir((dir / "empty").c_str(), 0755);
        ::symlink("standart.vsn", (dir / "night.vsn").c_str());
        ::symlink("skins", (dir / "linked").c_str());
        ::symlink("nowhere", (dir / "gone.wav").c_str());
    }
    std::set<std::string> Walk(const std::string& folder, int& error) const {
        std::set<std::string> seen;
        error = WalkPlainFiles(folder, [&](const std::string& relative) {
            seen.insert(relative);
            return true;
        });
        return seen;
    }
    TempFolder dir;
};

TEST_F(WalkPlainFilesTest, VisitsEveryPlainFileBelowButFollowsNoLinkIntoAFolder) {
    int error = -1;
    EXPECT_EQ(Walk(dir.Path(), error),
              (std::set<std::string>{"midi/music1.mid", "night.vsn", "skins/standart/balls.bmp",
                                     "standart.vsn"}));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(Walk(dir / "linked", error), (std::set<std::string>{"standart/balls.bmp"}))
        << "a link given as the start is followed";

    int visits = 0;
    EXPECT_EQ(WalkPlainFiles(dir.Path(), [&](const std::string&) { return ++visits < 2; }), 0);
    EXPECT_EQ(visits, 2) << "stops when told";
}

TEST_F(WalkPlainFilesTest, SaysWhyAFolderCannotBeRead) {
    int error = 0;
    EXPECT_TRUE(Walk(dir / "missing", error).empty());
    EXPECT_EQ(error, ENOENT);
    EXPECT_TRUE(Walk(dir / "standart.vsn", error).empty());
    EXPECT_EQ(error, ENOTDIR);

    ::chmod(dir.Path().c_str(), 0755);
    ::chmod((dir / "midi").c_str(), 0);
    EXPECT_EQ(AsPlayer([&] {
                  int locked = 0;
                  Walk(dir.Path(), locked);
                  return locked == EACCES;
              }),
              1);
    ::chmod((dir / "midi").c_str(), 0755);
}

}  // namespace
