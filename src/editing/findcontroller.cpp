/*
 * Builds the find and replace dialogs and drives Find, Find Again, Replace and Replace All against
 * the editor held in the context. FindController::wire must run first: it creates both dialogs
 * under the frame widget, routes their requests to Find and Replace, defines the three commands
 * with their enabled tests, and filters mouse events on three toolbar buttons. Each search reads a
 * dialog's text and options, searches the editor's bytes from the current selection, then selects
 * the hit or warns, and stores the text in settings as the remembered search. Replace All builds
 * the new text in one pass and writes back only the changed span, inside a quiet update.
 */
#include "editing/findcontroller.h"

#include "editing/editingids.h"
#include "core/commands.h"
#include "core/logic/settings.h"
#include "core/qtstrings.h"
#include "document/tmyr.h"
#include "editing/logic/regexsearch.h"
#include "platform/desktop.h"
#include "platform/prompter.h"

#include <QToolButton>
#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>


namespace tavro {

namespace {

// The search text as remembered and shown in messages, whatever the document holds.
std::string utf8Of(const QString &text) { return text.toStdString(); }

// Every warning of this file centres the mouse pointer first and uses the warning icon with a
// single Ok button.
void warn(const char *caption, const std::string &text)
{
    centerMousePointer();
    prompter().message(QString::fromLatin1(caption), qText(text), MsgIcon::Warning, MsgButtons::Ok);
}

} // namespace

// ---- The dialogs ------------------------------------------------------------------------------

FindReplaceDialog::FindReplaceDialog(bool replace, QWidget *parent) : QDialog(parent)
{
    // The object names tell the two dialogs and their widgets apart; only the replace dialog gets
    // a replace field and two extra buttons, so replace_ stays null in the find dialog.
    setObjectName(replace ? QStringLiteral("ReplaceDialog1") : QStringLiteral("FindDialog1"));
    setWindowTitle(replace ? QStringLiteral("Replace") : QStringLiteral("Find"));
    // Modeless, so the document can be edited while the dialog stays open; searches are driven by
    // its signals, not by a dialog result.
    setModal(false);
    auto *grid = new QGridLayout;
    find_ = new QLineEdit(this);
    find_->setObjectName(QStringLiteral("edtFind"));
    // Typing is limited to kMaxFindTextLength characters, the same limit setFindText clips to.
    find_->setMaxLength(int(kMaxFindTextLength));
    auto *findLabel = new QLabel(QStringLiteral("Fi&nd what:"), this);
    findLabel->setBuddy(find_);
    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(find_, 0, 1);
    if (replace) {
        replace_ = new QLineEdit(this);
        replace_->setObjectName(QStringLiteral("edtReplace"));
        auto *replaceLabel = new QLabel(QStringLiteral("Re&place with:"), this);
        replaceLabel->setBuddy(replace_);
        grid->addWidget(replaceLabel, 1, 0);
        grid->addWidget(replace_, 1, 1);
    }
    wholeWord_ = new QCheckBox(QStringLiteral("Match &whole word only"), this);
    wholeWord_->setObjectName(QStringLiteral("chkWholeWord"));
    matchCase_ = new QCheckBox(QStringLiteral("Match &case"), this);
    matchCase_->setObjectName(QStringLiteral("chkMatchCase"));
    regex_ = new QCheckBox(QStringLiteral("Regular e&xpression"), this);
    regex_->setObjectName(QStringLiteral("chkRegex"));
    wrapAround_ = new QCheckBox(QStringLiteral("Wrap ar&ound"), this);
    wrapAround_->setObjectName(QStringLiteral("chkWrapAround"));
    grid->addWidget(wholeWord_, 2, 0, 1, 2);
    grid->addWidget(matchCase_, 3, 0, 1, 2);
    grid->addWidget(regex_, 4, 0, 1, 2);
    grid->addWidget(wrapAround_, 5, 0, 1, 2);

    auto *buttons = new QVBoxLayout;
    auto *findNext = new QPushButton(QStringLiteral("&Find Next"), this);
    findNext->setObjectName(QStringLiteral("btnFindNext"));
    // As the default button, Find Next is what Enter in either text field triggers.
    findNext->setDefault(true);
    buttons->addWidget(findNext);
    connect(findNext, &QPushButton::clicked, this, &FindReplaceDialog::findRequested);
    if (replace) {
        auto *one = new QPushButton(QStringLiteral("&Replace"), this);
        one->setObjectName(QStringLiteral("btnReplaceOne"));
        auto *all = new QPushButton(QStringLiteral("Replace &All"), this);
        all->setObjectName(QStringLiteral("btnReplaceAll"));
        buttons->addWidget(one);
        buttons->addWidget(all);
        // The flag tells one replacement (false) from all (true).
        connect(one, &QPushButton::clicked, this, [this] { emit replaceRequested(false); });
        connect(all, &QPushButton::clicked, this, [this] { emit replaceRequested(true); });
    }
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    // close hides the dialog without deleting it, so its text and options are still there at the
    // next opening.
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    buttons->addWidget(cancel);
    buttons->addStretch(1);

    // Giving the layout this dialog as parent installs it; the grid takes the spare width.
    auto *row = new QHBoxLayout(this);
    row->addLayout(grid, 1);
    row->addLayout(buttons);
}

QString FindReplaceDialog::findText() const { return find_->text(); }

void FindReplaceDialog::focusFindText()
{
    find_->setFocus(Qt::OtherFocusReason);
    find_->selectAll();
}

void FindReplaceDialog::setFindText(const QString &text) { find_->setText(text.left(int(kMaxFindTextLength))); }
// The find dialog has no replace field, so it reports an empty replacement and ignores
// setReplaceText.
QString FindReplaceDialog::replaceText() const { return replace_ ? replace_->text() : QString(); }
void FindReplaceDialog::setReplaceText(const QString &text)
{
    if (replace_)
        replace_->setText(text);
}

FindOptions FindReplaceDialog::options() const
{
    // Positional braces: the order must follow FindOptions' member order, which setOptions names
    // field by field.
    return {matchCase_->isChecked(), wholeWord_->isChecked(), regex_->isChecked(), wrapAround_->isChecked()};
}

void FindReplaceDialog::setOptions(const FindOptions &options)
{
    matchCase_->setChecked(options.matchCase);
    wholeWord_->setChecked(options.wholeWord);
    regex_->setChecked(options.regex);
    wrapAround_->setChecked(options.wrapAround);
}

// ---- The commands -----------------------------------------------------------------------------

FindController::FindController(const Context &ctx, QObject *parent) : QObject(parent), c_(ctx) {}

void FindController::wire()
{
    // The dialogs are created here, not in the constructor, so findDialog and replaceDialog
    // dereference null until wire has run.
    QWidget *frame = c_.frame.frameWidget();
    find_ = new FindReplaceDialog(false, frame);
    replace_ = new FindReplaceDialog(true, frame);
    connect(find_, &FindReplaceDialog::findRequested, this, [this] { Find(*find_); });
    connect(replace_, &FindReplaceDialog::findRequested, this, [this] { Find(*replace_); });
    connect(replace_, &FindReplaceDialog::replaceRequested, this, &FindController::Replace);

    CommandRegistry &cmd = c_.commands;
    // Enabled tests: Find needs a document with lines, Replace also a writable one, Find Again
    // also an earlier search (searched_ is only ever set, by findWith).
    auto hasText = [this] { return c_.editor.hasLines(); };
    cmd.define(ids::Find1, [this] { Find1Click(); }, hasText);
    cmd.define(ids::Replace1, [this] { Replace1Click(); },
               [this] { return c_.editor.hasLines() && !c_.editor.readOnly(); });
    cmd.define(ids::mnuFindAgain, [this] { mnuFindAgainClick(); },
               [this, hasText] { return searched_ && hasText(); });
    for (const char *n : {ids::btnFind, ids::btnFagain, ids::btnReplace})
        c_.frame.toolButton(QString::fromLatin1(n))->installEventFilter(this);
}

bool FindController::eventFilter(QObject *watched, QEvent *e)
{
    // A right press on any filtered button is consumed (true), so the button never acts on it and
    // the caret moves instead; entering or moving over btnFagain refreshes its hint and still
    // reaches the button.
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(e)->button() == Qt::RightButton) {
        btnFagainMouseDown(watched->objectName());
        return true;
    }
    if ((e->type() == QEvent::Enter || e->type() == QEvent::MouseMove) && watched->objectName() == QLatin1String(ids::btnFagain))
        btnFagainMouseMove();
    return false;
}

