// The skin in force: the load, and the start-up's fall-back to the standard skin.
#include "app/GameDialog.h"
#include "skins/SkinFailureText.h"
#include "skins/SkinFile.h"
#include "skins/SkinLoader.h"

namespace velmo {

// Tries the skin named in the options, then the standard one. If both fail, the program is asked
// to end and the options file is left as it was.
void CGameDialog::LoadSkinAtStartup() {
    SkinLoadResult result = LoadSkin();
    if (result == SKIN_OK) return;
    ShowMessage(SkinFailureText(result, records_.gameFolder + records_.options.skinFileName,
                                SkinLoadMoment::Startup) +
                    " \nStandart skin will be loaded now",
                "Warning", MsgIcon::Warning);
    // LoadSkin takes the file name from the options, so the name must change before the second
    // try.
    records_.options.skinFileName = STANDARD_SKIN_FILE;
    result = LoadSkin();
    if (result != SKIN_OK) {
        ShowMessage(SkinFailureText(result, records_.gameFolder + records_.options.skinFileName,
                                    SkinLoadMoment::Startup),
                    "Warning", MsgIcon::Warning);
        window_.PostQuitMessage(0);
        return;
    }
    if (!SaveOptions()) ReportOptionsFileError();  // so the next start finds the fall-back
}

// Everything is read into a local first, so a failed load leaves the skin in force whole. The file
// name in the options is not restored here; OnSkin puts the previous one back itself.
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
