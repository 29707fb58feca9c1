// Loads of files made to hurt, from a player's copy of someone else's skin or saved game: a
// hundred megabytes behind a valid magic, or a bitmap that claims far more than it holds.
// Each must take well under a second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>

#include "BenchSupport.h"
#include "fakes/TempFolder.h"
#include "platform/Archive.h"
#include "platform/HostPath.h"
#include "settings/OptionsFile.h"
#include "settings/SavedGame.h"
#include "skins/DibImage.h"
#include "skins/SkinFile.h"
#include "skins/SkinLoader.h"

namespace velmo::bench {

namespace {

constexpr size_t HUNDRED_MB = size_t(100) << 20;

Bytes WithTail(Bytes bytes) {
    bytes.resize(HUNDRED_MB);
    return bytes;
}

Bytes OptionsWithSkinName(std::string name) {
    GameOptions options;
    options.skinFileName = std::move(name);
    return EncodeOptions(options);
}

// The standard skin's file with its name made `name`, and its first element path `firstPath`
// unless that is empty.
Bytes StandardSkinNamed(const std::string& name, const std::string& firstPath = "") {
    SkinFile skin;
    ReadSkinFile(*ReadWholeFile(GameFolder() + STANDARD_SKIN_FILE, MAX_GAME_FILE_BYTES), skin);
    if (!firstPath.empty()) skin.paths[0] = firstPath;
    CArchiveWriter out;
    WriteFileHeader(out, SKIN_MAGIC);
    out.WriteString(skin.kind);
    out.WriteString(name);
    out.WriteString(skin.author);
    for (const std::string& path : skin.paths) out.WriteString(path);
    return out.Data();
}

// A BMP's file header and 40-byte info header, then `pixelBytes` bytes.
Bytes Bitmap(int32_t width, int32_t height, uint16_t bitCount, size_t pixelBytes) {
    Bytes b = {'B', 'M'};
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b.push_back(uint8_t(v >> (8 * i)));
    };
    put(0, 4), put(0, 4), put(54, 4);  // bfSize, reserved, bfOffBits
    put(40, 4), put(uint32_t(width), 4), put(uint32_t(height), 4), put(1, 2), put(bitCount, 2);
    b.resize(b.size() + 24 + pixelBytes, 0);  // compression to biClrImportant, all 0
    return b;
}

// Writes the file into a copy of the game folder's skins, then times `load` on it.
void TimeLoad(benchmark::State& st, const std::string& name, const Bytes& file,
              const std::function<void(const std::string& folder)>& load) {
    test::TempFolder folder;
    std::filesystem::copy(GameFolder() + "skins", folder / "skins",
                          std::filesystem::copy_options::recursive);
    folder.Write(name, file);
    for (auto _ : st) load(folder.Path());
    st.SetBytesProcessed(st.iterations() * int64_t(file.size()));
}

void OptionsWithAHundredMegabytesBehind(benchmark::State& st) {
    TimeLoad(st, OPTIONS_FILE_NAME, WithTail(EncodeOptions(GameOptions{})),
             [](const std::string& folder) {
                 GameOptions options;
                 benchmark::DoNotOptimize(LoadOptions(folder, options));
             });
}

void OptionsWithAHundredMegabyteSkinName(benchmark::State& st) {
    TimeLoad(st, OPTIONS_FILE_NAME, OptionsWithSkinName(std::string(HUNDRED_MB, 'n')),
             [](const std::string& folder) {
                 GameOptions options;
                 benchmark::DoNotOptimize(LoadOptions(folder, options));
             });
}

void SavedGameWithAHundredMegabytesBehind(benchmark::State& st) {
    TimeLoad(st, QUICK_SAVE_FILE, WithTail(EncodeSavedGame(SnakeGame(), {}, 2)),
             [](const std::string& folder) {
                 std::optional<Bytes> bytes =
                     ReadWholeFile(folder + QUICK_SAVE_FILE, MAX_GAME_FILE_BYTES);
                 benchmark::DoNotOptimize(DecodeSavedGame(*bytes));
             });
}

void SkinWithAHundredMegabyteName(benchmark::State& st) {
    TimeLoad(st, "huge.vsn", StandardSkinNamed(std::string(HUNDRED_MB, 's')),
             [](const std::string& folder) {
                 LoadedSkin skin;
                 benchmark::DoNotOptimize(ReadSkin(folder, "huge.vsn", skin));
             });
}

// 60,000 components of a folder that does not exist, ahead of the first element.
void SkinWithSixtyThousandComponentPath(benchmark::State& st) {
    std::string path;
    for (int i = 0; i < 60000; ++i) path += "x\\";
    TimeLoad(st, "deep.vsn", StandardSkinNamed("deep", path + "balls.bmp"),
             [](const std::string& folder) {
                 LoadedSkin skin;
                 benchmark::DoNotOptimize(ReadSkin(folder, "deep.vsn", skin));
             });
}

// The deepest path the system still opens, every folder there but each asked in other case.
void LookupOfTheDeepestPath(benchmark::State& st) {
    test::TempFolder folder;
    std::string host = folder.Path(), asked = folder.Path();
    while (host.size() + 2 < 4096 - 16) {
        host += "D/", asked += "d\\";
        std::filesystem::create_directory(host);
    }
    folder.Write(host.substr(folder.Path().size()) + "Leaf.bmp", "x");
    for (auto _ : st) benchmark::DoNotOptimize(HostPath(asked + "leaf.BMP"));
}

void BitmapOfAHundredMegabytes(benchmark::State& st) {
    TimeLoad(st, "big.bmp", Bitmap(5000, 7000, 24, size_t(15000) * 7000),
             [](const std::string& folder) {
                 benchmark::DoNotOptimize(CDibImage::FromFile(folder + "big.bmp"));
             });
}

void BitmapClaimingTenBillionPixels(benchmark::State& st) {
    TimeLoad(st, "lying.bmp", Bitmap(100000, 100000, 24, 4096), [](const std::string& folder) {
        benchmark::DoNotOptimize(CDibImage::FromFile(folder + "lying.bmp"));
    });
}

}  // namespace

// Named HostileLoad/... so that the report holds each to its budget of one second.
BENCHMARK(OptionsWithAHundredMegabytesBehind)
    ->Name("HostileLoad/OptionsWithAHundredMegabytesBehind")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(OptionsWithAHundredMegabyteSkinName)
    ->Name("HostileLoad/OptionsWithAHundredMegabyteSkinName")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(SavedGameWithAHundredMegabytesBehind)
    ->Name("HostileLoad/SavedGameWithAHundredMegabytesBehind")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(SkinWithAHundredMegabyteName)
    ->Name("HostileLoad/SkinWithAHundredMegabyteName")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(SkinWithSixtyThousandComponentPath)
    ->Name("HostileLoad/SkinWithSixtyThousandComponentPath")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(LookupOfTheDeepestPath)
    ->Name("HostileLoad/LookupOfTheDeepestPath")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BitmapOfAHundredMegabytes)
    ->Name("HostileLoad/BitmapOfAHundredMegabytes")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BitmapClaimingTenBillionPixels)
    ->Name("HostileLoad/BitmapClaimingTenBillionPixels")
    ->Unit(benchmark::kMillisecond);

}  // namespace velmo::bench
