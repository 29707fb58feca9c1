// Saving as the player's system expects, on the real file code and as an ordinary player where
// root would hide a refusal: what may not be written is refused, a file keeps its mode, owner,
// symbolic link and other names, every name that can be created can be saved, and what a
// killed save leaves is removed at the next start, never a save still in progress.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <set>
#include <thread>

#include "fakes/AsPlayer.h"
#include "fakes/GameFixture.h"
#include "fakes/TempFolder.h"
#include "platform/FileIo.h"
#include "settings/OptionsFile.h"

using namespace velmo;
using namespace velmo::test;
namespace fs = std::filesystem;

namespace {

mode_t ModeOf(const std::string& path) {
    return StatOf(path).st_mode & 07777;
}

// A file of the player's in a folder of the player's.
void PlayersFile(const TempFolder& dir, const std::string& name, const std::string& text,
                 mode_t mode) {
    dir.Write(name, text);
    GiveToPlayer(dir.Path());
    GiveToPlayer(dir / name);
    ::chmod((dir / name).c_str(), mode);
}

void MakeOlder(const std::string& path, std::chrono::seconds age) {
    fs::last_write_time(path, fs::last_write_time(path) - age);
}

// Dates the name itself, not what a symbolic link leads to; a negative age dates it ahead.
void DateName(const std::string& path, std::chrono::seconds age) {
    const timespec when{std::time(nullptr) - age.count(), 0};
    const timespec times[2] = {when, when};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// The calendar time a cleaner is handed to find files changed `age` before it: a file's change
// time cannot be set back, so the clock is set ahead.
int64_t ClockAfter(std::chrono::seconds age) {
    return int64_t(std::time(nullptr)) + age.count();
}

int RunAsPlayer(const std::function<bool()>& act) {
    int result = AsPlayer(act);
    if (result < 0) ADD_FAILURE() << "the child could not become an ordinary player";
    return result;
}

}  // namespace

TEST(Saving, AFileThePlayerMayNotWriteIsRefusedBeforeAnythingIsWritten) {
    TempFolder dir;
    PlayersFile(dir, "velmo.dat", "read-only settings", 0444);
    EXPECT_EQ(RunAsPlayer([&] { return SaveOptions(dir.Path(), GameOptions{}) == 1; }), 0);
    EXPECT_EQ(dir.Read("velmo.dat"), Text("read-only settings"));
    EXPECT_EQ(ModeOf(dir / "velmo.dat"), 0444u);
    EXPECT_EQ(NamesIn(dir.Path()), std::set<std::string>{"velmo.dat"});
}

// A shared folder the player may not write into, holding files the player may write: each is
// written in place, whether it grows or shrinks, and keeps its inode and mode. A new file
// cannot be made there, as a plain create could not either.
TEST(Saving, ALockedFolderWithWritableFilesIsSavedInPlace) {
    TempFolder dir;
    dir.Write("grows.vsv", "short");
    dir.Write("shrinks.vsv", "a long old content that the new one is shorter than");
    for (const char* name : {"grows.vsv", "shrinks.vsv"}) {
        GiveToPlayer(dir / name);
        ::chmod((dir / name).c_str(), 0640);
    }
    ::chmod(dir.Path().c_str(), 0755);  // root's folder: the player may enter, not write
    const ino_t grows = StatOf(dir / "grows.vsv").st_ino;
    const ino_t shrinks = StatOf(dir / "shrinks.vsv").st_ino;
    EXPECT_EQ(RunAsPlayer([&] {
                  return SaveFile(dir / "grows.vsv", Text("a longer new content")) &&
                         SaveFile(dir / "shrinks.vsv", Text("new"));
              }),
              1);
    EXPECT_EQ(dir.Read("grows.vsv"), Text("a longer new content"));
    EXPECT_EQ(dir.Read("shrinks.vsv"), Text("new"));
    EXPECT_EQ(StatOf(dir / "grows.vsv").st_ino, grows);
    EXPECT_EQ(StatOf(dir / "shrinks.vsv").st_ino, shrinks);
    EXPECT_EQ(ModeOf(dir / "grows.vsv"), 0640u);
    EXPECT_EQ(RunAsPlayer([&] { return SaveFile(dir / "new.vsv", Text("x")); }), 0);
    EXPECT_EQ(NamesIn(dir.Path()), (std::set<std::string>{"grows.vsv", "shrinks.vsv"}));
}

// Written in place, a save that cannot get its space fails before it overwrites anything.
TEST(Saving, AnInPlaceSaveThatCannotGrowTheFileLeavesItWhole) {
    TempFolder dir;
    dir.Write("velmot.dat", "the old tables, thirty bytes..");
    GiveToPlayer(dir / "velmot.dat");
    ::chmod(dir.Path().c_str(), 0755);
    EXPECT_EQ(RunAsPlayer([&] {
                  ::signal(SIGXFSZ, SIG_IGN);
                  struct rlimit limit {
                      40, 40
                  };
                  ::setrlimit(RLIMIT_FSIZE, &limit);
                  return SaveFile(dir / "velmot.dat", Bytes(100, 'n'));
              }),
              0);
    EXPECT_EQ(dir.Read("velmot.dat"), Text("the old tables, thirty bytes.."));
}

TEST(Saving, AReplacedFileKeepsItsModeAndANewFileGetsThePlainCreateMode) {
    TempFolder dir;
    PlayersFile(dir, "velmo.vsv", "private", 0600);
    PlayersFile(dir, "shared.vsv", "for the group", 0664);
    EXPECT_EQ(RunAsPlayer([&] {
                  return SaveFile(dir / "velmo.vsv", Text("still private")) &&
                         SaveFile(dir / "shared.vsv", Text("still shared")) &&
                         SaveFile(dir / "fresh.vsv", Text("new"));
              }),
              1);
    EXPECT_EQ(dir.Read("velmo.vsv"), Text("still private"));
    EXPECT_EQ(ModeOf(dir / "velmo.vsv"), 0600u);
    EXPECT_EQ(ModeOf(dir / "shared.vsv"), 0664u);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(ModeOf(dir / "fresh.vsv"), 0666u & ~mask);
    EXPECT_EQ(NamesIn(dir.Path()), (std::set<std::string>{"fresh.vsv", "shared.vsv", "velmo.vsv"}));
}

TEST(Saving, AFileKeepsItsOwnerAndGroupWhereTheGameMaySetThem) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    TempFolder dir;
    dir.Write("velmot.dat", "old");
    GiveToPlayer(dir / "velmot.dat");
    ASSERT_TRUE(SaveFile(dir / "velmot.dat", Text("new")));
    EXPECT_EQ(StatOf(dir / "velmot.dat").st_uid, TestPlayer().uid);
    EXPECT_EQ(StatOf(dir / "velmot.dat").st_gid, TestPlayer().gid);
}

