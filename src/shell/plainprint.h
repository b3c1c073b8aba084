#pragma once
// Printing text: plain text in rows laid out in the given font, black on white, wrapped at the page's
// width and broken into pages line by line, so a big document costs time in proportion to its
// size and the caller hears of every page.
#include <QFont>
#include <QString>

#include <functional>

class QPrinter;
class QTextDocument;

namespace tavro {

// Told the characters done after each page; returns false to stop printing there.
using PrintProgress = std::function<bool(qsizetype done)>;

// Prints text on printer. False with why when the printer could not be started or failed.
bool printPlainText(QPrinter &printer, const QString &text, const QFont &font, QString &why,
                    const PrintProgress &progress = {});

// Prints a rich text document on printer: its layout paginated on the printer's pages, text
// in the document's default colour black. The document is laid out anew: give a copy.
bool printRichText(QPrinter &printer, QTextDocument &document, QString &why, const PrintProgress &progress = {});

// What a printer that failed tells the user.
QString printFailure(const QPrinter &printer);

} // namespace tavro
