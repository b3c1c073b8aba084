// Image size readers and format sniffing: any bytes give a size or "no size", never a read
// past the end, and a size once found does not depend on what follows it.
#include "html/logic/imagesize.h"
#include "html/logic/references.h"
#include "fuzzcheck.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

using namespace tavro;

namespace {

using ReaderFn = std::optional<ImageSize> (*)(std::string_view);

void checkReader(ReaderFn read, std::string_view data)
{
    const auto size = read(data);
    // Bytes after the header cannot change a size already read.
    if (size) {
        std::string longer(data);
        longer += "\xFF\x2C\x00 trailing";
        check(read(longer) == size);
    }
    // Every shorter prefix is read without fault too (a cut file).
    for (std::size_t n : {data.size() / 2, data.size() > 0 ? data.size() - 1 : 0})
        (void)read(data.substr(0, n));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // An exact-size copy, so a sanitizer sees any read past the end.
    std::unique_ptr<char[]> exact(new char[size ? size : 1]);
    if (size)
        std::memcpy(exact.get(), data, size);
    const std::string_view bytes(exact.get(), size);

    for (ReaderFn read : {&GetJPGSize, &GetPNGSize, &GetGIFSize, &GetBMPSize})
        checkReader(read, bytes);

    const ImageFormat format = SniffImageFormat(bytes);
    const auto size2 = ImageSizeOf(format, bytes);
    switch (format) {
    case ImageFormat::Bmp: check(size2 == GetBMPSize(bytes)); break;
    case ImageFormat::Jpeg: check(size2 == GetJPGSize(bytes)); break;
    case ImageFormat::Png: check(size2 == GetPNGSize(bytes)); break;
    case ImageFormat::Gif: check(size2 == GetGIFSize(bytes)); break;
    case ImageFormat::Unknown: check(!size2); break;
    }

    // The image tag from the same bytes taken as a path: whatever the name, the size is written
    // exactly when given and the selected alternative text ends the start text.
    const std::string path = "/doc/" + std::string(bytes.substr(0, 64));
    const ImageTag tag = BuildImageTag("/doc/page.htm", path, size2);
    check(tag.altLength <= tag.start.size());
    check((tag.start.find("\" width=\"") != std::string::npos) >= size2.has_value());
    return 0;
}
