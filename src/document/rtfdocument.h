#pragma once
// RTF in and out of the RTF view's QTextDocument, the view's formatting commands on the selection,
// and positions in which a paragraph break counts as the two characters CR LF.
#include "document/logic/rtfmodel.h"
#include "platform/logic/colorcode.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

class QTextDocument;
class QTextEdit;

namespace tavro {

// Replaces the document's content (no undo step is recorded). Indents and tab stops become
// pixels at 96 per inch; '\n' in a run becomes a line separator inside the block.
void ModelIntoDocument(QTextDocument &doc, const RtfDocument &model);
// One paragraph per block, also for an empty document.
RtfDocument ModelFromDocument(const QTextDocument &doc);

// Reads as far as the RTF can be read; never fails.
void ReadRtfInto(QTextDocument &doc, const std::string &rtf);
std::string WriteRtfFrom(const QTextDocument &doc);

enum class RtfStyle { Bold, Italic, Underline, StrikeOut };

// The selection's character attributes (with no selection, those that typing would use).
struct RtfSelectionAttributes {
    QString font;                   // the first character's face; empty for the default
    double pointSize = 12;          // the first character's size
    bool bold = false;              // the styles are set when every selected character has them
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::optional<ColorCode> color; // the first character's colour; none: automatic
};

RtfSelectionAttributes SelectionAttributes(const QTextEdit &edit);
// Removes the style from the selection when all of it has the style, else adds it to all of it.
void ToggleSelectionStyle(QTextEdit &edit, RtfStyle style);
// Adds delta points to each selected character's size, in one undo step; false when no size can
// change (every size would leave 1 to 1638 points).
bool ChangeSelectionPointSize(QTextEdit &edit, int delta);
void SetSelectionColor(QTextEdit &edit, ColorCode color);

// QTextDocument position to the byte offset in the view's text as bytes (UTF-8, a paragraph
// break as CR LF) and back, so commands see the same kind of position as in plain mode. Linear
// in the number of blocks; each block's byte count is kept until its contents change. A byte
// position between the CR and the LF maps to the end of the block, one inside a character's
// bytes to that character's start; positions outside the document are clamped to it.
std::int64_t CrLfPosition(const QTextDocument &doc, int position);
int DocumentPosition(const QTextDocument &doc, std::int64_t crlfPosition);

} // namespace tavro
