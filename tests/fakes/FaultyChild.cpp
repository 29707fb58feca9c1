/*
 * Forks a child that makes one file fault on the game folder, runs the test's action under it and
 * sends what it saw back through a pipe. The fault is made after the fork, so that dropped
 * capabilities, mounts and the file size limit end with the child. Each step of making a fault
 * returns an empty string on success or the reason it failed, which travels to the parent in
 * notMade. The report is written and read field by field in one order, so WriteReport and
 * ReadReport must change together.
 */
#include "fakes/FaultyChild.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>

#include "platform/Archive.h"

namespace fs = std::filesystem;

namespace velmo::test {

namespace {

// The file that uses up the space left on the full disk; FolderFiles leaves it out, so it does not
// show up in a report.
constexpr const char* FILLER = ".disk-filler";

// Call this straight after the failing call, before another one overwrites errno.
std::string Errno(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// Root passes mode checks through these capabilities, so a chmod alone would not stop its writes.
// The permitted bits go together with the effective ones, because a capability still permitted
// could be raised again.
std::string DropFileCapabilities() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 spreads the capability bits over two 32-bit entries; the three dropped here are
    // numbered below 32 and so lie in data[0].
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) return Errno("capget");
    const uint32_t drop = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH | 1u << CAP_FOWNER;
    data[0].effective &= ~drop;
    data[0].permitted &= ~drop;
    if (::syscall(SYS_capset, &header, data) != 0) return Errno("capset");
    return {};
}

// Gives the process its own mount table, then makes every mount in it private, since shared mounts
// would pass later changes on to the parent's view. Without the privilege to do this, unshare
// fails and the fault is reported as not made.
std::string PrivateMounts() {
    if (::unshare(CLONE_NEWNS) != 0) return Errno("unshare");
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return Errno("mount private");
    return {};
}

std::string MountReadOnly(const std::string& folder) {
    if (std::string e = PrivateMounts(); !e.empty()) return e;
    // Binding the folder onto itself makes it a mount of its own, so that the remount below turns
    // only this folder read-only and not the whole file system it lies on.
    if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0)
        return Errno("bind");
    if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        return Errno("remount read-only");
    return {};
}

bool WriteFile(const std::string& path, const Bytes& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    // A short write counts as a failure, and the file is closed whatever write returned.
    bool ok = ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    return (::close(fd) == 0) && ok;
}

// A small file system over the folder, holding the folder's files and filled to the last byte.
std::string MountFullDisk(const std::string& folder) {
    // Read before mounting, because the new file system hides the folder's own files from then on.
    std::map<std::string, Bytes> files = FolderFiles(folder);
    if (std::string e = PrivateMounts(); !e.empty()) return e;
    if (::mount("velmo-full", folder.c_str(), "tmpfs", 0, "size=8m") != 0)
        return Errno("mount tmpfs");
    for (const auto& [name, bytes] : files) {
        fs::create_directories(fs::path(folder + name).parent_path());
        if (!WriteFile(folder + name, bytes)) return Errno("copy into tmpfs");
    }
    int fd = ::open((folder + FILLER).c_str(), O_WRONLY | O_CREAT, 0644);
    if (fd < 0) return Errno("filler");
    Bytes chunk(65536);
    // Each size is written until a write falls short, then halved, from 65536 down to 1. The last
    // failure is thus a single byte that found no room, and its errno tells whether the disk is
    // really full.
    for (size_t n = chunk.size(); n > 0; n /= 2)
        while (::write(fd, chunk.data(), n) == ssize_t(n)) {
        }
    bool full = errno == ENOSPC;
    ::close(fd);
    return full ? std::string() : Errno("filling");
}

std::string MakeFault(Fault fault, const std::string& folder) {
    // Drops the last character, so the folder path must end in a slash, as the joins of folder and
    // file name here also need: "/tmp/a/" becomes "/tmp/a".
    std::string mountPoint = folder.substr(0, folder.size() - 1);
    switch (fault) {
        case Fault::FolderNotWritable:
            if (::chmod(mountPoint.c_str(), 0555) != 0) return Errno("chmod");
            return DropFileCapabilities();
        case Fault::FilesReadOnly:
            for (const auto& entry : fs::directory_iterator(folder))
                if (entry.is_regular_file() && ::chmod(entry.path().c_str(), 0444) != 0)
                    return Errno("chmod");
            return DropFileCapabilities();
        case Fault::ReadOnlyFileSystem:
            return MountReadOnly(mountPoint);
        case Fault::DiskFull:
            return MountFullDisk(folder);
        // Writing past the limit raises SIGXFSZ, which would end the child by default; with the
        // signal ignored the write fails with an error the game can handle. The limit does not
        // apply to pipes, so the report still gets through.
        case Fault::FileSizeLimit: {
            ::signal(SIGXFSZ, SIG_IGN);
            struct rlimit limit {
                50, 50
            };
            return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? std::string() : Errno("setrlimit");
        }
    }
    return "unknown fault";
}

