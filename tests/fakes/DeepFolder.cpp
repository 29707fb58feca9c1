/*
 * Makes a chain of nested folders, entering each as it is made, and later removes it from the top,
 * naming each folder relative to the current or an open one so that no call needs the overlong
 * path.
 */
#include "fakes/DeepFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>

namespace velmo::test {

namespace {

const std::string LEVEL(200, 'd');

// Empties the folder `name` below the open folder `parent` and removes it.
void RemoveTree(int parent, const char* name) {
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        // The stream takes over fd, so closedir closes both.
        DIR* dir = ::fdopendir(fd);
        while (const dirent* entry = dir ? ::readdir(dir) : nullptr) {
            const std::string child = entry->d_name;
            if (child == "." || child == "..") continue;
            // Without AT_REMOVEDIR this removes files and links but fails on a folder, which the
            // recursion then empties and removes.
            if (::unlinkat(fd, child.c_str(), 0) != 0) RemoveTree(fd, child.c_str());
        }
        if (dir) ::closedir(dir);
    }
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

}  // namespace

DeepFolder::DeepFolder() : top_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    std::unique_ptr<char, decltype(&std::free)> start(::getcwd(nullptr, 0), &std::free);
    if (top_ < 0 || !start) throw std::runtime_error("no current folder");
    path_ = start.get();
    // Each level adds 201 characters, so the loop stops at the first path longer than PATH_MAX.
    while (path_.size() <= PATH_MAX) {
        if (::mkdir(LEVEL.c_str(), 0777) != 0 || ::chdir(LEVEL.c_str()) != 0)
            throw std::runtime_error("cannot go deeper");
        path_ += "/" + LEVEL;
    }
}

DeepFolder::~DeepFolder() {
    [[maybe_unused]] int back = ::fchdir(top_);
    RemoveTree(top_, LEVEL.c_str());
    ::close(top_);
}

}  // namespace velmo::test
