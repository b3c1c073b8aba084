#include "shell/plainprint.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace tavro {

namespace {

// Longer lines are laid out in pieces of about this many characters: laying out megabytes in
// one go takes memory and time for no better result.
constexpr qsizetype kPiece = 4096;
// The editor's tab stops: every eight columns.
constexpr int kTabColumns = 8;

// Control characters print as their pictures (as the editor shows them), not as nothing.
QString printable(QStringView text)
{
    QString out = text.toString();
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u < 0x20 && u != u'\t')
            c = QChar(char16_t(0x2400 + u));
        else if (u == 0x7F)
            c = QChar(char16_t(0x2421));
    }
    return out;
}

// The pages the print dialog asked for, counted from 1: all of them unless a range was chosen.
struct PageRange {
    explicit PageRange(const QPrinter &printer)
        : from(printer.printRange() == QPrinter::PageRange ? printer.fromPage() : 0),
          to(printer.printRange() == QPrinter::PageRange ? printer.toPage() : 0)
    {
    }
    bool holds(int page) const { return (from <= 0 || page >= from) && (to <= 0 || page <= to); }
    bool after(int page) const { return to > 0 && page > to; }
    int from = 0;
    int to = 0;
};

class Pages {
public:
    Pages(QPrinter &printer, QPainter &painter, const QFont &font)
        : printer_(printer), painter_(painter), font_(font, &printer)
    {
        const QFontMetricsF metrics(font_, &printer);
        rowHeight_ = metrics.lineSpacing();
        const QSizeF area = printer.pageRect(QPrinter::DevicePixel).size();
        width_ = area.width();
        height_ = area.height();
        option_.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option_.setTabStopDistance(tabStop(metrics.horizontalAdvance(QLatin1Char(' ')) * kTabColumns));
        painter_.setFont(font_);
        painter_.setPen(Qt::black);
    }

    // Lays out one line of the document (without its line break) and prints its rows.
    bool line(QStringView text)
    {
        qsizetype pos = 0;
        do {
            qsizetype end = std::min(text.size(), pos + kPiece);
            if (end < text.size() && text[end - 1].isHighSurrogate())
                --end;
            QTextLayout layout(printable(text.mid(pos, end - pos)), font_, &printer_);
            layout.setTextOption(option_);
            layout.beginLayout();
            for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine())
                row.setLineWidth(width_);
            layout.endLayout();
            const bool more = end < text.size();
            const int rows = layout.lineCount();
            // The last row of a piece may go on in the next one: it is laid out again there.
            const int done = more && rows > 1 ? rows - 1 : rows;
            if (rows == 0 && !row(QTextLine()))
                return false;
            for (int i = 0; i < done; ++i)
                if (!row(layout.lineAt(i)))
                    return false;
            pos = more && rows > 1 ? pos + layout.lineAt(rows - 1).textStart() : end;
        } while (pos < text.size());
        return true;
    }

    bool failed() const { return failed_; }
    // The last page of the chosen range was printed: the rest of the text is not wanted.
    bool done() const { return done_; }

    // The distance to give the layout for a tab stop every `wanted` device pixels: the layout
    // scales it by the printer's resolution against the screen's, so it is measured once.
    qreal tabStop(qreal wanted) const
    {
        QTextOption probe = option_;
        probe.setTabStopDistance(wanted);
        QTextLayout layout(QStringLiteral("\tx"), font_, &printer_);
        layout.setTextOption(probe);
        layout.beginLayout();
        QTextLine row = layout.createLine();
        row.setLineWidth(wanted * 1000);
        layout.endLayout();
        const qreal got = row.isValid() ? row.cursorToX(1) : 0;
        return got > 0 ? wanted * wanted / got : wanted;
    }
    void onPage(std::function<bool()> fn) { onPage_ = std::move(fn); }

private:
    bool row(const QTextLine &row)
    {
        if (y_ + rowHeight_ > height_ && y_ > 0) {
            if (onPage_ && !onPage_())
                return false;
            ++page_;
            if (range_.after(page_)) {
                done_ = true;
                return false;
            }
            // A page is started for each page printed after the first one printed.
            if (printed_ && range_.holds(page_) && !printer_.newPage()) {
                failed_ = true;
                return false;
            }
            y_ = 0;
        }
        if (row.isValid() && range_.holds(page_)) {
            row.draw(&painter_, QPointF(0, y_ - row.y()));
            printed_ = true;
        }
        y_ += rowHeight_;
        return true;
    }

    QPrinter &printer_;
    QPainter &painter_;
    const PageRange range_{printer_};
    int page_ = 1;
    bool printed_ = false;
    bool done_ = false;
    QFont font_;
    QTextOption option_;
    qreal rowHeight_ = 1;
    qreal width_ = 1;
    qreal height_ = 1;
    qreal y_ = 0;
    bool failed_ = false;
    std::function<bool()> onPage_;
};

} // namespace

QString printFailure(const QPrinter &printer)
{
    if (!printer.outputFileName().isEmpty())
        return QStringLiteral("Unable to print to the file \"%1\"!").arg(printer.outputFileName());
    return QStringLiteral("Unable to print on \"%1\"!").arg(printer.printerName());
}

bool printPlainText(QPrinter &printer, const QString &text, const QFont &font, QString &why,
                    const PrintProgress &progress)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        why = printFailure(printer);
        return false;
    }
    Pages pages(printer, painter, font);
    qsizetype start = 0;
    pages.onPage([&] { return !progress || progress(start); });
    bool complete = true;
    const QStringView all(text);
    while (start <= all.size()) {
        qsizetype end = start;
        while (end < all.size() && all[end] != u'\r' && all[end] != u'\n')
            ++end;
        // A final line break ends the last line; it starts no empty one.
        if (end == all.size() && start == end && start > 0)
            break;
        if (!pages.line(all.mid(start, end - start))) {
            complete = false;
            break;
        }
        if (end == all.size())
            break;
        start = end + (all[end] == u'\r' && end + 1 < all.size() && all[end + 1] == u'\n' ? 2 : 1);
    }
    if (!complete && !pages.failed() && !pages.done())
        printer.abort();
    painter.end();
    if (pages.failed() || printer.printerState() == QPrinter::Error) {
        why = printFailure(printer);
        return false;
    }
    return true;
}

bool printRichText(QPrinter &printer, QTextDocument &document, QString &why, const PrintProgress &progress)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        why = printFailure(printer);
        return false;
    }
    // Laid out for the printer, in pages of its size: a line never straddles two pages.
    const QSizeF page = printer.pageRect(QPrinter::DevicePixel).size();
    document.documentLayout()->setPaintDevice(&printer);
    document.setPageSize(page);
    const int pages = document.pageCount();
    const PageRange range(printer);
    bool failed = false;
    const int first = std::max(range.from, 1) - 1;
    for (int i = first; i < pages && range.holds(i + 1); ++i) {
        if (i > first) {
            if (progress && !progress(document.documentLayout()->hitTest(QPointF(0, page.height() * i), Qt::FuzzyHit))) {
                printer.abort();
                break;
            }
            if (!printer.newPage()) {
                failed = true;
                break;
            }
        }
        painter.save();
        const QRectF view(0, page.height() * i, page.width(), page.height());
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
    }
    painter.end();
    if (failed || printer.printerState() == QPrinter::Error) {
        why = printFailure(printer);
        return false;
    }
    return true;
}

} // namespace tavro
