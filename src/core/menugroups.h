/*
 * Names the groups that menu and toolbar rows are placed in. Each PlacedRow's place points at one
 * of these strings, and composeRows matches rows to groups by comparing the text, not the pointer,
 * so two constants with equal text would act as one group. Each value is "Area.Item" text, and the
 * area prefix keeps apart groups whose item part is the same. As inline constexpr arrays, they
 * have one definition shared by every translation unit that includes this header.
 */
#pragma once
// The groups of the window's menus and main toolbar: each layer's rows name the group they go in,
// and the app's table lists the groups in the order the user sees them.

namespace tavro::groups {

// In the main menu bar.
inline constexpr char FileMenu[] = "File.Menu";
inline constexpr char FileNew[] = "File.New";
inline constexpr char FilePrint2[] = "File.Print2";
inline constexpr char FileInsertf[] = "File.Insertf";
inline constexpr char FileMA[] = "File.MA";
inline constexpr char EditMenu[] = "Edit.Menu";
// Edit.Reload and Popup.Reload, Edit.CPNn and Popup.CPNn differ only by prefix, so their rows land
// in separate groups.
inline constexpr char EditReload[] = "Edit.Reload";
inline constexpr char EditUndo1[] = "Edit.Undo1";
inline constexpr char EditCPNn[] = "Edit.CPNn";
inline constexpr char EditPasterich[] = "Edit.Pasterich";
inline constexpr char EditWordWrap1[] = "Edit.WordWrap1";
inline constexpr char EditA1[] = "Edit.A1";
inline constexpr char EditSetColor[] = "Edit.SetColor";
inline constexpr char EditNFix[] = "Edit.NFix";
inline constexpr char SearchMenu[] = "Search.Menu";
inline constexpr char SearchFind1[] = "Search.Find1";
inline constexpr char ViewMenu[] = "View.Menu";
inline constexpr char ViewHTMLBar[] = "View.HTMLBar";
inline constexpr char ViewStatusBar2[] = "View.StatusBar2";
inline constexpr char ViewCtxt[] = "View.Ctxt";
inline constexpr char ViewBytesWords[] = "View.BytesWords";
inline constexpr char ViewSyntaxColouring[] = "View.SyntaxColouring";
inline constexpr char OptionsMenu[] = "Options.Menu";
inline constexpr char OptionsIndent[] = "Options.Indent";
inline constexpr char OptionsSC[] = "Options.SC";
inline constexpr char OptionsLinebreaker[] = "Options.Linebreaker";
inline constexpr char OptionsAutobr[] = "Options.Autobr";
inline constexpr char OptionsOne[] = "Options.One";
inline constexpr char OptionsFullPath[] = "Options.FullPath";
inline constexpr char OptionsMore[] = "Options.More";
inline constexpr char HtmlMenu[] = "Html.Menu";
inline constexpr char HtmlDTDs1[] = "Html.DTDs1";
inline constexpr char HtmlStriph[] = "Html.Striph";
inline constexpr char HtmlTidy[] = "Html.Tidy";
inline constexpr char HtmlOutlineMe[] = "Html.OutlineMe";
inline constexpr char HtmlNewWeb[] = "Html.NewWeb";
inline constexpr char HtmlPageMe[] = "Html.PageMe";
inline constexpr char HtmlSBN[] = "Html.SBN";
inline constexpr char HelpMenu[] = "Help.Menu";
inline constexpr char HelpTopics[] = "Help.Topics";

// In the editor's context menu.
inline constexpr char PopupReload[] = "Popup.Reload";
// The "Popup." prefix puts these groups in their own space apart from the menu-bar groups, though
// some item parts repeat.
inline constexpr char PopupUndo2[] = "Popup.Undo2";
inline constexpr char PopupCPNn[] = "Popup.CPNn";
inline constexpr char PopupReplace[] = "Popup.Replace";
inline constexpr char PopupExit[] = "Popup.Exit";

// In the main toolbar.
inline constexpr char BarNew[] = "Bar.New";
// Toolbar groups carry the "Bar." prefix, so a toolbar group never collects menu rows that share
// its item part.
inline constexpr char BarWdoc[] = "Bar.Wdoc";
inline constexpr char BarOpen[] = "Bar.Open";
inline constexpr char BarSA[] = "Bar.SA";
inline constexpr char BarWordWrap[] = "Bar.WordWrap";
inline constexpr char BarSetColor[] = "Bar.SetColor";
inline constexpr char BarReload[] = "Bar.Reload";
inline constexpr char BarCtxt[] = "Bar.Ctxt";
inline constexpr char BarVhtb[] = "Bar.Vhtb";
inline constexpr char BarOntop[] = "Bar.Ontop";
inline constexpr char BarDelf[] = "Bar.Delf";
inline constexpr char BarExit[] = "Bar.Exit";

} // namespace tavro::groups
