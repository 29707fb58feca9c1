// Runs part of a test in a child process whose file writes fail the way a player's machine
// makes them fail, also for root: the child reports what the game showed and every file of
// the game folder as it saw it afterwards.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "fakes/GameFixture.h"

namespace velmo::test {

enum class Fault {
    FolderNotWritable,   // the game folder's mode forbids writing, and root's override is dropped
    FilesReadOnly,       // the game folder's files are made read-only, root's override dropped
    ReadOnlyFileSystem,  // the game folder is a read-only mount
    DiskFull,            // the game folder is a file system with no block left
    FileSizeLimit,       // every file may grow to 50 bytes only
};

const char* FaultName(Fault fault);

struct ChildReport {
    std::string notMade;  // why the fault could not be made here; the rest is then empty
    std::vector<MessageBoxRequest> messages;
    bool quitRequested = false;
    std::map<std::string, Bytes> files;  // by path relative to the game folder
};

// Every regular file below the folder, by relative path.
std::map<std::string, Bytes> FolderFiles(const std::string& folder);

// Forks; the child makes the fault on f's game folder, runs `act` and reports. The fault dies
// with the child, except for FolderNotWritable's folder mode, which is put back.
ChildReport RunWithFault(Fault fault, GameFixture& f, const std::function<void()>& act);

}  // namespace velmo::test
