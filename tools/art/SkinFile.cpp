#include "SkinFile.h"

#include <stdexcept>

#include "skins/SkinElements.h"

namespace art {
namespace {

void PutString(Bytes& out, const std::string& text) {
    // One length byte is all these short texts need; longer ones take another form.
    if (text.size() >= 255) throw std::runtime_error("text too long for a skin file: " + text);
    out.push_back(static_cast<uint8_t>(text.size()));
    PutText(out, text);
}

}  // namespace

Bytes SkinFile(const std::string& name, const std::string& author, const std::string& folder) {
    Bytes out;
    PutString(out, "VELMO_SKIN_FILE");
    PutLe32(out, 100);
    PutString(out, "EXTERNAL");
    PutString(out, name);
    PutString(out, author);
    for (const velmo::SkinElement& element : velmo::SKIN_ELEMENTS)
        PutString(out, "skins\\" + folder + "\\" + element.fileName);
    return out;
}

}  // namespace art
