// The window reading and writing its settings file; each test has its own TAVRO_HOME, so the
// settings file and the stand-in for the registry value live in the test's own folder.
#include "core/logic/inifile.h"
#include "core/logic/settings.h"
#include "core/logic/settingskeys.h"
#include "core/commands.h"
#include "app/settingscontroller.h"
#include "app/tform1.h"
#include "app/viewcontroller.h"
#include "document/documentcontroller.h"
#include "document/filecontroller.h"
#include "document/recentcontroller.h"
#include "editing/editcontroller.h"
#include "document/tmyr.h"
#include "platform/paths.h"
#include "support/scriptedprompter.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QToolBar>
#include <QAbstractScrollArea>
#include <map>
#include <gtest/gtest.h>

#include <memory>

using namespace tavro;

namespace {

// QFile::encodeName turns the settings path into file-system bytes, which is the std::string form
// that IniFile::load is given in these tests.
std::string settingsPath() { return QFile::encodeName(settingsFilePath()).toStdString(); }

// WriteOnly truncates any earlier file, so each call leaves exactly the given text on disk. An
// ASSERT inside a void helper returns from the helper, and gtest still records the failure against
// the running test.
void writeSettings(const std::string &text)
{
    QFile f(settingsFilePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), qint64(text.size()));
}

