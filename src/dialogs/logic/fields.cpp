/*
 * Text rules shared by the dialogs' digit fields: reading a signed whole number, filtering keys,
 * and trimming typed or pasted digits.
 */
#include "dialogs/logic/fields.h"

namespace tavro {

std::optional<long long> ParseWholeNumber(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    constexpr long long kSaturated = 1'000'000'000'000LL;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // Once the value reaches 10^12, later digits are still checked but no longer added, so no
        // length of input can overflow.
        if (value < kSaturated)
            value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

bool IsDigitKey(char key)
{
    return (key >= '0' && key <= '9') || key == '\b';
}

std::string DropLeadingZeros(std::string text)
{
    std::size_t zeros = 0;
    // The zeros + 1 bound keeps the last character: "000" becomes "0", and an empty text stays
    // empty.
    while (zeros + 1 < text.size() && text[zeros] == '0')
        ++zeros;
    text.erase(0, zeros);
    return text;
}

std::string KeepDigits(std::string_view text, std::size_t maxLength)
{
    std::string out;
    for (char c : text)
        if (c >= '0' && c <= '9' && out.size() < maxLength)
            out += c;
    return out;
}

} // namespace tavro
