#pragma once
// The one colour type: the settings file's 0x00BBGGRR code, or 0x80000000 + a system colour index.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavro {

using ColorCode = std::int32_t;
inline constexpr ColorCode kSysWindow = static_cast<ColorCode>(0x80000005u);
inline constexpr ColorCode kSysWindowText = static_cast<ColorCode>(0x80000008u);
inline constexpr ColorCode kBlack = 0x000000;
inline constexpr ColorCode kWhite = 0xFFFFFF;

constexpr bool IsSystemColor(ColorCode c) { return (static_cast<std::uint32_t>(c) & 0x80000000u) != 0; }
constexpr int SystemColorIndex(ColorCode c) { return static_cast<int>(static_cast<std::uint32_t>(c) & 0xFFu); }
constexpr ColorCode RgbCode(int r, int g, int b)
{
    return static_cast<ColorCode>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(ColorCode c) { return static_cast<int>(static_cast<std::uint32_t>(c) & 0xFFu); }
constexpr int GreenOf(ColorCode c) { return static_cast<int>((static_cast<std::uint32_t>(c) >> 8) & 0xFFu); }
constexpr int BlueOf(ColorCode c) { return static_cast<int>((static_cast<std::uint32_t>(c) >> 16) & 0xFFu); }

// "#RRGGBB" with upper-case digits, as colours are written into documents.
std::string HtmlHex(ColorCode c);
// "#RRGGBB" or "RRGGBB" (any case) back to a code; nothing for anything else.
std::optional<ColorCode> ParseHtmlHex(std::string_view text);

} // namespace tavro
