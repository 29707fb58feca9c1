// A fresh temporary folder that is the current folder while the object lives.
#pragma once

#include <sys/stat.h>

#include <set>
#include <string>

#include "platform/FileIo.h"

namespace velmo::test {

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder, ending with '/'.
    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + name; }

    void Write(const std::string& name, const Bytes& bytes) const;
    void Write(const std::string& name, const std::string& text) const;
    Bytes Read(const std::string& name) const;
    bool Exists(const std::string& name) const;

  private:
    std::string path_;
    std::string previous_;
};

// What the name itself is (a link is not followed); zeros where there is nothing.
struct stat StatOf(const std::string& path);
// The names directly in the folder.
std::set<std::string> NamesIn(const std::string& folder);

// "0a ff" style hex to bytes; blanks and newlines are ignored.
Bytes Hex(const std::string& hex);
// Bytes of a text, without terminator.
Bytes Text(const std::string& text);
// Little-endian 32-bit integer.
Bytes Int32(int32_t value);
Bytes Concat(std::initializer_list<Bytes> parts);

}  // namespace velmo::test
