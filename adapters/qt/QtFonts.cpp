#include "adapters/qt/QtFonts.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "adapters/qt/QtText.h"

namespace velmo {

namespace {

// Faces with metric-compatible stand-ins from the Liberation fonts.
QString HostFace(const std::string& face) {
    if (face.empty() || face == "Arial" || face == "MS Sans Serif" || face == "MS Shell Dlg")
        return "Liberation Sans";
    if (face == "Times New Roman") return "Liberation Serif";
    if (face == "Courier New") return "Liberation Mono";
    return ToQString(face);
}

// The Liberation faces have no Japanese glyphs. Those come from the Gothic face the package
// recommends, named here so that its Japanese shapes win over whatever face fontconfig would
// pick for Han, which may draw them the Chinese way.
const QString FALLBACK_FACE = "IPAPGothic";

QFont HostFont(const std::string& face) {
    QFont font(HostFace(face));
    font.setFamilies({font.family(), FALLBACK_FACE});
    return font;
}

}  // namespace

QFont DialogFont(const std::string& face, int points) {
    QFont font = HostFont(face);
    font.setPixelSize(std::max(1, int(std::lround(points * 96.0 / 72.0))));
    return font;
}

QFont DesktopFont() {
    return DialogFont("MS Sans Serif", 8);
}

QFont PaintFont(const FontSpec& wanted) {
    QFont font = HostFont(wanted.face);
    font.setWeight(QFont::Weight(std::clamp(wanted.weight, 100, 900)));
    int cell = std::max(1, wanted.cellHeight);
    font.setPixelSize(cell);
    int height = QFontMetrics(font).height();
    if (height > cell) font.setPixelSize(std::max(1, cell * cell / height));
    return font;
}

}  // namespace velmo
