/*
 * Replaces the file at a path with the whole buffer, creating parent folders first.
 */
#include "Bytes.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace art {

void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    file.close();
    // Tested after close, which flushes, so failures to open, write or flush all end up here.
    if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace art