// Settings kept elsewhere, in a folder of dotfiles: the link stays and its target is saved,
// in its own folder and with nothing left there.
TEST(Saving, ASymbolicLinkStaysALinkAndItsTargetIsSaved) {
    TempFolder dir;
    fs::create_directories(dir / "game");
    fs::create_directories(dir / "dotfiles");
    dir.Write("dotfiles/velmo.dat", "old settings");
    fs::create_symlink("../dotfiles/velmo.dat", dir / "game/velmo.dat");
    for (const char* path : {"", "game", "dotfiles", "dotfiles/velmo.dat", "game/velmo.dat"})
        GiveToPlayer(dir / path);
    EXPECT_EQ(RunAsPlayer([&] { return SaveOptions(dir / "game/", GameOptions{}) == 1; }), 1);
    EXPECT_TRUE(fs::is_symlink(dir / "game/velmo.dat"));
    EXPECT_EQ(fs::read_symlink(dir / "game/velmo.dat"), "../dotfiles/velmo.dat");
    EXPECT_EQ(dir.Read("dotfiles/velmo.dat"), EncodeOptions(GameOptions{}));
    EXPECT_EQ(NamesIn(dir / "game"), std::set<std::string>{"velmo.dat"});
    EXPECT_EQ(NamesIn(dir / "dotfiles"), std::set<std::string>{"velmo.dat"});
}

