/*
 * Measures and draws text from a table of glyphs written as rows of characters. Both functions
 * walk the text byte by byte and share one lookup, so a measured width, multiplied by the scale,
 * agrees with what is drawn. A glyph's first row sets its width for both.
 */
#include "PixelFont.h"

#include <map>
#include <vector>

namespace art {
namespace {

using Glyph = std::vector<std::string>;  // rows from the cap line down; '#' is ink

// Rows of one glyph must be equally long, as only the first is measured. Rows beyond the seventh
// hang below the baseline, as in 'p'. The table is built at the first call and then stays, so
// references into it remain good.
const std::map<char, Glyph>& Glyphs() {
    static const std::map<char, Glyph> glyphs = {
        {' ', {"...", "...", "...", "...", "...", "...", "..."}},
        {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
        {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
        {'L', {"#...", "#...", "#...", "#...", "#...", "#...", "####"}},
        {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
        {'S', {".###.", "#...#", "#....", ".###.", "....#", "#...#", ".###."}},
        {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
        {'a', {"....", "....", ".###", "...#", ".###", "#..#", ".###"}},
        {'c', {"....", "....", ".###", "#...", "#...", "#...", ".###"}},
        {'d', {"...#", "...#", ".###", "#..#", "#..#", "#..#", ".###"}},
        {'e', {"....", "....", ".##.", "#..#", "####", "#...", ".###"}},
        {'i', {"#", ".", "#", "#", "#", "#", "#"}},
        {'k', {"#...", "#...", "#..#", "#.#.", "##..", "#.#.", "#..#"}},
        {'n', {"....", "....", "###.", "#..#", "#..#", "#..#", "#..#"}},
        {'o', {"....", "....", ".##.", "#..#", "#..#", "#..#", ".##."}},
        {'p', {"....", "....", "###.", "#..#", "#..#", "#..#", "###.", "#...", "#..."}},
        {'r', {"...", "...", "#.#", "##.", "#..", "#..", "#.."}},
        {'s', {"....", "....", ".###", "#...", ".##.", "...#", "###."}},
        {'t', {".#..", ".#..", "###.", ".#..", ".#..", ".#..", "..##"}},
        {'u', {"....", "....", "#..#", "#..#", "#..#", "#..#", ".###"}},
        {'v', {".....", ".....", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."}},
        {'x', {".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"}},
    };
    return glyphs;
}

// A byte with no glyph becomes a space, so an accented letter in UTF-8 takes one space for each of
// its bytes. The table must keep its ' ' entry, or at() throws.
const Glyph& GlyphOf(char c) {
    auto it = Glyphs().find(c);
    return it != Glyphs().end() ? it->second : Glyphs().at(' ');
}

}  // namespace

int TextWidth(const std::string& text) {
    int width = 0;
    for (char c : text) width += static_cast<int>(GlyphOf(c)[0].size()) + 1;
    // The gap after the last letter is taken off: "Be" is 5 + 1 + 4 + 1 = 11, less 1, so 10.
    return text.empty() ? 0 : width - 1;
}

void DrawText(Canvas& canvas, int x, int y, const std::string& text, const Rgba& colour,
              int scale) {
    for (char c : text) {
        const Glyph& glyph = GlyphOf(c);
        for (size_t row = 0; row < glyph.size(); ++row)
            for (size_t col = 0; col < glyph[row].size(); ++col)
                if (glyph[row][col] == '#')
                    canvas.FillRect(x + static_cast<int>(col) * scale,
                                    y + static_cast<int>(row) * scale, scale, scale, colour);
        x += (static_cast<int>(glyph[0].size()) + 1) * scale;
    }
}

}  // namespace art
