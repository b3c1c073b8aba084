/*
 * Builds a lexer for each colouring mode and maps its style numbers to syntax roles. For HTML, a
 * wrapper lexer runs the HTML lexer first. It then finds each run of plain content right after a
 * "<style ...>" start tag and lexes it again with the CSS lexer, through a document view that
 * shifts CSS style numbers up by kEmbeddedCssStyles so both lexers' styles fit one style byte.
 * hypertextRole undoes that shift before asking cssRole. LexerFor and LexerSettingsFor give each
 * mode its lexer and its keyword lists or properties.
 */
#include "document/tmyrlexer.h"

#include "ILexer.h"
#include "Lexilla.h"
#include "SciLexer.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace tavro {

namespace {

using Scintilla::IDocument;

// Everything but Lex is the HTML lexer's own.
class HtmlCssLexer final : public Scintilla::ILexer5 {
public:
    // Both inner lexers come from Lexilla and are released together with this object.
    HtmlCssLexer() : html_(CreateLexer("hypertext")), css_(CreateLexer("css")) {}
    ~HtmlCssLexer()
    {
        html_->Release();
        css_->Release();
    }
    int SCI_METHOD Version() const override { return html_->Version(); }
    // Scintilla calls Release when it is done with the lexer; this deletes the wrapper and,
    // through the destructor, both inner lexers.
    void SCI_METHOD Release() override { delete this; }
    const char *SCI_METHOD PropertyNames() override { return html_->PropertyNames(); }
    int SCI_METHOD PropertyType(const char *name) override { return html_->PropertyType(name); }
    const char *SCI_METHOD DescribeProperty(const char *name) override { return html_->DescribeProperty(name); }
    // Properties and word lists go to the HTML lexer only; the CSS lexer runs with its defaults.
    Sci_Position SCI_METHOD PropertySet(const char *key, const char *val) override { return html_->PropertySet(key, val); }
    const char *SCI_METHOD DescribeWordListSets() override { return html_->DescribeWordListSets(); }
    Sci_Position SCI_METHOD WordListSet(int n, const char *wl) override { return html_->WordListSet(n, wl); }
    void SCI_METHOD Lex(Sci_PositionU startPos, Sci_Position length, int initStyle, IDocument *doc) override;
    void SCI_METHOD Fold(Sci_PositionU startPos, Sci_Position length, int initStyle, IDocument *doc) override
    {
        // Folding is the HTML lexer's alone; the CSS runs add no fold levels of their own.
        html_->Fold(startPos, length, initStyle, doc);
    }
    void *SCI_METHOD PrivateCall(int operation, void *pointer) override { return html_->PrivateCall(operation, pointer); }
    int SCI_METHOD LineEndTypesSupported() override { return html_->LineEndTypesSupported(); }
    int SCI_METHOD AllocateSubStyles(int base, int n) override { return html_->AllocateSubStyles(base, n); }
    int SCI_METHOD SubStylesStart(int base) override { return html_->SubStylesStart(base); }
    int SCI_METHOD SubStylesLength(int base) override { return html_->SubStylesLength(base); }
    int SCI_METHOD StyleFromSubStyle(int sub) override { return html_->StyleFromSubStyle(sub); }
    int SCI_METHOD PrimaryStyleFromStyle(int style) override { return html_->PrimaryStyleFromStyle(style); }
    void SCI_METHOD FreeSubStyles() override { html_->FreeSubStyles(); }
    void SCI_METHOD SetIdentifiers(int style, const char *ids) override { html_->SetIdentifiers(style, ids); }
    int SCI_METHOD DistanceToSecondaryStyles() override { return html_->DistanceToSecondaryStyles(); }
    const char *SCI_METHOD GetSubStyleBases() override { return html_->GetSubStyleBases(); }
    int SCI_METHOD NamedStyles() override { return html_->NamedStyles(); }
    const char *SCI_METHOD NameOfStyle(int style) override { return html_->NameOfStyle(style); }
    const char *SCI_METHOD TagsOfStyle(int style) override { return html_->TagsOfStyle(style); }
    const char *SCI_METHOD DescriptionOfStyle(int style) override { return html_->DescriptionOfStyle(style); }
    const char *SCI_METHOD GetName() override { return html_->GetName(); }
    int SCI_METHOD GetIdentifier() override { return html_->GetIdentifier(); }
    const char *SCI_METHOD PropertyGet(const char *key) override { return html_->PropertyGet(key); }

private:
    // StyleAt returns a char, which may be signed. Casting to unsigned char keeps style numbers
    // above 127 positive, so they compare correctly with kEmbeddedCssStyles.
    static int styleAt(IDocument *doc, Sci_Position pos) { return static_cast<unsigned char>(doc->StyleAt(pos)); }
    static bool endsStyleStartTag(IDocument *doc, Sci_Position gt);
    void lexCss(Sci_Position start, Sci_Position end, int initStyle, IDocument *doc);

