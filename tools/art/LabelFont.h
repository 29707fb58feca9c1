// The face the words in the art are drawn in: Liberation Sans Bold through FreeType, and for a
// character it lacks, the font fontconfig finds for that character in the label's language.
// The same font files give the same pixels.
#pragma once

#include <memory>
#include <string>

#include "Canvas.h"

namespace art {

class LabelFont {
  public:
    // `language` as the catalogues name it ("de", "pt_BR", "ja"); empty for English.
    explicit LabelFont(const std::string& language);
    ~LabelFont();
    LabelFont(const LabelFont&) = delete;
    LabelFont& operator=(const LabelFont&) = delete;

    // The advance of the UTF-8 text at `pixels` per em, in whole pixels.
    int Width(const std::string& text, int pixels) const;
    // Pixels from the baseline up to the top of a capital letter at `pixels` per em.
    int CapHeight(int pixels) const;
    // Composites the text's anti-aliased glyphs onto the canvas's pixels, the pen starting at
    // pixel (x, baseline); throws std::runtime_error for a character no font has.
    void Draw(Canvas& canvas, int x, int baseline, const std::string& text, int pixels,
              const Rgba& colour) const;

  private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

}  // namespace art