QString FindController::prefill() const
{
    // A selection wins over the remembered text; with none, the last searched text from settings
    // is offered.
    if (c_.editor.selLength() > 0)
        return c_.editor.textOf(c_.editor.selText());
    return qText(c_.settings.searchText);
}

void FindController::place(FindReplaceDialog &dialog)
{
    // Raising and activating also bring an already open dialog forward, where show alone would do
    // nothing.
    dialog.move(c_.frame.besideToolBar());
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    // Each opening starts in the find field with its text selected, ready to be typed over.
    dialog.focusFindText();
}

void FindController::Find1Click()
{
    // Only one dialog is open at a time: each command closes the other first.
    replace_->close();
    find_->setFindText(prefill());
    place(*find_);
}

void FindController::Replace1Click()
{
    find_->close();
    replace_->setFindText(prefill());
    // With the scope option set, the caret goes to the top so the first Find Next starts at the
    // document's start.
    if (c_.settings.replaceAllPos)
        c_.editor.setCaret(0);
    place(*replace_);
}

void FindController::mnuFindAgainClick()
{
    // A regular expression's match is no pattern: Find Again repeats the last pattern instead.
    find_->setFindText(find_->options().regex ? qText(c_.settings.searchText) : prefill());
    Find(*find_);
}

// A document that is not plain text always counts as UTF-8; a plain one asks the editor.
bool FindController::documentIsUtf8() const { return !c_.editor.plainText() || c_.editor.isUtf8(); }