// When the file cannot be opened, this returns an empty QByteArray, so a missing file compares
// equal to an empty one.
QByteArray settingsBytes()
{
    QFile f(settingsFilePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The "<missing>" marker lets a table tell an absent key from a key written with an empty value.
// For example, LstDir is expected to be absent while MRUI/1 is expected to be present and empty.
std::string value(const IniFile &ini, const char *section, const char *key)
{
    return ini.get(section, key).value_or("<missing>");
}

// The stand-in for the registry value, read back as another program would.
QVariant storedSaveSetOnExit()
{
    // The value is read through QSettings in INI format from a file under TAVRO_HOME, not from the
    // settings file. If the key was never written, the QVariant is invalid and compares unequal to
    // both QVariant(0) and QVariant(1).
    QSettings store(qEnvironmentVariable("TAVRO_HOME") + QStringLiteral("/Corvane/Tavro.conf"), QSettings::IniFormat);
    return store.value(QStringLiteral("Settings/SaveSetOnExit"));
}

} // namespace

// Save on exit is stored in two places: the settings file, and the separate store read by
// storedSaveSetOnExit. Unchecking it reaches the store at once, but reaches the file only through
// Save Settings Now.
TEST(SettingsWindow, UncheckingSaveOnExitKeepsTheFileUntilSaveNow)
{
    {
        TForm1 form;
        // Save Settings Now writes the file with SaveSetOnExit=1, and its bytes become the
        // baseline for the checks below.
        form.action(QStringLiteral("mnuSaveSettingsNow"))->trigger();
    }
    const QByteArray before = settingsBytes();
    ASSERT_EQ(value(IniFile::load(settingsPath()), "Menu", "SaveSetOnExit"), "1");

    auto form = std::make_unique<TForm1>();
    form->show();
    QApplication::processEvents();
    // Unchecking the item writes 0 to the separate store straight away, while the settings file
    // still holds 1.
    form->action(QStringLiteral("mnuSaveSettings"))->trigger();
    EXPECT_FALSE(form->checked(QStringLiteral("mnuSaveSettings")));
    EXPECT_EQ(storedSaveSetOnExit(), QVariant(0));

    // Moving the window and toggling mnuNO give an exit something to write. Unchanged bytes after
    // close therefore show that the exit wrote nothing.
    form->move(form->x() + 17, form->y() + 9);
    form->action(QStringLiteral("mnuNO"))->trigger();
    ASSERT_TRUE(form->close());
    EXPECT_EQ(settingsBytes(), before);

    // The next start has the item checked again; only Save Now stores the unchecked state.
    form = std::make_unique<TForm1>();
    // The new window reads SaveSetOnExit=1 from the file, which is still the baseline, so the item
    // starts checked.
    EXPECT_TRUE(form->checked(QStringLiteral("mnuSaveSettings")));
    form->action(QStringLiteral("mnuSaveSettings"))->trigger();
    // Save Now writes the state as it is, so the file gets 0 even though saving on exit is now
    // off.
    form->action(QStringLiteral("mnuSaveSettingsNow"))->trigger();
    EXPECT_EQ(value(IniFile::load(settingsPath()), "Menu", "SaveSetOnExit"), "0");
    form->action(QStringLiteral("mnuSaveSettings"))->trigger();
    // Checking the item again puts 1 back in the separate store.
    EXPECT_EQ(storedSaveSetOnExit(), QVariant(1));
}

// The section and key names are written in mixed case ("main", "MENU", "WRap", "toolbtm"), and
// every value still takes effect. An empty dxt gives the extension "txt". CRLF=0 selects LF for
// both the document and typed line breaks. Nbin=7 counts as true.
TEST(SettingsWindow, HandWrittenFileIsAppliedWhateverTheCaseOfItsNames)
{
    writeSettings("[main]\r\n"
                  "dxt=\r\n"
                  "LEFT=40\r\ntop=50\r\nWidth=610\r\nHeight=420\r\n"
                  "LstDir=/work/papers/\r\n"
                  "lstdirfile=/work/papers/notes.txt\r\n"
                  "[Bars]\r\n"
                  "ToolBarBasic=0\r\ntoolbtm=1\r\nButton Text=1\r\n"
                  "[MENU]\r\n"
                  "CRLF=0\r\nno=1\r\nDateTime=6\r\nHSpec=1\r\nWRap=0\r\n"
                  "[Rich]\r\n"
                  "Fnt=Courier New\r\nFntSz=12\r\nFntBld=1\r\nUBclr=255\r\nUFclr=-2147483640\r\n"
                  "[bools]\r\n"
                  "RExit=1\r\nNbin=7\r\nAdRTF=0\r\n"
                  "[Mrui]\r\n"
                  "1=/a/one.txt\r\n2=/b/two.htm\r\n5=/c/five.css\r\n"
                  "[Browsers]\r\n"
                  "Desig=/usr/bin/lynx\r\n");
    TForm1 form;

    // The empty dxt value does not stay empty; the window's default extension is "txt".
    EXPECT_EQ(form.settings().defaultExtension, "txt");
    EXPECT_TRUE(form.checked(QStringLiteral("mnuLf")));
    EXPECT_FALSE(form.checked(QStringLiteral("mnuCrlf")));
    EXPECT_EQ(form.document().LineBreak(), "\n");
    EXPECT_EQ(form.editor()->typedLineBreak(), "\n");

    // The MRU slots 1, 2 and 5 are read into list positions 0, 1 and 2, so the gap at 3 and 4
    // closes up, and position 3 is empty.
    const std::vector<std::string> recent = {"/a/one.txt", "/b/two.htm", "/c/five.css", ""};
    for (int i = 0; i < int(recent.size()); ++i)
        EXPECT_EQ(form.recentFiles().At(i), recent[std::size_t(i)]) << i;

    EXPECT_EQ(form.pos(), QPoint(40, 50));
    EXPECT_EQ(form.size(), QSize(610, 420));
    EXPECT_EQ(form.doc().OpenDialogFolder, "/work/papers/");
    EXPECT_EQ(form.settings().sideFile, "/work/papers/notes.txt");
    // The open dialog's folder comes from LstDir, and its file name is the last component of
    // lstdirfile, "notes.txt".
    EXPECT_EQ(form.doc().OpenDialogFileName, "notes.txt");

    // ToolBarBasic=0 hides ToolBar1. toolbtm=1 docks the HTML bar at the bottom, so its menu item
    // then offers to move it to the top.
    EXPECT_TRUE(form.findChild<QToolBar *>(QStringLiteral("ToolBar1"))->isHidden());
    EXPECT_EQ(form.toolBarArea(form.htmlBar()), Qt::BottomToolBarArea);
    EXPECT_EQ(form.action(QStringLiteral("mnuHBtm"))->text(), QStringLiteral("Move to the &Top"));
    EXPECT_TRUE(form.checked(QStringLiteral("mnuViewCap")));
    EXPECT_TRUE(form.checked(QStringLiteral("mnuNO")));
    EXPECT_TRUE(form.checked(QStringLiteral("mnuDT6")));
    EXPECT_FALSE(form.checked(QStringLiteral("mnuDT4")));
    // HSpec=1 checks mnuSpec1 rather than mnuSpec2. The file has no CssSpec line, yet mnuCssLevel2
    // comes out checked.
    EXPECT_TRUE(form.checked(QStringLiteral("mnuSpec1")));
    EXPECT_FALSE(form.checked(QStringLiteral("mnuSpec2")));
    EXPECT_TRUE(form.checked(QStringLiteral("mnuCssLevel2")));
    EXPECT_FALSE(form.checked(QStringLiteral("WordWrap1")));

    // The editor font comes from the [Rich] keys: Fnt, FntSz=12 and FntBld=1. With no FntItal
    // line, italic is expected off.
    EXPECT_EQ(form.editor()->editorFont().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(form.editor()->editorFont().pointSize(), 12);
    EXPECT_TRUE(form.editor()->editorFont().bold());
    EXPECT_FALSE(form.editor()->editorFont().italic());
    // The UBclr background of 255 is applied to both the live editor colours and the saved plain
    // colours, and the text colour from UFclr is compared with kSysWindowText in both places.
    EXPECT_EQ(form.document().EditorColors().background, 255);
    EXPECT_EQ(form.document().EditorColors().text, kSysWindowText);
    EXPECT_EQ(form.doc().SavedPlainColors.background, 255);
    EXPECT_EQ(form.doc().SavedPlainColors.text, kSysWindowText);

    EXPECT_TRUE(form.settings().confirmExit);
    EXPECT_TRUE(form.settings().noRecycleBin); // any non-zero number is true
    EXPECT_FALSE(form.settings().autoConvertRtf);
    EXPECT_EQ(form.settings().designatedBrowser, "/usr/bin/lynx");
}

// The DateTime values 3, 7, -1 and the non-numeric "many" each leave mnuDT4 checked. Values 5 and
// 6 are accepted in other tests.
TEST(SettingsWindow, OutOfRangeDateFormatKeepsTheDefaultOne)
{
    for (const char *position : {"3", "7", "-1", "many"}) {
        writeSettings(std::string("[Menu]\nDateTime=") + position + "\n");
        TForm1 form;
        EXPECT_TRUE(form.checked(QStringLiteral("mnuDT4"))) << position;
        // Saving writes DateTime as "4", the position the window kept, rather than copying back
        // the rejected text.
        form.settingsFile().SaveSettings();
        EXPECT_EQ(value(IniFile::load(settingsPath()), "Menu", "DateTime"), "4") << position;
    }
}

// The file holds a leading comment, an unknown section, unknown keys, and keys the window reads
// but does not own. A save must keep all of them and rewrite only what the window owns.
TEST(SettingsWindow, SavingKeepsWhatTheWindowDoesNotOwn)
{
    writeSettings("; written by hand\n"
                  "[Custom]\nfoo=bar\n"
                  "[Main]\nUnknown=yes\nLstDirFile=/old/place.txt\nClipItm=3\nClipTextW_w=222\nfTEXT=needle\n"
                  "[Bools]\nQuotes=0\n"
                  "[Menu]\nUsSclr=1\nClrCode=1\n"
                  "[Browsers]\n1=/usr/bin/lynx\nDesig=/usr/bin/lynx\n"
                  "[FileAssoc]\nsTXT=text/plain\n");
    {
        TForm1 form;
        // An Untitled document gives no folder to record, which is why the LstDirFile and LstDir
        // rows below expect the old value and no key.
        ASSERT_EQ(form.doc().FileName, "Untitled");
        form.settingsFile().SaveSettings();
    }
    const IniFile ini = IniFile::load(settingsPath());
    // Serializing keeps the hand-written comment as the very first line of the file.
    EXPECT_EQ(ini.serialize().rfind("; written by hand\n", 0), 0u);
    // Each row is section, key, expected value. The MRUI rows show that slots 1 through 20 are
    // written even when they are empty. Fnt and FntSz show the font written when the file had no
    // [Rich] keys.
    const std::tuple<const char *, const char *, const char *> kept[] = {
        {"Custom", "foo", "bar"},
        {"Main", "Unknown", "yes"},
        {"Main", "LstDirFile", "/old/place.txt"}, // an Untitled document leaves it alone
        {"Main", "LstDir", "<missing>"},
        {"Main", "ClipItm", "3"},
        {"Main", "ClipTextW_w", "222"},
        {"Main", "fTEXT", "needle"},
        {"Bools", "Quotes", "0"},
        {"Menu", "UsSclr", "1"},
        {"Menu", "ClrCode", "1"},
        {"Browsers", "1", "/usr/bin/lynx"},
        {"Browsers", "Desig", "/usr/bin/lynx"},
        {"FileAssoc", "sTXT", "text/plain"},
        // And what the window owns is written.
        {"Main", "DXT", "txt"},
        {"Main", "Max", "0"},
        {"Menu", "crlf", "1"},
        {"Menu", "DateTime", "4"},
        {"Rich", "UBclr", "-2147483643"},
        {"Rich", "Fnt", "Fixedsys"},
        {"Rich", "FntSz", "8"},
        {"MRUI", "1", ""},
        {"MRUI", "20", ""},
    };
    for (const auto &[section, key, expected] : kept)
        EXPECT_EQ(value(ini, section, key), expected) << section << "/" << key;
}

TEST(SettingsWindow, TheDocumentFolderAndRecentFilesAreWrittenAndReadBack)
{
    {
        TForm1 form;
        form.recentFiles().AddRecentFile("/b/second.txt");
        form.recentFiles().AddRecentFile("/a/first.htm");
        // Naming the document gives LstDir its folder with a trailing slash ("/a/") and gives
        // LstDirFile the full path. AddRecentFile puts the latest entry first, so "/a/first.htm"
        // takes slot 1.
        form.document().SetDocumentName("/a/first.htm");
        form.setChecked(QStringLiteral("mnuLf"), true);
        form.settings().defaultExtension = "htm";
        form.settingsFile().SaveSettings();
    }
    const IniFile ini = IniFile::load(settingsPath());
    EXPECT_EQ(value(ini, "Main", "LstDir"), "/a/");
    EXPECT_EQ(value(ini, "Main", "LstDirFile"), "/a/first.htm");
    EXPECT_EQ(value(ini, "MRUI", "1"), "/a/first.htm");
    EXPECT_EQ(value(ini, "MRUI", "2"), "/b/second.txt");
    // With mnuLf checked, crlf is written as 0, and on the next start that reads back as a "\n"
    // line break.
    EXPECT_EQ(value(ini, "Menu", "crlf"), "0");

    TForm1 again;
    EXPECT_EQ(again.recentFiles().At(0), "/a/first.htm");
    EXPECT_EQ(again.recentFiles().At(1), "/b/second.txt");
    EXPECT_EQ(again.settings().sideFile, "/a/first.htm");
    EXPECT_EQ(again.settings().defaultExtension, "htm");
    EXPECT_EQ(again.document().LineBreak(), "\n");
}

TEST(SettingsWindow, MaximisedWindowWritesMaxAndStartsMaximised)
{
    {
        TForm1 form;
        form.move(30, 40);
        form.resize(600, 400);
        // The window is moved and resized before it is maximised, so the saved Width and Height
        // below are the 600 by 400 bounds it returns to, not the maximised size.
        form.showMaximized();
        QApplication::processEvents();
        ASSERT_TRUE(form.isMaximized());
        form.settingsFile().SaveSettings();
    }
    const IniFile ini = IniFile::load(settingsPath());
    EXPECT_EQ(value(ini, "Main", "Max"), "1");
    // The bounds are the ones the window returns to.
    EXPECT_EQ(value(ini, "Main", "Width"), "600");
    EXPECT_EQ(value(ini, "Main", "Height"), "400");

    TForm1 again;
    // Max=1 sets the maximised flag in windowState. The new window is never shown, which is why
    // the flag is tested instead of isMaximized.
    EXPECT_TRUE(again.windowState().testFlag(Qt::WindowMaximized));
}

namespace {

// Each flag key and the view that shows it (a command's check, a check box, or a field of the
// window); the keys whose view is a checkable command are the ones the test below toggles.
const std::map<std::string, QString> kViewOf = {
    {"Main/ABracket", QStringLiteral("mnuAutobracket")},
    {"Bars/ToolBarBasic", QStringLiteral("mnuToolBarAll")},
    {"Bars/ToolBtm", QStringLiteral("HtmlBarAtBottom")},
    {"Bars/StatusBar", QStringLiteral("StatusBar2")},
    {"Bars/Button Text", QStringLiteral("mnuViewCap")},
    {"Menu/SaveSetOnExit", QStringLiteral("mnuSaveSettings")},
    {"Menu/UsSclr", QStringLiteral("mnpSysCol")},
    {"Menu/FullPath", QStringLiteral("mnuFullPath")},
    {"Menu/WRap", QStringLiteral("WordWrap1")},
    {"Menu/ATop", QStringLiteral("mnuOntop")},
    {"Menu/AIndent", QStringLiteral("mnuIndent")},
    {"Menu/ABR", QStringLiteral("mnuAutobr")},
    {"Menu/H_Visible", QStringLiteral("mnuHFrame")},
    {"Menu/H_Wrap", QStringLiteral("mnuWrapHtmlb")},
    {"Menu/NO", QStringLiteral("mnuNO")},
    {"Menu/ClrCode", QStringLiteral("mnpColorbycode")},
    {"Menu/ClipTextW_v", QStringLiteral("mnuCtxt")},
    {"Menu/HSpec", QStringLiteral("mnuSpec1")},
    {"Menu/CssSpec", QStringLiteral("mnuCssLevel1")},
    {"Menu/crlf", QStringLiteral("mnuCrlf")},
    {"Menu/SNM", QStringLiteral("mnuShortName")},
    {"Rich/FntBld", QStringLiteral("EditorFontBold")},
    {"Rich/FntItal", QStringLiteral("EditorFontItalic")},
    {"Bools/OneC", QStringLiteral("mnuOne")},
    {"Bools/IIE", QStringLiteral("AddToInternetExplorer")},
    {"Bools/AdRTF", QStringLiteral("AutoConvertRtf")},
    {"Bools/RExit", QStringLiteral("ConfirmExit")},
    {"Bools/avHBar", QStringLiteral("AutoShowHtmlBar")},
    {"Bools/ReplaceAllPos", QStringLiteral("ReplaceAllEntireScope")},
    {"Bools/Nbin", QStringLiteral("NoRecycleBin")},
    {"Bools/Keepfind", QStringLiteral("KeepFindOpen")},
    {"Bools/BUP", QStringLiteral("CreateBackup")},
    {"Bools/Quotes", QStringLiteral("chkQuotes")},
    {"Tavro/SyntaxColouring", QStringLiteral("mnuSyntaxColouring")},
    {"Tavro/LineNumbers", QStringLiteral("mnuLineNumbers")},
};

// The lookup key is "Section/key", matched exactly as spelled in kViewOf. An empty QString means
// the key has no view.
QString bindingOf(const SettingKey &k)
{
    const auto it = kViewOf.find(std::string(k.section) + "/" + std::string(k.key));
    return it == kViewOf.end() ? QString() : it->second;
}

// A key is kept only if it is a flag, its binding names a checkable command, and commandOf maps
// that binding back to itself. Bindings that are check boxes or window fields, or that resolve to
// a different command, drop out.
std::vector<const SettingKey *> boundFlags(TForm1 &form)
{
    std::vector<const SettingKey *> keys;
    for (const SettingKey &k : settingKeys()) {
        const QString binding = bindingOf(k);
        QAction *view = binding.isEmpty() ? nullptr : form.commands().find(binding);
        if (k.field.kind == SettingField::Kind::Flag && view && view->isCheckable()
            && form.commands().commandOf(binding) == binding)
            keys.push_back(&k);
    }
    return keys;
}

} // namespace

TEST(SettingsWindow, EveryBoundOptionIsItsCommandsCheckAndSurvivesARestart)
{
    Settings changed;
    {
        TForm1 form;
        const std::vector<const SettingKey *> keys = boundFlags(form);
        ASSERT_GE(keys.size(), 20u);
        for (const SettingKey *k : keys) {
            const QString id = bindingOf(*k);
            // The pointer-to-member is bound to a reference into the window's live Settings, so
            // assigning field changes the setting without going through any command.
            bool &field = form.settings().*k->field.flag;
            SCOPED_TRACE(id.toStdString());
            // The command sets the field (a radio item stands for true), and its views show it.
            field = false;
            // The check marks are updated only at refresh, which is why each direct assignment to
            // field is followed by one before the checked state is read.
            form.commands().refresh();
            EXPECT_FALSE(form.checked(id));
            ASSERT_TRUE(form.commands().trigger(id));
            EXPECT_TRUE(field);
            EXPECT_TRUE(form.checked(id));
            // Whoever sets the field, the check follows at the next refresh.
            field = false;
            form.commands().refresh();
            EXPECT_FALSE(form.checked(id));
        }
        // Every bound option away from its default, then saved.
        for (const SettingKey *k : keys)
            form.settings().*k->field.flag = k->defaultText != "1";
        // mnuDT5 is a radio item, and after the restart it must leave dateTimeFormat at 5 with
        // mnuDT5 checked.
        form.commands().trigger(QStringLiteral("mnuDT5"));
        form.settingsFile().SaveSettings();
        // This copy of the settings, taken before the window is destroyed, holds the values that
        // the restarted window must reproduce.
        changed = form.settings();
    }
    TForm1 again;
    // The bound keys are worked out again from the new window, and each must match both the saved
    // copy and its command's check mark.
    for (const SettingKey *k : boundFlags(again)) {
        EXPECT_EQ(again.settings().*k->field.flag, changed.*k->field.flag) << k->section << "/" << k->key;
        EXPECT_EQ(again.checked(bindingOf(*k)), changed.*k->field.flag) << k->key;
    }
    EXPECT_EQ(again.settings().dateTimeFormat, 5);
    EXPECT_TRUE(again.checked(QStringLiteral("mnuDT5")));
    EXPECT_TRUE(again.settings().autoBracket);
}

TEST(SettingsWindow, AFirstStartFitsTheScreenAndStoredBoundsWin)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    {
        TForm1 form;
        // With no settings file, the window takes two thirds of the available area. For example,
        // 1920 by 1080 gives 1280 by 720. The centre may be off by up to 2 pixels to allow for
        // rounding.
        EXPECT_EQ(form.size(), area.size() * 2 / 3);
        EXPECT_LE((form.geometry().center() - area.center()).manhattanLength(), 2);
    }
    // Once a file with stored bounds exists, those bounds replace the screen-fitted ones.
    writeSettings("[Main]\r\nTop=40\r\nLeft=30\r\nWidth=500\r\nHeight=300\r\n");
    TForm1 form;
    EXPECT_EQ(form.size(), QSize(500, 300));
    EXPECT_EQ(form.pos(), QPoint(30, 40));
}

TEST(SettingsWindow, AFileItCannotReadWholeIsUsedAsFarAsItGoesNeverWrittenAndToldOnce)
{
    const QString caption = QStringLiteral("Settings - Tavro");
    // Over the limit: the window takes the position stored at its start, says so once, and
    // neither an exit nor Save Settings Now writes over the user's lines.
    writeSettings("[Main]\nTop=40\nLeft=30\nWidth=500\nHeight=300\n[Mine]\nkept=1\n");
    // Resizing pads the file with zero bytes to 10 past IniFile::kLoadLimit. The [Main] lines at
    // the start are still read.
    QFile::resize(settingsFilePath(), qint64(IniFile::kLoadLimit) + 10);
    const QByteArray before = settingsBytes();
    {
        test::ScriptedPrompter p;
        p.expectMessage(caption,
                        QStringLiteral("The settings file is larger than 64 MB. Tavro uses the settings in its first 64 MB "
                                       "and does not save its settings over the file:\n")
                            + settingsFilePath(),
                        Answer::Ok);
        TForm1 form;
        EXPECT_EQ(form.size(), QSize(500, 300));
        EXPECT_EQ(form.pos(), QPoint(30, 40));
        form.settingsFile().SaveSettings();
        // Save is called twice, but only one message is scripted, so the warning comes once, at
        // load, and neither save writes.
        form.settingsFile().SaveSettings();
        EXPECT_TRUE(p.allAnswered());
    }
    // The bytes are compared with operator== so that a failure does not print megabytes.
    EXPECT_TRUE(settingsBytes() == before);

    // A loop of links: the defaults, one message, and the link is still the link.
    QFile::remove(settingsFilePath());
    // A link that points to itself makes the open fail with the system's "Too many levels of
    // symbolic links" error, which the message quotes.
    ASSERT_TRUE(QFile::link(settingsFilePath(), settingsFilePath()));
    {
        test::ScriptedPrompter p;
        p.expectMessage(caption,
                        QStringLiteral("The settings file cannot be read, so Tavro starts with its default settings and "
                                       "does not save its settings over the file:\nCannot open \"")
                            + settingsFilePath() + QStringLiteral("\": Too many levels of symbolic links"),
                        Answer::Ok);
        TForm1 form;
        form.settingsFile().SaveSettings();
        EXPECT_TRUE(p.allAnswered());
    }
    // The path is still a symbolic link, which shows the save did not replace it with a regular
    // file.
    EXPECT_TRUE(QFileInfo(settingsFilePath()).isSymLink());
}

TEST(SettingsWindow, StoredBoundsAndFontSizeBeyondWhatIsOfferedAreBroughtIn)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The stored position and size lie far outside the screen, and a FntSz of 5000 is above every
    // offered size. The window must be pulled inside the available area, and the font clamped to
    // the largest standard size.
    writeSettings("[Main]\r\nTop=-5000\r\nLeft=90000\r\nWidth=99999\r\nHeight=99999\r\n[Rich]\r\nFntSz=5000\r\n");
    {
        TForm1 form;
        EXPECT_TRUE(area.contains(QRect(form.pos(), form.size()))) << form.pos().x() << "," << form.pos().y();
        EXPECT_EQ(form.editor()->editorFont().pointSize(), QFontDatabase::standardSizes().constLast());
    }
    writeSettings("[Main]\r\nTop=40\r\nLeft=-900\r\nWidth=500\r\nHeight=300\r\n[Rich]\r\nFntSz=1\r\n");
    TForm1 form;
    EXPECT_EQ(form.size(), QSize(500, 300));
    // Only the offending coordinate is corrected. Left=-900 becomes the area's left edge, while
    // Top=40 and the 500 by 300 size are kept, and FntSz=1 is raised to the smallest standard
    // size.
    EXPECT_EQ(form.pos(), QPoint(area.left(), 40));
    EXPECT_EQ(form.editor()->editorFont().pointSize(), QFontDatabase::standardSizes().constFirst());
}
