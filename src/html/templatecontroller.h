#pragma once
// Page templates: New Outline and New Web Page (normal and inverted), the Insert DTD menu by
// the HTML version, and the HTML version and CSS-level options.
#include "document/context.h"
#include "html/logic/templates.h"

#include <QObject>

namespace tavro {

class DocumentController;
class InsertionController;

class TemplateController : public QObject {
    Q_OBJECT
public:
    TemplateController(const Context &ctx, DocumentController &document, InsertionController &insertion,
                       QObject *parent = nullptr);
    void wire();

    HtmlSpec spec() const;
    void Outline(OutlineStyle style);
    void NewWebPage(OutlineStyle style);
    // The Html menu opens: the DTD items follow the chosen HTML version.
    void mnuHtmlClick();
    void DtdClick(const QString &item);

private:
    Context c_;
    DocumentController &document_;
    InsertionController &insertion_;
};

} // namespace tavro
