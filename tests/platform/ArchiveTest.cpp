// The archive byte form: integers, the writer's three string prefixes, the reader's forms, and
// lengths that run past the end; the magic-and-version header of the data files.
#include <gtest/gtest.h>

#include "fakes/TempFolder.h"
#include "platform/Archive.h"

using namespace velmo;
using velmo::test::Hex;

TEST(Archive, IntegersAreLittleEndianTwosComplement) {
    CArchiveWriter w;
    w.WriteInt(100);
    w.WriteInt(-1);
    w.WriteInt(INT32_MIN);
    // The lowest byte comes first: 100 is 0x64 and gives 64 00 00 00, while INT32_MIN is
    // 0x80000000 and gives 00 00 00 80.
    EXPECT_EQ(w.Data(), Hex("64000000 ffffffff 00000080"));
    CArchiveReader r(w.Data());
    int32_t a, b, c;
    ASSERT_TRUE(r.ReadInt(a) && r.ReadInt(b) && r.ReadInt(c));
    EXPECT_EQ(a, 100);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(c, INT32_MIN);
}

// `prefix` is the hex form of the bytes expected before the text of `length` characters.
struct PrefixCase {
    size_t length;
    const char* prefix;
};

std::ostream& operator<<(std::ostream& os, const PrefixCase& c) {
    return os << c.length;
}

class ArchiveStringPrefix : public testing::TestWithParam<PrefixCase> {};

TEST_P(ArchiveStringPrefix, WriterChoosesThePrefixByLengthAndReaderReadsItBack) {
    std::string text(GetParam().length, 'x');
    CArchiveWriter w;
    w.WriteString(text);
    Bytes prefix = Hex(GetParam().prefix);
    // This has to stop the test on failure, since the next check takes prefix.size() bytes from
    // the data and would run past the end of a shorter result.
    ASSERT_EQ(w.Data().size(), prefix.size() + text.size());
    EXPECT_EQ(Bytes(w.Data().begin(), w.Data().begin() + long(prefix.size())), prefix);
    CArchiveReader r(w.Data());
    std::string back;
    ASSERT_TRUE(r.ReadString(back));
    EXPECT_EQ(back, text);
}

// The lengths sit on both sides of each change of form. 254 is the last to fit one byte, because
// ff announces a 16-bit length. 65533 is the last 16-bit one: 65534 would be written fe ff, which
// after ff marks a wide string, so it moves on to the 32-bit form behind ff ffff. 70000 is
// 0x00011170, stored as 70 11 01 00.
INSTANTIATE_TEST_SUITE_P(Lengths, ArchiveStringPrefix,
                         testing::Values(PrefixCase{0, "00"}, PrefixCase{3, "03"},
                                         PrefixCase{254, "fe"}, PrefixCase{255, "ff ff00"},
                                         PrefixCase{300, "ff 2c01"}, PrefixCase{65533, "ff fdff"},
                                         PrefixCase{65534, "ff ffff feff0000"},
                                         PrefixCase{70000, "ff ffff 70110100"}));

// No terminator is stored: "abc" is its length and three letters, and the empty string is a single
// zero byte.
TEST(Archive, AbcAndEmptyString) {
    CArchiveWriter w;
    w.WriteString("abc");
    w.WriteString("");
    EXPECT_EQ(w.Data(), Hex("03 616263 00"));
}

// `text` is compared only when `ok` is true, so failing cases leave it empty.
struct ReadCase {
    const char* name;
    const char* bytes;
    bool ok;
    std::string text;
};

std::ostream& operator<<(std::ostream& os, const ReadCase& c) {
    return os << c.name;
}

class ArchiveReadForms : public testing::TestWithParam<ReadCase> {};

TEST_P(ArchiveReadForms, ReadsOrFailsAtTheEnd) {
    Bytes bytes = Hex(GetParam().bytes);
    CArchiveReader r(bytes);
    // Starts with a value that no case expects, so a read that reports success without storing its
    // text is noticed.
    std::string text = "unchanged";
    EXPECT_EQ(r.ReadString(text), GetParam().ok);
    if (GetParam().ok) {
        EXPECT_EQ(text, GetParam().text);
    }
    EXPECT_EQ(r.Failed(), !GetParam().ok);
}

