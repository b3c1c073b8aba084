#pragma once
// Options > "&More...": the options dialog, opened on its first page, or on its browser page
// when the preview wants an external browser and none is listed.
#include "document/context.h"

#include <QObject>

namespace tavro {

class OptionsController : public QObject {
    Q_OBJECT
public:
    explicit OptionsController(const Context &ctx, QObject *parent = nullptr);
    void wire();

    void mnuMoreClick() { showOptions(0); }
    // page: 0 General, 1 HTML, 2 File Association.
    void showOptions(int page);

private:
    // The window shows what the dialog changed.
    void applied();

    Context c_;
};

} // namespace tavro
