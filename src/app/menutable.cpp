#include "app/menutable.h"

#include <iterator>

namespace tavro {

namespace {

// Flag shorthands, so that each row stays on one line.
constexpr unsigned Sub = MF_Submenu;
constexpr unsigned Sep = MF_Separator;
constexpr unsigned Chk = MF_Checkable;
constexpr unsigned On = MF_Checkable | MF_Checked;
constexpr unsigned Hid = MF_Hidden;
constexpr unsigned Rad = MF_Checkable | MF_Radio;
constexpr unsigned Off = MF_Disabled;

// Images the window also swaps at run time (reload/quick open, paste, recent files, delete).
constexpr int kImgPaste = 4;
constexpr int kImgReload = 14;
constexpr int kImgDeleteFile = 23;
constexpr int kImgRecent = 34;

} // namespace

// clang-format off
extern const ViewRow kMainMenu[] = {
    // parent, name, caption, key, hint, flags, image, group

    {"", "File2", "&File", "", "", Sub, -1, ""},
    {"File2", "mnuClone", "&Clone", "Ctrl+W", "Clone|Create another instance of Tavro", 0, -1, ""},
    {"File2", "New", "&New", "Ctrl+N", "New|Create a new document", 0, -1, ""},
    {"File2", "Open", "&Open...", "Ctrl+O", "Open|Open an existing document", 0, -1, ""},
    {"File2", "mnuReOpen", "&ReOpen", "", "Most recently used files", Sub, kImgRecent, ""},
    // The recent-file items MRU1..MRU20 are inserted after N40 at run time.
    {"mnuReOpen", "mnuRL", "Refresh &List", "", "Remove items representing any non-existing file from the list and re-align the list", 0, -1, ""},
    {"mnuReOpen", "N40", "", "", "", Sep, -1, ""},
    {"mnuReOpen", "MRUSeparator", "", "", "", Sep | Hid, -1, ""},
    {"mnuReOpen", "mnuEmpty", "Vacant", "", "", Off | Hid, -1, ""},
    {"mnuReOpen", "mnuNO", "&Name Only", "", "Displays the file names only without the paths", Chk, -1, ""},
    {"mnuReOpen", "N32", "", "", "", Sep | Hid, -1, ""},
    {"mnuReOpen", "mnuRFl", "Re&move from List", "", "Remove the MRU item of current file from the list", 0, -1, ""},
    {"mnuReOpen", "mnuShortName", "&Short Path/Name", "", "Toggle showing the file path and names in short format", Chk, -1, ""},
    {"mnuReOpen", "mnuRAll", "&Remove All", "", "Remove all the items listed", 0, -1, ""},
    {"File2", "Save", "&Save", "Ctrl+S", "Save|Save current document", 0, -1, ""},
    {"File2", "SaveAs", "Save &As...", "F12", "Save current document with user-specified name", 0, -1, ""},
    // Copy As and Move need a file on disk; the window starts with an untitled document.
    {"File2", "mnuSaveCopyAs", "Save Copy As...", "", "Save a copy of current document into a user-specified folder", Off, -1, ""},
    {"File2", "mnuSaveSelAs", "Save S&election As...", "", "Save selected text as a new file", 0, -1, ""},
    {"File2", "mnuMVF", "&Move (Rename)...", "Ctrl+M", "Rename current file or move current file into the folder of user's choice", Off, -1, ""},
    {"File2", "N_Export", "", "", "", Sep | Hid, -1, ""},
    {"File2", "mnuExport", "&Export", "", "", Sub | Hid, -1, ""},
    {"mnuExport", "mnuExpCr", "CR ( Mac. )", "", "", 0, -1, ""},
    {"mnuExport", "mnuExpLf", "LF  ( Unix )", "", "", 0, -1, ""},
    {"File2", "Print2", "&Print...", "Ctrl+P", "Print|Print current document", 0, -1, ""},
    {"File2", "PrintSetup1", "Prin&t Setup...", "", "Select printer for actual printing", 0, -1, ""},
    {"File2", "mnuInsertf", "&Insert File...", "Ctrl+I", "Insert the whole content of another document specified by the user into the current cursor position", 0, -1, ""},
    {"File2", "mnuDelf", "&Delete File...", "Ctrl+D", "Delete|Delete current file", Off, kImgDeleteFile, ""},
    {"File2", "mnuMA", "Minimi&ze All", "Ctrl+Alt+A", "Minimize all opened applications", 0, -1, ""},
    {"File2", "Exit1", "E&xit", "Alt+F4", "Exit|Close Tavro", 0, -1, ""},

    {"", "Edit2", "&Edit", "", "", Sub, -1, ""},
    {"Edit2", "mnuReload", "&Reload", "F4", "Reload|Reload current file", 0, kImgReload, ""},
    {"Edit2", "Undo1", "&Undo", "Ctrl+Z", "", Off, -1, ""},
    {"Edit2", "Cut1", "Cu&t", "Ctrl+X", "", 0, -1, ""},
    {"Edit2", "Copy1", "&Copy", "Ctrl+C", "", 0, -1, ""},
    {"Edit2", "Paste1", "&Paste", "Ctrl+V", "", Off, kImgPaste, ""},
    {"Edit2", "mnuCopyAll", "Cop&y All", "", "", 0, -1, ""},
    {"Edit2", "mnuCPNn", "Copy Path/&Name", "", "Copy current file name along with its path to the Clipboard", 0, -1, ""},
    {"Edit2", "mnuPasterich", "Past with &Format", "Shift+Ins", "Paste without stripping off the Rich Text Format", Off, -1, ""},
    {"Edit2", "Delete2", "De&lete ( Del )", "", "", 0, -1, ""},
    {"Edit2", "mnuClear", "Cl&ear All", "Ctrl+E", "", 0, -1, ""},
    {"Edit2", "N_Trim", "", "", "", Sep, -1, ""},
    {"Edit2", "mnuTrim", "Trim", "", "", Sub, -1, ""},
    {"mnuTrim", "mnuTrail", "&Trailing Spaces", "Ctrl+T", "", 0, -1, ""},
    {"mnuTrim", "mnuLead", "&Leading Spaces", "Ctrl+G", "", 0, -1, ""},
    {"mnuTrim", "mnuTrimBoth", "&Both Sides", "Ctrl+B", "", 0, -1, ""},
    {"Edit2", "mnuChars", "Case", "", "", Sub, -1, ""},
    {"mnuChars", "mnuUpperCase", "to &Upper Case", "Ctrl+U", "", 0, -1, ""},
    {"mnuChars", "mnuLowerCase", "to &Lower Case", "Ctrl+L", "", 0, -1, ""},
    {"mnuChars", "mnuCap", "Capitali&zation", "", "", 0, -1, ""},
    {"mnuChars", "mnuCapInv", "&Inversion", "", "", 0, -1, ""},
    {"Edit2", "WordWrap1", "&Word Wrap", "", "Toggle Word Wrap|Set word wrap on/off", On, -1, ""},
    {"Edit2", "A1", "Select &All", "Ctrl+A", "", 0, -1, ""},
    {"Edit2", "mnuDateTime", "Insert &Date/Time", "F6", "", 0, -1, ""},
    {"Edit2", "mnuSetColor", "&Set Color...", "", "", Hid, -1, ""},
    {"Edit2", "ReverseBackColor", "Reverse Colo&rs", "", "Reverse Colors|Exchange text/background colors", Chk, -1, ""},
    {"Edit2", "N_Fix", "", "", "", Sep, -1, ""},
    {"Edit2", "mnuPrefix", "Pre&fix", "", "", Sub, -1, ""},
    {"mnuPrefix", "mnuPBlankLines1", "+ Blank Lines...", "Ctrl+Shift+P", "", 0, -1, ""},
    {"mnuPrefix", "mnuPBlankLines2", "- Blank Lines...", "", "", 0, -1, ""},
    {"Edit2", "mnuSuffix", "Suffi&x", "", "", Sub, -1, ""},
    {"mnuSuffix", "mnuSBlankLines1", "+ Blank Lines...", "Ctrl+Shift+B", "", 0, -1, ""},
    {"mnuSuffix", "mnuSBlankLines2", "- Blank Lines...", "", "", 0, -1, ""},

    {"", "Search1", "&Search", "", "", Sub, -1, ""},
    {"Search1", "Find1", "&Find...", "Ctrl+F", "Find|Search given string", Off, -1, ""},
    {"Search1", "mnuFindAgain", "Find &Again", "F3", "|Repeat searching the last word(s) ", Off, -1, ""},
    {"Search1", "Replace1", "&Replace...", "Ctrl+R", "Replace|Search given string and replace it with the other given by the user", Off, -1, ""},
    // Alt+G, Alt+A and Alt+Z are caught by the window's own key handler, so these carry no shortcut.
    {"Search1", "mnuG2", "&Goto", "", "", Sub, -1, ""},
    {"mnuG2", "mnuGoto", "Specified &Line...       ( Alt+G )", "", "", Off, -1, ""},
    {"mnuG2", "mnuTop", "the &Top Line            ( Alt+A )", "", "|Move cursor to the top of document", 0, -1, ""},
    {"mnuG2", "mnuBottom", "the &Bottom Line        ( Alt+Z)", "", "|Move cursor to the end of document", 0, -1, ""},

    {"", "View1", "&View", "", "", Sub, -1, ""},
    {"View1", "ToolBar2", "&Toolbar", "", "", Sub, -1, ""},
    {"ToolBar2", "mnuViewCap", "&Button Text", "", "Toggle showing the Tool Button Text", Chk, -1, ""},
    {"ToolBar2", "N_ViewCap", "", "", "", Sep, -1, ""},
    {"ToolBar2", "mnuToolBarAll", "&Frame", "", "Show Tool Bar or not|Toggle showing the Tool Bar itself", On, -1, ""},
    // The HTML bar starts hidden, so its placement and wrap items start hidden too.
    {"View1", "mnuHTMLBar", "&HTML Bar", "", "", Sub, -1, ""},
    {"mnuHTMLBar", "mnuHBtm", "Move to the &Bottom", "", "Toggle moving the HTML toolbar to the top/bottom", Hid, -1, ""},
    {"mnuHTMLBar", "mnuWrapHtmlb", "Wrap &HTML Bar", "", "", Chk | Hid, -1, ""},
    {"mnuHTMLBar", "N_HBtm", "", "", "", Sep | Hid, -1, ""},
    {"mnuHTMLBar", "mnuHFrame", "&Frame", "", "", Chk, -1, ""},
    {"View1", "StatusBar2", "&Status Bar", "", "Show Status Bar or not|Toggle showing the Status Bar", On, -1, ""},
    {"View1", "mnuCtxt", "&Cliptext Window", "", "", Chk, -1, ""},
    {"View1", "mnuBytesWords", "&Byte/Word Count", "", "", 0, -1, ""},
    {"View1", "mnuSyntaxColouring", "S&yntax Colouring", "", "Syntax Colouring|Colour HTML, CSS, JavaScript and XML by their syntax", On, -1, ""},
    {"View1", "mnuLineNumbers", "&Line Numbers", "", "Line Numbers|Show the line numbers beside the text", Chk, -1, ""},
    {"View1", "mnuFont", "&Font", "", "", Sub, -1, ""},
    {"mnuFont", "mnuSetFont", "&Set Font...", "", "Select Font|Select font for the editor", 0, -1, ""},
    {"mnuFont", "mnuDefaultFont", "&Use Default", "", "Default Font|Use default font (Fixedsys)", 0, -1, ""},

    {"", "mnuOptions", "&Options", "", "", Sub, -1, ""},
    // Shown only while "Save Settings on Exit" is unchecked, which it is not at first.
    {"mnuOptions", "mnuSaveSettingsNow", "Save Settings &Now", "", "Save settings immediately", Hid, -1, ""},
    {"mnuOptions", "mnuSaveSettings", "Save Settings on &Exit", "", "Toggle whether to save settings or not when terminating", On, -1, ""},
    {"mnuOptions", "mnuOntop", "Always on &Top", "", "Let Tavro stay on top of other applications or windows", Chk, -1, ""},
    {"mnuOptions", "mnuIndent", "Auto-&indent", "", "Enable or disable auto-indenting", On, -1, ""},
    {"mnuOptions", "mnuAutobracket", "Auto-bracket", "", "Automatically insert a closing brace or quote as soon as an opening brace or quote is entered", Chk, -1, ""},
    {"mnuOptions", "mnuSC", "Create/Remove Shortcut", "", "", Sub, -1, ""},
    // Hints follow whether each shortcut exists; these are the "not there yet" texts.
    {"mnuSC", "mnuDTop", "on the &Desktop", "", "Create shortcut on the 'Desktop'", Chk, -1, ""},
    {"mnuSC", "mnuSM", "over on the &Start menu", "", "Create shortcut over on the 'Start' menu", Chk, -1, ""},
    {"mnuSC", "mnuSendTo", "in the Send&To folder", "", "Create Windows Explorer 'Send To' shortcut", Chk, -1, ""},
    {"mnuOptions", "mnuLinebreaker", "Line-breaker", "", "Applies only to newly inserted line-breakers", Sub | Hid, -1, ""},
    {"mnuLinebreaker", "mnuCrlf", "CR + LF ( Windows )", "", "", Rad | MF_Checked, -1, "linebreak"},
    {"mnuLinebreaker", "mnuLf", "LF         ( Unix )", "", "", Rad, -1, "linebreak"},
    {"mnuOptions", "mnuAutobr", "Auto-break ( <BR> + Return )", "", "Replace Carriage Return with <BR> + CR", Chk, -1, ""},
    {"mnuOptions", "HTMLSpecification1", "HTML Specification", "", "Choose HTML specification", Sub, -1, ""},
    {"HTMLSpecification1", "mnuSpec1", "HTML 3.2", "", "", Rad, -1, "htmlspec"},
    {"HTMLSpecification1", "mnuSpec2", "HTML 4.0", "", "", Rad | MF_Checked, -1, "htmlspec"},
    {"mnuOptions", "mnuCSSLevel", "CSS Level", "", "", Sub, -1, ""},
    {"mnuCSSLevel", "mnuCssLevel1", "Level 1", "", "", Rad, -1, "csslevel"},
    {"mnuCSSLevel", "mnuCssLevel2", "Level 2", "", "", Rad | MF_Checked, -1, "csslevel"},
    {"mnuOptions", "mnuOne", "&One-click cliptext insertion", "", "", Chk, -1, ""},
    // At most one of the two is checked; both may be off.
    {"mnuOptions", "mnuAuto", "Toggle the Automatic..", "", "", Sub, -1, ""},
    {"mnuAuto", "mnuAC", "Auto-&copy", "", "As soon as the user selects part of text the copy operation is done automatically.", Rad, -1, "autoclip"},
    {"mnuAuto", "mnuAP", "Auto-&paste", "", "The text just copied from any other application is automatically pasted to current document in Tavro", Rad, -1, "autoclip"},
    // Positions count the separator; the stored choice is the position. Captions become
    // the formatted current moment whenever the submenu opens.
    {"mnuOptions", "mnuDformat", "Date/Time Format", "", "Set the date/time format which can be inserted quickly via 'F6'", Sub, -1, ""},
    {"mnuDformat", "mnuDT0", "tt mmmmm dd, dddd, yyyy.", "", "Press 'F6' or use 'Date/Time' menu item to insert it next time", Rad, -1, "dateformat"},
    {"mnuDformat", "mnuDT1", "mmmm dd, dddd, yyyy.", "", "Press 'F6' or use 'Date/Time' menu item to insert it next time", Rad, -1, "dateformat"},
    {"mnuDformat", "mnuDT2", "ddddd.", "", "Press 'F6' or use 'Date/Time' menu item to insert it next time", Rad, -1, "dateformat"},
    {"mnuDformat", "N_DTFormat", "", "", "", Sep, -1, ""},
    {"mnuDformat", "mnuDT4", "tt ddddd.", "", "Press 'F6' or use 'Date/Time' menu item to insert it next time", Rad | MF_Checked, -1, "dateformat"},
    {"mnuDformat", "mnuDT5", "tt", "", "Press 'F6' or use 'Date/Time' menu item to insert it next time", Rad, -1, "dateformat"},
    {"mnuDformat", "mnuDT6", "t", "", "Press 'F6' or use 'Date/Time' menu item to insert it next time", Rad, -1, "dateformat"},
    {"mnuOptions", "mnuFullPath", "Full &Path on the Title Bar", "", "Toggle showing full name of current file including its path or just the file name", Chk, -1, ""},
    {"mnuOptions", "mnuMore", "&More...", "", "", 0, -1, ""},

    {"", "mnuHtml", "H&tml", "", "", Sub, -1, ""},
    // Captions for HTML 4.0, the checked specification; opening the menu adapts them.
    {"mnuHtml", "DTDs1", "Insert &DTD", "", "Insert Document Type Definition by w3c at the beginning of current document", Sub, -1, ""},
    {"DTDs1", "d1", "4.0 loose.dtd", "", "", 0, -1, ""},
    {"DTDs1", "d2", "4.0 frameset.dtd", "", "", 0, -1, ""},
    {"DTDs1", "d3", "4.0 strict.dtd", "", "", 0, -1, ""},
    {"DTDs1", "N39", "", "", "", Sep, -1, ""},
    {"DTDs1", "e1", "HTMLlat1.ent", "", "", 0, -1, ""},
    {"DTDs1", "e2", "HTMLspecial.ent", "", "", 0, -1, ""},
    {"DTDs1", "e3", "HTMLsymbol.ent", "", "", 0, -1, ""},
    {"mnuHtml", "mnuInsExt", "Insert &External...", "", "", Sub, -1, ""},
    {"mnuInsExt", "mnuInsImg", "&Image...", "", "", 0, -1, ""},
    {"mnuInsExt", "mnuInsLoc", "&Location ( src )...", "", "", 0, -1, ""},
    {"mnuInsExt", "mnuInsCss", "&Style Sheet...", "", "Insert link to an external Style Sheet", 0, -1, ""},
    {"mnuInsExt", "mnuInsJs", "&Java Script...", "", "Insert an external java script file ( Right-click inserts tags for Java Script )", 0, -1, ""},
    {"mnuHtml", "mnuCustomizers", "&Customizers", "", "", Sub, -1, ""},
    {"mnuCustomizers", "mnuCusAnchor", "&Anchor...", "", "", 0, -1, ""},
    {"mnuCustomizers", "mnuCusColor", "&Color...", "F8", "", 0, -1, ""},
    {"mnuCustomizers", "mnu216", "&216 Color Palette...", "F7", "", 0, -1, ""},
    {"mnuCustomizers", "mnuCusFont", "Fon&t...", "", "", 0, -1, ""},
    {"mnuCustomizers", "mnuCusForm", "F&orm...", "", "", 0, -1, ""},
    {"mnuCustomizers", "mnuCusFrameset", "&Frameset...", "", "", 0, -1, ""},
    {"mnuCustomizers", "mnuCusLists", "Lists...", "", "", 0, -1, ""},
    {"mnuCustomizers", "mnuCusTable", "&Table...", "", "", 0, -1, ""},
    {"mnuCustomizers", "mnuCusInput", "&INPUT...", "", "", 0, -1, ""},
    {"mnuHtml", "mnuStriph", "&Strip HTML Tags", "Ctrl+F12", "", 0, -1, ""},
    {"mnuHtml", "mnuTidy", "Check with &Tidy", "", "Check with Tidy|List the warnings and errors HTML Tidy finds in the document, without changing it", 0, -1, ""},
    {"mnuHtml", "mnuTidyMessages", "Tidy &Messages", "Ctrl+Shift+M", "Tidy Messages|Put the keyboard in the list of Tidy's warnings and errors; Return goes to the place", 0, -1, ""},
    {"mnuHtml", "mnuOutline", "New &Outline", "", "Insert a new Hyper Text outline", Sub, -1, ""},
    {"mnuOutline", "mnuNorm2", "&Normal", "", "Insert normal HTML framework into current cursor position", 0, -1, ""},
    {"mnuOutline", "mnuBkBkgnd2", "&Inverted", "", "Insert inverted HTML framework into current cursor position", 0, -1, ""},
    {"mnuOutline", "mnuOutlineMe", "&Customized...", "", "Customize and preview page outline before the actual ceation", 0, -1, ""},
    {"mnuHtml", "mnuNewWeb", "New &Web Page", "", "Create a new web page", Sub, -1, ""},
    {"mnuNewWeb", "mnuNorm", "&Normal", "Ctrl+H", "Close current document and create a new web page for editing", 0, -1, ""},
    {"mnuNewWeb", "mnuBkBkgnd", "&Inverted", "Ctrl+J", "Close current document and create a new web page with black background for editing", 0, -1, ""},
    {"mnuNewWeb", "mnuPageMe", "&Customized...", "Ctrl+K", "Create a new customized page", 0, -1, ""},
    {"mnuHtml", "mnuSBN", "View in &Browser", "", "", Sub, -1, ""},
    {"mnuSBN", "mnuSBNDefault", "&Default", "F9", "View current document with a default web browser", 0, -1, ""},
    {"mnuSBN", "mnuSBNExternal", "&External", "F10", "View current document with an external web browser", 0, -1, ""},

    {"", "Help2", "&Help", "", "", Sub, -1, ""},
    {"Help2", "mnuTopics", "&Topics", "F1", "Dispaly the 1st topic of Tavro Help", 0, -1, ""},
    {"Help2", "mnuUseHelp", "&Using Help", "", "Show instructions on using Help", 0, -1, ""},
    {"Help2", "mnuSplash", "View &Splash...", "", "Show splash bitmap", 0, -1, ""},
    {"Help2", "mnuAbout", "&About...", "", "Information About..|Show brief information about Tavro", 0, -1, ""},
};
extern const int kMainMenuCount = int(std::size(kMainMenu));

extern const ViewRow kPopupMenu[] = {
    // parent, name, caption, key, hint, flags, image, group, command (the keys are the commands', on their main-menu rows)
    {"PopupMenu1", "mnpReload", "&Reload", "", "Reload|Reload current file", 0, kImgReload, "", "mnuReload"},
    {"PopupMenu1", "Undo2", "&Undo", "", "", Off, -1, "", "Undo1"},
    {"PopupMenu1", "Cut2", "Cu&t", "", "", 0, -1, "", "Cut1"},
    {"PopupMenu1", "Copy2", "&Copy", "", "", 0, -1, "", "Copy1"},
    {"PopupMenu1", "Paste2", "&Paste", "", "", Off, kImgPaste, "", "Paste1"},
    {"PopupMenu1", "SelectAll2", "Select &All", "", "", 0, -1, "", "A1"},
    {"PopupMenu1", "mnpCopyAll", "Cop&y All", "", "", 0, -1, "", "mnuCopyAll"},
    {"PopupMenu1", "Delete1", "&Delete ( Del )", "", "", 0, -1, "", "Delete2"},
    {"PopupMenu1", "mnpClr", "Cl&ear All", "", "", 0, -1, "", "mnuClear"},
    {"PopupMenu1", "N_PTrim", "", "", "", Sep, -1},
    {"PopupMenu1", "mnpTrim", "Trim", "", "", Sub, -1},
    {"mnpTrim", "mnpTrail", "&Trailing Spaces", "", "", 0, -1, "", "mnuTrail"},
    {"mnpTrim", "mnpLead", "&Leading Spaces", "", "", 0, -1, "", "mnuLead"},
    {"mnpTrim", "mnpTrimBoth", "&Both Sides", "", "", 0, -1, "", "mnuTrimBoth"},
    {"PopupMenu1", "mnpChars", "Case", "", "", Sub, -1},
    {"mnpChars", "mnpUpper", "to &Upper Case", "", "", 0, -1, "", "mnuUpperCase"},
    {"mnpChars", "mnpLower", "to &Lower Case", "", "", 0, -1, "", "mnuLowerCase"},
    {"mnpChars", "mnpCap", "Capitali&zation", "", "", 0, -1, "", "mnuCap"},
    {"mnpChars", "mnpCapInv", "&Inversion", "", "", 0, -1, "", "mnuCapInv"},
    {"PopupMenu1", "mnpFix", "Prefix/suffix", "", "", Sub, -1},
    {"mnpFix", "mnpPrefix1", "Prefix +...", "", "", 0, -1, "", "mnuPBlankLines1"},
    {"mnpFix", "mnpPrefix2", "Prefix -...", "", "", 0, -1, "", "mnuPBlankLines2"},
    {"mnpFix", "mnpSuffix1", "Suffix +...", "", "", 0, -1, "", "mnuSBlankLines1"},
    {"mnpFix", "mnpSuffix2", "Suffix -...", "", "", 0, -1, "", "mnuSBlankLines2"},
    {"PopupMenu1", "mnpStriph", "&Strip HTML Tags", "", "", 0, -1, "", "mnuStriph"},
    {"PopupMenu1", "mnpBytesWords", "&Byte/Word Count", "", "", 0, -1, "", "mnuBytesWords"},
    {"PopupMenu1", "mnpCPNn", "Copy Path/&Name", "", "Copy current file name along with its path to the Clipboard", 0, -1, "", "mnuCPNn"},
    {"PopupMenu1", "mnpSaveSelAs", "Save Selection As...", "", "Save selected text as a new file", 0, -1, "", "mnuSaveSelAs"},
    {"PopupMenu1", "mnpInsertf", "Insert File...", "", "Insert the whole content of another document specified by the user into the current cursor position", 0, -1, "", "mnuInsertf"},
    {"PopupMenu1", "mnpReplace", "&Replace...", "", "Replace|Search given string and replace it with the other given by the user", 0, -1, "", "Replace1"},
    {"PopupMenu1", "mnpExit", "E&xit", "", "Exit|Close Tavro", 0, -1, "", "Exit1"},
};
extern const int kPopupMenuCount = int(std::size(kPopupMenu));

extern const ViewRow kMainToolBar[] = {
    // parent, name, text, key, hint, flags, image, group, command
    {"ToolBar1", "btnNew", "New", "", "New (Ctrl+N)|Create a new document", 0, 0, "", "New"},
    {"ToolBar1", "btnWdoc", "Page", "", "(R) New Web Page (Ctrl+H)|Create a new web page", 0, 1, "", "mnuNorm"},
    {"ToolBar1", "btnOpen", "Open", "", "Open (Ctrl+O)...|Open an existing document", Sub, 2, "", "Open"},
    {"ToolBar1", "btnSave", "Save", "", "Save (Ctrl+S)|Save current file", Off, 3, "", "Save"},
    {"ToolBar1", "", "", "", "", Sep},
    {"ToolBar1", "btnSA", "...All", "", "Select All|Select whole text", 0, 5, "", "A1"},
    {"ToolBar1", "btnCopy", "Copy", "", "Copy (Ctrl+C)|Copy selected portion to clipboard", 0, 6, "", "Copy1"},
    {"ToolBar1", "btnPaste", "Paste", "", "Paste (Ctrl+V)|Paste Clipboard contents into current cursor position", Off, kImgPaste, "", "Paste1"},
    {"ToolBar1", "btnCut", "Cut", "", "Cut (Ctrl+X)|Cut selected portion out to clipboard", 0, 7, "", "Cut1"},
    {"ToolBar1", "btnDel", "Delete", "", "Delete ( Del )|Delete selected portion", 0, 8, "", "Delete2"},
    {"ToolBar1", "btnUndo", "Undo", "", "Undo (Ctrl+Z)|Undo previous action", Off, 9, "", "Undo1"},
    {"ToolBar1", "", "", "", "", Sep},
    {"ToolBar1", "btnFind", "Find", "", "(R) Find (Ctrl+F)...|Find given string", Off, 10, "", "Find1"},
    {"ToolBar1", "btnReplace", "Replace", "", "(R) Replace (Ctrl+R)...|Find given string and replace it with another...", Off, 11, "", "Replace1"},
    {"ToolBar1", "btnFagain", "Find Again", "", "(R) Find Again (F3)|Repeat searching the last word(s) ", Off, 12, "", "mnuFindAgain"},
    {"ToolBar1", "", "", "", "", Sep},
    {"ToolBar1", "btnIndent", "Indent", "", "Auto-indent|Enable or disable auto-indenting", Chk, 13, "", "mnuIndent"},
    {"ToolBar1", "btnWordWrap", "Wrap..", "", "Toggle Word Wrap|Set word wrap on/off", Chk, 15, "", "WordWrap1"},
    {"ToolBar1", "btnReverseColors", "Reverse", "", "Reverse Colors|Exchange text/background colors", 0, 17, "", "ReverseBackColor"},
    {"ToolBar1", "btnSetColor", "Color..", "", "Set Background Color..|Select Color for Background", Sub, 18},
    {"ToolBar1", "", "", "", "", Sep},
    {"ToolBar1", "btnReload", "Reload", "", "Reload (F4)|Reload current file", 0, kImgReload, "", "mnuReload"},
    {"ToolBar1", "btnCtxt", "Clip", "", "Cliptext Window|Toggle showing the Cliptext Window", Chk, 19, "", "mnuCtxt"},
    {"ToolBar1", "btnVhtb", "HTML..", "", "HTML Bar|Toggle showing the HTML Bar", Chk, 20, "", "mnuHFrame"},
    {"ToolBar1", "btnOntop", "On Top", "", "Always on Top|Let Tavro stay on top of other applications or windows", Chk, 21, "", "mnuOntop"},
    {"ToolBar1", "", "", "", "", Sep},
    {"ToolBar1", "btnDelf", "Del..File", "", "Delete File (Ctrl+D)...|Delete current file", 0, kImgDeleteFile, "", "mnuDelf"},
    {"ToolBar1", "btnExit", "Exit", "", "Exit (Alt+F4)|Close Tavro", 0, 25, "", "Exit1"},
};
extern const int kMainToolBarCount = int(std::size(kMainToolBar));

// clang-format on

} // namespace tavro