// A link to a pipe, a device, a folder or nothing is no file to save into; none is opened, so a
// pipe with no reader does not hold the game.
TEST(Saving, ALinkToSomethingOtherThanAPlainFileIsRefused) {
    TempFolder dir;
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
    fs::create_directory(dir / "folder");
    const std::pair<const char*, const char*> links[] = {{"to-pipe.vsv", "pipe"},
                                                         {"to-device.vsv", "/dev/null"},
                                                         {"to-folder.vsv", "folder"},
                                                         {"to-nothing.vsv", "absent"}};
    for (const auto& [name, target] : links) {
        fs::create_symlink(target, dir / name);
        EXPECT_FALSE(SaveFile(dir / name, Text("x"))) << name;
        EXPECT_TRUE(fs::is_symlink(dir / name)) << name;
    }
    EXPECT_FALSE(SaveFile(dir / "pipe", Text("x")));
    EXPECT_FALSE(fs::exists(dir / "absent"));
    EXPECT_EQ(NamesIn(dir.Path()).size(), 6u);  // no temporary left
}

TEST(Saving, AFileWithFurtherHardLinksIsWrittenInPlaceForEveryName) {
    TempFolder dir;
    dir.Write("velmo.vsv", "old");
    fs::create_hard_link(dir / "velmo.vsv", dir / "copy-of-mine.vsv");
    ASSERT_TRUE(SaveFile(dir / "velmo.vsv", Text("new and longer")));
    EXPECT_EQ(dir.Read("velmo.vsv"), Text("new and longer"));
    EXPECT_EQ(dir.Read("copy-of-mine.vsv"), Text("new and longer"));
    EXPECT_EQ(StatOf(dir / "velmo.vsv").st_nlink, 2u);
}

// Every name that can be created can be saved: 250 characters (the longest a Save As of 246 to
// 255 characters gives), and a game folder whose path is near the system's limit.
TEST(Saving, LongNamesAndDeepFoldersSave) {
    TempFolder dir;
    const std::string longName = std::string(246, 'n') + ".vsv";
    EXPECT_TRUE(SaveFile(dir / longName, Text("first")));
    EXPECT_TRUE(SaveFile(dir / longName, Text("second")));
    EXPECT_EQ(dir.Read(longName), Text("second"));
    EXPECT_TRUE(SaveNewFile(dir / (std::string(251, 's') + ".vsn"), Text("skin")));

    std::string deep = dir.Path();
    while (deep.size() < 4096 - 20)
        deep += std::string(std::min<size_t>(200, 4076 - deep.size()), 'd') + "/";
    fs::create_directories(deep);
    ASSERT_LE(deep.size(), 4080u);
    EXPECT_EQ(SaveOptions(deep, GameOptions{}), 1);
    GameOptions read;
    EXPECT_EQ(LoadOptions(deep, read), 1);
    EXPECT_EQ(NamesIn(deep), std::set<std::string>{"velmo.dat"});
}

// A damaged settings file behind a symbolic link is kept beside its target, and the link still
// leads to the settings saved after it.
TEST(Saving, ADamagedLinkedSettingsFileIsKeptAndTheLinkStays) {
    TempFolder dir;
    fs::create_directories(dir / "game");
    fs::create_directories(dir / "dotfiles");
    dir.Write("dotfiles/velmo.dat", "damaged");
    fs::create_symlink(dir / "dotfiles/velmo.dat", dir / "game/velmo.dat");
    GameOptions o;
    EXPECT_EQ(LoadOptions(dir / "game/", o), 0);
    EXPECT_EQ(SaveOptions(dir / "game/", o), 1);
    EXPECT_TRUE(fs::is_symlink(dir / "game/velmo.dat"));
    EXPECT_EQ(dir.Read("dotfiles/velmo.dat"), EncodeOptions(o));
    EXPECT_EQ(dir.Read("dotfiles/velmo.dat.bak"), Text("damaged"));
    EXPECT_EQ(StatOf(dir / "dotfiles/velmo.dat.bak").st_nlink, 1u);
}

