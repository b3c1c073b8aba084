#pragma once
// The single-byte code pages RTF text comes in, decoded to Unicode, and UTF-8 helpers for the RTF code.
#include <optional>
#include <string>
#include <string_view>

namespace tavro {

// Byte of a code page to a code point. 1252, 1250, 1251, 437 and 850 are decoded; any other
// code page falls back to 1252. Unassigned bytes give U+FFFD.
char32_t DecodeCodePageByte(int codePage, unsigned char byte);

// Code page a font's \fcharset names; charsets that mean "the document's" give documentCodePage.
int CodePageFromCharset(int charset, int documentCodePage);

// The cp1252 byte of a code point, when it has one (ASCII included).
std::optional<unsigned char> EncodeCp1252(char32_t cp);

// Appends cp as UTF-8 (surrogates and values past U+10FFFF as U+FFFD).
void AppendUtf8(std::string &out, char32_t cp);

// Decodes one UTF-8 sequence at text[i], advancing i; malformed bytes give U+FFFD and advance by one.
char32_t NextUtf8(std::string_view text, std::size_t &i);

} // namespace tavro
