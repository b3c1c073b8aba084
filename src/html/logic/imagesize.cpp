#include "html/logic/imagesize.h"

#include "platform/logic/fileio.h"
#include "document/logic/filetests.h"

namespace tavro {

namespace {

// A cursor over the bytes: every read says whether the bytes were there.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    bool byte(unsigned &out)
    {
        if (pos_ >= bytes_.size())
            return false;
        out = static_cast<unsigned char>(bytes_[pos_++]);
        return true;
    }
    bool bigWord(unsigned &out)
    {
        unsigned hi, lo;
        if (!byte(hi) || !byte(lo))
            return false;
        out = hi << 8 | lo;
        return true;
    }
    bool skip(std::size_t n)
    {
        if (n > bytes_.size() - pos_)
            return false;
        pos_ += n;
        return true;
    }
    std::size_t pos() const { return pos_; }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

unsigned at(std::string_view b, std::size_t i) { return static_cast<unsigned char>(b[i]); }
std::uint32_t big32(std::string_view b, std::size_t i)
{
    return static_cast<std::uint32_t>(at(b, i)) << 24 | at(b, i + 1) << 16 | at(b, i + 2) << 8 | at(b, i + 3);
}
std::uint32_t little16(std::string_view b, std::size_t i) { return at(b, i) | at(b, i + 1) << 8; }
std::uint32_t little32(std::string_view b, std::size_t i)
{
    return at(b, i) | at(b, i + 1) << 8 | at(b, i + 2) << 16 | static_cast<std::uint32_t>(at(b, i + 3)) << 24;
}

bool startsWith(std::string_view bytes, std::string_view head) { return bytes.substr(0, head.size()) == head; }

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1A\n", 8};
constexpr std::string_view kJfifHeader{"\xFF\xD8\xFF\xE0\x00\x10JFIF", 10};

} // namespace

std::optional<ImageSize> GetJPGSize(std::string_view bytes)
{
    if (!startsWith(bytes, "\xFF\xD8"))
        return std::nullopt;
    Reader in(bytes);
    in.skip(2);
    unsigned b;
    if (!in.byte(b))
        return std::nullopt;
    while (b == 0xFF) {
        unsigned marker;
        if (!in.byte(marker))
            return std::nullopt;
        if (marker == 0xFF)
            continue; // fill byte before a marker
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
            unsigned height, width;
            if (!in.skip(3) || !in.bigWord(height) || !in.bigWord(width))
                return std::nullopt;
            return ImageSize{width, height};
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // markers without a segment: the next byte starts the next marker
        unsigned length;
        // A length below 2 would point back into the segment's own header: the data is broken.
        if (!in.bigWord(length) || length < 2 || !in.skip(length - 2) || !in.byte(b))
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<ImageSize> GetPNGSize(std::string_view bytes)
{
    // Signature, then the first chunk, which must be the 13-byte image header.
    if (bytes.size() < 24 || !startsWith(bytes, kPngSignature) || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    const ImageSize size{big32(bytes, 16), big32(bytes, 20)};
    if (size.width == 0 || size.height == 0)
        return std::nullopt;
    return size;
}

std::optional<ImageSize> GetGIFSize(std::string_view bytes)
{
    if (bytes.size() < 13 || !startsWith(bytes, "GIF"))
        return std::nullopt;
    Reader in(bytes);
    in.skip(13);
    const unsigned packed = at(bytes, 10);
    if ((packed & 0x80) && !in.skip(3u << ((packed & 7) + 1)))
        return std::nullopt;
    // The first image separator after the colour table; extension blocks are not parsed.
    unsigned b;
    while (in.byte(b)) {
        if (b != 0x2C)
            continue;
        const std::size_t d = in.pos();
        if (!in.skip(9))
            return std::nullopt;
        return ImageSize{little16(bytes, d + 4), little16(bytes, d + 6)};
    }
    return std::nullopt;
}

std::optional<ImageSize> GetBMPSize(std::string_view bytes)
{
    // File header (14 bytes), then the info header, whose first field is its own size.
    if (bytes.size() < 26 || !startsWith(bytes, "BM"))
        return std::nullopt;
    const std::uint32_t headerSize = little32(bytes, 14);
    if (headerSize == 12) { // the old core header: unsigned 16-bit width and height
        const ImageSize size{little16(bytes, 18), little16(bytes, 20)};
        if (size.width == 0 || size.height == 0)
            return std::nullopt;
        return size;
    }
    if (headerSize < 16 || headerSize > 1024)
        return std::nullopt;
    const auto width = static_cast<std::int32_t>(little32(bytes, 18));
    const auto height = static_cast<std::int32_t>(little32(bytes, 22));
    // Negative height marks a top-down bitmap; INT32_MIN has no positive form.
    if (width <= 0 || height == 0 || height == INT32_MIN)
        return std::nullopt;
    return ImageSize{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height < 0 ? -height : height)};
}

ImageFormat SniffImageFormat(std::string_view bytes)
{
    if (startsWith(bytes, "BM"))
        return ImageFormat::Bmp;
    if (startsWith(bytes, kJfifHeader))
        return ImageFormat::Jpeg;
    if (startsWith(bytes, kPngSignature.substr(0, 4)))
        return ImageFormat::Png;
    if (startsWith(bytes, "GIF"))
        return ImageFormat::Gif;
    return ImageFormat::Unknown;
}

std::optional<ImageSize> ImageSizeOf(ImageFormat format, std::string_view bytes)
{
    switch (format) {
    case ImageFormat::Bmp:
        return GetBMPSize(bytes);
    case ImageFormat::Jpeg:
        return GetJPGSize(bytes);
    case ImageFormat::Png:
        return GetPNGSize(bytes);
    case ImageFormat::Gif:
        return GetGIFSize(bytes);
    case ImageFormat::Unknown:
        break;
    }
    return std::nullopt;
}

ImageFileInfo ReadImageFile(const std::string &path)
{
    ImageFileInfo info;
    std::string bytes;
    // A pipe or device named as an image is refused before it is opened.
    if (!readRegularFile(path, kImageProbeLimit, bytes, info.error, OverLimit::ReadPrefix))
        return info;
    info.readable = true;
    info.zeroByte = TestData(bytes).zeroByte;
    info.format = SniffImageFormat(bytes);
    info.size = ImageSizeOf(info.format, bytes);
    return info;
}

} // namespace tavro
