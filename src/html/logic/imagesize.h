#pragma once
// Image dimensions read from the first bytes of JPEG, PNG, GIF and BMP files, and the
// format sniffing of Insert Image. Every reader answers "no size" for malformed or short data.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavro {

struct ImageSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool operator==(const ImageSize &) const = default;
};

// Baseline (C0), extended (C1) and progressive (C2) frames; other frame types give no size.
std::optional<ImageSize> GetJPGSize(std::string_view bytes);
// The image header chunk's full 32-bit width and height.
std::optional<ImageSize> GetPNGSize(std::string_view bytes);
// The size of the first image descriptor after the global colour table.
std::optional<ImageSize> GetGIFSize(std::string_view bytes);
// The bitmap header's width and height (top-down bitmaps report their height positive).
std::optional<ImageSize> GetBMPSize(std::string_view bytes);

// Formats told apart by their first bytes, tested in this order.
enum class ImageFormat { Unknown, Bmp, Jpeg, Png, Gif };
// A JPEG counts only with the 16-byte JFIF header; an Exif JPEG (FF D8 FF E1) is Unknown.
ImageFormat SniffImageFormat(std::string_view bytes);
// The size by the sniffed format; no size for an unknown format or malformed data.
std::optional<ImageSize> ImageSizeOf(ImageFormat format, std::string_view bytes);

// How much of an image file ReadImageFile looks at: the readers stop long before in practice.
inline constexpr std::size_t kImageProbeLimit = 16u << 20;

// An image file as Insert Image sees it.
struct ImageFileInfo {
    bool readable = false;       // false: could not be opened or read (error says why)
    std::string error;
    bool zeroByte = false;       // a zero byte among the first 8192 bytes: a text file is refused
    ImageFormat format = ImageFormat::Unknown;
    std::optional<ImageSize> size;
};
// Reads at most kImageProbeLimit bytes of a regular file; never throws.
ImageFileInfo ReadImageFile(const std::string &path);

} // namespace tavro