// After the wide marker ff feff the length starts afresh and counts 16-bit units, not bytes: "02
// 4100 42" needs four bytes and has three, so it fails. The units e900, ac20 and 7a00 are U+00E9,
// U+20AC and U+007A; the middle one has no Latin-1 byte and turns into a question mark. The huge
// lengths must be refused against the bytes that are left, without a size calculation wrapping
// round.
INSTANTIATE_TEST_SUITE_P(
    Forms, ArchiveReadForms,
    testing::Values(ReadCase{"ShortLengthInLongForm", "ff 0500 68656c6c6f", true, "hello"},
                    ReadCase{"ThirtyTwoBitForm", "ff ffff 03000000 616263", true, "abc"},
                    ReadCase{"WideForm", "ff feff 03 6100 6200 6300", true, "abc"},
                    ReadCase{"WideFormLongLength", "ff feff ff 0200 4100 4200", true, "AB"},
                    ReadCase{"WideAboveLatin1BecomesQuestionMark", "ff feff 03 e900 ac20 7a00",
                             true, "\xe9?z"},
                    ReadCase{"WideMarkerTwice", "ff feff ff feff 00", false, ""},
                    ReadCase{"Empty", "", false, ""},
                    ReadCase{"LengthPastEnd", "05 616263", false, ""},
                    ReadCase{"TruncatedLongPrefix", "ff 05", false, ""},
                    ReadCase{"HugeLengthPastEnd", "ff ffff ffffffff 61", false, ""},
                    ReadCase{"WideLengthPastEnd", "ff feff ff ffff ffffff7f 4100", false, ""},
                    ReadCase{"WideOddBytes", "ff feff 02 4100 42", false, ""}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// Three bytes are too few for an integer. Read from the start as a string, they would be valid,
// with length 1 and one zero byte, so the second read fails because the reader remembers the
// failure.
TEST(Archive, AFailedReadMakesEveryLaterReadFail) {
    Bytes bytes = Hex("01 00 00");
    CArchiveReader r(bytes);
    int32_t v = 7;
    EXPECT_FALSE(r.ReadInt(v));
    EXPECT_EQ(v, 7);
    std::string s;
    EXPECT_FALSE(r.ReadString(s));
}

TEST(Archive, FileHeaderIsTheMagicThenVersion100) {
    CArchiveWriter w;
    WriteFileHeader(w, "MAGIC");
    EXPECT_EQ(w.Data(), Hex("05 4d41474943 64000000"));
}

// `ok` tells whether the bytes open with the header for "MAGIC"; bytes behind a good header do not
// spoil it.
struct HeaderCase {
    const char* name;
    const char* bytes;
    bool ok;
};

std::ostream& operator<<(std::ostream& os, const HeaderCase& c) {
    return os << c.name;
}

class ArchiveFileHeader : public testing::TestWithParam<HeaderCase> {};

TEST_P(ArchiveFileHeader, AcceptsOnlyThisMagicAndVersion100) {
    Bytes bytes = Hex(GetParam().bytes);
    CArchiveReader r(bytes);
    EXPECT_EQ(ReadFileHeader(r, "MAGIC"), GetParam().ok);
    if (GetParam().ok) {
        // One length byte, five letters and four version bytes make 10. With data behind the
        // header the position must be the same, so that the caller goes on reading there.
        EXPECT_EQ(r.Position(), 10u) << "the header alone is read";
    }
}

// The longer and shorter magics each share a beginning with "MAGIC", so comparing only the common
// part would accept them. Versions 99 (0x63) and 101 (0x65) lie directly beside the accepted 100
// (0x64).
INSTANTIATE_TEST_SUITE_P(
    Headers, ArchiveFileHeader,
    testing::Values(HeaderCase{"Good", "05 4d41474943 64000000", true},
                    HeaderCase{"GoodWithDataBehind", "05 4d41474943 64000000 07000000", true},
                    HeaderCase{"WrongMagic", "05 4d41474958 64000000", false},
                    HeaderCase{"LongerMagic", "06 4d4147494343 64000000", false},
                    HeaderCase{"ShorterMagic", "04 4d414749 64000000", false},
                    HeaderCase{"Version99", "05 4d41474943 63000000", false},
                    HeaderCase{"Version101", "05 4d41474943 65000000", false},
                    HeaderCase{"TruncatedInString", "05 4d4147", false},
                    HeaderCase{"TruncatedInVersion", "05 4d41474943 6400", false},
                    HeaderCase{"Empty", "", false}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });
