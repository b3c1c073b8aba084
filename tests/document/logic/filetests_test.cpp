/*
 * Tests the file sniffing done before loading. TestData marks bytes as RTF by their opening
 * signature and notes a zero byte in the first 8192 bytes; binary() means a zero byte in data that
 * is not RTF. TestFile, IsRtfFile, IsBinaryFile and BinaryTest apply the same checks to files on
 * disk, and an unreadable path comes back with an error text.
 */
#include "document/logic/filetests.h"

#include "support/fileio_testutil.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Gives each test its own scratch folder; Write creates a file there with the given bytes and
// returns its full path.
class FileTestsDir : public ::testing::Test {
protected:
    std::string Write(const std::string &name, const std::string &bytes)
    {
        const std::string path = dir_ / name;
        fileio_testutil::spit(path, bytes);
        return path;
    }
    fileio_testutil::ScratchDir dir_;
};

// size copies of 'a' with one zero at offset, which must be smaller than size.
std::string TextWithZeroAt(std::size_t offset, std::size_t size)
{
    std::string bytes(size, 'a');
    bytes[offset] = '\0';
    return bytes;
}

} // namespace

TEST(FileTestsData, RtfSignatureIsExactAndCaseSensitive)
{
    // The signature is the five bytes "{\rtf" at offset 0, case-sensitive, so a leading blank,
    // another case or a shorter head is not RTF.
    const std::pair<std::string, bool> cases[] = {
        {"{\\rtf1\\ansi hello}", true},
        {"{\\rtf", true},
        {"{\\RTF1\\ansi}", false},
        {"{\\Rtf1", false},
        {"{\\rt", false},
        {" {\\rtf1", false},
        {"", false},
    };
    for (const auto &[head, rtf] : cases)
        EXPECT_EQ(tavro::TestData(head).rtf, rtf) << head;
}

TEST(FileTestsData, OnlyTheFirst8192BytesDecideBinary)
{
    // 8191 is the last offset examined; a zero at 8192 is outside the window and does not count.
    EXPECT_TRUE(tavro::TestData(TextWithZeroAt(0, 100)).binary());
    EXPECT_TRUE(tavro::TestData(TextWithZeroAt(8191, 9000)).binary());
    EXPECT_FALSE(tavro::TestData(TextWithZeroAt(8192, 9000)).binary());
    EXPECT_FALSE(tavro::TestData(std::string(100, 'x')).binary());
}

TEST(FileTestsData, RtfWithZeroBytesIsNeverBinary)
{
    const auto t = tavro::TestData(std::string("{\\rtf1 ") + '\0' + "tail");
    EXPECT_TRUE(t.zeroByte);
    EXPECT_TRUE(t.rtf);
    EXPECT_FALSE(t.binary());
    EXPECT_TRUE(tavro::TestData(std::string("{\\RTF1 ") + '\0').binary());
}

// The on-disk checks read the same 8192-byte window as TestData.
TEST_F(FileTestsDir, ZeroByteAt8191IsBinaryAt8192IsNot)
{
    const std::string at8191 = Write("a.bin", TextWithZeroAt(8191, 8192));
    const std::string at8192 = Write("b.bin", TextWithZeroAt(8192, 8193));
    const std::string text = Write("c.txt", std::string(100, 'x'));
    EXPECT_TRUE(tavro::IsBinaryFile(at8191));
    EXPECT_TRUE(tavro::BinaryTest(at8191));
    EXPECT_FALSE(tavro::IsBinaryFile(at8192));
    EXPECT_FALSE(tavro::BinaryTest(at8192));
    EXPECT_FALSE(tavro::BinaryTest(text));
}

TEST_F(FileTestsDir, RtfFilesByTheirFirstFiveBytes)
{
    const std::string rtf = Write("a.rtf", std::string("{\\rtf1\\ansi ") + '\0' + "}");
    const std::string upper = Write("b.rtf", std::string("{\\RTF1\\ansi ") + '\0' + "}");
    const std::string shortFile = Write("c.rtf", "{\\rt");
    EXPECT_TRUE(tavro::IsRtfFile(rtf));
    // IsBinaryFile reports the zero byte even in an RTF file, while BinaryTest does not call an
    // RTF file binary; an uppercase signature is not RTF, so its zero byte does make it binary.
    EXPECT_TRUE(tavro::IsBinaryFile(rtf));
    EXPECT_FALSE(tavro::BinaryTest(rtf));
    EXPECT_FALSE(tavro::IsRtfFile(upper));
    EXPECT_TRUE(tavro::BinaryTest(upper));
    EXPECT_FALSE(tavro::IsRtfFile(shortFile));
}

TEST_F(FileTestsDir, UnreadableFilesReportWhyAndAreNeitherRtfNorBinary)
{
    // A missing file and a folder both fail to read, and neither may be reported as RTF or binary.
    for (const std::string &path : {dir_ / "missing.txt", dir_.path()}) {
        const auto t = tavro::TestFile(path);
        EXPECT_FALSE(t.readable) << path;
        EXPECT_FALSE(t.error.empty()) << path;
        EXPECT_FALSE(t.rtf || t.zeroByte || t.binary()) << path;
        EXPECT_FALSE(tavro::IsRtfFile(path));
        EXPECT_FALSE(tavro::IsBinaryFile(path));
    }
    // An empty file reads fine, so readable depends on opening the file, not on its having any
    // bytes.
    EXPECT_TRUE(tavro::TestFile(Write("empty.txt", "")).readable);
}
