/*
 * One non-blocking flock on the opened folder settles both flags for the object's lifetime.
 */
#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

#include "platform/HostPath.h"

namespace velmo {

CFolderLock::CFolderLock(const std::string& folder)
    : folder_(::open(HostPath(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (!folder_) return;
    if (::flock(folder_.Get(), LOCK_EX | LOCK_NB) == 0) {
        held_ = true;
        return;
    }
    heldByAnother_ = errno == EWOULDBLOCK;
    // ENOLCK, for one, counts as held; an interrupted attempt leaves both flags false.
    held_ = !heldByAnother_ && errno != EINTR;
}

}  // namespace velmo
