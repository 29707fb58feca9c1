// The options file "velmo.dat" in the game folder.
#pragma once

#include <optional>
#include <string>

#include "platform/FileIo.h"
#include "settings/GameOptions.h"

namespace velmo {

inline constexpr const char* OPTIONS_FILE_NAME = "velmo.dat";
inline constexpr const char* OPTIONS_FILE_MAGIC = "VELMO_OPTIONS_FILE";

Bytes EncodeOptions(const GameOptions& options);

// The settings, when the bytes hold the magic, version 100 and all nineteen values.
std::optional<GameOptions> DecodeOptions(const Bytes& bytes);

// 1 when the file was read whole; 0 when it is missing, foreign, of another version or ends
// early. On 0 `options` is unchanged.
int LoadOptions(const std::string& gameFolder, GameOptions& options);

// 1 when the file was written whole; 0 otherwise, the old file left as it was.
int SaveOptions(const std::string& gameFolder, const GameOptions& options);

}  // namespace velmo
