// The commands of the game window that are no part of a game's flow: the options, the skins,
// the help, the About box and the best players tables.
#pragma once

#include "app/GameSession.h"
#include "skins/SkinLoadResult.h"

namespace velmo {

struct CommandContext;

void OnOptions(CommandContext& context);
// Game music switched off closes the device; a paused track plays on; game music that was not
// playing during a game (off before, or silenced by a failed command) starts afresh.
void SettleMusicAfterOptions(CommandContext& context, bool musicWasPaused);
void OnSkin(CommandContext& context);
void OnSkinWizard(CommandContext& context);
void OnHelpIndex(CommandContext& context);
void OnAbout(CommandContext& context);
void OnBestScores(CommandContext& context);

// The skin that the options name, into the records; they stay as they were when it fails.
SkinLoadResult LoadSkin(GameRecords& records);
// At start-up a skin that does not load gives way to the standard skin, and the program ends
// when that fails too.
void LoadSkinAtStartup(CGameSession& session, IGameDialogs& dialogs);

}  // namespace velmo
