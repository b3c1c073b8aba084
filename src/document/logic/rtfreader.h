#pragma once
// RTF reader: any bytes to the neutral document model (or to plain text), as far as they can be read.
#include "document/logic/rtfmodel.h"

#include <string>
#include <string_view>

namespace tavro {

// What the reader met on the way; the document holds what could be read in any case.
struct RtfReadNotes {
    bool signature = false;  // the input starts with "{\rtf"
    bool complete = false;   // the outermost group was closed
    bool tooDeep = false;    // groups nested past kRtfMaxDepth (their formatting was flattened)
};

// Groups deeper than this keep the state of the group at the limit.
inline constexpr int kRtfMaxDepth = 1000;

// Runs in linear time; memory stays within a small multiple of the input size.
RtfDocument ReadRtf(std::string_view rtf, RtfReadNotes *notes = nullptr);

// The document's text in UTF-8 without building the model: paragraphs and line breaks end
// with lineBreak (none after the last paragraph), tabs stay tabs.
std::string RtfToPlainText(std::string_view rtf, std::string_view lineBreak = "\r\n");

} // namespace tavro
