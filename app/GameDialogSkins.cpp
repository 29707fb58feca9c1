// The skin in force: the load, and the start-up's fall-back to the standard skin.
#include "app/GameDialog.h"
#include "skins/SkinFile.h"
#include "skins/SkinLoader.h"

namespace velmo {

namespace {

// The start-up's wording; `skinFile` is the full path of the skin file.
std::string StartupSkinMessage(SkinLoadResult result, const std::string& skinFile) {
    switch (result) {
        case SKIN_FILE_CORRUPTED:
            return "File " + skinFile + " is corrupted !";
        case SKIN_FILE_NOT_FOUND:
            return "File " + skinFile + " was not founded !";
        case SKIN_ELEMENT_CORRUPTED:
            return "Some element of " + skinFile + " is corrupted !";
        default:
            return "Some element of " + skinFile + " was not founded !";
    }
}

}  // namespace

void CGameDialog::LoadSkinAtStartup() {
    SkinLoadResult result = LoadSkin();
    if (result == SKIN_OK) return;
    ShowMessage(StartupSkinMessage(result, records_.gameFolder + records_.options.skinFileName) +
                    " \nStandart skin will be loaded now",
                "Warning", MsgIcon::Warning);
    records_.options.skinFileName = STANDARD_SKIN_FILE;
    result = LoadSkin();
    if (result != SKIN_OK) {
        ShowMessage(StartupSkinMessage(result, records_.gameFolder + records_.options.skinFileName),
                    "Warning", MsgIcon::Warning);
        window_.PostQuitMessage(0);
        return;
    }
    if (!SaveOptions()) ReportOptionsFileError();  // so the next start finds the fall-back
}

SkinLoadResult CGameDialog::LoadSkin() {
    LoadedSkin loaded;
    SkinLoadResult result = ReadSkin(records_.gameFolder, records_.options.skinFileName, loaded);
    if (result != SKIN_OK) return result;
    records_.skin = std::move(loaded.images);
    records_.tableImagePath = std::move(loaded.tableImagePath);
    records_.skinName = std::move(loaded.name);
    records_.skinAuthor = std::move(loaded.author);
    return SKIN_OK;
}

}  // namespace velmo
