/*
 * Builds a complete skin in memory and on disk for tests. Each element becomes a BMP painted tile
 * by tile with TileColor, or wholly with TABLE_COLOR when it is no window image. WriteTestSkin
 * stores these pictures and a skin file whose paths lead to them, both following the order of
 * SKIN_ELEMENTS.
 */
#include "fakes/TestSkin.h"

#include "fakes/BmpFile.h"

namespace velmo::test {

namespace {

// The length must fit one byte, so at most 255 characters: "test" gives 04 74 65 73 74.
Bytes Str(const std::string& s) {
    return Concat({Bytes(1, uint8_t(s.size())), Text(s)});
}

Bytes MakeElement(int e) {
    const SkinElement& el = SKIN_ELEMENTS[e];
    if (el.image == NOT_A_WINDOW_IMAGE)
        return MakeBmp(el.width, el.height, 8, [](int, int) { return TABLE_COLOR; });
    SkinImage image = SkinImage(el.image);
    // Turns y over, as tile row 0 is the bottom band: with height 40 and tiles 20 high, y 39 gives
    // row 0 and y 0 gives row 1.
    return MakeBmp(el.width, el.height, 8, [&](int x, int y) {
        return TileColor(image, x / el.tile.width, (el.height - 1 - y) / el.tile.height);
    });
}

}  // namespace

const Bytes& TestElementBmp(int element) {
    // Built once, on the first call, so the returned references stay valid between tests.
    static const std::array<Bytes, SKIN_ELEMENT_COUNT> all = [] {
        std::array<Bytes, SKIN_ELEMENT_COUNT> a;
        for (int e = 0; e < SKIN_ELEMENT_COUNT; ++e) a[e] = MakeElement(e);
        return a;
    }();
    return all[element];
}

Bytes SkinFileBytes(const std::string& name, const std::string& author,
                    const std::array<std::string, SKIN_ELEMENT_COUNT>& paths,
                    const std::string& magic, int32_t version, const std::string& kind) {
    Bytes b = Concat({Str(magic), Int32(version), Str(kind), Str(name), Str(author)});
    for (const std::string& p : paths) b = Concat({b, Str(p)});
    return b;
}

std::array<std::string, SKIN_ELEMENT_COUNT> SkinPaths(const std::string& folder) {
    std::array<std::string, SKIN_ELEMENT_COUNT> paths;
    for (int e = 0; e < SKIN_ELEMENT_COUNT; ++e)
        paths[e] = "skins\\" + folder + "\\" + SKIN_ELEMENTS[e].fileName;
    return paths;
}

void WriteTestSkin(const TempFolder& dir, const std::string& skinFile, const std::string& folder,
                   const std::string& name, const std::string& author) {
    for (int e = 0; e < SKIN_ELEMENT_COUNT; ++e)
        dir.Write("skins/" + folder + "/" + SKIN_ELEMENTS[e].fileName, TestElementBmp(e));
    // The same folder name goes into the paths, or they would miss the files just written.
    dir.Write(skinFile, SkinFileBytes(name, author, SkinPaths(folder)));
}

}  // namespace velmo::test
