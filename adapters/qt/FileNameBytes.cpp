/*
 * Works on the raw bytes that readdir gives, beside Qt's own listing. Both public functions walk a
 * folder through ForEachNameNotUtf8: one stops at the first entry that reads as the typed name,
 * the other gathers each plain file that fits a pattern.
 */
#include "adapters/qt/FileNameBytes.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <QString>
#include <algorithm>
#include <functional>

#include "adapters/qt/QtText.h"
#include "platform/Paths.h"

namespace velmo {

namespace {

bool IsUtf8(const std::string& name) {
    // A name in another encoding does not survive the round trip: the single byte E9, read as
    // Latin-1, comes back as C3 A9.
    return FromQString(ToQString(name)) == name;
}

// Calls `visit` with each name of the folder that is not UTF-8 until it returns false.
void ForEachNameNotUtf8(const std::string& folder,
                        const std::function<bool(const std::string&)>& visit) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!IsUtf8(name) && !visit(name)) break;
    }
    ::closedir(dir);
}

}  // namespace

std::string FileNameBytes(const std::string& path) {
    struct stat st {};
    const std::string name = FileName(path);
    // lstat also finds a link whose target is gone, so such a path is kept as it is.
    if (name.empty() || ::lstat(path.c_str(), &st) == 0) return path;
    // Latin-1 reads every byte as one character of its own: no two names read alike.
    const QString typed = QString::fromUtf8(name);
    std::string found;
    ForEachNameNotUtf8(ParentPath(path), [&](const std::string& entry) {
        if (ToQString(entry) == typed) found = entry;
        return found.empty();
    });
    return found.empty() ? path : JoinPath(ParentPath(path), found);
}

std::vector<std::string> FilesQtCannotList(const std::string& folder,
                                           const std::vector<std::string>& patterns) {
    std::vector<std::string> files;
    ForEachNameNotUtf8(folder, [&](const std::string& name) {
        const bool fits = std::any_of(patterns.begin(), patterns.end(), [&](const std::string& p) {
            // FNM_PERIOD makes a leading dot need a dot in the pattern: "*.vsn" takes "A.VSN" but
            // not ".a.vsn".
            return ::fnmatch(p.c_str(), name.c_str(), FNM_CASEFOLD | FNM_PERIOD) == 0;
        });
        if (fits && IsPlainFile(JoinPath(folder, name))) files.push_back(name);
        return true;
    });
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace velmo
