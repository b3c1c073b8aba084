#pragma once
// Printing plain text: rows laid out in the given font, black on white, wrapped at the page's
// width and broken into pages line by line, so a big document costs time in proportion to its
// size and the caller hears of every page.
#include <QFont>
#include <QString>

#include <functional>

class QPrinter;

namespace tavro {

// Told the characters done after each page; returns false to stop printing there.
using PrintProgress = std::function<bool(qsizetype done)>;

// Prints text on printer. False with why when the printer could not be started or failed.
bool printPlainText(QPrinter &printer, const QString &text, const QFont &font, QString &why,
                    const PrintProgress &progress = {});

// What a printer that failed tells the user.
QString printFailure(const QPrinter &printer);

} // namespace tavro
