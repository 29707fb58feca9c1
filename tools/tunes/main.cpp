// Writes the game's tunes and sound effects into the game folder given as the only argument.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "Effects.h"
#include "Tunes.h"

namespace {

// Makes the parent folders first, since opening a file for writing does not create them, and
// replaces whatever the file held.
bool WriteFile(const std::filesystem::path& path, const tunes::Bytes& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes what is still buffered, so the test below also catches a write that fails
    // only at this point.
    out.close();
    if (!out) std::cerr << "tunes: cannot write " << path << "\n";
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tunes <game folder>\n";
        return 2;
    }
    std::filesystem::path folder = argv[1];
    bool ok = true;
    // The call stands left of `&& ok`, so one failed file does not keep the rest from being
    // written, yet the exit code is still 1.
    for (const tunes::Tune& tune : tunes::ComposeTunes())
        ok = WriteFile(folder / tune.file, tune.bytes) && ok;
    for (const tunes::Effect& effect : tunes::MakeEffects())
        ok = WriteFile(folder / effect.file, effect.bytes) && ok;
    return ok ? 0 : 1;
}
