// The production prompter's own boxes.
#include "platform/prompter.h"

#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <gtest/gtest.h>

using namespace tavro;

TEST(InputBox, IsWideEnoughForItsWholeCaption)
{
    for (const char *caption : {"Goto Specified Line - Tavro", "Byte/Word Count - Tavro"}) {
        const auto box = makeInputBox(nullptr, QString::fromLatin1(caption), QStringLiteral("Line :"), QStringLiteral("1"));
        box->show();
        QApplication::processEvents();
        const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
        EXPECT_GT(box->width(), title.horizontalAdvance(QString::fromLatin1(caption)) + 100) << caption;
        EXPECT_EQ(box->textValue(), QStringLiteral("1"));
    }
}
