// The skin commands of the game window: choosing a skin and the skin wizard.
#include <algorithm>
#include <cctype>

#include "app/GameDialog.h"
#include "platform/HostPath.h"
#include "platform/Paths.h"
#include "settings/OptionsFile.h"
#include "skins/SkinFailureText.h"
#include "skins/SkinWizardDialog.h"

namespace velmo {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// True when `path` names a file directly in `folder`, letter case aside; both are normalised
// first so that "skins/../x.vsn" counts as the file it names. The same folder reached under
// another path, through a symbolic link, counts too.
bool LiesDirectlyIn(const std::string& folder, const std::string& fileName,
                    const std::string& path) {
    if (Lower(NormalisePath(folder + fileName)) == Lower(NormalisePath(path))) return true;
    return Lower(FileName(path)) == Lower(fileName) && SameFolder(ParentPath(path), folder);
}

}  // namespace

void CGameDialog::OnSkin() {
    FileDialogResult chosen = window_.FileDialog(
        {false, "vsn", "untitled", "Velmo Skin Files (*.vsn)|*.vsn|All Files (*.*)|*.*||",
         records_.gameFolder, "Choose Skin"});
    if (!chosen.ok) return;
    if (!LiesDirectlyIn(records_.gameFolder, chosen.fileName, chosen.pathName)) {
        ShowMessage("Skin file must be situated in the game folder", "Attention",
                    MsgIcon::Information);
        return;
    }
    std::string previous = records_.options.skinFileName;
    records_.options.skinFileName = Lower(chosen.fileName);
    SkinLoadResult result = LoadSkin();
    if (result != SKIN_OK) {
        ShowMessage(SkinFailureText(result, records_.gameFolder + records_.options.skinFileName,
                                    SkinLoadMoment::SkinCommand),
                    "Warning", MsgIcon::Warning);
        records_.options.skinFileName = previous;
        return;
    }
    if (!SaveOptions()) ReportOptionsFileError();
    RedrawAll();
}

void CGameDialog::OnSkinWizard() {
    CSkinWizardDialog wizard;
    wizard.gameFolder = records_.gameFolder;
    window_.RunModal(wizard);
}

}  // namespace velmo
