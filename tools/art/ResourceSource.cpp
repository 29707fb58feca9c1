/*
 * Writes C++ source text: a byte array for each picture, named by its id, then a switch that
 * returns the array for an id and an empty span for an unknown one. Ids must differ and not be
 * negative, as they become part of array names and case labels.
 */
#include "ResourceSource.h"

#include <cstdio>

namespace art {

std::string ResourceSource(const std::vector<std::pair<int, Bytes>>& bitmaps) {
    std::string out =
        "// Written by velmo_artgen at build time: the program's own pictures as BMP files.\n"
        "#include \"resources/ResourceImages.h\"\n\nnamespace velmo {\nnamespace {\n\n";
    for (const auto& [id, bytes] : bitmaps) {
        out += "const uint8_t BITMAP_" + std::to_string(id) + "[] = {";
        for (size_t i = 0; i < bytes.size(); ++i) {
            char hex[8];
            // Five characters and the closing zero fit the eight bytes.
            std::snprintf(hex, sizeof hex, "0x%02X,", bytes[i]);
            out += (i % 16 == 0 ? "\n    " : " ") + std::string(hex);
        }
        out += "\n};\n\n";
    }
    out +=
        "}  // namespace\n\nstd::span<const uint8_t> ResourceBitmap(int id) {\n    switch (id) {\n";
    for (const auto& [id, bytes] : bitmaps)
        out +=
            "        case " + std::to_string(id) + ": return BITMAP_" + std::to_string(id) + ";\n";
    out += "        default: return {};\n    }\n}\n\n}  // namespace velmo\n";
    return out;
}

}  // namespace art
