// A file that the game writes over and over while it runs (the kept game, after every turn).
// Each save goes into a spare file of its own beside it, is flushed there and trades names
// with the file in one step: the file is whole at every moment, as with a save through a
// temporary, but no file is made or freed per save, and on a disk that writes synchronously
// each of those is a wait of its own.
#pragma once

#include <sys/stat.h>

#include <string>

#include "platform/FileIo.h"
#include "platform/UniqueFd.h"

namespace velmo {

class CFileWithSpare {
  public:
    // The file's stored path; nothing is opened or made yet.
    explicit CFileWithSpare(std::string path);
    // The spare goes with it.
    ~CFileWithSpare();
    CFileWithSpare(const CFileWithSpare&) = delete;
    CFileWithSpare& operator=(const CFileWithSpare&) = delete;

    // As SaveNamedFile: refused where a write in place would be and where a symbolic link has
    // the name; false, with errno set, on any failure. Where the name is free, the file has
    // further names or the file system trades no names, it is SaveNamedFile.
    bool Save(const Bytes& bytes);
    // Removes the file (never a folder that took its name) and the spare.
    void Remove();

  private:
    enum class Outcome { Saved, Failed, NoSpare };
    void OpenFolder();
    Outcome SaveThroughSpare(const struct stat& st, const Bytes& bytes);
    bool MakeSpare(const struct stat& st);
    void DropSpare();

    std::string path_;
    std::string name_;
    UniqueFd folder_;
    UniqueFd spare_;  // open and locked while it is ours, so that no cleaner takes it
    std::string spareName_;
};

}  // namespace velmo
