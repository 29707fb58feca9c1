/*
 * Carries out the window's commands on what CommandContext hands over: the session, the window and
 * the dialogs. A modal dialog is a local object, filled before RunModal; only the options dialog
 * is read back afterwards. SettleMusicAfterOptions then fits the music to the options in force.
 */
#include "app/WindowCommands.h"

#include "app/CommandContext.h"
#include "platform/Translate.h"
#include "settings/OptionsDialog.h"
#include "settings/OptionsFile.h"
#include "skins/SkinWizardDialog.h"
#include "ui/AboutDialog.h"

namespace velmo {

// The dialog over a fresh read of the settings.
void OnOptions(CommandContext& context) {
    CGameSession& session = context.session;
    GameRecords& records = session.Records();
    COptionsDialog dialog;
    session
        .ReadOrWriteOptions();  // after a failure here the dialog closes at once, as if cancelled
    // The dialog works on a copy, so any result but IDOK leaves the options as they were read.
    dialog.settings = records.options;
    if (context.window.RunModal(dialog) == IDOK) {
        records.options = dialog.settings;
        if (!session.SaveOptions()) {
            context.dialogs.ShowMessage(Fill(Tr("I/O Error accessing %1"), {OPTIONS_FILE_NAME}),
                                        Tr("Error"), MsgIcon::Warning);
            // This does not leave the function: the delays and the redraw below still follow.
            context.window.PostQuitMessage(0);
        }
        session.TakeDelaysIntoForce(true);
        session.RedrawAll();
    }
}

void SettleMusicAfterOptions(CommandContext& context, bool musicWasPaused) {
    CMusicOperations& music = context.session.Music();
    const GameRecords& records = context.session.Records();
    const bool gameMusic = records.options.GameMusicOn();
    // With game music off, neither branch below starts anything, since both ask for it.
    if (!gameMusic) music.EndGameMusic();
    // Paused music is resumed rather than replaced; a new track starts only when none was paused
    // and a game is running.
    if (musicWasPaused) {
        if (gameMusic) music.ResumeAfterDialog(true);
    } else if (gameMusic && !records.state.gameIdle) {
        music.StartRandomTrack();
    }
}

void OnSkinWizard(CommandContext& context) {
    CSkinWizardDialog wizard;
    wizard.gameFolder = context.session.Records().gameFolder;
    context.window.RunModal(wizard);
}

void OnHelpIndex(CommandContext& context) {
    if (!context.window.ShowHelp())
        context.dialogs.ShowMessage(Tr("Failed to launch help."), "Velmo", MsgIcon::Warning);
}

// The box with the skin in force.
void OnAbout(CommandContext& context) {
    CAboutDialog about;
    about.skinNameText = context.session.Records().skinName;
    about.skinAuthorText = context.session.Records().skinAuthor;
    context.window.RunModal(about);
}

void OnBestScores(CommandContext& context) {
    context.dialogs.ShowBestPlayers({"", 0, 0, 0});
}

}  // namespace velmo
