#include "app/GameFolderSetup.h"

#include <optional>
#include <system_error>

#include "platform/FileIo.h"
#include "platform/HostPath.h"
#include "skins/SkinFile.h"

namespace fs = std::filesystem;

namespace velmo {

namespace {

bool IsGameFolder(const fs::path& folder) {
    return FileOpensForReading((folder / STANDARD_SKIN_FILE).string());
}

// Creates the folder and those above it that are missing, noting each one made here.
bool CreateFolder(const fs::path& folder, CreatedPaths& created, std::string& error) {
    std::error_code ec;
    fs::path partial;
    for (const fs::path& part : folder) {
        partial /= part;
        if (fs::create_directory(partial, ec)) created.folders.push_back(partial);
        if (ec) break;
    }
    if (!ec && fs::is_directory(folder, ec)) return true;
    error = "cannot create the folder " + folder.string() + (ec ? ": " + ec.message() : "");
    return false;
}

// The game ships nothing near this (its largest files are skin pictures of about 400 KB).
constexpr size_t MAX_INSTALLED_FILE_BYTES = size_t(64) << 20;

// Copies one file unless the folder has it already, letter case aside: the game looks its
// files up that way, so the player's "Midi/Music1.mid" stands for "midi/music1.mid".
bool CopyIfMissing(const fs::path& from, const fs::path& to, CreatedPaths& created,
                   std::string& error) {
    const std::string target = HostPath(to.string());
    if (FileOpensForReading(target)) return true;
    std::optional<Bytes> bytes = ReadWholeFile(from.string(), MAX_INSTALLED_FILE_BYTES);
    if (!bytes) {
        error = "cannot read " + from.string();
        return false;
    }
    if (!CreateFolder(fs::path(target).parent_path(), created, error)) return false;
    if (SaveNewFile(target, *bytes)) {
        created.files.push_back(target);
        return true;
    }
    // Another copy of the game starting at the same moment may have written it meanwhile.
    if (FileOpensForReading(target)) return true;
    error = "cannot write " + target;
    return false;
}

// Takes back what a failed start made. A folder goes only while empty: another start may be
// filling it.
void RemoveCreated(const CreatedPaths& created) {
    std::error_code ec;
    for (const fs::path& file : created.files) fs::remove(file, ec);
    for (auto folder = created.folders.rbegin(); folder != created.folders.rend(); ++folder)
        fs::remove(*folder, ec);
}

// The chosen or the player's own folder, created and given what it lacks of the installed data.
GameFolderSetup ReadyOwnFolder(const fs::path& given, const fs::path& data, CreatedPaths& created) {
    GameFolderSetup setup;
    std::error_code ec;
    fs::path folder = fs::absolute(given, ec).lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();
    if (!CreateFolder(folder, created, setup.error)) return setup;
    if (!data.empty() && fs::is_directory(data, ec) &&
        !FillGameFolder(folder, data, created, setup.error))
        return setup;
    setup.folder = folder;
    return setup;
}

}  // namespace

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

bool FillGameFolder(const fs::path& folder, const fs::path& data, CreatedPaths& created,
                    std::string& error) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(data, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        std::error_code fileEc;  // a broken link among the data is no reason to stop
        if (it->is_regular_file(fileEc) &&
            !CopyIfMissing(it->path(), folder / it->path().lexically_relative(data), created,
                           error))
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
    CreatedPaths created;
    if (!sources.chosenFolder.empty()) {
        setup = ReadyOwnFolder(sources.chosenFolder, sources.installedData, created);
    } else if (!current.empty() && IsGameFolder(current)) {
        setup.folder = current;
    } else if (sources.userFolder.empty()) {
        setup.error = "no folder for the game's files: neither XDG_DATA_HOME nor HOME is set";
    } else {
        setup = ReadyOwnFolder(sources.userFolder, sources.installedData, created);
    }
    if (!setup.folder.empty() && setup.folder != current) {
        fs::current_path(setup.folder, ec);
        if (ec) {
            setup.error = "cannot enter the folder " + setup.folder.string() + ": " + ec.message();
            setup.folder.clear();
        }
    }
    if (setup.folder.empty()) RemoveCreated(created);
    return setup;
}

}  // namespace velmo