// A huge damaged settings file behind a link cannot be renamed without breaking the link: what
// the game can read of it is copied beside its target, no more.
TEST(Saving, AHugeDamagedLinkedFileIsCopiedOnlyAsFarAsTheGameReads) {
    TempFolder dir;
    fs::create_directories(dir / "game");
    fs::create_directories(dir / "dotfiles");
    dir.Write("dotfiles/velmo.dat", "damaged");
    ASSERT_EQ(::truncate((dir / "dotfiles/velmo.dat").c_str(), off_t(1) << 30), 0);
    fs::create_symlink(dir / "dotfiles/velmo.dat", dir / "game/velmo.dat");
    EXPECT_TRUE(KeepBackup(dir / "game/velmo.dat"));
    EXPECT_TRUE(fs::is_symlink(dir / "game/velmo.dat"));
    EXPECT_EQ(StatOf(dir / "dotfiles/velmo.dat").st_size, off_t(1) << 30);
    const Bytes backup = dir.Read("dotfiles/velmo.dat.bak");
    ASSERT_EQ(backup.size(), MAX_GAME_FILE_BYTES);
    EXPECT_EQ(Bytes(backup.begin(), backup.begin() + 7), Text("damaged"));
}

// On a disk with less room than twice the copy, no copy is made: a backup never takes the last
// of the space. A small file system of its own, in a child, for root; skipped elsewhere.
TEST(Saving, ACopyThatWouldTakeTheLastOfTheRoomIsNotMade) {
    TempFolder dir;
    fs::create_directories(dir / "disk");
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("velmo-small", (dir / "disk").c_str(), "tmpfs", 0, "size=8m") != 0)
            ::_exit(2);
        fs::create_directories(dir / "disk/dotfiles");
        dir.Write("disk/dotfiles/velmo.dat", "damaged");
        dir.Write("disk/filler", Bytes(size_t(1) << 20, 0x5a));  // about 7 MiB stay free
        ::truncate((dir / "disk/dotfiles/velmo.dat").c_str(), off_t(1) << 30);
        fs::create_symlink(dir / "disk/dotfiles/velmo.dat", dir / "disk/velmo.dat");
        const bool refused =
            !KeepBackup(dir / "disk/velmo.dat") && !fs::exists(dir / "disk/dotfiles/velmo.dat.bak");
        dir.Write("disk/filler", Bytes(size_t(5) << 20, 0x5a));  // now about 3 MiB free
        fs::remove(dir / "disk/dotfiles/velmo.dat");
        dir.Write("disk/dotfiles/velmo.dat", Bytes(size_t(256) << 10, 0xEE));
        const bool small =
            KeepBackup(dir / "disk/velmo.dat") &&
            fs::file_size(dir / "disk/dotfiles/velmo.dat.bak") == (size_t(256) << 10);
        ::_exit(refused && small ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "no file system of its own can be made here";
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "a copy took the last of the room, or a small one was refused";
}

