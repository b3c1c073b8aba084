#pragma once
// The whole-text commands: Trim, the case commands, Prefix and Suffix, Strip HTML Tags,
// Byte/Word Count, Insert Date/Time and its formats, Clear All and Copy All.
#include "document/context.h"

#include <QObject>

#include <string>

namespace tavro {

class DocumentController;
class InsertionController;

class TransformController : public QObject {
    Q_OBJECT
public:
    TransformController(const Context &ctx, DocumentController &document, InsertionController &insertion,
                        QObject *parent = nullptr);
    void wire();

    void Trim2Click(const QString &itemName);
    void mnuUpperCaseClick();
    void mnuLowerCaseClick();
    void mnuCapClick();
    void mnuCapInvClick();
    void PrefixClick(const QString &itemName);
    void SuffixClick(const QString &itemName);
    void mnuStriphClick();
    void mnuBytesWordsClick();
    void mnuDateTimeClick();
    void DatesClick(const QString &itemName);
    void mnuDformatClick();
    void mnuClearClick();
    void mnuCopyAllClick();

private:
    // Asked before a transform makes RTF plain; false when the user said No.
    bool rtfGuard(const char *caption);
    // The selection's bytes, or the whole text; `selection` tells which.
    std::string workText(bool &selection) const;
    // Puts a rewritten text back: over the selection (then selected), or the whole document.
    void putBack(const std::string &text, bool selection, std::int64_t start);
    void caseCommand(std::string (*convert)(std::string_view));
    void fix(bool prefix, bool allLines);
    void showLineCount();

    Context c_;
    DocumentController &document_;
    InsertionController &insertion_;
};

} // namespace tavro
