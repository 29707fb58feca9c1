// The best-players file "velmot.dat" in the game folder: the magic, version 100, then the
// Easy, Normal and Hard places, each as name, score and best shot.
#pragma once

#include <optional>
#include <string>

#include "platform/FileIo.h"
#include "scores/BestPlayersTables.h"

namespace velmo {

inline constexpr const char* TABLES_FILE_NAME = "velmot.dat";
inline constexpr const char* TABLES_FILE_MAGIC = "VELMO_TABLES_FILE";

Bytes EncodeTables(const BestPlayersTables& tables);

// All thirty places, when the bytes hold the magic, version 100 and every place whole; bytes
// behind the last place are ignored.
std::optional<BestPlayersTables> DecodeTables(const Bytes& bytes);

// Fills `tables` from the file. A missing, foreign, other-version or short file is replaced by
// one of default entries, which then fill `tables`. 1 on success; 0 when the file can be neither
// read nor written, `tables` unchanged.
int LoadTables(const std::string& gameFolder, BestPlayersTables& tables);

// 1 when the file was written whole; 0 otherwise, the old file left as it was.
int SaveTables(const std::string& gameFolder, const BestPlayersTables& tables);

// Writes the file with the table of `level` (1 to 3) reset to default entries and the other two
// as they are in memory, then reads it back into `tables`. 0 when the write or the read-back
// fails; after a failed write both the file and `tables` are as they were.
int ClearTable(const std::string& gameFolder, BestPlayersTables& tables, int level);

}  // namespace velmo