void FindController::Find(FindReplaceDialog &from)
{
    const FindOptions o = from.options();
    if (!o.regex) {
        findWith(from, nullptr);
        return;
    }
    // The pattern is built from the document's bytes for the find text, so it is in the same
    // encoding as the text it searches.
    Regex re(c_.editor.bytesOf(from.findText()), o, documentIsUtf8());
    findWith(from, &re);
}

bool FindController::findWith(FindReplaceDialog &from, Regex *re, bool emptyAtCaretCounts)
{
    const std::string what = utf8Of(from.findText());
    const FindOptions o = from.options();
    const TextRange old{std::size_t(c_.editor.selStart()), std::size_t(c_.editor.selLength())};
    // whole holds a copy only when the editor has no plain text; text views either the editor's
    // buffer or that copy, so whole must live as long as text.
    const std::string whole = c_.editor.plainText() ? std::string() : c_.editor.text();
    const std::string_view text = c_.editor.plainText() ? c_.editor.textView() : std::string_view(whole);
    // The text is remembered and searched_ set even when nothing is found or the pattern is
    // invalid, so Find Again is enabled after any attempt.
    c_.settings.searchText = what;
    searched_ = true;
    std::optional<TextRange> found;
    bool reported = false;
    if (!re) {
        found = FindNextWrapping(text, c_.editor.bytesOf(from.findText()), old, o, o.wrapAround);
    } else if (!re->ok()) {
        warn(kFindCaption, InvalidRegexMessage(what, re->error(), re->errorOffset()));
        reported = true;
    } else {
        const RegexFindResult r = FindNextRegex(text, *re, old, o.wrapAround, !emptyAtCaretCounts);
        if (r.outcome == RegexOutcome::Found)
            found = r.match;
        else if (r.outcome == RegexOutcome::TooComplex)
            warn(kFindCaption, RegexTooComplexMessage(what));
        else if (r.outcome == RegexOutcome::Failed)
            warn(kFindCaption, RegexFailedMessage(what, re->failure()));
        // True for TooComplex, Failed and any outcome but Found and NotFound; NotFound falls
        // through to the not-found warning below.
        reported = r.outcome != RegexOutcome::Found && r.outcome != RegexOutcome::NotFound;
    }
    if (!found) {
        if (!reported)
            warn(kFindCaption, NotFoundMessage(what));
    } else {
        c_.editor.select(std::int64_t(found->start), std::int64_t(found->length));
        // Only the find dialog closes on a hit, and only with keepFind off; the replace dialog
        // stays open for its Replace buttons.
        if (&from == find_ && !c_.settings.keepFind)
            find_->close();
    }
    c_.frame.UpdateCaretPosition();
    c_.commands.refresh();
    // False only when a warning other than not found was shown: an invalid, too complex or failed
    // pattern.
    return !reported;
}