void WriteReport(CArchiveWriter& out, const ChildReport& r) {
    out.WriteString(r.notMade);
    out.WriteInt(int32_t(r.messages.size()));
    for (const MessageBoxRequest& m : r.messages) {
        out.WriteString(m.text);
        out.WriteString(m.caption);
        out.WriteInt(int32_t(m.icon));
    }
    out.WriteInt(r.quitRequested);
    out.WriteInt(int32_t(r.files.size()));
    for (const auto& [name, bytes] : r.files) {
        out.WriteString(name);
        out.WriteString(std::string(bytes.begin(), bytes.end()));
    }
}

ChildReport ReadReport(const Bytes& bytes) {
    CArchiveReader in(bytes);
    ChildReport r;
    int32_t count = 0, flag = 0;
    in.ReadString(r.notMade);
    in.ReadInt(count);
    // The check for failure ends the loop at the first bad read, so a cut-short report does not
    // fill the list with empty messages up to its count.
    for (int32_t i = 0; i < count && !in.Failed(); ++i) {
        MessageBoxRequest m;
        int32_t icon = 0;
        in.ReadString(m.text);
        in.ReadString(m.caption);
        in.ReadInt(icon);
        m.icon = MsgIcon(icon);
        r.messages.push_back(m);
    }
    in.ReadInt(flag);
    r.quitRequested = flag != 0;
    in.ReadInt(count);
    for (int32_t i = 0; i < count && !in.Failed(); ++i) {
        std::string name, content;
        in.ReadString(name);
        in.ReadString(content);
        r.files[name] = Bytes(content.begin(), content.end());
    }
    // Replaces any reason the child gave; fields read before the cut keep their values.
    if (in.Failed()) r.notMade = "the child's report was cut short";
    return r;
}

ChildReport NotMade(const std::string& why) {
    ChildReport r;
    r.notMade = why;
    return r;
}

}  // namespace

const char* FaultName(Fault fault) {
    switch (fault) {
        case Fault::FolderNotWritable:
            return "FolderNotWritable";
        case Fault::FilesReadOnly:
            return "FilesReadOnly";
        case Fault::ReadOnlyFileSystem:
            return "ReadOnlyFileSystem";
        case Fault::DiskFull:
            return "DiskFull";
        case Fault::FileSizeLimit:
            return "FileSizeLimit";
    }
    return "?";
}

std::map<std::string, Bytes> FolderFiles(const std::string& folder) {
    std::map<std::string, Bytes> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::string name = fs::relative(entry.path(), folder).string();
        if (name == FILLER) continue;
        // A file whose contents cannot be had is still listed, with no bytes, so it differs from
        // one that is gone.
        files[name] = ReadWholeFile(entry.path().string(), MAX_GAME_FILE_BYTES).value_or(Bytes{});
    }
    return files;
}

// The child acts on its own copy of the fixture's memory, so the parent's window and game stay as
// they were, and what the action changed there is known only from the report.
ChildReport RunWithFault(Fault fault, GameFixture& f, const std::function<void()>& act) {
    int fds[2];
    if (::pipe(fds) != 0) return NotMade(Errno("pipe"));
    pid_t child = ::fork();
    if (child < 0) return NotMade(Errno("fork"));
    if (child == 0) {
        ::close(fds[0]);
        ChildReport r;
        r.notMade = MakeFault(fault, f.folder.Path());
        if (r.notMade.empty()) {
            act();
            r.messages = f.window.messages;
            r.quitRequested = f.window.quitRequested;
            r.files = FolderFiles(f.folder.Path());
        }
        CArchiveWriter out;
        WriteReport(out, r);
        const Bytes& bytes = out.Data();
        // A pipe may take only part of a large report at a time, so writing goes on from the bytes
        // already sent.
        for (size_t done = 0; done < bytes.size();) {
            ssize_t n = ::write(fds[1], bytes.data() + done, bytes.size() - done);
            if (n <= 0) break;
            done += size_t(n);
        }
        ::_exit(0);  // no destructors: the folder belongs to the parent
    }
    ::close(fds[1]);
    // With the parent's write end closed, read returns 0 once the child is gone. The pipe is
    // emptied before waiting for the child, which would otherwise block on a report larger than
    // the pipe's buffer while the parent waited for it.
    Bytes bytes;
    uint8_t chunk[65536];
    for (ssize_t n; (n = ::read(fds[0], chunk, sizeof chunk)) > 0;)
        bytes.insert(bytes.end(), chunk, chunk + n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(f.folder.Path().c_str(), 0755);
    // A child ended by a signal or with a non-zero code has its report dropped, however much of it
    // arrived.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return NotMade("the child did not end normally");
    return ReadReport(bytes);
}

}  // namespace velmo::test
