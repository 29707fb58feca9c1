// Velmo: answers --help and --version without a window system, else opens the game window in
// the current folder (the game folder) and runs it until the game ends.
#include <QApplication>
#include <cstring>
#include <iostream>

#include "app/GameApp.h"
#include "platform/qt/GameHandlers.h"
#include "platform/qt/QtGameWindow.h"

#ifdef VELMO_HAVE_SDL
#include "platform/sdl/SdlMedia.h"
using GameMedia = velmo::CSdlMedia;
#else
#include "platform/qt/QtMedia.h"
using GameMedia = velmo::CQtMedia;
#endif

namespace {

constexpr const char* USAGE =
    "Usage: velmo [--help] [--version]\n"
    "A puzzle game of coloured balls on a 9 by 9 board.\n"
    "The game reads and writes its files (options, best players, saved games, skins, music and\n"
    "sounds) in the current folder: start it from its game folder.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n";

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

}  // namespace

int main(int argc, char** argv) {
    if (AnswerCommandLine(argc, argv)) return 0;

    QApplication application(argc, argv);
    QApplication::setApplicationName("Velmo");
    QApplication::setQuitOnLastWindowClosed(false);  // the game decides when it ends

    GameMedia media;  // outlives the game: its shut-down still closes the music
    velmo::CQtGameWindow window;
    velmo::CGameApp game(window, media);
    velmo::CGameDialogHandlers handlers(game.Dialog());
    window.Attach(handlers);
    if (!window.Start()) return window.ExitCode();
    return window.RunEventLoop();
}
