#include "dialogs/generatorcontroller.h"

#include "core/commands.h"
#include "core/qtstrings.h"
#include "dialogs/idecide.h"
#include "dialogs/logic/lists.h"
#include "dialogs/tfrmlists.h"
#include "document/tmyr.h"
#include "html/htmlbarcontroller.h"
#include "html/htmlbartable.h"
#include "html/insertioncontroller.h"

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
    for (const CountItem &item : HtmlCountItems())
        if (item.count == 0) {
            const ListKind kind = kListMenus[static_cast<std::size_t>(item.list)].kind;
            cmd.define(qText(item.name), [this, kind] { askedListClick(kind); }, writable);
        }
}

void GeneratorController::mnuCusListsClick()
{
    const std::optional<ListOptions> options = TfrmLists::ask(c_.frame.frameWidget());
    if (!options)
        return;
    const ListText list = BuildList(*options);
    insertion_.InsertText(list.text, list.caret);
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

} // namespace tavro
