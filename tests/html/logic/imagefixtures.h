/*
 * Builds minimal image files as byte strings for the size readers. Fixed-width integer encoders in
 * both byte orders feed PNG, JFIF JPEG, GIF and BMP builders that emit the headers and markers the
 * readers walk, with little pixel data. The JPEG pieces compose: jfifStart, jpegSegment and
 * jpegFrame are joined by jpeg(), and tests recombine them to place segments, fill bytes or
 * truncations where needed.
 */
#pragma once
// Tiny image files built byte by byte: just the headers the size readers look at.
#include <cstdint>
#include <string>

namespace tavro::fixtures {

// The cast to char keeps only the low eight bits, so bits above 0xFFFF are dropped.
inline std::string be16(unsigned v) { return {static_cast<char>(v >> 8), static_cast<char>(v)}; }
inline std::string le16(unsigned v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }
// be32 and le32 split the value into 16-bit halves and order the halves the same way as the bytes
// within them.
inline std::string be32(std::uint32_t v) { return be16(v >> 16) + be16(v & 0xFFFF); }
inline std::string le32(std::uint32_t v) { return le16(v & 0xFFFF) + le16(v >> 16); }
// Each int is truncated to one byte, so 0xFF and other values above 127 can be listed as written.
inline std::string bytes(std::initializer_list<int> list)
{
    std::string s;
    for (int b : list)
        s += static_cast<char>(b);
    return s;
}

inline std::string png(std::uint32_t width, std::uint32_t height)
{
    // Width sits at bytes 16 to 19 and height at 20 to 23, after the eight signature bytes, the
    // IHDR length 13 and the 'IHDR' type.
    return "\x89PNG\r\n\x1A\n" + be32(13) + "IHDR" + be32(width) + be32(height) + bytes({8, 2, 0, 0, 0})
           + be32(0x12345678) + be32(0) + "IEND" + be32(0xAE426082);
}

// The 16-byte JFIF APP0 segment after the start-of-image marker.
inline std::string jfifStart()
{
    // The APP0 length 16 counts its own two bytes, the five of 'JFIF' with its NUL, and the nine
    // that follow.
    return bytes({0xFF, 0xD8, 0xFF, 0xE0}) + be16(16) + std::string("JFIF\0", 5) + bytes({1, 1, 0, 0, 1, 0, 1, 0, 0});
}
inline std::string jpegSegment(int marker, const std::string &payload)
{
    // The length field counts itself, hence the payload size plus 2.
    return bytes({0xFF, marker}) + be16(static_cast<unsigned>(payload.size() + 2)) + payload;
}
inline std::string jpegFrame(int marker, unsigned width, unsigned height)
{
    // The frame stores height before width, so a reader must take them in that order.
    return jpegSegment(marker, bytes({8}) + be16(height) + be16(width) + bytes({3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1}));
}
// A JFIF file: APP0, a quantisation table, the frame, a scan header and the end marker.
inline std::string jpeg(int frameMarker, unsigned width, unsigned height)
{
    return jfifStart() + jpegSegment(0xDB, std::string(65, '\x01')) + jpegFrame(frameMarker, width, height)
           + jpegSegment(0xDA, bytes({1, 1, 0, 0, 0x3F, 0})) + "\x12\x34" + bytes({0xFF, 0xD9});
}

inline std::string gif(unsigned width, unsigned height, bool colourTable = true)
{
    // The screen size is the image size plus 7, so a reader that returned the screen size instead
    // of the image descriptor's would fail.
    std::string s = "GIF89a" + le16(width + 7) + le16(height + 7) + bytes({colourTable ? 0x81 : 0x00, 0, 0});
    if (colourTable)
        s += std::string(12, '\x10'); // 4 colours
    s += bytes({0x21, 0xF9, 4, 0, 0, 0, 0, 0});   // a graphic control extension
    // 0x2C starts the image descriptor: left and top 0, then the width and height the reader
    // should report.
    s += bytes({0x2C}) + le16(0) + le16(0) + le16(width) + le16(height) + bytes({0});
    s += bytes({2, 2, 0x4C, 1, 0, 0x3B});
    return s;
}

inline std::string bmp(std::int32_t width, std::int32_t height)
{
    // The header size 40 lies at byte 14, after 'BM' and three 32-bit fields. Width and height go
    // in as 32-bit two's complement, so a negative height keeps its sign.
    return "BM" + le32(70) + le32(0) + le32(54) + le32(40) + le32(static_cast<std::uint32_t>(width))
           + le32(static_cast<std::uint32_t>(height)) + le16(1) + le16(24) + le32(0) + le32(16) + le32(2835)
           + le32(2835) + le32(0) + le32(0) + std::string(16, '\0');
}

} // namespace tavro::fixtures
