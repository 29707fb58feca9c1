#include "fuzz/FuzzEntries.h"

#include "platform/Archive.h"
#include "scores/BestPlayersFile.h"
#include "settings/OptionsFile.h"

namespace velmo::fuzz {

void FuzzArchive(const uint8_t* data, size_t size) {
    CArchiveReader in(data, size);
    // Alternate the two kinds of value as the data files do, until the reader gives up.
    for (int i = 0; !in.Failed() && i < 10000; ++i) {
        std::string text;
        int32_t value = 0;
        if (i % 2 == 0) in.ReadString(text);
        else in.ReadInt(value);
    }
}

void FuzzOptions(const uint8_t* data, size_t size) {
    std::optional<GameOptions> options = DecodeOptions(Bytes(data, data + size));
    if (options) EncodeOptions(*options);
}

void FuzzTables(const uint8_t* data, size_t size) {
    std::optional<BestPlayersTables> tables = DecodeTables(Bytes(data, data + size));
    if (tables) PlaceResult(*tables, DIFFICULTY_NORMAL, "fuzz", 40, 5);
}

Entry EntryByName(const std::string& name) {
    if (name == "archive") return FuzzArchive;
    if (name == "options") return FuzzOptions;
    if (name == "tables") return FuzzTables;
    return nullptr;
}

}  // namespace velmo::fuzz
