/*
 * Runs the options dialog modally over the frame window, opened on the requested page, and after
 * each apply brings the window's commands up to date with the changed settings.
 */
#include "shell/optionscontroller.h"

#include "core/coreids.h"
#include "document/documentids.h"
#include "core/commands.h"
#include "core/images.h"
#include "core/logic/settings.h"
#include "shell/tfrmset.h"

#include <QAction>

namespace tavro {

OptionsController::OptionsController(const Context &ctx, QObject *parent) : QObject(parent), c_(ctx) {}

void OptionsController::wire() { c_.commands.define(ids::mnuMore, [this] { mnuMoreClick(); }); }

void OptionsController::showOptions(int page)
{
    TfrmSet dialog(c_.settings, TfrmSet::Page(page), [this] { applied(); }, c_.frame.frameWidget());
    dialog.exec();
}

void OptionsController::applied()
{
    // The btnDelf icon follows noRecycleBin, which the General page may just have changed.
    c_.commands.action(ids::btnDelf)
        ->setIcon(commandIcon(ids::btnDelf, c_.settings.noRecycleBin ? 24 : 23));
    c_.commands.refresh();
}

} // namespace tavro