void FindController::Replace(bool all)
{
    // A read-only document is left alone, with no message and no focus change.
    if (c_.editor.readOnly())
        return;
    // A replacement the document cannot hold is refused before anything is searched or changed.
    const std::optional<std::string> held = c_.editor.heldBytesOf(replace_->replaceText());
    // When heldBytesOf gives nothing, only the caret display, command states and focus are
    // refreshed.
    if (!held) {
        afterReplace();
        return;
    }
    const std::string &with = *held;
    if (replace_->options().regex) {
        replaceRegex(all, with);
        return;
    }
    const std::string what = utf8Of(replace_->findText());
    // Three cases: a selection with Replace is replaced and the next match found; no selection
    // means a search first, so Replace only selects and replaces nothing yet; a selection with
    // Replace All skips the search.
    if (c_.editor.selLength() > 0 && !all) {
        // The preceding Find selected a match; the search goes on after the text put in.
        c_.editor.replaceSelection(with);
        Find(*replace_);
    } else if (c_.editor.selLength() == 0) {
        Find(*replace_);
    }
    if (!all) {
        afterReplace();
        return;
    }
    // Checked on the find text as typed: a lone CR, LF or CR LF is refused, as ReplaceAll itself
    // also refuses.
    if (IsRefusedReplaceAllText(what)) {
        warn(kReplaceAllCaption, LineEndRefusalMessage());
        afterReplace();
        return;
    }
    ReplaceAllResult result;
    {
        // The block bounds the quiet update, so it has ended before replaceAllDone shows the count
        // and moves the caret.
        TmyR::QuietUpdate quiet(c_.editor);
        const std::size_t from = replaceAllFrom();
        const std::string whole = c_.editor.plainText() ? std::string() : c_.editor.text();
        const std::string_view text = c_.editor.plainText() ? c_.editor.textView() : std::string_view(whole);
        result = ReplaceAll(text, c_.editor.bytesOf(replace_->findText()), with, from, replace_->options());
        applyReplaceAll(text, result);
    }
    replaceAllDone(result.count);
}

void FindController::replaceRegex(bool all, const std::string &replacement)
{
    const std::string what = utf8Of(replace_->findText());
    // Compiled once and passed to every findWith of this request.
    Regex re(c_.editor.bytesOf(replace_->findText()), replace_->options(), documentIsUtf8());
    if (!re.ok()) {
        warn(kReplaceCaption, InvalidRegexMessage(what, re.error(), re.errorOffset()));
        afterReplace();
        return;
    }
    const ReplacementTemplate with = ParseReplacement(replacement);
    // A template naming a group the pattern lacks is refused: highestGroup 3 against a pattern
    // with 2 groups warns and changes nothing.
    if (with.highestGroup > re.groupCount()) {
        warn(kReplaceCaption, MissingGroupMessage(with.highestGroup, re.groupCount()));
        afterReplace();
        return;
    }
    const TextRange sel{std::size_t(c_.editor.selStart()), std::size_t(c_.editor.selLength())};
    if (sel.length > 0 && !all) {
        // Only a selection the pattern matches is replaced, since its groups fill the replacement.
        if (const auto text = ReplaceSelectionRegex(c_.editor.plainText() ? c_.editor.textView() : c_.editor.text(),
                                                    re, with, sel))
            c_.editor.replaceSelection(*text);
        // Whether or not the selection matched, the search moves on to the next match.
        findWith(*replace_, &re);
    } else if (sel.length == 0 && !findWith(*replace_, &re, all)) {
        afterReplace(); // the search met what Replace All would meet, and said so
        return;
    }
    if (!all) {
        afterReplace();
        return;
    }
    RegexReplaceAllResult r;
    {
        TmyR::QuietUpdate quiet(c_.editor);
        const std::size_t from = replaceAllFrom();
        const std::string whole = c_.editor.plainText() ? std::string() : c_.editor.text();
        const std::string_view text = c_.editor.plainText() ? c_.editor.textView() : std::string_view(whole);
        r = ReplaceAllRegex(text, re, with, from);
        applyReplaceAll(text, r.result);
    }
    if (r.outcome == RegexOutcome::TooComplex || r.outcome == RegexOutcome::Failed) {
        // Nothing was changed; the dialog stays open for a better pattern.
        warn(kReplaceCaption, r.outcome == RegexOutcome::TooComplex ? RegexTooComplexMessage(what)
                                                                    : RegexFailedMessage(what, re.failure()));
        afterReplace();
        return;
    }
    replaceAllDone(r.result.count);
}

