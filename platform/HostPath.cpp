#include "platform/HostPath.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace velmo {

namespace {

// The longest path the system opens. Anything longer names no file, so it is not looked up:
// a skin file of a hundred thousand components would otherwise cost a folder listing each.
constexpr size_t HOST_PATH_MAX = 4096;

bool EqualNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool Exists(const std::string& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// The entry of `folder` (empty for the current one) whose name equals `name` but for letter
// case, or nothing.
std::string MatchComponent(const std::string& folder, const std::string& name) {
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (EqualNoCase(entry, name)) return entry;
    }
    return {};
}

}  // namespace

std::string HostPath(const std::string& storedName) {
    std::string slashed = storedName;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    if (slashed.empty() || slashed.size() > HOST_PATH_MAX || Exists(slashed)) return slashed;

    // Component by component, appending to one string. Below the first component that matches
    // nothing nothing can exist, so the rest is taken as given without looking.
    std::string result = slashed.front() == '/' ? "/" : "";
    bool looking = true;
    size_t start = 0;
    while (start < slashed.size()) {
        size_t end = std::min(slashed.find('/', start), slashed.size());
        std::string name = slashed.substr(start, end - start);
        start = end + 1;
        if (name.empty()) continue;
        if (!result.empty() && result.back() != '/') result += '/';
        size_t nameAt = result.size();
        result += name;
        if (!looking || name == "." || name == ".." || Exists(result)) continue;
        std::string match = MatchComponent(result.substr(0, nameAt), name);
        if (match.empty())
            looking = false;
        else
            result.replace(nameAt, std::string::npos, match);
    }
    if (slashed.back() == '/' && (result.empty() || result.back() != '/')) result += '/';
    return result;
}

std::string NormalisePath(const std::string& path) {
    std::string slashed = path;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    std::error_code ec;
    fs::path abs = fs::absolute(fs::path(slashed), ec);
    if (ec) abs = fs::path(slashed);
    return abs.lexically_normal().string();
}

}  // namespace velmo
