/*
 * Turns the three tables into bytes and back, and keeps them in one file of the game folder.
 * Encoding and decoding walk levels, places and fields in the same order and the loops write no
 * counts, so both must change together. Clearing saves first and then loads, so that memory ends
 * up with what the file holds.
 */
#include "scores/BestPlayersFile.h"

#include "platform/Archive.h"

namespace velmo {

Bytes EncodeTables(const BestPlayersTables& tables) {
    CArchiveWriter out;
    WriteFileHeader(out, TABLES_FILE_MAGIC);
    for (const BestPlayersTable& table : tables.tables) {
        for (const PlayerEntry& place : table) {
            out.WriteString(place.playerName);
            out.WriteInt(place.score);
            out.WriteInt(place.bestShot);
        }
    }
    return out.Data();
}

std::optional<BestPlayersTables> DecodeTables(const Bytes& bytes) {
    CArchiveReader in(bytes);
    if (!ReadFileHeader(in, TABLES_FILE_MAGIC)) return std::nullopt;
    BestPlayersTables read;
    for (BestPlayersTable& table : read.tables) {
        for (PlayerEntry& place : table) {
            in.ReadString(place.playerName);
            in.ReadInt(place.score);
            in.ReadInt(place.bestShot);
        }
    }
    // The reads above go unchecked one by one; a file that ends early is turned down here, before
    // any of `read` gets out.
    if (in.Failed()) return std::nullopt;
    return read;
}

int LoadTables(const std::string& gameFolder, BestPlayersTables& tables) {
    const std::string path = gameFolder + TABLES_FILE_NAME;
    if (std::optional<Bytes> bytes = ReadFilePrefix(path, MAX_GAME_FILE_BYTES)) {
        if (std::optional<BestPlayersTables> read = DecodeTables(*bytes)) {
            tables = std::move(*read);
            return 1;
        }
        KeepBackup(path);  // a damaged file may still hold places worth mending by hand
    }
    // Not a file we can use: start over with default entries, without a word to the player.
    const BestPlayersTables defaults;
    // Written before `tables` is touched, so a failed write leaves the caller's places alone.
    if (!SaveFile(path, EncodeTables(defaults))) return 0;
    tables = defaults;
    return 1;
}

int SaveTables(const std::string& gameFolder, const BestPlayersTables& tables) {
    return SaveFile(gameFolder + TABLES_FILE_NAME, EncodeTables(tables)) ? 1 : 0;
}

int ClearTable(const std::string& gameFolder, BestPlayersTables& tables, int level) {
    // The reset is made on a copy, which is dropped if the save fails.
    BestPlayersTables cleared = tables;
    cleared.Of(level).fill(DefaultPlayerEntry());
    if (SaveTables(gameFolder, cleared) == 0) return 0;
    return LoadTables(gameFolder, tables);
}

}  // namespace velmo
