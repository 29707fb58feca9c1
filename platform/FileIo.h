// Whole-file reads and writes. Paths are stored names; they are mapped with HostPath here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmo {

using Bytes = std::vector<uint8_t>;

// True when the file exists, is a plain file (no folder, device or pipe) and opens for reading.
bool FileOpensForReading(const std::string& path);

// The whole file, or nothing when it cannot be opened or read or is no plain file.
std::optional<Bytes> ReadWholeFile(const std::string& path);

// Writes a temporary file beside the target, checks every write, flushes it to disk and
// renames it over the target. On any failure the old file is left whole and false returned.
bool WriteFileAtomically(const std::string& path, const Bytes& bytes);

// As WriteFileAtomically, but fails (and writes nothing) when the target already exists,
// also when it appeared after the caller looked.
bool CreateFileAtomically(const std::string& path, const Bytes& bytes);

}  // namespace velmo
