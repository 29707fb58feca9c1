#include "LabelFont.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

namespace art {
namespace {

// The code points of a UTF-8 text; the labels come from our own catalogues, so a broken
// sequence is a fault in them.
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        int extra = byte < 0x80 ? 0 : byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : -1;
        if (extra < 0 || i + size_t(extra) > text.size() - 1)
            throw std::runtime_error("a label is not UTF-8: " + text);
        char32_t c = extra == 0 ? byte : byte & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            c = c << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(c);
        i += size_t(extra) + 1;
    }
    return out;
}

// The file and face index fontconfig picks for the pattern, or empty.
std::pair<std::string, int> Match(FcConfig* config, FcPattern* pattern) {
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* found = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    std::pair<std::string, int> out{"", 0};
    FcChar8* file = nullptr;
    if (found && FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
        out.first = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(found, FC_INDEX, 0, &out.second);
    }
    if (found) FcPatternDestroy(found);
    return out;
}

}  // namespace

struct LabelFont::Faces {
    FcConfig* config = nullptr;  // of our own, so that each font lets go of what it read
    FT_Library library = nullptr;
    std::string language;
    FT_Face primary = nullptr;
    mutable std::map<std::pair<std::string, int>, FT_Face> opened;
    mutable std::map<char32_t, FT_Face> fallback;

    Faces() = default;
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;
    ~Faces() {
        for (auto& [file, face] : opened) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
        if (config) FcConfigDestroy(config);
    }

    FT_Face Open(const std::pair<std::string, int>& file) const {
        if (auto it = opened.find(file); it != opened.end()) return it->second;
        FT_Face face = nullptr;
        if (file.first.empty() || FT_New_Face(library, file.first.c_str(), file.second, &face))
            return nullptr;
        opened[file] = face;
        return face;
    }

    // The face that draws `c`: Liberation Sans where it has the glyph, else the font found for
    // the character in the label's language.
    FT_Face For(char32_t c) const {
        if (FT_Get_Char_Index(primary, c)) return primary;
        if (auto it = fallback.find(c); it != fallback.end()) return it->second;
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
        FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
        if (!language.empty()) {
            std::string lang = language;
            for (char& ch : lang) ch = ch == '_' ? '-' : ch;
            FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(lang.c_str()));
        }
        FcCharSet* set = FcCharSetCreate();
        FcCharSetAddChar(set, c);
        FcPatternAddCharSet(pattern, FC_CHARSET, set);
        FcCharSetDestroy(set);
        FT_Face face = Open(Match(config, pattern));
        if (!face || !FT_Get_Char_Index(face, c))
            throw std::runtime_error("no font has the character U+" + std::to_string(c) +
                                     " of a label");
        return fallback[c] = face;
    }

    // Loads the glyph of `c` at `pixels` per em, rendered into its face's glyph slot.
    FT_GlyphSlot Glyph(char32_t c, int pixels) const {
        FT_Face face = For(c);
        if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixels)) ||
            FT_Load_Char(face, c, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER))
            throw std::runtime_error("FreeType cannot draw a character of a label");
        return face->glyph;
    }
};

LabelFont::LabelFont(const std::string& language) : faces_(std::make_unique<Faces>()) {
    faces_->language = language;
    faces_->config = FcInitLoadConfigAndFonts();
    if (!faces_->config || FT_Init_FreeType(&faces_->library))
        throw std::runtime_error("FreeType or fontconfig does not start");
    faces_->primary = faces_->Open(Match(
        faces_->config, FcNameParse(reinterpret_cast<const FcChar8*>("Liberation Sans:bold"))));
    if (!faces_->primary || std::string(faces_->primary->family_name) != "Liberation Sans")
        throw std::runtime_error("Liberation Sans Bold is missing (fonts-liberation)");
}

LabelFont::~LabelFont() = default;

// The pen moves by the glyphs' unhinted advances (16.16 pixels), so that a label keeps its
// proportions at every size; each glyph then stands on the nearest whole pixel.
int LabelFont::Width(const std::string& text, int pixels) const {
    long advance = 0;
    for (char32_t c : CodePoints(text)) advance += faces_->Glyph(c, pixels)->linearHoriAdvance;
    return int((advance + 0xFFFF) >> 16);
}

int LabelFont::CapHeight(int pixels) const {
    return faces_->Glyph(U'H', pixels)->bitmap_top;
}

void LabelFont::Draw(Canvas& canvas, int x, int baseline, const std::string& text, int pixels,
                     const Rgba& colour) const {
    long pen = long(x) << 16;
    for (char32_t c : CodePoints(text)) {
        FT_GlyphSlot g = faces_->Glyph(c, pixels);
        const FT_Bitmap& b = g->bitmap;
        int left = int(std::lround(pen / 65536.0)) + g->bitmap_left;
        int top = baseline - g->bitmap_top;
        for (unsigned row = 0; row < b.rows; ++row)
            for (unsigned col = 0; col < b.width; ++col) {
                double coverage = b.buffer[row * unsigned(b.pitch) + col] / 255.0;
                canvas.Blend(left + int(col), top + int(row),
                             WithAlpha(colour, colour.a * coverage));
            }
        pen += g->linearHoriAdvance;
    }
}

}  // namespace art
