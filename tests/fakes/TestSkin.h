// Small synthetic skins: every tile of every picture one known colour, so a composed picture
// can be checked pixel by pixel.
#pragma once

#include <array>
#include <string>

#include "fakes/TempFolder.h"
#include "platform/Color.h"
#include "skins/SkinElements.h"

namespace velmo::test {

// Every pixel of tile (col, row) of a test picture; row 0 is the band at the bottom of the file.
constexpr Pixel TileColor(SkinImage image, int col, int row) {
    return Rgb(uint8_t(10 + 13 * image), uint8_t(20 * col), uint8_t(10 + 30 * row));
}
inline constexpr Pixel TABLE_COLOR = Rgb(250, 250, 250);

// Element e (in the skin file's order) of the test skin as an 8-bit BMP of its exact size.
const Bytes& TestElementBmp(int element);

// A skin file written by hand: a one-byte length before each string.
Bytes SkinFileBytes(const std::string& name, const std::string& author,
                    const std::array<std::string, SKIN_ELEMENT_COUNT>& paths,
                    const std::string& magic = "VELMO_SKIN_FILE", int32_t version = 100,
                    const std::string& kind = "EXTERNAL");

// The paths "skins\<folder>\<element file>" in element order.
std::array<std::string, SKIN_ELEMENT_COUNT> SkinPaths(const std::string& folder);

// Writes the test skin's 18 elements into skins/<folder>/ and the skin file naming them.
void WriteTestSkin(const TempFolder& dir, const std::string& skinFile = "standart.vsn",
                   const std::string& folder = "test", const std::string& name = "Test skin",
                   const std::string& author = "Tester");

}  // namespace velmo::test
