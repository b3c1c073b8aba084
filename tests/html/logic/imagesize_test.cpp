/*
 * Exercises the image readers on the fixtures. GetJPGSize, GetPNGSize, GetGIFSize and GetBMPSize
 * each return an optional width and height, and SniffImageFormat picks a format from leading
 * bytes. ImageSizeOf hands a known format to its reader, and ReadImageFile opens a path and
 * reports format, size and readability. Tables of named cases check that malformed and truncated
 * input gives no size, and the file test writes real files, including a named pipe, under a
 * per-process temporary directory.
 */
#include "html/logic/imagesize.h"

#include "imagefixtures.h"
#include "support/fileio_testutil.h"
#include "support/timelimit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace tavro;
using namespace tavro::fixtures;

namespace {
// Renders a result as 'WxH' or 'none', so each case compares one string and a failure shows the
// size that was read.
std::string show(const std::optional<ImageSize> &s)
{
    return s ? std::to_string(s->width) + "x" + std::to_string(s->height) : "none";
}
} // namespace

TEST(JpegSize, FramesAndSegments)
{
    // The start-of-image marker followed by an APP1 segment with 40 filler bytes; in 'Exif first'
    // a frame follows with no JFIF segment at all.
    const std::string exifStart = bytes({0xFF, 0xD8}) + jpegSegment(0xE1, std::string("Exif\0\0MM\0\x2A", 10) + std::string(40, 'x'));
    // In 'fill bytes before a marker', substr(1) drops the frame's own 0xFF, so the three fill
    // bytes lead straight into its marker byte.
    const struct {
        const char *what;
        std::string data;
        const char *size;
    } cases[] = {
        {"baseline", jpeg(0xC0, 100, 50), "100x50"},
        {"extended", jpeg(0xC1, 640, 480), "640x480"},
        {"progressive", jpeg(0xC2, 1, 65535), "1x65535"},
        {"lossless is not read", jpeg(0xC3, 100, 50), "none"},
        {"Exif first", exifStart + jpegFrame(0xC0, 320, 200), "320x200"},
        {"frame after several APPn", jfifStart() + jpegSegment(0xE1, "abc") + jpegSegment(0xED, std::string(300, '\0'))
                                         + jpegSegment(0xEE, "") + jpegFrame(0xC2, 7, 9), "7x9"},
        {"fill bytes before a marker", jfifStart() + bytes({0xFF, 0xFF, 0xFF}) + jpegFrame(0xC0, 3, 4).substr(1), "3x4"},
        {"restart marker has no segment", jfifStart() + bytes({0xFF, 0xD0}) + jpegFrame(0xC0, 5, 6), "5x6"},
        {"no start-of-image", jpeg(0xC0, 1, 1).substr(2), "none"},
        {"only the start", bytes({0xFF, 0xD8}), "none"},
        {"segment length 0", jfifStart() + bytes({0xFF, 0xE1, 0, 0}) + jpegFrame(0xC0, 1, 1), "none"},
        {"segment length 1", jfifStart() + bytes({0xFF, 0xE1, 0, 1}) + jpegFrame(0xC0, 1, 1), "none"},
        {"segment longer than the file", jfifStart() + bytes({0xFF, 0xE1, 0xFF, 0xFF, 1, 2}), "none"},
        {"garbage between segments", jfifStart() + "x" + jpegFrame(0xC0, 1, 1), "none"},
        {"scan without frame", jfifStart() + jpegSegment(0xDA, "abc") + "\xFF\x00\xFF\xD9", "none"},
    };
    // Frames 0xC0 to 0xC2 give a size and 0xC3 does not. Fill bytes and a restart marker without a
    // length are stepped over. A length below 2, a length running past the data, a non-0xFF byte
    // where a marker should start, or a scan before any frame all give none.
    for (const auto &c : cases)
        EXPECT_EQ(show(GetJPGSize(c.data)), c.size) << c.what;
}

