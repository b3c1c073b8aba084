#pragma once
// References to other files written into the document: Insert Image (with the picture's size),
// Insert Location, Insert Style Sheet and Insert Java Script, each path relative to the document.
#include "document/context.h"

#include <QObject>

#include <optional>
#include <string>

namespace tavro {

class InsertionController;

class ReferenceController : public QObject {
    Q_OBJECT
public:
    ReferenceController(const Context &ctx, InsertionController &insertion, QObject *parent = nullptr);
    void wire();

    void mnuInsImgClick();
    void mnuInsLocClick();
    void mnuInsCssClick();
    void mnuInsJsClick();

private:
    // The open dialog with this filter and title, captioned "&Insert"; nothing on Cancel.
    std::optional<std::string> askFile(const char *filter, const char *title, int filterIndex,
                                       const std::string &folder);
    void insertLocation(bool forJavaScript);
    // Selects the last length bytes before the caret (counted as the editor counts).
    void selectBeforeCaret(const std::string &text);

    Context c_;
    InsertionController &insertion_;
};

} // namespace tavro
