/*
 * Offers the plain editor's selected byte range to the clipboard and the primary selection without
 * copying it. Each offer is a SelectionMime that holds only a start and an end, and it reads those
 * bytes from the Scintilla document only when text/plain is asked for. LazySelections tracks its
 * last clipboard offer and its last primary offer through QPointer, so an offer the clipboard has
 * deleted reads as null. keep() must run before the text changes, so that each live offer copies
 * its range out and serves those stored bytes from then on.
 */
#include "document/primaryselection.h"

#include "ScintillaEditBase.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <string>

namespace tavro {

namespace {

// Gives an empty string for a null editor, an empty or reversed range, or a null pointer from
// Scintilla; otherwise it copies end - start bytes starting at the range pointer.
std::string rangeBytes(const ScintillaEditBase *sci, long start, long end)
{
    if (!sci || end <= start)
        return {};
    const char *p = reinterpret_cast<const char *>(sci->send(SCI_GETRANGEPOINTER, start, end - start));
    return p ? std::string(p, static_cast<std::size_t>(end - start)) : std::string();
}

// Decoding follows the editor's code page: UTF-8 when utf8 is set, otherwise each byte becomes one
// Latin-1 character.
QString textOf(const std::string &bytes, bool utf8)
{
    const auto n = static_cast<qsizetype>(bytes.size());
    return utf8 ? QString::fromUtf8(bytes.data(), n) : QString::fromLatin1(bytes.data(), n);
}

} // namespace

// Clipboard text that is a range of the plain editor until keep() copies it out.
class SelectionMime : public QMimeData {
public:
    SelectionMime(ScintillaEditBase *sci, long start, long end, bool utf8)
        : sci_(sci), start_(start), end_(end), utf8_(utf8)
    {
    }
    // Only an offer not yet kept stands for the live range; a kept one holds old bytes even when
    // its numbers match.
    bool covers(long start, long end) const { return !kept_ && start == start_ && end == end_; }
    // Points a range not yet kept at another one, for a selection that is still growing.
    bool retarget(long start, long end)
    {
        // A kept offer's bytes are fixed, so the caller has to make a new offer instead.
        if (kept_)
            return false;
        start_ = start;
        end_ = end;
        return true;
    }
    void keep()
    {
        if (kept_)
            return;
        bytes_ = rangeBytes(sci_, start_, end_);
        kept_ = true;
    }
    QStringList formats() const override { return {QStringLiteral("text/plain")}; }
    bool hasFormat(const QString &mime) const override { return mime == QLatin1String("text/plain"); }

protected:
    QVariant retrieveData(const QString &mime, QMetaType) const override
    {
        if (mime != QLatin1String("text/plain"))
            return {};
        // Until keep(), every request reads the range again, so a paste gets whatever bytes the
        // range holds at that moment.
        return textOf(kept_ ? bytes_ : rangeBytes(sci_, start_, end_), utf8_);
    }

private:
    // QPointer turns into null if the editor widget is destroyed, and rangeBytes then returns
    // nothing.
    QPointer<ScintillaEditBase> sci_;
    long start_, end_;
    bool utf8_;
    bool kept_ = false;
    std::string bytes_;
};

LazySelections::LazySelections(ScintillaEditBase *sci) : sci_(sci) {}

void LazySelections::copy(long start, long end, bool utf8)
{
    // Copying the same unkept range again returns early, so the clipboard is not claimed a second
    // time.
    if (end <= start || (copy_ && copy_->covers(start, end)))
        return;
    auto *data = new SelectionMime(sci_, start, end, utf8);
    QGuiApplication::clipboard()->setMimeData(data);
    copy_ = data;
}

void LazySelections::publishPrimary(bool utf8)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Rectangular and multiple selections are not one range of bytes: copied at once.
    if (sci_->send(SCI_GETSELECTIONS) > 1 || sci_->send(SCI_SELECTIONISRECTANGLE)) {
        // Both earlier offers are frozen first, because this offer replaces the primary selection
        // with plain text.
        keep();
        primary_ = nullptr;
        // The first call, made without a buffer, gives the length that the second call fills.
        std::string bytes(static_cast<std::size_t>(sci_->send(SCI_GETSELTEXT)), '\0');
        sci_->send(SCI_GETSELTEXT, 0, reinterpret_cast<sptr_t>(bytes.data()));
        auto *data = new QMimeData;
        data->setText(textOf(bytes, utf8));
        clipboard->setMimeData(data, QClipboard::Selection);
        return;
    }
    const long start = sci_->send(SCI_GETSELECTIONSTART);
    const long end = sci_->send(SCI_GETSELECTIONEND);
    // A growing selection moves the range already published: no copy and no new claim per key.
    if (primary_ && primary_->retarget(start, end))
        return;
    auto *data = new SelectionMime(sci_, start, end, utf8);
    clipboard->setMimeData(data, QClipboard::Selection);
    primary_ = data;
}

void LazySelections::keep()
{
    // Either pointer may be null if the clipboard has already replaced and deleted that offer.
    if (copy_)
        copy_->keep();
    if (primary_)
        primary_->keep();
}

} // namespace tavro
