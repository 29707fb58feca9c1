// Velmo: reads its command line (--help and --version need no window system), makes sure Qt
// can open a window, then enters the game folder, opens the game window there and runs it until
// the game ends.
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "adapters/media/LazyAudioMedia.h"
#include "adapters/qt/DesktopStyle.h"
#include "adapters/qt/EndSignals.h"
#include "adapters/qt/PlatformStart.h"
#include "adapters/qt/QtGameWindow.h"
#include "adapters/qt/QtMessageBox.h"
#include "adapters/qt/QtTranslations.h"
#include "adapters/qt/WhenIdle.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/GameFolderSetup.h"
#include "platform/Language.h"
#include "platform/Translate.h"

namespace {

// Started from a desktop menu, nobody reads standard error.
bool StartedFromTerminal() {
    return isatty(STDIN_FILENO) || isatty(STDERR_FILENO);
}

// Makes the game folder current, so that the game and its music find their files there.
// False, after saying why, when no folder can be made ready.
bool EnterGameFolder(const velmo::CommandLine& line) {
    std::string executable = velmo::ExecutablePath();
    velmo::GameFolderSetup setup = velmo::SetUpGameFolder(
        {line.gameFolder, velmo::UserGameFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")),
         executable.empty() ? std::string() : velmo::InstalledDataFolder(executable)});
    if (setup.error.empty()) return true;
    std::fprintf(stderr, "velmo: %s\n", setup.error.c_str());
    if (!StartedFromTerminal())
        velmo::ShowMessageBox(nullptr, {setup.error, velmo::Tr("Error"), velmo::MsgIcon::Warning,
                                        velmo::MsgButtons::Ok});
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    velmo::StartLanguage(velmo::LocaleFolder(velmo::ExecutablePath()));
    velmo::CommandLine line =
        velmo::ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
        case velmo::CommandLine::Action::Help:
            std::fputs(velmo::Tr(velmo::USAGE), stdout);
            return 0;
        case velmo::CommandLine::Action::Version:
            std::fputs("velmo " VELMO_VERSION "\n", stdout);
            return 0;
        case velmo::CommandLine::Action::UsageError:
            std::fprintf(stderr, "velmo: %s\n%s", line.error.c_str(), velmo::Tr(velmo::USAGE));
            return 2;
        case velmo::CommandLine::Action::Play:
            break;
    }

    std::optional<velmo::CPlatformStartWatch> watch(std::in_place, line.display);
    QApplication application(argc, argv);
    watch.reset();
    QApplication::setApplicationName("Velmo");
    velmo::TranslateQtTexts(application, velmo::CatalogueLanguage());
    QApplication::setQuitOnLastWindowClosed(false);  // the game decides when it ends
    velmo::UseDesktopStyle();
    if (!EnterGameFolder(line)) return 1;

    // Outlives the game: its shut-down still closes the music.
    velmo::CLazyAudioMedia media(velmo::AudioModuleCandidates(velmo::ExecutablePath()));
    // The key that asks for the first sound shows what it does before the audio libraries load.
    QObject loadingTime;
    media.LoadWhenIdle([&loadingTime](std::function<void()> start) {
        velmo::CallWhenIdle(loadingTime, std::move(start));
    });
    velmo::CQtGameWindow window;
    media.WaitWith([&window](int ms) { window.Wait(ms); });
    velmo::CGameApp game(window, media);
    window.Attach(game.Handlers());
    velmo::CQtEndSignals endSignals(window);
    if (!window.Start()) return window.ExitCode();
    return window.RunEventLoop();
}
