/*
 * Gives a test its own folder on the real disk and makes it the process's current folder, so
 * relative paths land there too. Construction creates and enters it; destruction goes back and
 * deletes it with its contents. Since the current folder belongs to the whole process, objects
 * alive together must end in reverse order. The free functions build and inspect the bytes that
 * tests write and read.
 */
#include "fakes/TempFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace velmo::test {

struct stat StatOf(const std::string& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st;
}

std::set<std::string> NamesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

TempFolder::TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "velmo-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern + "/";
    previous_ = fs::current_path().string();
    fs::current_path(path_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // Leaves the folder before deleting it; the error_code overloads report failures without
    // throwing from the destructor.
    fs::current_path(previous_, ec);
    // A test may have taken away the folder's rights, and without them its entries could not be
    // removed.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

void TempFolder::Write(const std::string& name, const Bytes& bytes) const {
    fs::path p = path_ + name;
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void TempFolder::Write(const std::string& name, const std::string& text) const {
    Write(name, Text(text));
}

Bytes TempFolder::Read(const std::string& name) const {
    std::ifstream in(path_ + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

bool TempFolder::Exists(const std::string& name) const {
    return fs::exists(path_ + name);
}

// Digits are gathered before pairing, so "0 a ff" gives 0a ff; an odd last digit is dropped.
Bytes Hex(const std::string& hex) {
    Bytes out;
    std::string digits;
    for (char c : hex)
        if (std::isxdigit(static_cast<unsigned char>(c))) digits += c;
    for (size_t i = 0; i + 1 < digits.size(); i += 2)
        out.push_back(uint8_t(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return out;
}

Bytes Text(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

Bytes Int32(int32_t value) {
    // Unsigned, so the shifts are well defined for negatives: -2 gives fe ff ff ff.
    uint32_t u = uint32_t(value);
    return {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace velmo::test
