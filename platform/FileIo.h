// Whole-file reads and writes. Paths are stored names; they are mapped with HostPath here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/UniqueFd.h"

namespace velmo {

using Bytes = std::vector<uint8_t>;

// True when the file exists, is a plain file (no folder, device or pipe) and opens for reading.
bool FileOpensForReading(const std::string& path);

// At most the first `limit` bytes of the file, or nothing when it cannot be opened or read or
// is no plain file. Readers decode from this prefix and ignore what lies behind their values,
// so only a file whose values run past the limit reads as damaged; a file that lies about its
// size (one under /proc, one that grows) costs no more than the limit.
std::optional<Bytes> ReadFilePrefix(const std::string& path, size_t limit);

// The file opened for reading when it is a plain file (the stored name mapped as every read
// maps it), else an empty descriptor.
UniqueFd OpenPlainFile(const std::string& path);

// Reads exactly `count` bytes at `offset`; false on an error or a file that ends before them.
bool ReadAt(int fd, uint64_t offset, uint8_t* to, size_t count);

// As ReadFilePrefix, for files used whole (copied, played): a file longer than `limit` bytes
// reads as empty, which those readers refuse.
std::optional<Bytes> ReadWholeFile(const std::string& path, size_t limit);

// As ReadWholeFile for the file under the name itself: a symbolic link there is not followed,
// and reads as nothing.
std::optional<Bytes> ReadWholeNamedFile(const std::string& path, size_t limit);

// Far above any settings, tables, saved-game or skin file the game writes (a few hundred bytes
// to a few kilobytes, long names included).
inline constexpr size_t MAX_GAME_FILE_BYTES = size_t(4) << 20;

// Saves `bytes` as the file, as a write in place would, only safer. Refused, with nothing
// written, when the player may not write an existing file or it is no plain file (also when a
// symbolic link leads to no plain file). Otherwise a temporary beside it, with the old file's
// mode (a new file gets the mode a plain create gives), is written, flushed and renamed over it:
// the old file stays whole until the new one is complete. A link's target is replaced in its own
// folder, so the link stays. Where the folder takes no new file but the file may be written,
// and where the file has further hard links, it is written in place. False on any failure, with
// errno telling why.
bool SaveFile(const std::string& path, const Bytes& bytes);

// As SaveFile for a file of the game's own that no player links elsewhere: a symbolic link under
// its name is never followed, and the save is refused. With errno set on failure, as SaveFile.
bool SaveNamedFile(const std::string& path, const Bytes& bytes);

// Renames whatever is under the name, a symbolic link itself and never what it leads to, to the
// name with ".bak" added, over an older backup. False, with errno set, when that cannot be done.
bool SetNameAside(const std::string& path);

// As SaveFile for a file that must not exist yet: fails (and writes nothing) when the name is
// taken, also when it was taken after the caller looked.
bool SaveNewFile(const std::string& path, const Bytes& bytes);

// Sets the file aside once under its name with ".bak" added, replacing an older backup: the file
// itself, renamed, so that its name is free; a copy of its first MAX_GAME_FILE_BYTES bytes only
// where a rename would lose something (a symbolic link's target, a file with further hard
// links, a file the player may not write), and only with as much room again left free. False when
// nothing could be set aside.
bool KeepBackup(const std::string& path);

// Removes the temporaries that saves killed in `folder` left: only this player's, named
// exactly as the game names them, changed more than a minute before `now` (calendar seconds)
// and dated no later than it, that nobody holds open, so that another copy of the game saving
// there and other programs lose nothing. Returns how many were removed.
int RemoveStaleTemporaries(const std::string& folder, int64_t now);

}  // namespace velmo
