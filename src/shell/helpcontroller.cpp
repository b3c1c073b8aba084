/*
 * Wiring binds the four Help menu command ids to this controller's handlers. The help handlers
 * open pages over the frame's widget; the splash and about handlers each build a fresh dialog, run
 * it modally and leave Qt to delete it on close.
 */
#include "shell/helpcontroller.h"

#include "shell/shellids.h"
#include "core/commands.h"
#include "shell/help.h"
#include "shell/logic/helptopics.h"
#include "shell/taboutbox.h"
#include "shell/tfrmsplash.h"

namespace tavro {

HelpController::HelpController(const Context &ctx, QObject *parent) : QObject(parent), c_(ctx) {}

void HelpController::wire()
{
    c_.commands.define(ids::mnuTopics, [this] { HelpTopics1Click(); });
    c_.commands.define(ids::mnuUseHelp, [this] { mnuUseHelpClick(); });
    c_.commands.define(ids::mnuSplash, [this] { mnuSplashClick(); });
    c_.commands.define(ids::mnuAbout, [this] { mnuAboutClick(); });
}

void HelpController::HelpTopics1Click() { showHelpContext(c_.frame.frameWidget(), kContentsHelpContext); }

void HelpController::mnuUseHelpClick()
{
    showHelpPage(c_.frame.frameWidget(), QString::fromStdString(kUsingHelpPage));
}

void HelpController::mnuSplashClick()
{
    auto *splash = new TfrmSplash(false, c_.frame.frameWidget());
    // Deleted on close, so the heap dialog does not outlive its modal run.
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->exec();
}

void HelpController::mnuAboutClick()
{
    auto *about = new TAboutBox(c_.frame.frameWidget());
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->exec();
}

} // namespace tavro
