#pragma once
// Numeric edit fields of the generator dialogs: the key filter and what a field shows after a change.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tavro {

// What a field shows once its change rule ran.
struct FieldCheck {
    std::string text;
    bool focus = false; // the field takes the focus
    bool error = false; // the text was not a whole number: the dialog reports it
};

// An optional sign and at least one digit, nothing else; digits beyond any field's range
// saturate, so a very long number reads as too big rather than as text.
std::optional<long long> ParseWholeNumber(std::string_view text);

// Digits and Backspace pass the digits-only fields' key filter.
bool IsDigitKey(char key);

// "05" shows "5", "007" shows "7"; "0" stays.
std::string DropLeadingZeros(std::string text);

// A pasted text in a digits-only field: the digits alone, at most maxLength of them.
std::string KeepDigits(std::string_view text, std::size_t maxLength);

} // namespace tavro
