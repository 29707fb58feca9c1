#include "app/GameFolderSetup.h"

#include <optional>
#include <system_error>

#include "platform/FileIo.h"
#include "platform/HostPath.h"
#include "skins/SkinFile.h"

namespace fs = std::filesystem;

namespace velmo {

namespace {

constexpr const char* GAME_FOLDER_OPTION = "--game-folder";

bool IsGameFolder(const fs::path& folder) {
    return FileOpensForReading((folder / STANDARD_SKIN_FILE).string());
}

// Copies one file unless the folder has it already, letter case aside: the game looks its
// files up that way, so the player's "Midi/Music1.mid" stands for "midi/music1.mid".
bool CopyIfMissing(const fs::path& from, const fs::path& to, std::string& error) {
    const std::string target = HostPath(to.string());
    if (FileOpensForReading(target)) return true;
    std::optional<Bytes> bytes = ReadWholeFile(from.string());
    if (!bytes) {
        error = "cannot read " + from.string();
        return false;
    }
    std::error_code ec;
    fs::create_directories(fs::path(target).parent_path(), ec);
    // Another copy of the game starting at the same moment may have written it meanwhile.
    if (SaveNewFile(target, *bytes) || FileOpensForReading(target)) return true;
    error = "cannot write " + target;
    return false;
}

bool CreateFolder(const fs::path& folder, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!ec && fs::is_directory(folder, ec)) return true;
    error = "cannot create the folder " + folder.string() + (ec ? ": " + ec.message() : "");
    return false;
}

// The chosen or the player's own folder, created and given what it lacks of the installed data.
GameFolderSetup ReadyOwnFolder(const fs::path& given, const fs::path& data) {
    GameFolderSetup setup;
    std::error_code ec;
    fs::path folder = fs::absolute(given, ec).lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();
    if (!CreateFolder(folder, setup.error)) return setup;
    if (!data.empty() && fs::is_directory(data, ec) && !FillGameFolder(folder, data, setup.error))
        return setup;
    if (!IsGameFolder(folder)) {
        setup.error = folder.string() + " holds no " + STANDARD_SKIN_FILE +
                      " and no installed game data was found" +
                      (data.empty() ? "" : " in " + data.string()) +
                      "; start velmo from its game folder";
        return setup;
    }
    setup.folder = folder;
    return setup;
}

}  // namespace

GameFolderOption ReadGameFolderOption(const std::vector<std::string>& args) {
    GameFolderOption option;
    const std::string withValue = std::string(GAME_FOLDER_OPTION) + "=";
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == GAME_FOLDER_OPTION) {
            if (i + 1 == args.size() || args[i + 1].empty()) {
                option.error = std::string(GAME_FOLDER_OPTION) + " needs a folder";
                return option;
            }
            option.folder = args[++i];
        } else if (args[i].rfind(withValue, 0) == 0) {
            option.folder = args[i].substr(withValue.size());
            if (option.folder.empty()) {
                option.error = std::string(GAME_FOLDER_OPTION) + " needs a folder";
                return option;
            }
        } else {
            continue;
        }
        option.given = true;
    }
    return option;
}

fs::path UserGameFolder(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && fs::path(xdgDataHome).is_absolute()) return fs::path(xdgDataHome) / "velmo";
    if (home && *home) return fs::path(home) / ".local/share/velmo";
    return {};
}

fs::path InstalledDataFolder(const fs::path& executable) {
    return (executable.parent_path() / "../share/velmo").lexically_normal();
}

fs::path HelpPagePath(const fs::path& executable) {
    const std::string page = executable.filename().string() + ".html";
    fs::path beside = executable.parent_path() / page;
    fs::path installed = InstalledDataFolder(executable) / page;
    std::error_code ec;
    if (!fs::is_regular_file(beside, ec) && fs::is_regular_file(installed, ec)) return installed;
    return beside;
}

fs::path ExecutablePath() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self;
}

bool FillGameFolder(const fs::path& folder, const fs::path& data, std::string& error) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(data, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        std::error_code fileEc;  // a broken link among the data is no reason to stop
        if (it->is_regular_file(fileEc) &&
            !CopyIfMissing(it->path(), folder / it->path().lexically_relative(data), error))
            return false;
    }
    if (!ec) return true;
    error = "cannot read the game data in " + data.string() + ": " + ec.message();
    return false;
}

GameFolderSetup SetUpGameFolder(const GameFolderSources& sources) {
    std::error_code ec;
    fs::path current = fs::current_path(ec);
    GameFolderSetup setup;
    if (!sources.chosenFolder.empty()) {
        setup = ReadyOwnFolder(sources.chosenFolder, sources.installedData);
    } else if (!current.empty() && IsGameFolder(current)) {
        setup.folder = current;
    } else if (sources.userFolder.empty()) {
        setup.error = "no folder for the game's files: neither XDG_DATA_HOME nor HOME is set";
    } else {
        setup = ReadyOwnFolder(sources.userFolder, sources.installedData);
    }
    if (setup.folder.empty() || setup.folder == current) return setup;
    fs::current_path(setup.folder, ec);
    if (ec) {
        setup.error = "cannot enter the folder " + setup.folder.string() + ": " + ec.message();
        setup.folder.clear();
    }
    return setup;
}

}  // namespace velmo
