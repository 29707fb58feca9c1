// The byte form every data file uses: 32-bit little-endian integers and length-prefixed
// 8-bit strings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/FileIo.h"

namespace velmo {

class CArchiveWriter {
  public:
    void WriteInt(int32_t value);
    // Prefix: one byte below 255; FF + 16-bit below 65534; FF FF FF + 32-bit above.
    void WriteString(const std::string& text);
    const Bytes& Data() const { return bytes_; }

  private:
    Bytes bytes_;
};

// Reads from a byte buffer it does not own. Never reads past the end and never allocates more
// than the bytes that are left; a value that does not fit is the end-of-file case: the read
// returns false, and every later read fails too.
class CArchiveReader {
  public:
    CArchiveReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    explicit CArchiveReader(const Bytes& bytes) : CArchiveReader(bytes.data(), bytes.size()) {}

    bool ReadInt(int32_t& value);
    // Also accepts a short length in a longer form and the 16-bit wide form (FF FE FF, a length
    // in characters, UTF-16LE): code units up to 0xFF become that byte, others '?'.
    bool ReadString(std::string& text);

    bool Failed() const { return failed_; }
    size_t Position() const { return pos_; }

  private:
    bool ReadBytes(void* out, size_t n);
    bool ReadLength(uint64_t& length, bool& wide, bool allowWide);
    bool Fail() {
        failed_ = true;
        return false;
    }

    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    bool failed_ = false;
};

// Every data file opens with its own magic string and then this version.
inline constexpr int32_t FILE_VERSION = 100;

void WriteFileHeader(CArchiveWriter& out, std::string_view magic);
// True when the reader stands at exactly this magic followed by FILE_VERSION; reads just those.
bool ReadFileHeader(CArchiveReader& in, std::string_view magic);

}  // namespace velmo
