#pragma once
// Ids of the window's menus and the commands several layers name: the menus are the app's to order, each command the layer that defines it supplies.
// Each value is the object name of the view; code names views and commands only by these.

namespace tavro::ids {

inline constexpr char ToolBar1[] = "ToolBar1";
inline constexpr char PopupMenu1[] = "PopupMenu1";
inline constexpr char File2[] = "File2";
inline constexpr char Edit2[] = "Edit2";
inline constexpr char WordWrap1[] = "WordWrap1";
inline constexpr char Search1[] = "Search1";
inline constexpr char View1[] = "View1";
inline constexpr char mnuSetFont[] = "mnuSetFont";
inline constexpr char mnuOptions[] = "mnuOptions";
inline constexpr char mnuOne[] = "mnuOne";
inline constexpr char mnuMore[] = "mnuMore";
inline constexpr char mnuHtml[] = "mnuHtml";
inline constexpr char Help2[] = "Help2";

// The main toolbar's buttons: the core draws their pictures.
inline constexpr char btnNew[] = "btnNew";
inline constexpr char btnWdoc[] = "btnWdoc";
inline constexpr char btnOpen[] = "btnOpen";
inline constexpr char btnSave[] = "btnSave";
inline constexpr char btnSA[] = "btnSA";
inline constexpr char btnCopy[] = "btnCopy";
inline constexpr char btnPaste[] = "btnPaste";
inline constexpr char btnCut[] = "btnCut";
inline constexpr char btnDel[] = "btnDel";
inline constexpr char btnUndo[] = "btnUndo";
inline constexpr char btnFind[] = "btnFind";
inline constexpr char btnReplace[] = "btnReplace";
inline constexpr char btnFagain[] = "btnFagain";
inline constexpr char btnIndent[] = "btnIndent";
inline constexpr char btnWordWrap[] = "btnWordWrap";
inline constexpr char btnReverseColors[] = "btnReverseColors";
inline constexpr char btnSetColor[] = "btnSetColor";
inline constexpr char btnReload[] = "btnReload";
inline constexpr char btnCtxt[] = "btnCtxt";
inline constexpr char btnVhtb[] = "btnVhtb";
inline constexpr char btnOntop[] = "btnOntop";
inline constexpr char btnDelf[] = "btnDelf";
inline constexpr char btnExit[] = "btnExit";

} // namespace tavro::ids
