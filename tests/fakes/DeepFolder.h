// A folder so deep below the current one that its path is longer than any path the system
// opens; it is the current folder while the object lives.
#pragma once

#include <string>

namespace velmo::test {

class DeepFolder {
  public:
    DeepFolder();
    // Back in the folder it started from, the whole tree removed through descriptors.
    ~DeepFolder();
    DeepFolder(const DeepFolder&) = delete;
    DeepFolder& operator=(const DeepFolder&) = delete;

    // The folder's own path, as the system spells it.
    const std::string& Path() const { return path_; }

  private:
    int top_ = -1;  // the folder it started from
    std::string path_;
};

}  // namespace velmo::test
