#include "app/GameFolderSetup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <system_error>

#include "platform/FileIo.h"
#include "platform/HostPath.h"
#include "platform/Paths.h"
#include "platform/Translate.h"
#include "skins/SkinFile.h"

namespace velmo {

namespace {

std::string ErrorText(int error) {
    return std::generic_category().message(error);
}

bool IsGameFolder(const std::string& folder) {
    return FileOpensForReading(JoinPath(folder, STANDARD_SKIN_FILE));
}

// Makes the folder unless there is one; 0 when it is there afterwards, else the errno.
int MakeFolder(const std::string& folder, bool& made) {
    made = ::mkdir(folder.c_str(), 0777) == 0;
    const int error = made ? 0 : errno;
    return error == EEXIST && IsFolder(folder) ? 0 : error;
}

// The errno when the path cannot be looked at, 0 when it is a folder, -1 when it is none.
int FolderState(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno;
    return S_ISDIR(st.st_mode) ? 0 : -1;
}

// Creates the folder and those above it that are missing, noting each one made here.
bool CreateFolder(const std::string& folder, CreatedPaths& created, std::string& error) {
    int failure = 0;
    for (size_t end = 0; end < folder.size() && !failure; ++end) {
        end = std::min(folder.find('/', end), folder.size());
        if (end > 0 && folder[end - 1] == '/') continue;  // no name before this separator
        const std::string partial = folder.substr(0, end == 0 ? 1 : end);
        bool made = false;
        failure = MakeFolder(partial, made);
        if (made) created.folders.push_back(partial);
    }
    if (!failure) failure = FolderState(folder);
    if (failure == 0) return true;
    error = failure > 0 ? Fill(Tr("cannot create the folder %1: %2"), {folder, ErrorText(failure)})
                        : Fill(Tr("cannot create the folder %1"), {folder});
    return false;
}

// The game ships nothing near this (its largest files are skin pictures of about 400 KB).
constexpr size_t MAX_INSTALLED_FILE_BYTES = size_t(64) << 20;

// Copies one file unless the folder has it already, letter case aside: the game looks its
// files up that way, so the player's "Midi/Music1.mid" stands for "midi/music1.mid".
bool CopyIfMissing(const std::string& from, const std::string& to, CreatedPaths& created,
                   std::string& error) {
    const std::string target = HostPath(to);
    if (FileOpensForReading(target)) return true;
    std::optional<Bytes> bytes = ReadWholeFile(from, MAX_INSTALLED_FILE_BYTES);
    if (!bytes) {
        error = Fill(Tr("cannot read %1"), {from});
        return false;
    }
    if (!CreateFolder(ParentPath(target), created, error)) return false;
    if (SaveNewFile(target, *bytes)) {
        created.files.push_back(target);
        return true;
    }
    // Another copy of the game starting at the same moment may have written it meanwhile.
    if (FileOpensForReading(target)) return true;
    error = Fill(Tr("cannot write %1"), {target});
    return false;
}

// Takes back what a failed start made. A folder goes only while empty: another start may be
// filling it.
void RemoveCreated(const CreatedPaths& created) {
    for (const std::string& file : created.files) std::remove(file.c_str());
    for (auto folder = created.folders.rbegin(); folder != created.folders.rend(); ++folder)
        std::remove(folder->c_str());
}

// The chosen or the player's own folder, created and given what it lacks of the installed data.
GameFolderSetup ReadyOwnFolder(const std::string& given, const std::string& data,
                               CreatedPaths& created) {
    GameFolderSetup setup;
    std::string folder = LexicallyNormal(AbsolutePath(given));
    if (FileName(folder).empty()) folder = ParentPath(folder);
    if (!CreateFolder(folder, created, setup.error)) return setup;
    if (!data.empty() && IsFolder(data) && !FillGameFolder(folder, data, created, setup.error))
        return setup;
    setup.folder = folder;
    return setup;
}

}  // namespace

std::string UserGameFolder(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && *xdgDataHome == '/') return JoinPath(xdgDataHome, "velmo");
    if (home && *home) return JoinPath(home, ".local/share/velmo");
    return {};
}

std::string InstalledDataFolder(const std::string& executable) {
    return LexicallyNormal(JoinPath(ParentPath(executable), "../share/velmo"));
}

std::string HelpPagePath(const std::string& executable, const std::string& language) {
    const std::string name = FileName(executable);
    for (const std::string& page :
         {language.empty() ? "" : name + "." + language + ".html", name + ".html"}) {
        if (page.empty()) continue;
        for (const std::string& folder : {ParentPath(executable), InstalledDataFolder(executable)})
            if (IsPlainFile(JoinPath(folder, page))) return JoinPath(folder, page);
    }
    return JoinPath(ParentPath(executable), name + ".html");
}

std::string LocaleFolder(const std::string& executable) {
    const std::string build = JoinPath(ParentPath(executable), "game/locale");
    if (IsFolder(build)) return build;
    return LexicallyNormal(JoinPath(ParentPath(executable), "../share/locale"));
}

std::string ExecutablePath() {
    return LinkTarget("/proc/self/exe");
}

bool FillGameFolder(const std::string& folder, const std::string& data, CreatedPaths& created,
                    std::string& error) {
    bool copied = true;
    const int failure = WalkPlainFiles(data, [&](const std::string& relative) {
        copied =
            CopyIfMissing(JoinPath(data, relative), JoinPath(folder, relative), created, error);
        return copied;
    });
    if (!copied) return false;
    if (failure == 0) return true;
    error = Fill(Tr("cannot read the game data in %1: %2"), {data, ErrorText(failure)});
    return false;
}

GameFolderSetup SetUpGameFolder(const GameFolderSources& sources) {
    const std::string current = CurrentFolder();
    GameFolderSetup setup;
    CreatedPaths created;
    if (!sources.chosenFolder.empty()) {
        setup = ReadyOwnFolder(sources.chosenFolder, sources.installedData, created);
    } else if (!current.empty() && IsGameFolder(current)) {
        setup.folder = current;
    } else if (sources.userFolder.empty()) {
        setup.error = Tr("no folder for the game's files: neither XDG_DATA_HOME nor HOME is set");
    } else {
        setup = ReadyOwnFolder(sources.userFolder, sources.installedData, created);
    }
    if (!setup.folder.empty() && setup.folder != current && ::chdir(setup.folder.c_str()) != 0) {
        const int failure = errno;
        setup.error =
            Fill(Tr("cannot enter the folder %1: %2"), {setup.folder, ErrorText(failure)});
        setup.folder.clear();
    }
    if (setup.folder.empty()) RemoveCreated(created);
    return setup;
}

}  // namespace velmo
