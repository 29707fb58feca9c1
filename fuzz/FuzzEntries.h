// One entry per file reader: feeds arbitrary bytes to it. The fuzzers call these, and the
// regression test replays every input kept under tests/data/fuzz/<reader>/ through them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace velmo::fuzz {

using Entry = void (*)(const uint8_t* data, size_t size);

void FuzzArchive(const uint8_t* data, size_t size);
void FuzzOptions(const uint8_t* data, size_t size);
void FuzzTables(const uint8_t* data, size_t size);

// The entry for a reader's name ("archive", "options", ...), or nullptr.
Entry EntryByName(const std::string& name);

}  // namespace velmo::fuzz
