#include "platform/HostPath.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace velmo {

namespace {

bool EqualNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// The entry of `folder` whose name equals `name` but for letter case, or `name` itself.
fs::path MatchComponent(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (EqualNoCase(entry, name)) return folder / entry;
    }
    return folder / name;
}

}  // namespace

std::string HostPath(const std::string& storedName) {
    std::string slashed = storedName;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    fs::path exact(slashed);
    if (slashed.empty() || Exists(exact)) return slashed;

    fs::path result = exact.root_path();
    for (const fs::path& part : exact.relative_path()) {
        std::string name = part.string();
        if (name.empty() || name == "." || name == "..") {
            result /= part;
            continue;
        }
        fs::path candidate = result / part;
        result = Exists(candidate) ? candidate : MatchComponent(result, name);
    }
    std::string out = result.string();
    if (!slashed.empty() && slashed.back() == '/' && (out.empty() || out.back() != '/')) out += '/';
    return out;
}

bool SameFolder(const std::string& a, const std::string& b) {
    std::error_code ec;
    return fs::is_directory(a, ec) && fs::equivalent(a, b, ec) && !ec;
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
