#pragma once
// Driving a modal dialog from a test: the steps run once the dialog is up.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace tavro::test {

// Runs fn on the modal dialog once it is up.
inline void onModal(std::function<void(QWidget *)> fn)
{
    QTimer::singleShot(0, [fn] {
        QWidget *w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        fn(w);
    });
}

// The dialog's child of that type and object name; fails the test when there is none.
template <class T> T *child(QWidget *dialog, const char *name)
{
    T *c = dialog->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

} // namespace tavro::test
