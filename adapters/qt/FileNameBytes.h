// Qt holds file names as Unicode text and lists no name that is not valid UTF-8; the game shows
// such a name in its Latin-1 reading. Such files are found here, and a name typed or picked in
// that reading is taken back to the bytes of the file it stands for.
#pragma once

#include <string>
#include <vector>

namespace velmo {

// `path` (UTF-8) as it stands when it names a file; otherwise, when an entry of its folder whose
// name is not UTF-8 reads as its last name, the path to that entry.
std::string FileNameBytes(const std::string& path);

// The plain files of `folder` whose names are not UTF-8 and match one of the patterns ("*.vsn",
// letter case aside), sorted by their bytes.
std::vector<std::string> FilesQtCannotList(const std::string& folder,
                                           const std::vector<std::string>& patterns);

}  // namespace velmo
