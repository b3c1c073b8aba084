// The options dialog on the live settings: what OK, Apply and Cancel write, when Apply is
// offered, the browser list, and the ways the window opens it.
#include "core/commands.h"
#include "core/logic/inifile.h"
#include "core/logic/settings.h"
#include "html/logic/preview.h"
#include "platform/paths.h"
#include "shell/tfrmset.h"
#include "support/modaldialog.h"
#include "support/scriptedprompter.h"
#include "support/shownwindow.h"
#include "support/xdghome.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace tavro;
using namespace tavro::test;

namespace {

// Runs TfrmSet, the options dialog, over a Settings object and the settings file at
// settingsFilePath(), then reads the file back to see which Section/Key pairs each button wrote.
// The Dialog fixture builds the dialog on its General page with an apply callback that counts
// calls. ScriptedPrompter answers file and message prompts, and onModal handles dialogs the main
// window opens modally. The key-comparing test deletes the settings file before each case so only
// the dialog's writes remain.
std::string settingsPath() { return QFile::encodeName(settingsFilePath()).toStdString(); }

// Every "Section/Key" the settings file holds.
std::set<std::string> keysWritten()
{
    // Loads the file as saved, not the dialog's in-memory state, so only what a button actually
    // wrote counts.
    const IniFile ini = IniFile::load(settingsPath());
    std::set<std::string> out;
    for (const std::string &s : ini.sections())
        for (const std::string &k : ini.keys(s))
            out.insert(s + "/" + k);
    return out;
}

const std::set<std::string> kGeneralKeys = {"Bools/avHBar", "Bools/Keepfind", "Bools/ReplaceAllPos", "Bools/AdRTF",
                                            "Bools/RExit",  "Bools/OneC",     "Bools/Nbin",          "Bools/BUP",
                                            "Bools/IIE",    "Main/DXT"};
// After one browser is added, the HTML page writes slot 1 and Desig.
const std::set<std::string> kHtmlKeys = {"Browsers/1", "Browsers/Desig"};

std::set<std::string> both(std::set<std::string> a, const std::set<std::string> &b)
{
    // a is taken by value, so the union is built on a copy.
    a.insert(b.begin(), b.end());
    return a;
}

struct Dialog {
    XdgHome xdg; // the association page reads the desktop's files
    Settings settings;
    int applied = 0;
    // Declared last, so xdg, settings and applied already exist when the dialog's constructor uses
    // them; the lambda counts calls, checked after one Apply below.
    TfrmSet dlg{settings, TfrmSet::General, [this] { ++applied; }};
    template <class T> T *get(const char *name) { return child<T>(&dlg, name); }
    void click(const char *name) { get<QAbstractButton>(name)->click(); }
    bool applyOn() { return get<QPushButton>("btnApply")->isEnabled(); }
};

} // namespace

TEST(OptionsDialog, WhatOkApplyAndCancelWrite)
{
    struct Case {
        const char *name;
        std::function<void(Dialog &)> act;
        std::set<std::string> keys;
    };
    auto addBrowser = [](Dialog &d) {
        // The HTML page is made current first; the prompter lives only during the click and
        // answers the browser file dialog with the given path.
        d.dlg.PageControl1->setCurrentIndex(TfrmSet::Html);
        ScriptedPrompter p;
        p.expectOpen(QStringLiteral("/usr/bin/browser"));
        d.click("btnUserb");
    };
    const Case cases[] = {
        {"Apply on General writes its keys only",
         [](Dialog &d) {
             d.click("chkAcr");
             d.click("btnApply");
         },
         kGeneralKeys},
        {"Apply on HTML writes the browsers only",
         [&](Dialog &d) {
             addBrowser(d);
             d.click("btnApply");
         },
         kHtmlKeys},
        {"OK writes every page", [&](Dialog &d) {
             d.click("chkBak");
             addBrowser(d);
             d.click("btnOK");
         },
         both(kGeneralKeys, kHtmlKeys)},
        {"OK without changes still writes every page", [](Dialog &d) { d.click("btnOK"); },
         both(kGeneralKeys, {"Browsers/Desig"})},
        {"Cancel writes nothing", [&](Dialog &d) {
             d.click("chkBak");
             addBrowser(d);
             d.click("btnCancel");
         },
         {}},
    };
    // Each case starts with no settings file and a fresh Dialog, so keys cannot carry over; with
    // an empty browser list, OK writes Desig but no numbered slot.
    for (const Case &c : cases) {
        QFile::remove(settingsFilePath());
        Dialog d;
        c.act(d);
        EXPECT_EQ(keysWritten(), c.keys) << c.name;
    }
}