TEST(JpegSize, EveryTruncationGivesNoSize)
{
    // The whole is 46 bytes: 20 for jfifStart, 7 for the APP1 segment and 19 for the frame.
    const std::string whole = jfifStart() + jpegSegment(0xE1, "abc") + jpegFrame(0xC2, 100, 50);
    // sizeEnd is 36, which ends just after the width field.
    const std::size_t sizeEnd = whole.size() - 10; // the frame's component list is not needed
    // Every shorter prefix, down to empty, must give no size.
    for (std::size_t n = 0; n < sizeEnd; ++n)
        EXPECT_FALSE(GetJPGSize(std::string_view(whole).substr(0, n))) << n;
    EXPECT_EQ(show(GetJPGSize(whole.substr(0, sizeEnd))), "100x50");
}

TEST(PngSize, HeaderChunk)
{
    // Offset 12 holds the first chunk's type, so replacing it renames IHDR. Byte 6 lies inside the
    // eight-byte signature, past its first four bytes.
    std::string noHeader = png(1, 1);
    noHeader.replace(12, 4, "IDAT");
    std::string badSignature = png(1, 1);
    badSignature[6] = 'x';
    const struct {
        const char *what;
        std::string data;
        const char *size;
    } cases[] = {
        {"100 by 50", png(100, 50), "100x50"},
        {"wider than 16 bits", png(70000, 3), "70000x3"},
        {"cut in the height", png(100, 50).substr(0, 23), "none"},
        {"first chunk not IHDR", noHeader, "none"},
        {"signature differs after four bytes", badSignature, "none"},
        {"zero width", png(0, 5), "none"},
        {"empty", "", "none"},
    };
    // substr(0, 23) stops one byte short of the height's end. A zero width is refused, and 70000
    // shows that the full 32-bit width is read.
    for (const auto &c : cases)
        EXPECT_EQ(show(GetPNGSize(c.data)), c.size) << c.what;
}

TEST(GifSize, FirstImageDescriptor)
{
    // Cutting at the first 0x2C keeps the header, colour table and extension but drops the image
    // descriptor.
    std::string noImage = gif(1, 1);
    noImage.resize(noImage.find('\x2C'));
    const struct {
        const char *what;
        std::string data;
        const char *size;
    } cases[] = {
        {"with a colour table", gif(100, 50), "100x50"},
        {"without a colour table", gif(16, 300, false), "16x300"},
        {"cut in the colour table", gif(1, 1).substr(0, 20), "none"},
        {"no image descriptor", noImage, "none"},
        {"cut in the descriptor", gif(8, 8).substr(0, noImage.size() + 5), "none"},
        {"short header", gif(1, 1).substr(0, 12), "none"},
        {"not a GIF", "GIT89a" + gif(1, 1).substr(6), "none"},
    };
    // Signature and screen fields take 13 bytes, so 12 is short. 20 bytes stop inside the 12-byte
    // colour table. The descriptor cut keeps 5 bytes: the separator plus left and top, but no
    // width.
    for (const auto &c : cases)
        EXPECT_EQ(show(GetGIFSize(c.data)), c.size) << c.what;
}

TEST(BmpSize, InfoAndCoreHeaders)
{
    // A 12-byte core header stores width and height as 16-bit fields, here 40 by 30.
    const std::string core = "BM" + le32(32) + le32(0) + le32(26) + le32(12) + le16(40) + le16(30) + le16(1) + le16(24);
    const struct {
        const char *what;
        std::string data;
        const char *size;
    } cases[] = {
        {"bottom-up", bmp(100, 50), "100x50"},
        {"top-down", bmp(100, -50), "100x50"},
        {"core header", core, "40x30"},
        {"zero width", bmp(0, 5), "none"},
        {"negative width", bmp(-3, 5), "none"},
        {"most negative height", bmp(3, INT32_MIN), "none"},
        {"cut in the header", bmp(100, 50).substr(0, 25), "none"},
        {"header size 0", bmp(1, 1).replace(14, 4, le32(0)), "none"},
    };
    // A negative height is top-down and reported as its magnitude. A zero or negative width,
    // INT32_MIN as height, a cut at 25 bytes (inside the height at 22 to 25) and a header size of
    // 0 all give none.
    for (const auto &c : cases)
        EXPECT_EQ(show(GetBMPSize(c.data)), c.size) << c.what;
}

