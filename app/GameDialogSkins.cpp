// Skins in the game window: the start-up load with its fall-back, choosing a skin, the wizard
// and the About box.
#include "app/GameDialog.h"
#include "skins/SkinFile.h"
#include "skins/SkinLoader.h"

namespace velmo {

namespace {

// The start-up's wording; `skinFile` is the full path of the skin file.
std::string StartupSkinMessage(int result, const std::string& skinFile) {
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
    int result = LoadSkin();
    if (result == SKIN_OK) return;
    ShowMessage(StartupSkinMessage(result, gameFolder + options.skinFileName) +
                    " \nStandart skin will be loaded now",
                "Warning", MsgIcon::Warning);
    options.skinFileName = STANDARD_SKIN_FILE;
    result = LoadSkin();
    if (result != SKIN_OK) {
        ShowMessage(StartupSkinMessage(result, gameFolder + options.skinFileName), "Warning",
                    MsgIcon::Warning);
        window_.PostQuitMessage(0);
        return;
    }
    if (SaveOptions() == 0) ReportOptionsFileError();  // so the next start finds the fall-back
}

int CGameDialog::LoadSkin() {
    LoadedSkin loaded;
    SkinLoadResult result = ReadSkin(gameFolder, options.skinFileName, loaded);
    if (result != SKIN_OK) return result;
    skin = std::move(loaded.images);
    tableImagePath = std::move(loaded.tableImagePath);
    skinName = std::move(loaded.name);
    skinAuthor = std::move(loaded.author);
    return SKIN_OK;
}

}  // namespace velmo
