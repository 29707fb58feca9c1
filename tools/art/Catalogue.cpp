/*
 * Loads a whole .mo file into a map at construction, so that Translate is a plain lookup without
 * file access. The lambdas word and text check bounds on the way, and a short or damaged file
 * throws.
 */
#include "Catalogue.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace art {
namespace {

constexpr uint32_t MO_MAGIC = 0x950412DE;

}  // namespace

Catalogue::Catalogue(const std::string& moPath) {
    std::ifstream in(moPath, std::ios::binary);
    const std::vector<uint8_t> file{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
    auto fail = [&] { return std::runtime_error("not a readable catalogue: " + moPath); };
    // msgfmt writes the machine's byte order; this one reads what this machine's msgfmt wrote.
    auto word = [&](size_t at) {
        if (at + 4 > file.size()) throw fail();
        return uint32_t(file[at]) | uint32_t(file[at + 1]) << 8 | uint32_t(file[at + 2]) << 16 |
               uint32_t(file[at + 3]) << 24;
    };
    auto text = [&](size_t table, uint32_t i) {
        uint32_t length = word(table + 8 * i), offset = word(table + 8 * i + 4);
        // Added in 64 bits, because an offset near 2^32 plus a length would wrap and pass the
        // check.
        if (uint64_t(offset) + length > file.size()) throw fail();
        return std::string(file.begin() + offset, file.begin() + offset + length);
    };
    if (!in.good() && !in.eof()) throw fail();
    if (word(0) != MO_MAGIC) throw fail();
    // Both tables hold 8 bytes per string, length then offset, and entry i of one belongs to entry
    // i of the other.
    const uint32_t count = word(8), ids = word(12), translations = word(16);
    for (uint32_t i = 0; i < count; ++i) entries_[text(ids, i)] = text(translations, i);
}

std::string Catalogue::Translate(const std::string& context, const std::string& text) const {
    auto it = entries_.find(context.empty() ? text : context + '\4' + text);
    // An entry present but left untranslated is empty, and also falls back to the given text.
    return it == entries_.end() || it->second.empty() ? text : it->second;
}

}  // namespace art
