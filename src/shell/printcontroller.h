#pragma once
// Print and Print Setup: the document goes to the chosen printer as the editor shows it, in
// black on white, the job titled with the document's name.
#include "document/context.h"

#include <QObject>
#include <QString>

#include <memory>

class QPrinter;

namespace tavro {

class PrintController : public QObject {
    Q_OBJECT
public:
    explicit PrintController(const Context &ctx, QObject *parent = nullptr);
    ~PrintController() override;
    void wire();

    void Print2Click();
    void PrintSetup1Click();
    // Prints the document on printer; false with why when the printer failed.
    bool printDocument(QPrinter &printer, QString &why);
    // The printer Print and Print Setup share, made when first needed (asking the print
    // system for its printers takes time that start-up need not spend).
    QPrinter &printer();

private:
    Context c_;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace tavro
