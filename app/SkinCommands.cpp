// The skin in force: the Skin command, the load, and the start-up's fall-back to the standard
// skin.
#include <algorithm>
#include <cctype>

#include "app/CommandContext.h"
#include "app/WindowCommands.h"
#include "platform/HostPath.h"
#include "platform/Language.h"
#include "platform/Paths.h"
#include "platform/Translate.h"
#include "skins/SkinFailureText.h"
#include "skins/SkinFile.h"
#include "skins/SkinLoader.h"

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

void OnSkin(CommandContext& context) {
    CGameSession& session = context.session;
    GameRecords& records = session.Records();
    FileDialogResult chosen = context.window.FileDialog(
        {false, "vsn", Tr("untitled"), Tr("Velmo Skin Files (*.vsn)|*.vsn|All Files (*.*)|*.*||"),
         records.gameFolder, Tr("Choose Skin")});
    if (!chosen.ok) return;
    if (!LiesDirectlyIn(records.gameFolder, chosen.fileName, chosen.pathName)) {
        context.dialogs.ShowMessage(Tr("Skin file must be situated in the game folder"),
                                    Tr("Attention"), MsgIcon::Information);
        return;
    }
    std::string previous = records.options.skinFileName;
    records.options.skinFileName = Lower(chosen.fileName);
    SkinLoadResult result = LoadSkin(records);
    if (result != SKIN_OK) {
        context.dialogs.ShowMessage(
            SkinFailureText(result, records.gameFolder + records.options.skinFileName,
                            SkinLoadMoment::SkinCommand),
            Tr("Warning"), MsgIcon::Warning);
        records.options.skinFileName = previous;
        return;
    }
    if (!session.SaveOptions()) session.ReportOptionsFileError();
    session.RedrawAll();
}

void LoadSkinAtStartup(CGameSession& session, IGameDialogs& dialogs) {
    GameRecords& records = session.Records();
    SkinLoadResult result = LoadSkin(records);
    if (result == SKIN_OK) return;
    // TRANSLATORS: %1 is the sentence that says what is wrong with the skin.
    dialogs.ShowMessage(
        Fill(Tr("%1 \nStandart skin will be loaded now"),
             {SkinFailureText(result, records.gameFolder + records.options.skinFileName,
                              SkinLoadMoment::Startup)}),
        Tr("Warning"), MsgIcon::Warning);
    records.options.skinFileName = STANDARD_SKIN_FILE;
    result = LoadSkin(records);
    if (result != SKIN_OK) {
        dialogs.ShowMessage(
            SkinFailureText(result, records.gameFolder + records.options.skinFileName,
                            SkinLoadMoment::Startup),
            Tr("Warning"), MsgIcon::Warning);
        dialogs.EndProgram();
        return;
    }
    if (!session.SaveOptions()) session.ReportOptionsFileError();  // so the next start finds it
}

SkinLoadResult LoadSkin(GameRecords& records) {
    LoadedSkin loaded;
    SkinLoadResult result =
        ReadSkin(records.gameFolder, records.options.skinFileName, loaded, CatalogueLanguage());
    if (result != SKIN_OK) return result;
    records.skin = std::move(loaded.images);
    records.tableImagePath = std::move(loaded.tableImagePath);
    records.skinName = std::move(loaded.name);
    records.skinAuthor = std::move(loaded.author);
    return SKIN_OK;
}

}  // namespace velmo