TEST(ImageSniffing, ByFirstBytesInOrder)
{
    const struct {
        const char *what;
        std::string data;
        ImageFormat format;
    } cases[] = {
        {"bmp", bmp(1, 1), ImageFormat::Bmp},
        {"jfif", jpeg(0xC0, 1, 1), ImageFormat::Jpeg},
        {"exif jpeg", bytes({0xFF, 0xD8, 0xFF, 0xE1}) + std::string(20, 'x'), ImageFormat::Unknown},
        {"jfif header with another length", bytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 0x11}) + "JFIF", ImageFormat::Unknown},
        {"png", png(1, 1), ImageFormat::Png},
        {"png by four bytes", "\x89PNGxxxx", ImageFormat::Png},
        {"gif", gif(1, 1), ImageFormat::Gif},
        {"text", "<HTML>hello</HTML>\n", ImageFormat::Unknown},
        {"empty", "", ImageFormat::Unknown},
        {"a BM text", "BM is not a bitmap", ImageFormat::Bmp},
    };
    // A PNG counts from '\x89PNG' alone and a bitmap from 'BM' alone. A JPEG needs the JFIF APP0
    // start with length 16, so the Exif start and a length of 0x11 are Unknown.
    for (const auto &c : cases)
        EXPECT_EQ(SniffImageFormat(c.data), c.format) << c.what;
    // A sniffed format whose size cannot be read gives no size rather than a wrong one.
    EXPECT_FALSE(ImageSizeOf(ImageFormat::Bmp, "BM is not a bitmap"));
    EXPECT_EQ(show(ImageSizeOf(ImageFormat::Png, png(100, 50))), "100x50");
    // Unknown gives no size even for data a reader would accept.
    EXPECT_FALSE(ImageSizeOf(ImageFormat::Unknown, png(100, 50)));
}

TEST(ImageFile, ReadsFormatSizeAndTextTest)
{
    // The process id keeps the directory apart from other runs.
    const auto dir = std::filesystem::temp_directory_path() / ("tavro_img_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Writes the data in binary mode and returns the path. The temporary stream closes at the end
    // of the statement, so the file is complete before it is read.
    auto write = [&](const char *name, const std::string &data) {
        std::ofstream(dir / name, std::ios::binary) << data;
        return (dir / name).string();
    };
    const ImageFileInfo pic = ReadImageFile(write("pic.png", png(100, 50)));
    EXPECT_TRUE(pic.readable);
    // zeroByte is true for the PNG, whose length fields contain zero bytes, and false for the text
    // file, which has none.
    EXPECT_TRUE(pic.zeroByte);
    EXPECT_EQ(pic.format, ImageFormat::Png);
    EXPECT_EQ(show(pic.size), "100x50");

    const ImageFileInfo text = ReadImageFile(write("notes.gif", "GIF is what this file pretends to be\n"));
    EXPECT_TRUE(text.readable);
    EXPECT_FALSE(text.zeroByte);

    const ImageFileInfo missing = ReadImageFile((dir / "missing.png").string());
    EXPECT_FALSE(missing.readable);
    EXPECT_FALSE(missing.error.empty());

    // A pipe named as the image is refused, not waited on.
    const std::string pipe = (dir / "pipe.png").string();
    // HeldFifo makes the named pipe at that path; made() must be true before the read is tried.
    fileio_testutil::HeldFifo held(pipe);
    ASSERT_TRUE(held.made());
    {
        // The limit object's scope covers only the read of the pipe.
        tavro::test::TimeLimit limit(10);
        const ImageFileInfo fifo = ReadImageFile(pipe);
        EXPECT_FALSE(fifo.readable);
        EXPECT_EQ(fifo.error, "Cannot open \"" + pipe + "\": it is not a regular file");
    }
    std::filesystem::remove_all(dir);
}
