#pragma once
// RTF writer: the neutral document model as plain standard RTF (code page 1252, \u for the rest).
#include "document/logic/rtfmodel.h"

#include <string>

namespace tavro {

// Every paragraph ends with \par; each run is its own group, so the output reads back to the same
// model (sizes, indents and tabs clamped to the reader's limits; colours taken as RGB).
std::string WriteRtf(const RtfDocument &doc);

} // namespace tavro
