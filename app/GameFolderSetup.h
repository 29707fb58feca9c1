// Which folder the game plays in. Started from a game folder (one that holds the standard
// skin), the game stays there; started anywhere else, as from a desktop menu, it plays in a
// folder of the player's own, which gets every installed data file it lacks. Files already
// in that folder are never replaced: they may be the player's settings, tables, games or skins.
#pragma once

#include <string>
#include <vector>

namespace velmo {

// $XDG_DATA_HOME/velmo, or ~/.local/share/velmo when XDG_DATA_HOME is unset, empty or relative;
// empty when there is no home folder either.
std::string UserGameFolder(const char* xdgDataHome, const char* home);

// Where an installed program's data lies: <exe folder>/../share/velmo.
std::string InstalledDataFolder(const std::string& executable);

// The help page: beside the program under its own name with ".html", else in the installed
// data. In a language as the game's catalogue names it ("de", "pt_BR"), the page of that
// language, with the language before ".html", found in the same places; the English page when
// the language has none. When no page is there, the English path beside the program.
std::string HelpPagePath(const std::string& executable, const std::string& language = "");

// The folder of the game's catalogues: the build's game folder beside the program holds them
// (<folder>/game/locale), an installed program finds them in <prefix>/share/locale.
std::string LocaleFolder(const std::string& executable);

// The running program's own file; empty when the system does not tell.
std::string ExecutablePath();

struct GameFolderSources {
    std::string chosenFolder;   // from --game-folder; empty when not given
    std::string userFolder;     // UserGameFolder()
    std::string installedData;  // InstalledDataFolder()
};

struct GameFolderSetup {
    std::string folder;  // absolute; empty on error
    std::string error;   // for the player, empty on success
};

// The folders and files one start has made, oldest first.
struct CreatedPaths {
    std::vector<std::string> folders;
    std::vector<std::string> files;
};

// Copies every file of `data` that `folder` lacks into it, creating folders as needed, and
// notes what it made in `created`. False with `error` set when something cannot be created.
bool FillGameFolder(const std::string& folder, const std::string& data, CreatedPaths& created,
                    std::string& error);

// Picks the game folder (the chosen one; else the current folder when it is a game folder;
// else the player's own), readies it and makes it the current folder. A ready folder may
// still lack the standard skin: the game's start-up says so. When it cannot be readied, what
// this call made is removed again; folders only while empty, since another start of the game
// may be filling them at the same moment.
GameFolderSetup SetUpGameFolder(const GameFolderSources& sources);

}  // namespace velmo
