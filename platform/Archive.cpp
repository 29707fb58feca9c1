/*
 * Turns integers and strings into bytes and back, the string's length choosing the form of its
 * prefix. The reader checks every size against the bytes left before it moves on. Its failure flag
 * stays set, so a chain of reads can be judged by the last one.
 */
#include "platform/Archive.h"

#include <cstring>

#include "platform/ByteOrder.h"

namespace velmo {

void CArchiveWriter::WriteInt(int32_t value) {
    uint32_t u = uint32_t(value);
    for (int i = 0; i < 4; ++i) bytes_.push_back(uint8_t(u >> (8 * i)));
}

void CArchiveWriter::WriteString(const std::string& text) {
    size_t n = text.size();
    // 255 itself takes the longer form, as FF marks it: 300 is written FF 2C 01. The words FFFE
    // and FFFF stay out of the 16-bit form because the reader takes them as marks.
    if (n < 255) {
        bytes_.push_back(uint8_t(n));
    } else if (n < 0xFFFE) {
        bytes_.push_back(0xFF);
        bytes_.push_back(uint8_t(n));
        bytes_.push_back(uint8_t(n >> 8));
    } else {
        bytes_.insert(bytes_.end(), {0xFF, 0xFF, 0xFF});
        WriteInt(int32_t(uint32_t(n)));
    }
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

bool CArchiveReader::ReadBytes(void* out, size_t n) {
    // Subtracting cannot wrap, as pos_ never passes size_; pos_ + n could.
    if (failed_ || n > size_ - pos_) return Fail();
    if (n) std::memcpy(out, data_ + pos_, n);
    pos_ += n;
    return true;
}

bool CArchiveReader::ReadInt(int32_t& value) {
    uint8_t b[4];
    if (!ReadBytes(b, 4)) return false;
    value = int32_t(LoadLe32(b));
    return true;
}

bool CArchiveReader::ReadLength(uint64_t& length, bool& wide, bool allowWide) {
    uint8_t b;
    if (!ReadBytes(&b, 1)) return false;
    if (b < 0xFF) {
        length = b;
        return true;
    }
    uint8_t w[2];
    if (!ReadBytes(w, 2)) return false;
    uint32_t word = LoadLe16(w);
    if (word == 0xFFFE) {
        // A fresh prefix follows the wide mark. A second mark fails, so the recursion goes one
        // level deep at most.
        if (!allowWide) return Fail();
        wide = true;
        return ReadLength(length, wide, false);
    }
    if (word == 0xFFFF) {
        int32_t big;
        if (!ReadInt(big)) return false;
        // Through uint32_t, or a length from 2^31 up would be sign-extended to 64 bits.
        length = uint32_t(big);
        return true;
    }
    length = word;
    return true;
}

bool CArchiveReader::ReadString(std::string& text) {
    uint64_t length = 0;
    bool wide = false;
    if (!ReadLength(length, wide, true)) return false;
    // Doubling a 32-bit length cannot overflow 64 bits.
    uint64_t bytes = wide ? length * 2 : length;
    if (failed_ || bytes > size_ - pos_) return Fail();
    const uint8_t* p = data_ + pos_;
    pos_ += size_t(bytes);
    if (!wide) {
        text.assign(reinterpret_cast<const char*>(p), size_t(length));
        return true;
    }
    text.resize(size_t(length));
    for (size_t i = 0; i < length; ++i) {
        uint32_t unit = LoadLe16(p + 2 * i);
        text[i] = unit <= 0xFF ? char(unit) : '?';
    }
    return true;
}

void WriteFileHeader(CArchiveWriter& out, std::string_view magic) {
    out.WriteString(std::string(magic));
    out.WriteInt(FILE_VERSION);
}

bool ReadFileHeader(CArchiveReader& in, std::string_view magic) {
    std::string read;
    int32_t version = 0;
    // After a mismatch the reader stands past both values with Failed() still false.
    return in.ReadString(read) && in.ReadInt(version) && read == magic && version == FILE_VERSION;
}

}  // namespace velmo
