// Writes the seed corpus of each fuzzer: the files the game itself writes. The shipped files
// (skins and their pictures) are copied from the game folder by scripts/fuzz.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "scores/BestPlayersFile.h"
#include "settings/OptionsFile.h"

namespace fs = std::filesystem;

namespace {

void WriteSeed(const fs::path& root, const std::string& reader, const std::string& name, const velmo::Bytes& bytes) {
    fs::create_directories(root / reader);
    std::ofstream out(root / reader / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_seeds OUTPUT_FOLDER\n";
        return 2;
    }
    fs::path root = argv[1];
    velmo::GameOptions options;
    WriteSeed(root, "options", "defaults.dat", velmo::EncodeOptions(options));
    options.skinFileName = std::string(300, 'n');
    WriteSeed(root, "options", "long-skin-name.dat", velmo::EncodeOptions(options));
    WriteSeed(root, "archive", "options.dat", velmo::EncodeOptions(velmo::GameOptions{}));
    velmo::BestPlayersTables tables;
    WriteSeed(root, "tables", "defaults.dat", velmo::EncodeTables(tables));
    tables.Of(velmo::DIFFICULTY_HARD)[0] = {std::string(300, 'n'), 120, 7};
    WriteSeed(root, "tables", "long-name.dat", velmo::EncodeTables(tables));
    return 0;
}
