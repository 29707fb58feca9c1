#include "SkinFile.h"

#include <stdexcept>

namespace art {
namespace {

void PutString(Bytes& out, const std::string& text) {
    // One length byte is all these short texts need; longer ones take another form.
    if (text.size() >= 255) throw std::runtime_error("text too long for a skin file: " + text);
    out.push_back(static_cast<uint8_t>(text.size()));
    PutText(out, text);
}

}  // namespace

const std::vector<std::string>& SkinElementNames() {
    static const std::vector<std::string> names = {
        "balls", "bexit", "bload", "blscr",  "boptions", "bsave",  "bstart", "cross", "digit",
        "downp", "field", "leftp", "nballs", "rghtp",    "sballs", "table",  "uperp", "newballs"};
    return names;
}

Bytes SkinFile(const std::string& name, const std::string& author, const std::string& folder) {
    Bytes out;
    PutString(out, "VELMO_SKIN_FILE");
    PutLe32(out, 100);
    PutString(out, "EXTERNAL");
    PutString(out, name);
    PutString(out, author);
    for (const std::string& element : SkinElementNames())
        PutString(out, "skins\\" + folder + "\\" + element + ".bmp");
    return out;
}

}  // namespace art
