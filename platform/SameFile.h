// Whether two looks at the file system saw the same file, whatever names led there.
#pragma once

#include <sys/stat.h>

namespace velmo {

inline bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace velmo