    Scintilla::ILexer5 *html_;
    Scintilla::ILexer5 *css_;
};

// The '>' at gt closes "<style ...>" (a start tag: "</style>" and "<style/>" do not count).
bool HtmlCssLexer::endsStyleStartTag(IDocument *doc, Sci_Position gt)
{
    // Bounds the backward search for the tag's '<', so a '>' far from any '<' costs at most 4096
    // reads.
    constexpr Sci_Position kLongestTag = 4096;
    char ch = 0;
    doc->GetCharRange(&ch, gt, 1);
    if (ch != '>' || gt == 0)
        return false;
    doc->GetCharRange(&ch, gt - 1, 1);
    // A '/' just before '>' means a self-closing "<style/>", which holds no CSS.
    if (ch == '/')
        return false;
    // The nearest '<' before gt is taken as the tag's start. If none lies within kLongestTag
    // characters, the '>' does not count.
    for (Sci_Position lt = gt - 1; lt >= 0 && gt - lt <= kLongestTag; --lt) {
        doc->GetCharRange(&ch, lt, 1);
        if (ch != '<')
            continue;
        char name[7] = {};
        // Up to six characters after '<', fewer at the document's end. The seventh byte stays
        // zero, as does any byte not read.
        doc->GetCharRange(name, lt + 1, std::min<Sci_Position>(6, doc->Length() - lt - 1));
        for (char &c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Example: "<style type=x>" reads "style " and "<style>" reads "style>", and both are
        // accepted. "<stylesheet>" fails on the 's', "<style-a>" on the '-', and "</style>" reads
        // "/style" and fails at once.
        return std::string(name, 5) == "style"
            && !std::isalnum(static_cast<unsigned char>(name[5])) && name[5] != '-';
    }
    return false;
}

// The document as the CSS lexer must see it: its own style numbers, stored moved up by
// kEmbeddedCssStyles, and anything that is not CSS read as CSS default. The lexer looks back at
// earlier styles (a comment ends in the state before it), so the HTML lexer's numbers would
// otherwise come back out of it as styles of its own.
class CssView final : public IDocument {
public:
    explicit CssView(IDocument *doc) : d_(doc) {}
    int SCI_METHOD Version() const override { return d_->Version(); }
    void SCI_METHOD SetErrorStatus(int status) override { d_->SetErrorStatus(status); }
    Sci_Position SCI_METHOD Length() const override { return d_->Length(); }
    void SCI_METHOD GetCharRange(char *buffer, Sci_Position pos, Sci_Position length) const override
    {
        d_->GetCharRange(buffer, pos, length);
    }
    char SCI_METHOD StyleAt(Sci_Position pos) const override
    {
        const int style = static_cast<unsigned char>(d_->StyleAt(pos));
        // Example: a stored style of kEmbeddedCssStyles + 6 reads as CSS style 6, while any HTML
        // style below the shift reads as CSS default.
        return static_cast<char>(style >= kEmbeddedCssStyles ? style - kEmbeddedCssStyles : SCE_CSS_DEFAULT);
    }
    Sci_Position SCI_METHOD LineFromPosition(Sci_Position pos) const override { return d_->LineFromPosition(pos); }
    Sci_Position SCI_METHOD LineStart(Sci_Position line) const override { return d_->LineStart(line); }
    int SCI_METHOD GetLevel(Sci_Position line) const override { return d_->GetLevel(line); }
    int SCI_METHOD SetLevel(Sci_Position line, int level) override { return d_->SetLevel(line, level); }
    int SCI_METHOD GetLineState(Sci_Position line) const override { return d_->GetLineState(line); }
    int SCI_METHOD SetLineState(Sci_Position line, int state) override { return d_->SetLineState(line, state); }
    void SCI_METHOD StartStyling(Sci_Position pos) override { d_->StartStyling(pos); }
    bool SCI_METHOD SetStyleFor(Sci_Position length, char style) override
    {
        return d_->SetStyleFor(length, moved(style));
    }
    bool SCI_METHOD SetStyles(Sci_Position length, const char *styles) override
    {
        // Copied, since the caller's buffer is const and the shifted styles need somewhere to go;
        // each is shifted as in SetStyleFor.
        std::vector<char> up(styles, styles + length);
        for (char &style : up)
            style = moved(style);
        return d_->SetStyles(length, up.data());
    }
    void SCI_METHOD DecorationSetCurrentIndicator(int indicator) override { d_->DecorationSetCurrentIndicator(indicator); }
    void SCI_METHOD DecorationFillRange(Sci_Position pos, int value, Sci_Position length) override
    {
        d_->DecorationFillRange(pos, value, length);
    }
    void SCI_METHOD ChangeLexerState(Sci_Position start, Sci_Position end) override { d_->ChangeLexerState(start, end); }
    int SCI_METHOD CodePage() const override { return d_->CodePage(); }
    bool SCI_METHOD IsDBCSLeadByte(char ch) const override { return d_->IsDBCSLeadByte(ch); }
    const char *SCI_METHOD BufferPointer() override { return d_->BufferPointer(); }
    int SCI_METHOD GetLineIndentation(Sci_Position line) override { return d_->GetLineIndentation(line); }
    Sci_Position SCI_METHOD LineEnd(Sci_Position line) const override { return d_->LineEnd(line); }
    Sci_Position SCI_METHOD GetRelativePosition(Sci_Position pos, Sci_Position offset) const override
    {
        return d_->GetRelativePosition(pos, offset);
    }
    int SCI_METHOD GetCharacterAndWidth(Sci_Position pos, Sci_Position *width) const override
    {
        return d_->GetCharacterAndWidth(pos, width);
    }

private:
    // The lexer closes a string it was started inside of in the state it had before the string,
    // which it never saw: -1. That, like anything past its own styles, is CSS default.
    static char moved(char style)
    {
        const int own = static_cast<unsigned char>(style);
        // Example: own style 5 is stored as 5 + kEmbeddedCssStyles. A style of -1 reads as 255
        // unsigned, which is above SCE_CSS_VARIABLE, so it is stored as CSS default shifted up.
        return static_cast<char>((own <= SCE_CSS_VARIABLE ? own : SCE_CSS_DEFAULT) + kEmbeddedCssStyles);
    }

    IDocument *d_;
};

void HtmlCssLexer::lexCss(Sci_Position start, Sci_Position end, int initStyle, IDocument *doc)
{
    // The view wraps doc for this one call, so every style the CSS lexer reads or writes passes
    // through the shift.
    CssView view(doc);
    css_->Lex(static_cast<Sci_PositionU>(start), end - start, initStyle, &view);
}

void HtmlCssLexer::Lex(Sci_PositionU startPos, Sci_Position length, int initStyle, IDocument *doc)
{
    // The component reads the style before startPos as a signed char: embedded CSS comes negative.
    initStyle &= 0xFF;
    // Inside <style> the HTML lexer's own state is plain content.
    html_->Lex(startPos, length, initStyle >= kEmbeddedCssStyles ? SCE_H_DEFAULT : initStyle, doc);
    // Inside <style> the HTML lexer sees plain content; each such run is handed to the CSS lexer.
    const Sci_Position end = static_cast<Sci_Position>(startPos) + length;
    Sci_Position pos = static_cast<Sci_Position>(startPos);
    // A run already under way is styled again from its start, the one place its state is known
    // (the CSS lexer reads back through the styles before it, which are moved up here).
    if (initStyle >= kEmbeddedCssStyles) {
        // Walks back over shifted styles to the first character of the embedded run, which
        // directly follows the style tag the scan below must find.
        while (pos > 0 && styleAt(doc, pos - 1) >= kEmbeddedCssStyles)
            --pos;
        doc->StartStyling(pos);
        // The stretch from the run's start to startPos is set back to HTML default. The loop then
        // sees one unbroken default run from the tag's '>' on and lexes it with CSS from its
        // start.
        doc->SetStyleFor(static_cast<Sci_Position>(startPos) - pos, SCE_H_DEFAULT);
    }
    while (pos < end) {
        // Styles other than HTML default are markup the HTML lexer has already placed, and are
        // left alone.
        if (styleAt(doc, pos) != SCE_H_DEFAULT) {
            ++pos;
            continue;
        }
        // The run ends where the HTML lexer finds markup again ("</style>").
        Sci_Position runEnd = pos + 1;
        // A run is cut at end. Its rest is lexed by a later call, which arrives with a shifted
        // initStyle and walks back as above.
        while (runEnd < end && styleAt(doc, runEnd) == SCE_H_DEFAULT)
            ++runEnd;
        if (pos > 0) {
            const int before = styleAt(doc, pos - 1);
            // Only a default run right after the '>' of a style start tag is CSS; default text
            // elsewhere keeps its HTML style. SCE_H_TAGUNKNOWN is accepted too, since a tag name
            // missing from the HTML lexer's keyword lists is styled unknown.
            if ((before == SCE_H_TAG || before == SCE_H_TAGUNKNOWN) && endsStyleStartTag(doc, pos - 1))
                lexCss(pos, runEnd, SCE_CSS_DEFAULT, doc);
        }
        // The scan goes on past the run whether or not it was CSS, so each character is looked at
        // once.
        pos = runEnd;
    }
    // The component takes the styled end from the last styling call.
    doc->StartStyling(end);
}

} // namespace

// Returns a new lexer owned by the caller and freed through its Release.
Scintilla::ILexer5 *HypertextWithCss() { return new HtmlCssLexer(); }

namespace {

using R = SyntaxRole;

// Roles of the HTML and XML lexer's styles (its scripts and PHP included).
SyntaxRole hypertextRole(int style)
{
    // Shifted styles come only from embedded CSS and are mapped back to the CSS lexer's numbers.
    if (style >= kEmbeddedCssStyles)
        return cssRole(style - kEmbeddedCssStyles);
    switch (style) {
    case SCE_H_TAG: case SCE_H_TAGUNKNOWN: case SCE_H_TAGEND: case SCE_H_XMLSTART: case SCE_H_XMLEND:
        return R::Tag;
    case SCE_H_ATTRIBUTE: case SCE_H_ATTRIBUTEUNKNOWN: return R::Attribute;
    case SCE_H_NUMBER: return R::Number;
    case SCE_H_DOUBLESTRING: case SCE_H_SINGLESTRING: case SCE_H_VALUE: return R::Value;
    case SCE_H_COMMENT: case SCE_H_XCCOMMENT: case SCE_H_SGML_COMMENT: case SCE_H_SGML_1ST_PARAM_COMMENT:
        return R::Comment;
    case SCE_H_ENTITY: case SCE_H_SGML_ENTITY: return R::Entity;
    // Script blocks, server code and SGML markup that are neither strings nor comments show as
    // Special.
    case SCE_H_SCRIPT: case SCE_H_ASP: case SCE_H_ASPAT: case SCE_H_QUESTION: case SCE_H_CDATA:
    case SCE_H_SGML_DEFAULT: case SCE_H_SGML_COMMAND: case SCE_H_SGML_1ST_PARAM: case SCE_H_SGML_SPECIAL:
    case SCE_H_SGML_BLOCK_DEFAULT:
        return R::Special;
    case SCE_H_SGML_DOUBLESTRING: case SCE_H_SGML_SIMPLESTRING: return R::Value;
    case SCE_HPHP_HSTRING: case SCE_HPHP_SIMPLESTRING: return R::Value;
    case SCE_HPHP_WORD: return R::Keyword;
    case SCE_HPHP_NUMBER: return R::Number;
    case SCE_HPHP_VARIABLE: case SCE_HPHP_HSTRING_VARIABLE: case SCE_HPHP_COMPLEX_VARIABLE: return R::Attribute;
    case SCE_HPHP_COMMENT: case SCE_HPHP_COMMENTLINE: return R::Comment;
    default: break;
    }
    // Client-side JavaScript and the same styles shifted for ASP's.
    for (int base : {SCE_HJ_START, SCE_HJA_START}) {
        // Moves a style from either script range onto the client-side numbering. With base
        // SCE_HJA_START, SCE_HJA_COMMENT becomes SCE_HJ_COMMENT and gets the same role.
        switch (style - base + SCE_HJ_START) {
        case SCE_HJ_START: return R::Special;
        case SCE_HJ_COMMENT: case SCE_HJ_COMMENTLINE: case SCE_HJ_COMMENTDOC: return R::Comment;
        case SCE_HJ_NUMBER: return R::Number;
        case SCE_HJ_KEYWORD: return R::Keyword;
        case SCE_HJ_DOUBLESTRING: case SCE_HJ_SINGLESTRING: case SCE_HJ_STRINGEOL: case SCE_HJ_REGEX: return R::Value;
        default: break;
        }
    }
    return R::Text;
}

SyntaxRole javaScriptRole(int style)
{
    // Styles of the C++ lexer, which LexerFor uses for JavaScript; SCE_C_WORD comes from word set
    // 0, which is filled with kJavaScriptWords.
    switch (style) {
    case SCE_C_COMMENT: case SCE_C_COMMENTLINE: case SCE_C_COMMENTDOC: case SCE_C_COMMENTLINEDOC:
    case SCE_C_COMMENTDOCKEYWORD: case SCE_C_COMMENTDOCKEYWORDERROR:
        return R::Comment;
    case SCE_C_NUMBER: return R::Number;
    case SCE_C_WORD: case SCE_C_WORD2: return R::Keyword;
    case SCE_C_STRING: case SCE_C_CHARACTER: case SCE_C_STRINGEOL: case SCE_C_REGEX: case SCE_C_STRINGRAW:
    case SCE_C_VERBATIM: case SCE_C_TRIPLEVERBATIM: case SCE_C_ESCAPESEQUENCE:
        return R::Value;
    default: return R::Text;
    }
}

// One word list serves both the JavaScript mode and the HTML lexer's client-script keyword set.
const char *const kJavaScriptWords =
    "async await break case catch class const continue debugger default delete do else export extends false "
    "finally for function if import in instanceof let new null of return static super switch this throw true "
    "try typeof undefined var void while with yield";
// Given to the HTML lexer as word set 4; words found there are styled SCE_HPHP_WORD, which maps to
// Keyword.
const char *const kPhpWords =
    "abstract and array as break callable case catch class clone const continue declare default die do echo "
    "else elseif empty enddeclare endfor endforeach endif endswitch endwhile eval exit extends false final "
    "finally fn for foreach function global goto if implements include include_once instanceof insteadof "
    "interface isset list match namespace new null or print private protected public readonly require "
    "require_once return static switch throw trait true try unset use var while xor yield";

// Declarations the HTML lexer knows after "<!"; any other word there is shown as an error.
const char *const kSgmlWords = "DOCTYPE doctype ELEMENT ATTLIST ENTITY NOTATION";

// Word list indices are the HTML lexer's own: 1 for JavaScript, 4 for PHP and 5 for SGML
// declarations.
const LexerSetting kHtmlSettings[] = {
    {LexerSetting::Keywords, 1, nullptr, kJavaScriptWords},
    {LexerSetting::Keywords, 4, nullptr, kPhpWords},
    {LexerSetting::Keywords, 5, nullptr, kSgmlWords},
};
// XML needs only the SGML declarations and gets no script keywords.
const LexerSetting kXmlSettings[] = {
    {LexerSetting::Keywords, 5, nullptr, kSgmlWords},
};
// The backquoted-strings property makes the C++ lexer treat JavaScript's backquoted text as
// strings, which javaScriptRole counts as Value.
const LexerSetting kJavaScriptSettings[] = {
    {LexerSetting::Keywords, 0, nullptr, kJavaScriptWords},
    {LexerSetting::Property, 0, "lexer.cpp.backquoted.strings", "1"},
};

} // namespace

// Also reached for embedded CSS once hypertextRole has removed the shift, so one table serves
// both.
SyntaxRole cssRole(int style)
{
    switch (style) {
    case SCE_CSS_TAG: case SCE_CSS_CLASS: case SCE_CSS_ID: case SCE_CSS_PSEUDOCLASS: case SCE_CSS_UNKNOWN_PSEUDOCLASS:
    case SCE_CSS_PSEUDOELEMENT: case SCE_CSS_EXTENDED_PSEUDOCLASS: case SCE_CSS_EXTENDED_PSEUDOELEMENT:
    case SCE_CSS_ATTRIBUTE:
        return R::Tag;
    case SCE_CSS_IDENTIFIER: case SCE_CSS_UNKNOWN_IDENTIFIER: case SCE_CSS_IDENTIFIER2: case SCE_CSS_IDENTIFIER3:
    case SCE_CSS_EXTENDED_IDENTIFIER: case SCE_CSS_VARIABLE:
        return R::Attribute;
    case SCE_CSS_VALUE: case SCE_CSS_DOUBLESTRING: case SCE_CSS_SINGLESTRING: return R::Value;
    case SCE_CSS_COMMENT: return R::Comment;
    case SCE_CSS_IMPORTANT: case SCE_CSS_DIRECTIVE: case SCE_CSS_GROUP_RULE: return R::Keyword;
    default: return R::Text;
    }
}

// HTML and XML use the same hypertext style numbers, so they share one mapping; any other mode
// counts everything as Text.
SyntaxRole RoleOf(Colouring mode, int style)
{
    switch (mode) {
    case Colouring::Html:
    case Colouring::Xml: return hypertextRole(style);
    case Colouring::Css: return cssRole(style);
    case Colouring::JavaScript: return javaScriptRole(style);
    default: return R::Text;
    }
}

// Each call returns a new lexer for the caller to own. JavaScript uses the C++ lexer, and modes
// without colouring get the null lexer, which leaves everything in the default style.
Scintilla::ILexer5 *LexerFor(Colouring mode)
{
    switch (mode) {
    case Colouring::Html: return HypertextWithCss();
    case Colouring::Xml: return CreateLexer("xml");
    case Colouring::Css: return CreateLexer("css");
    case Colouring::JavaScript: return CreateLexer("cpp");
    default: return CreateLexer("null");
    }
}

// CSS and modes without colouring need no settings and get an empty span. The arrays are static,
// so the returned spans stay valid.
std::span<const LexerSetting> LexerSettingsFor(Colouring mode)
{
    switch (mode) {
    case Colouring::Html: return kHtmlSettings;
    case Colouring::Xml: return kXmlSettings;
    case Colouring::JavaScript: return kJavaScriptSettings;
    default: return {};
    }
}

} // namespace tavro
