#pragma once
// The Help menu: the help topics, how to use the help window, the splash window and the about box.
#include "document/context.h"

#include <QObject>

namespace tavro {

class HelpController : public QObject {
    Q_OBJECT
public:
    explicit HelpController(const Context &ctx, QObject *parent = nullptr);
    void wire();

    void HelpTopics1Click();
    void mnuUseHelpClick();
    void mnuSplashClick();
    void mnuAboutClick();

private:
    Context c_;
};

} // namespace tavro
