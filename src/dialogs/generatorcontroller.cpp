#include "dialogs/generatorcontroller.h"

#include "core/commands.h"
#include "core/logic/settings.h"
#include "core/qtstrings.h"
#include "core/waitcursor.h"
#include "dialogs/idecide.h"
#include "dialogs/logic/lists.h"
#include "dialogs/tfrmform.h"
#include "dialogs/tfrminput.h"
#include "dialogs/tfrmlists.h"
#include "dialogs/tfrmframeset.h"
#include "dialogs/tfrmtable.h"
#include "document/documentstate.h"
#include "document/tmyr.h"
#include "html/htmlbarcontroller.h"
#include "html/htmlbartable.h"
#include "html/insertioncontroller.h"
#include "platform/desktop.h"

namespace tavro {

GeneratorController::GeneratorController(const Context &ctx, InsertionController &insertion,
                                         HtmlBarController &htmlBar, QObject *parent)
    : QObject(parent), c_(ctx), insertion_(insertion), htmlBar_(htmlBar)
{
}

void GeneratorController::wire()
{
    CommandRegistry &cmd = c_.commands;
    TmyR &ed = c_.editor;
    auto writable = [&ed] { return !ed.readOnly(); };
    cmd.define(QStringLiteral("mnuCusLists"), [this] { mnuCusListsClick(); }, writable);
    cmd.define(QStringLiteral("mnuCusTable"), [this] { mnuCusTableClick(); }, writable);
    cmd.define(QStringLiteral("mnuCusFrameset"), [this] { mnuCusFramesetClick(); }, writable);
    for (const CountItem &item : HtmlCountItems())
        if (item.count == 0) {
            const ListKind kind = kListMenus[static_cast<std::size_t>(item.list)].kind;
            cmd.define(qText(item.name), [this, kind] { askedListClick(kind); }, writable);
        }
    cmd.define(QStringLiteral("mnuCusForm"), [this] { mnuCusFormClick(); }, writable);
    cmd.define(QStringLiteral("mnuCusInput"), [this] { mnuCusInputClick(); }, writable);
}

void GeneratorController::mnuCusListsClick()
{
    const std::optional<ListOptions> options = TfrmLists::ask(c_.frame.frameWidget());
    if (!options)
        return;
    const ListText list = BuildList(*options);
    insertion_.InsertText(list.text, list.caret);
}

void GeneratorController::mnuCusTableClick()
{
    const std::optional<TableOptions> options = TfrmTable::ask(c_.frame.frameWidget());
    if (!options)
        return;
    WaitCursor wait(Qt::WaitCursor);
    const TableText table = BuildTable(*options);
    insertion_.InsertText(table.text, table.caret);
}

void GeneratorController::mnuCusFramesetClick()
{
    std::optional<FramesetOptions> options = TfrmFrame::ask(c_.frame.frameWidget(), c_.doc.FileName);
    if (!options)
        return;
    options->spec = c_.settings.html32 ? HtmlSpec::Html32 : HtmlSpec::Html40;
    options->author = registeredOwner().toStdString();
    const FramesetText frameset = BuildFrameset(*options);
    insertion_.InsertText(frameset.text, frameset.caret);
}

void GeneratorController::askedListClick(ListKind kind)
{
    const ListMenu *menu = nullptr;
    for (const ListMenu &m : kListMenus)
        if (m.kind == kind)
            menu = &m;
    const std::optional<int> n = AskCount(c_.frame.frameWidget(), QString::fromLatin1(menu->promptLabel));
    if (!n || *n <= 0)
        return;
    htmlBar_.ListClick(kind, *n);
}

TextBytes GeneratorController::documentBytes() const
{
    // The insertion primitives turn UTF-8 into the document's bytes, refusing what it cannot hold.
    return utf8Bytes;
}

void GeneratorController::mnuCusFormClick()
{
    const std::optional<FormOptions> options = TfrmForm::ask(c_.frame.frameWidget(), documentBytes());
    if (!options)
        return;
    // A selection is wrapped in the tags, else the caret lands between them.
    insertion_.Insert(BuildForm(*options));
}

void GeneratorController::mnuCusInputClick()
{
    InputDocument doc{c_.doc.FileName, c_.doc.OpenDialogFolder, documentBytes()};
    const std::optional<InputOptions> options = TfrmInput::ask(c_.frame.frameWidget(), std::move(doc));
    if (!options)
        return;
    insertion_.InsertText(BuildInput(*options));
}

} // namespace tavro