std::size_t FindController::replaceAllFrom() const
{
    // Wrap around asks for every match wherever the caret is, as the scope option does.
    if (c_.settings.replaceAllPos || replace_->options().wrapAround)
        return 0;
    return std::size_t(c_.editor.selStart());
}

void FindController::applyReplaceAll(std::string_view text, const ReplaceAllResult &result)
{
    // With no match the editor is not touched.
    if (result.count == 0)
        return;
    // One replacement of the span that changed: one undo step, no work per match.
    const std::size_t oldTail = text.size() - result.lastMatchEnd;
    // Old and new text end with the same unchanged tail after the last match, so the changed
    // middle runs from firstMatch to the new size minus that tail. Example: "abcabc", "b" to "XY":
    // matches 1 and 4, firstMatch 1, lastMatchEnd 5, new text "aXYcaXYc" (8), tail 1, so bytes 1
    // to 5 ("bcab") become "XYcaXY". text must be exactly what ReplaceAll was given.
    const std::string_view middle =
        std::string_view(result.text).substr(result.firstMatch, result.text.size() - oldTail - result.firstMatch);
    c_.editor.replaceRange(std::int64_t(result.firstMatch), std::int64_t(result.lastMatchEnd - result.firstMatch),
                           middle);
}

void FindController::replaceAllDone(std::size_t count)
{
    replace_->close();
    // With no replacement the dialog just closes silently; otherwise the count is shown, for 3 as
    // "Finished : 3 replacement(s) all told.".
    if (count >= 1) {
        centerMousePointer();
        prompter().message(QString::fromLatin1(kReplaceCaption), qText(ReplaceAllCountMessage(count)),
                           MsgIcon::Warning, MsgButtons::Ok);
    }
    // The caret goes to the document's start whatever the count.
    c_.editor.setCaret(0);
    afterReplace();
}

void FindController::afterReplace()
{
    // Shared ending of the replace paths: refreshes the caret display and each command's enabled
    // state, then gives focus back to the editor, leaving an open dialog in place.
    c_.frame.UpdateCaretPosition();
    c_.commands.refresh();
    c_.editor.setFocus();
}

void FindController::btnFagainMouseDown(const QString &buttonName)
{
    // Right-clicking Replace puts the caret at the end; Find or Find Again put it at the start, so
    // the next search begins there.
    if (buttonName == QLatin1String(ids::btnReplace))
        c_.editor.setCaret(TmyR::kEnd);
    else
        c_.editor.setCaret(0);
    c_.frame.UpdateCaretPosition();
}

void FindController::btnFagainMouseMove()
{
    QAction *button = c_.commands.action(ids::btnFagain);
    QString what;
    // Hovering copies a selection into the find field (clipped), so the hint shows what Find Again
    // would search; in regex mode the field is untouched and the remembered pattern is shown, as
    // Find Again would use it.
    if (c_.editor.selLength() > 0 && !find_->options().regex) {
        find_->setFindText(c_.editor.textOf(c_.editor.selText()));
        what = find_->findText();
    } else {
        what = qText(c_.settings.searchText);
    }
    // An empty text gives the Unavailable hint.
    setActionHint(button, qText(FindAgainHint(utf8Of(what))));
}

} // namespace tavro
