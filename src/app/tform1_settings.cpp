// The window's side of the settings file: LoadSettings and SaveSettings walk the key table
// in their own orders and move each value between the file and the window.
#include "app/tform1.h"

#include "app/qtstrings.h"
#include "app/logic/inifile.h"
#include "app/logic/settingskeys.h"
#include "document/tmyr.h"
#include "platform/paths.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>

#include <charconv>
#include <string_view>
#include <utility>

namespace tavro {

namespace {

// Builds the QString from the view's explicit length, since a std::string_view is not
// null-terminated; bytes are read as Latin-1.
QString qs(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

using OptionField = bool TForm1::Options::*;
// Maps each option binding to a bool member of TForm1::Options, so LoadSettings and SaveSettings
// handle every listed option through one shared branch.
constexpr std::pair<std::string_view, OptionField> kOptionFields[] = {
    {"AddToInternetExplorer", &TForm1::Options::addToIE},
    {"AutoConvertRtf", &TForm1::Options::autoConvertRtf},
    {"ConfirmExit", &TForm1::Options::confirmExit},
    {"AutoShowHtmlBar", &TForm1::Options::autoShowHtmlBar},
    {"ReplaceAllEntireScope", &TForm1::Options::replaceAllPos},
    {"NoRecycleBin", &TForm1::Options::noRecycleBin},
    {"KeepFindOpen", &TForm1::Options::keepFind},
    {"CreateBackup", &TForm1::Options::createBackup},
};

// Linear search by binding name; a name not in kOptionFields gives nullptr, so the
// if-with-initializer branches in LoadSettings and SaveSettings fall through to their next test.
OptionField optionField(std::string_view binding)
{
    for (const auto &[name, field] : kOptionFields)
        if (name == binding)
            return field;
    return nullptr;
}

// A radio item read as false checks its partner, so the group never ends up empty.
constexpr std::pair<std::string_view, std::string_view> kRadioPartners[] = {
    {"mnuCrlf", "mnuLf"},
    {"mnuSpec1", "mnuSpec2"},
    {"mnuCssLevel1", "mnuCssLevel2"},
};

// Only the first name of each pair is matched, so a lookup for "mnuLf" returns an empty QString
// and LoadSettings then just sets that item's own check state.
QString radioPartner(std::string_view item)
{
    for (const auto &[a, b] : kRadioPartners)
        if (a == item)
            return qs(b);
    return {};
}

// Parses defaultText as a decimal int; text that does not start with a number leaves value at 0,
// so "1" gives 1 and a non-numeric default gives 0.
int fixedInt(const SettingKey &k)
{
    int value = 0;
    std::from_chars(k.defaultText.data(), k.defaultText.data() + k.defaultText.size(), value);
    return value;
}

bool fixedBool(const SettingKey &k) { return fixedInt(k) != 0; }

// Where the stand-in for the registry value "SaveSetOnExit" lives.
QString saveSetOnExitStorePath()
{
    // A non-empty TAVRO_HOME environment variable replaces the platform's generic config folder as
    // the base of the returned path.
    QString base = qEnvironmentVariable("TAVRO_HOME");
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return base + QStringLiteral("/Corvane/Tavro.conf");
}

} // namespace

// Reads the settings file once, then visits keys in settingsLoadOrder() and dispatches on each
// binding to push the stored value into the window, the document, options_ or pendingSettings. A
// key missing from the file falls back per key, so many missing keys leave the window as it
// already is.
void TForm1::LoadSettings()
{
    const IniFile ini = IniFile::load(sPath(settingsFilePath()));
    // Set by WindowMaximized and read by the four bounds keys, so those bounds are skipped only
    // when settingsLoadOrder() visits WindowMaximized before them.
    bool maximized = false;
    for (const SettingKey *k : settingsLoadOrder()) {
        const SettingKey &key = *k;
        const std::string_view b = key.binding;
        // With defaultIsCurrent the fallback is the caller's current value, so a missing key
        // changes nothing; otherwise it is the fixed defaultText, e.g. "1" makes a missing bool
        // key read true.
        auto readBool = [&](bool current) {
            return ini.readBool(key.section, key.key, key.defaultIsCurrent ? current : fixedBool(key));
        };
        auto readInt = [&](int current) {
            return ini.readInt(key.section, key.key, key.defaultIsCurrent ? current : fixedInt(key));
        };
        auto readText = [&](const std::string &current) {
            return ini.readString(key.section, key.key, key.defaultIsCurrent ? current : std::string(key.defaultText));
        };

        if (b == "WindowMaximized") {
            maximized = readInt(0) != 0;
            if (maximized)
                setWindowState(windowState() | Qt::WindowMaximized);
        } else if (b == "WindowTop" || b == "WindowLeft" || b == "WindowWidth" || b == "WindowHeight") {
            if (maximized)
                continue;
            // Each bounds key falls back to the current coordinate or size and passes the other
            // axis through unchanged, so a missing WindowTop leaves the window where it was.
            if (b == "WindowTop")
                move(x(), readInt(y()));
            else if (b == "WindowLeft")
                move(readInt(x()), y());
            else if (b == "WindowWidth")
                resize(readInt(width()), height());
            else
                resize(width(), readInt(height()));
        } else if (b == "LastFolder") {
            const std::string folder = readText({});
            if (!folder.empty())
                OpenDialogFolder = qPath(folder);
        } else if (b == "SideFilePath") {
            // OpenDialogFileName gets only the file-name part of the stored path, without its
            // folder.
            doc_.SideFilePath = readText({});
            OpenDialogFileName = qPath(FileNamePart(doc_.SideFilePath));
        } else if (b == "SearchText") {
            pendingSettings.searchText = readText(pendingSettings.searchText);
        } else if (b == "ClipTextWidth") {
            pendingSettings.clipTextWidth = readInt(pendingSettings.clipTextWidth);
        } else if (b == "ComboBox1") {
            pendingSettings.clipItem = readInt(pendingSettings.clipItem);
        } else if (b == "chkQuotes") {
            pendingSettings.quotes = readBool(pendingSettings.quotes);
        } else if (b == "DefaultExtension") {
            // The extension is resolved by defaultExtensionFromIni from the whole file, so this
            // key's defaultIsCurrent and defaultText are not used.
            doc_.DefaultExtension = defaultExtensionFromIni(ini);
        } else if (b == "ToolBar1") {
            // !isHidden() reads the bar's own hidden flag, which holds even before the window is
            // first shown, unlike isVisible().
            toolBar1_->setVisible(readBool(!toolBar1_->isHidden()));
        } else if (b == "StatusBar1") {
            statusBar()->setVisible(readBool(!statusBar()->isHidden()));
        } else if (b == "HtmlBarAtBottom") {
            // mnuHBtmClick moves the bar and keeps its caption in step.
            if (readBool(false) != (toolBarArea(tbrHtml_) == Qt::BottomToolBarArea))
                mnuHBtmClick();
        } else if (b == "mnuDformat") {
            // The value is an index into the submenu's actions with separators counted, the same
            // numbering SaveSettings writes; 4 is the fallback only when the key is marked
            // defaultIsCurrent.
            const int pos = readInt(4);
            const QList<QAction *> items = menu(QStringLiteral("mnuDformat"))->actions();
            // A position outside the submenu or on its separator leaves the current format.
            if (pos >= 0 && pos < items.size() && !items[pos]->isSeparator())
                items[pos]->setChecked(true);
        } else if (b == "EditorFontBold" || b == "EditorFontItalic") {
            // Only true is applied: a false value leaves the current weight or slant as it is
            // rather than clearing it.
            if (readBool(false)) {
                QFont f = editor_->editorFont();
                if (b == "EditorFontBold")
                    f.setBold(true);
                else
                    f.setItalic(true);
                editor_->setEditorFont(f);
            }
        } else if (b == "EditorFontName") {
            QFont f = editor_->editorFont();
            const std::string name = readText(f.family().toStdString());
            if (!name.empty()) {
                f.setFamily(qText(name));
                editor_->setEditorFont(f);
            }
        } else if (b == "EditorFontSize") {
            QFont f = editor_->editorFont();
            // QFont::pointSize() is -1 for a pixel-sized font; the size > 0 test keeps that value,
            // or a stored zero or negative size, from being applied.
            const int size = readInt(f.pointSize());
            if (size > 0) {
                f.setPointSize(size);
                editor_->setEditorFont(f);
            }
        } else if (b == "PlainBackColour") {
            // The colour goes to the editor and is also copied into doc_.SavedPlainColors, which
            // SaveSettings writes when the editor is not in plain text mode.
            PlainColors c = EditorColors();
            c.background = readInt(c.background);
            SetEditorColors(c);
            doc_.SavedPlainColors.background = c.background;
        } else if (b == "PlainTextColour") {
            PlainColors c = EditorColors();
            c.text = readInt(c.text);
            SetEditorColors(c);
            doc_.SavedPlainColors.text = c.text;
        } else if (OptionField field = optionField(b)) {
            // The member pointer selects which Options flag is read, with its current value as the
            // possible fallback; bindings matched by an earlier branch never get here.
            options_.*field = readBool(options_.*field);
        } else if (b == "RecentFiles") {
            // Every RecentFiles key shares this binding; the whole list is read once, on key "1",
            // straight from section MRUI keys 1 to kCapacity, with a missing entry read as an
            // empty string.
            if (key.key != "1")
                continue;
            std::vector<std::string> values;
            for (int i = 1; i <= RecentFiles::kCapacity; ++i)
                values.push_back(ini.readString("MRUI", std::to_string(i), ""));
            recent_.LoadFromSettings(values);
        } else if (b == "DesignatedBrowser") {
            doc_.DesignatedBrowser = readText({});
        } else if (QAction *a = action(qs(b))) {
            const bool on = readBool(a->isChecked());
            const QString partner = radioPartner(b);
            if (!on && !partner.isEmpty())
                setChecked(partner, true);
            else
                a->setChecked(on);
            if (b == "mnuCrlf")
                applyLineBreakToEditor();
        } else if (b == "mnpSysCol") {
            // Reached only when action() finds no action for this binding, since that branch is
            // tested first.
            pendingSettings.systemColours = readBool(pendingSettings.systemColours);
        } else if (b == "mnpColorbycode") {
            pendingSettings.colourByCode = readBool(pendingSettings.colourByCode);
        }
    }
}

// Visits keys in settingsSaveOrder() and writes the window's current state over the loaded
// contents; several branches write nothing in some cases, leaving the value already in the file.
void TForm1::SaveSettings()
{
    const std::string path = sPath(settingsFilePath());
    // Start from the file as it is, so keys this window does not own stay untouched.
    IniFile ini = IniFile::load(path);

    // A maximised window stores the bounds it returns to.
    QRect bounds(pos(), size());
    // normalGeometry() excludes the frame while pos() includes it, so the frame offset
    // geometry().topLeft() - pos() is subtracted: pos (100,80), geometry top-left (108,110) and
    // normal top-left (50,60) store (42,30).
    if (isMaximized() || isFullScreen()) {
        const QRect normal = normalGeometry();
        if (normal.isValid())
            bounds = QRect(normal.topLeft() - (geometry().topLeft() - pos()), normal.size());
    }
    const QFont font = editor_->editorFont();
    // In plain text mode the live editor colours are saved; otherwise the plain colours kept in
    // doc_.SavedPlainColors are.
    const PlainColors colours = editor_->plainText() ? EditorColors() : doc_.SavedPlainColors;

    for (const SettingKey *k : settingsSaveOrder()) {
        const std::string_view s = k->section, n = k->key, b = k->binding;
        if (b == "WindowMaximized") {
            // Only isMaximized() is recorded, so a full-screen window is stored as not maximized
            // even though its bounds come from its normal geometry.
            ini.writeInt(s, n, isMaximized() ? 1 : 0);
        } else if (b == "WindowTop") {
            ini.writeInt(s, n, bounds.y());
        } else if (b == "WindowLeft") {
            ini.writeInt(s, n, bounds.x());
        } else if (b == "WindowWidth") {
            ini.writeInt(s, n, bounds.width());
        } else if (b == "WindowHeight") {
            ini.writeInt(s, n, bounds.height());
        } else if (b == "LastFolder") {
            // Nothing is written for an empty folder, or below for an untitled or driveless file
            // name, so the file keeps its earlier LastFolder and SideFilePath.
            const std::string folder = FolderPart(doc_.FileName);
            if (!folder.empty())
                ini.writeString(s, n, folder);
        } else if (b == "SideFilePath") {
            if (doc_.FileName != kUntitled && HasDrivePart(doc_.FileName))
                ini.writeString(s, n, doc_.FileName);
        } else if (b == "SearchText") {
            ini.writeString(s, n, pendingSettings.searchText);
        } else if (b == "ClipTextWidth") {
            ini.writeInt(s, n, pendingSettings.clipTextWidth);
        } else if (b == "ComboBox1") {
            ini.writeInt(s, n, pendingSettings.clipItem);
        } else if (b == "chkQuotes") {
            ini.writeBool(s, n, pendingSettings.quotes);
        } else if (b == "DefaultExtension") {
            ini.writeString(s, n, doc_.DefaultExtension.empty() ? "txt" : doc_.DefaultExtension);
        } else if (b == "ToolBar1") {
            ini.writeBool(s, n, !toolBar1_->isHidden());
        } else if (b == "StatusBar1") {
            ini.writeBool(s, n, !statusBar()->isHidden());
        } else if (b == "HtmlBarAtBottom") {
            ini.writeBool(s, n, toolBarArea(tbrHtml_) == Qt::BottomToolBarArea);
        } else if (b == "mnuDformat") {
            // Writes the index of the first checked item, counting separators as LoadSettings
            // does; with no item checked the key keeps its earlier value.
            const QList<QAction *> items = menu(QStringLiteral("mnuDformat"))->actions();
            for (int i = 0; i < items.size(); ++i)
                if (items[i]->isChecked()) {
                    ini.writeInt(s, n, i);
                    break;
                }
        } else if (b == "EditorFontBold") {
            ini.writeBool(s, n, font.bold());
        } else if (b == "EditorFontItalic") {
            ini.writeBool(s, n, font.italic());
        } else if (b == "EditorFontName") {
            ini.writeString(s, n, font.family().toStdString());
        } else if (b == "EditorFontSize") {
            if (font.pointSize() > 0)
                ini.writeInt(s, n, font.pointSize());
        } else if (b == "PlainBackColour") {
            ini.writeInt(s, n, colours.background);
        } else if (b == "PlainTextColour") {
            ini.writeInt(s, n, colours.text);
        } else if (OptionField field = optionField(b)) {
            ini.writeBool(s, n, options_.*field);
        } else if (b == "RecentFiles") {
            // The key name is the 1-based list position, so key "3" writes recent_.At(2).
            int index = 0;
            std::from_chars(n.data(), n.data() + n.size(), index);
            ini.writeString(s, n, recent_.At(index - 1));
        } else if (QAction *a = action(qs(b))) {
            ini.writeBool(s, n, a->isChecked());
        } else if (b == "mnpSysCol") {
            ini.writeBool(s, n, pendingSettings.systemColours);
        } else if (b == "mnpColorbycode") {
            ini.writeBool(s, n, pendingSettings.colourByCode);
        }
    }
    // Nothing is reported: a settings file that cannot be written is simply not written.
    ini.save(path);
}

// Flips the check mark and writes the new state at once to a separate QSettings file, apart from
// the main settings file; mkpath creates its folder first and sync() writes it before returning.
void TForm1::mnuSaveSettingsClick()
{
    const bool on = !checked(QStringLiteral("mnuSaveSettings"));
    setChecked(QStringLiteral("mnuSaveSettings"), on);
    const QString store = saveSetOnExitStorePath();
    QDir().mkpath(QFileInfo(store).absolutePath());
    QSettings settings(store, QSettings::IniFormat);
    settings.setValue(QStringLiteral("Settings/SaveSetOnExit"), on ? 1 : 0);
    settings.sync();
}

void TForm1::wireSettingsCommands()
{
    on(QStringLiteral("mnuSaveSettings"), [this] { mnuSaveSettingsClick(); });
    on(QStringLiteral("mnuSaveSettingsNow"), [this] { SaveSettings(); });
}

} // namespace tavro