// What killed saves left is removed once it has not changed for a minute, also the
// temporaries of older builds; what another user, another program or a running save has
// there, what is dated ahead of the clock and what is fresh stay.
TEST(StaleTemporaries, OnlyTheGamesOwnOldUnheldOnesAreRemoved) {
    using std::chrono::seconds;
    enum Kind { Plain, OtherUsers, HeldOpen, FutureDate, PastDate };
    const struct {
        const char* name;
        seconds changedBefore;
        Kind kind;
        bool removed;
    } cases[] = {
        {".velmo-tmp-Ab12Cd", seconds(120), Plain, true},
        {".velmo-tmp-0a1B2c", seconds(61), Plain, true},
        {"velmo.dat.tmpXy12Zw", seconds(120), Plain, true},
        {"velmot.dat.tmpAb12Cd", seconds(120), Plain, true},
        {"velmo.vsv.tmpQw12Er", seconds(120), Plain, true},
        {"velmo-kept.vsv.tmp9z8Y7x", seconds(120), Plain, true},
        {".velmo-tmp-fresh1", seconds(50), Plain, false},
        {".velmo-tmp-Unpack", seconds(30), PastDate, false},  // dated back, as an unpacked copy
        {".velmo-tmp-BBBBBB", seconds(120), OtherUsers, false},
        {".velmo-tmp-Open12", seconds(120), HeldOpen, false},
        {".velmo-tmp-Fut456", seconds(120), FutureDate, false},
        {"velmo.dat.tmpFut123", seconds(120), FutureDate, false},
        {"notes.vsv.tmpIIIIII", seconds(120), Plain, false},
        {"REPORT.VSN.tmpJJJJJJ", seconds(120), Plain, false},
        {"My Game.vsv.tmp0a1B2c", seconds(120), Plain, false},
        {"VELMO.DAT.tmpAb12Cd", seconds(120), Plain, false},
        {"notes.tmp123456", seconds(120), Plain, false},
        {"velmo.dat.tmp12345", seconds(120), Plain, false},
        {".velmo-tmp-Ab12C_", seconds(120), Plain, false},
        {".velmo-tmp-Ab12Cde", seconds(120), Plain, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        dir.Write(c.name, "x");
        dir.Write("velmo.dat", "the settings");
        UniqueFd holder;
        if (c.kind == OtherUsers) {
            if (::geteuid() != 0) {
                std::cout << "  " << c.name << ": no other user's file can be made here\n";
                continue;
            }
            GiveToPlayer(dir / c.name);
        }
        if (c.kind == HeldOpen)  // another program writing it, unlocked
            holder = UniqueFd(::open((dir / c.name).c_str(), O_WRONLY | O_APPEND));
        if (c.kind == FutureDate) DateName(dir / c.name, -std::chrono::hours(1));
        if (c.kind == PastDate) DateName(dir / c.name, std::chrono::hours(1));
        EXPECT_EQ(RemoveStaleTemporaries(dir.Path(), ClockAfter(c.changedBefore)),
                  c.removed ? 1 : 0);
        EXPECT_EQ(dir.Exists(c.name), !c.removed);
        EXPECT_TRUE(dir.Exists("velmo.dat"));
        if (c.kind != HeldOpen) continue;
        holder = UniqueFd();
        EXPECT_EQ(RemoveStaleTemporaries(dir.Path(), ClockAfter(c.changedBefore)), 1)
            << "its holder is gone";
    }
}

// A copy of the game in the middle of its save holds its temporary open and locked.
TEST(StaleTemporaries, ATemporaryAnotherCopyHoldsStays) {
    TempFolder dir;
    dir.Write(".velmo-tmp-held12", "x");
    int held[2];
    ASSERT_EQ(::pipe(held), 0);
    pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        int fd = ::open((dir / ".velmo-tmp-held12").c_str(), O_RDWR);
        ::flock(fd, LOCK_EX);
        ::close(held[0]);
        char c = 0;
        ::write(held[1], &c, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(held[1]);
    char c;
    ASSERT_EQ(::read(held[0], &c, 1), 1);
    EXPECT_EQ(RemoveStaleTemporaries(dir.Path(), ClockAfter(std::chrono::minutes(2))), 0);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(held[0]);
    EXPECT_EQ(RemoveStaleTemporaries(dir.Path(), ClockAfter(std::chrono::minutes(2))), 1);
}

// A start removes the game's own old temporaries, and leaves what is not the game's: another
// program's "*.dat" temporary, and a pipe, a socket, a link to a device and a device node that only
// bear a temporary's name, none of them opened (a writer waiting on the pipe would be let through
// by a reader).
TEST(StaleTemporaries, AStartRemovesOnlyTheGamesOwnFiles) {
    GameFixture f;
    const TempFolder& dir = f.folder;
    const std::set<std::string> ours = {".velmo-tmp-Old123", "velmot.dat.tmpAb12Cd",
                                        "velmo-kept.vsv.tmpQw12Er"};
    for (const std::string& name : ours) {
        dir.Write(name, "x");
        DateName(dir / name, std::chrono::minutes(2));
    }
    f.media.seconds = ClockAfter(std::chrono::minutes(2));
    dir.Write("scores.dat.tmp123456", "another program's");
    ASSERT_EQ(::mkfifo((dir / "velmo.dat.tmpFifo12").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/null", (dir / ".velmo-tmp-Link12").c_str()), 0);
    const int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = dir / "game.vsv.tmpSock12";
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    std::set<std::string> foreign = {"scores.dat.tmp123456", "velmo.dat.tmpFifo12",
                                     ".velmo-tmp-Link12", "game.vsv.tmpSock12"};
    if (::mknod((dir / "skin.vsn.tmpNode12").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0)
        foreign.insert("skin.vsn.tmpNode12");
    for (const std::string& name : foreign) DateName(dir / name, std::chrono::minutes(2));
    std::atomic<bool> writerThrough = false;
    std::thread writer([&] {
        ::close(::open((dir / "velmo.dat.tmpFifo12").c_str(), O_WRONLY));
        writerThrough = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the writer waits on the pipe

    f.Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(writerThrough) << "the pipe was opened";
    ::close(::open((dir / "velmo.dat.tmpFifo12").c_str(), O_RDONLY | O_NONBLOCK));
    writer.join();
    ::close(socketFd);
    const std::set<std::string> names = NamesIn(dir.Path());
    for (const std::string& name : ours) EXPECT_EQ(names.count(name), 0u) << name;
    for (const std::string& name : foreign) EXPECT_EQ(names.count(name), 1u) << name;
    EXPECT_EQ(dir.Read("scores.dat.tmp123456"), Text("another program's"));
}

// A save that takes long (a stopped process, a slow disk) holds its temporary: caught while it
// writes, the temporary survives a cleaner that finds it old, and the save then completes.
TEST(StaleTemporaries, ASaveInProgressByAnotherProcessIsNotTouched) {
    TempFolder dir;
    const Bytes big(8 << 20, 0x5a);
    pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) ::_exit(SaveFile(dir / "big.vsv", big) ? 0 : 1);
    std::string caught;
    for (int attempt = 0; attempt < 2000 && caught.empty(); ++attempt) {
        ::kill(saver, SIGSTOP);
        for (const std::string& name : NamesIn(dir.Path())) {
            if (name.rfind(".velmo-tmp-", 0) != 0) continue;
            int fd = ::open((dir / name).c_str(), O_RDONLY);
            bool locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
            if (fd >= 0) ::close(fd);
            if (locked) caught = name;
        }
        if (caught.empty()) {
            ::kill(saver, SIGCONT);
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    }
    if (caught.empty()) {
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
        GTEST_SKIP() << "the save ended before it could be caught";
    }
    MakeOlder(dir / caught, std::chrono::minutes(2));
    EXPECT_EQ(RemoveStaleTemporaries(dir.Path(), ClockAfter(std::chrono::minutes(2))), 0);
    EXPECT_TRUE(dir.Exists(caught));
    ::kill(saver, SIGCONT);
    int status = 0;
    ::waitpid(saver, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save failed";
    EXPECT_EQ(dir.Read("big.vsv"), big);
    EXPECT_EQ(NamesIn(dir.Path()), std::set<std::string>{"big.vsv"});
}