TEST(OptionsDialog, OptionsChangeAtOkAndApplyOnly)
{
    Dialog d;
    d.click("chkDnr");
    d.get<QComboBox>("cbDext")->setEditText(QStringLiteral("htm"));
    // Clicking changes only the page; the live settings wait for Apply.
    EXPECT_FALSE(d.settings.noRecycleBin);
    d.click("btnApply");
    EXPECT_TRUE(d.settings.noRecycleBin);
    EXPECT_EQ(d.settings.defaultExtension, "htm");
    EXPECT_EQ(d.applied, 1);
    const IniFile ini = IniFile::load(settingsPath());
    EXPECT_EQ(ini.get("Bools", "Nbin"), "1");
    EXPECT_EQ(ini.get("Main", "DXT"), "htm");
}

TEST(OptionsDialog, ApplyIsOfferedOnlyForADifferentPage)
{
    Dialog d;
    EXPECT_FALSE(d.applyOn());
    // Apply turns on when the page differs from its snapshot and off when it matches again.
    d.click("chkKfdo");
    EXPECT_TRUE(d.applyOn());
    d.click("chkKfdo"); // back as it was
    EXPECT_FALSE(d.applyOn());

    // Typing only ever offers Apply; choosing from the list decides it.
    QLineEdit *ext = d.get<QComboBox>("cbDext")->lineEdit();
    // Selecting everything first makes the typed text replace the old extension.
    ext->selectAll();
    QTest::keyClicks(ext, QStringLiteral("css"));
    EXPECT_TRUE(d.applyOn());
    EXPECT_EQ(ext->text(), QStringLiteral("css"));
    QTest::keyClicks(ext, QStringLiteral("cs"));
    // The fifth character is refused, leaving "cssc".
    EXPECT_EQ(ext->text(), QStringLiteral("csscs").left(4)); // four characters at most

    d.click("btnApply");
    EXPECT_FALSE(d.applyOn());
    // Each page is judged against its own snapshot as it becomes the visible one.
    d.dlg.PageControl1->setCurrentIndex(TfrmSet::FileAssoc);
    // Switching pages compares the new page with its own snapshot, so Apply starts off there.
    EXPECT_FALSE(d.applyOn());
    d.click("chkCss");
    EXPECT_TRUE(d.applyOn());
    d.dlg.PageControl1->setCurrentIndex(TfrmSet::Html);
    // The pending change on the association page does not count while the HTML page is visible.
    EXPECT_FALSE(d.applyOn());
}

TEST(OptionsDialog, BrowserListWithoutASettingsFile)
{
    Dialog d;
    auto *list = d.get<QComboBox>("cbUserb");
    // Without a settings file the list holds only the placeholder entry.
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->itemText(0), QStringLiteral("( none : default )"));
    EXPECT_FALSE(d.get<QPushButton>("btnRmv")->isEnabled());
    EXPECT_FALSE(d.applyOn());
    EXPECT_FALSE(d.get<QCheckBox>("chkIE")->isEnabled()); // no Internet Explorer here

    d.dlg.PageControl1->setCurrentIndex(TfrmSet::Html);
    ScriptedPrompter p;
    p.expectOpen(QStringLiteral("/opt/web/browser"));
    d.click("btnUserb");
    // The first recorded prompt is the file dialog opened by btnUserb.
    const FileDialogRequest &asked = p.asked().front().file;
    EXPECT_EQ(asked.caption, QStringLiteral("Select a browser"));
    EXPECT_EQ(asked.acceptLabel, QStringLiteral("&Add"));
    // The added path becomes the selection and can be removed.
    EXPECT_EQ(list->currentText(), QStringLiteral("/opt/web/browser"));
    EXPECT_TRUE(d.get<QPushButton>("btnRmv")->isEnabled());
    EXPECT_TRUE(d.applyOn());
    d.click("btnOK");
    EXPECT_EQ(d.settings.designatedBrowser, "/opt/web/browser");
}

