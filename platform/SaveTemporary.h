// The temporaries that saves write beside their files: their names, their lock, their removal.
#pragma once

#include <sys/types.h>

#include <string>

#include "platform/FileIo.h"
#include "platform/UniqueFd.h"

namespace velmo {

// A fresh name of the game's temporaries: a dot, a fixed word and a random part, short enough
// to fit into any folder that can hold a file.
std::string TemporaryName();

// True for the names TemporaryName gives, and for the "velmo.dat.tmpA1b2C3" names that older
// builds gave their temporaries of the game's own files (velmo.dat, velmot.dat, velmo.vsv,
// velmo-kept.vsv).
bool IsTemporaryName(const std::string& name);

// Creates a new temporary in the folder, mode 0600, and locks it for as long as the
// descriptor stays open, so that no cleaner removes it meanwhile. An invalid descriptor, with
// errno set, when the folder takes no new file.
UniqueFd CreateTemporary(int folder, std::string& name);

// Writes all the bytes at `offset`; false, with errno set, on a failed write.
bool WriteAllAt(int fd, const Bytes& bytes, off_t offset);

}  // namespace velmo
