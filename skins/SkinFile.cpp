/*
 * Decodes a skin file held in memory: the header first, then the strings in stored order, with
 * failed reads checked once at the end.
 */
#include "skins/SkinFile.h"

#include "platform/Archive.h"

namespace velmo {

SkinLoadResult ReadSkinFile(const Bytes& bytes, SkinFile& out) {
    CArchiveReader in(bytes);
    if (!ReadFileHeader(in, SKIN_MAGIC)) return SKIN_FILE_CORRUPTED;
    in.ReadString(out.kind);
    in.ReadString(out.name);
    in.ReadString(out.author);
    for (std::string& path : out.paths) in.ReadString(path);
    return in.Failed() ? SKIN_FILE_CORRUPTED : SKIN_OK;
}

}  // namespace velmo