TEST(OptionsDialog, RemovedBrowserStaysRemoved)
{
    {
        IniFile ini;
        ini.set("Browsers", "1", "/a");
        ini.set("Browsers", "2", "/b");
        ini.save(settingsPath());
    }
    {
        Dialog d;
        d.settings.designatedBrowser = "/B";
        d.dlg.FormShow();
        auto *list = d.get<QComboBox>("cbUserb");
        // The designation differs in case from slot 2, yet after FormShow the list selects /b at
        // index 2.
        EXPECT_EQ(list->currentIndex(), 2);
        d.dlg.PageControl1->setCurrentIndex(TfrmSet::Html);
        d.click("btnRmv");
        EXPECT_EQ(list->count(), 2);
        // Removing the last entry selects the one before it.
        EXPECT_EQ(list->currentIndex(), 1);
        EXPECT_TRUE(d.applyOn());
        // Apply saves the shortened list before the dialog is destroyed at the closing brace.
        d.click("btnApply");
    }
    Dialog again;
    // A new dialog reads the file: the placeholder plus /a.
    EXPECT_EQ(again.get<QComboBox>("cbUserb")->count(), 2);
}

TEST(OptionsDialog, MoreOpensTheDialogOnItsFirstPage)
{
    XdgHome xdg;
    ShownWindow w;
    QAction *more = w.form.action(QStringLiteral("mnuMore"));
    EXPECT_TRUE(more->isEnabled());
    int page = -1;
    // Registered before trigger, because the modal dialog blocks trigger until it closes.
    onModal([&](QWidget *dlg) {
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("More Options"));
        page = child<QTabWidget>(dlg, "PageControl1")->currentIndex();
        child<QAbstractButton>(dlg, "chkDnr")->click();
        child<QAbstractButton>(dlg, "btnOK")->click();
    });
    more->trigger();
    EXPECT_EQ(page, 0);
    // OK wrote the clicked option into the main window's settings.
    EXPECT_TRUE(w.form.settings().noRecycleBin);
}

TEST(OptionsDialog, ExternalPreviewWithoutABrowserOffersTheBrowserPage)
{
    XdgHome xdg;
    ShownWindow w;
    {
        ScriptedPrompter p;
        p.expectMessage(QString::fromLatin1(kNoExternalBrowserCaption), QString::fromLatin1(kNoExternalBrowserQuestion),
                        Answer::No);
        w.run("mnuSBNExternal"); // No: nothing else
    }
    ScriptedPrompter p;
    p.expectMessage(QString::fromLatin1(kNoExternalBrowserCaption), QString::fromLatin1(kNoExternalBrowserQuestion),
                    Answer::Yes);
    int page = -1;
    onModal([&](QWidget *dlg) {
        page = child<QTabWidget>(dlg, "PageControl1")->currentIndex();
        child<QAbstractButton>(dlg, "btnCancel")->click();
    });
    w.run("mnuSBNExternal");
    // Yes opens the dialog on its second tab, the browser page.
    EXPECT_EQ(page, 1);
}

TEST(OptionsDialog, FixedSizeAndApplyPointsAtCancel)
{
    Dialog d;
    d.dlg.show();
    QApplication::processEvents();
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(d.dlg.minimumSize(), d.dlg.maximumSize());
    EXPECT_FALSE(d.dlg.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    d.click("chkDnr");
    d.click("btnApply");
    auto *cancel = d.get<QPushButton>("btnCancel");
    // After Apply the pointer is moved to the centre of Cancel.
    EXPECT_EQ(QCursor::pos(), cancel->mapToGlobal(cancel->rect().center()));
}
