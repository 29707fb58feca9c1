// Velmo: answers --help and --version without a window system, else enters the game folder,
// opens the game window there and runs it until the game ends.
#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/GameFolderSetup.h"
#include "platform/qt/DesktopStyle.h"
#include "platform/qt/LazyAudioMedia.h"
#include "platform/qt/QtGameWindow.h"

namespace {

constexpr const char* USAGE =
    "Usage: velmo [--game-folder DIR] [--help] [--version]\n"
    "A puzzle game of coloured balls on a 9 by 9 board.\n"
    "The game reads and writes its files (options, best players, saved games, skins, music and\n"
    "sounds) in its game folder: the current folder when it holds the skin \"standart.vsn\",\n"
    "else $XDG_DATA_HOME/velmo (~/.local/share/velmo), which gets the installed game files\n"
    "it lacks; files already there are kept.\n"
    "\n"
    "  --game-folder DIR  play in DIR, created and given the game files it lacks\n"
    "  --help             show this text and exit\n"
    "  --version          show the version and exit\n";

// Options answered on the terminal; false when the game is to start.
bool AnswerCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::cout << USAGE;
            return true;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "velmo " VELMO_VERSION "\n";
            return true;
        }
    }
    return false;
}

// Makes the game folder current, so that the game and its music find their files there.
// Returns 0 when it did, else the exit code.
int EnterGameFolder(int argc, char** argv) {
    velmo::GameFolderOption option =
        velmo::ReadGameFolderOption(std::vector<std::string>(argv + 1, argv + argc));
    if (!option.error.empty()) {
        std::cerr << "velmo: " << option.error << "\n" << USAGE;
        return 2;
    }
    std::filesystem::path executable = velmo::ExecutablePath();
    velmo::GameFolderSetup setup = velmo::SetUpGameFolder(
        {option.folder, velmo::UserGameFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")),
         executable.empty() ? std::filesystem::path() : velmo::InstalledDataFolder(executable)});
    if (setup.error.empty()) return 0;
    std::cerr << "velmo: " << setup.error << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (AnswerCommandLine(argc, argv)) return 0;
    if (int code = EnterGameFolder(argc, argv); code != 0) return code;

    QApplication application(argc, argv);
    QApplication::setApplicationName("Velmo");
    QApplication::setQuitOnLastWindowClosed(false);  // the game decides when it ends
    velmo::UseDesktopStyle();

    // Outlives the game: its shut-down still closes the music.
    velmo::CLazyAudioMedia media(velmo::AudioModuleCandidates(velmo::ExecutablePath()));
    velmo::CQtGameWindow window;
    velmo::CGameApp game(window, media);
    window.Attach(game.Handlers());
    if (!window.Start()) return window.ExitCode();
    return window.RunEventLoop();
}
