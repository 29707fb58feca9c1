// The open and save file dialogs as the game asks for them.
#pragma once

#include <string>

namespace velmo {

struct FileDialogRequest {
    bool save = false;          // save form (asks before overwriting) or open form
    std::string defaultExt;     // "vsv": added to a typed name without extension
    std::string initialName;    // "untitled"
    std::string filter;         // "Velmo Save Files (*.vsv)|*.vsv|All Files (*.*)|*.*||"
    std::string initialFolder;  // folder the dialog opens in (the game folder)
    std::string caption;        // what is opened or saved: "Load Game"
};

struct FileDialogResult {
    bool ok = false;       // false: the player cancelled
    std::string pathName;  // full path of the chosen file
    std::string fileName;  // its name with extension, without folder
};

}  // namespace velmo
