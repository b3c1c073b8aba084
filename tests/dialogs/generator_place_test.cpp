// Where a generator dialog opens and where its drop-down lists open: the dialog has its place
// and size when its native window is made (a reparenting window manager is told no later move
// it could get wrong), and after several openings and a drag by its title strip a list still
// opens at its box.
#include "dialogs/generatordialog.h"
#include "support/markedwindow.h"
#include "support/modaldialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlatformSurfaceEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

using namespace tavro;
using tavro::test::child;
using tavro::test::MarkedWindow;
using tavro::test::onModal;

namespace {

// The place and size each generator dialog had when its native window was made.
class MadePlaces : public QObject {
public:
    MadePlaces() { qApp->installEventFilter(this); }
    ~MadePlaces() override { qApp->removeEventFilter(this); }
    QRect last;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceCreated)
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->windowHandle() == watched && qobject_cast<GeneratorDialog *>(top))
                    last = top->geometry();
        return false;
    }
};

std::string text(QRect r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

std::pair<int, int> xy(QPoint p) { return {p.x(), p.y()}; }

void sendMouse(QWidget *to, QEvent::Type type, QPoint global, Qt::MouseButtons buttons)
{
    const QPointF local = to->mapFromGlobal(QPointF(global));
    QMouseEvent e(type, local, QPointF(global), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(to, &e);
}

struct Opener {
    const char *command;
    const char *list; // a drop-down list of the dialog
    bool overParent;  // centred over the main window, else over the screen
};

} // namespace

TEST(GeneratorPlace, PlacedBeforeShownAndListsOpenAtTheirBoxes)
{
    const Opener openers[] = {
        {"mnuCusFont", "cbSize", true},
        {"mnuCusTable", "cbBgcolor", true},
        {"mnuCusLists", "cbSoli", true},
        {"mnuOutlineMe", "cbCtype", false},
    };
    MarkedWindow w;
    w.load("|");
    MadePlaces made;
    for (const Opener &o : openers) {
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(std::string(o.command) + " opening " + std::to_string(round + 1));
            onModal([&](QWidget *d) {
                EXPECT_EQ(text(d->geometry()), text(made.last)) << "moved or resized after its window was made";
                const QRect avail = d->screen()->availableGeometry();
                const QPoint centre = d->frameGeometry().center();
                const QPoint over = o.overParent ? w.form.frameGeometry().center() : avail.center();
                EXPECT_LE((centre - over).manhattanLength(), 60) << "not centred";

                // Dragged by its title strip, by a different amount each time.
                auto *title = child<QLabel>(d, "lblTitle");
                const QPoint from = title->mapToGlobal(QPoint(20, 5));
                const QPoint by(-30 + 17 * round, 25 - 11 * round);
                const QPoint before = d->pos();
                sendMouse(title, QEvent::MouseButtonPress, from, Qt::LeftButton);
                sendMouse(title, QEvent::MouseMove, from + by / 2, Qt::LeftButton);
                sendMouse(title, QEvent::MouseMove, from + by, Qt::LeftButton);
                sendMouse(title, QEvent::MouseButtonRelease, from + by, Qt::NoButton);
                EXPECT_EQ(xy(d->pos()), xy(before + by));
                EXPECT_EQ(xy(d->mapToGlobal(QPoint(0, 0))), xy(d->geometry().topLeft()));

                auto *list = child<QComboBox>(d, o.list);
                list->setEnabled(true);
                list->showPopup();
                QApplication::processEvents();
                const QRect box(list->mapToGlobal(QPoint(0, 0)), list->size());
                const QRect popup = list->view()->window()->geometry();
                EXPECT_TRUE(list->view()->window()->isVisible());
                const std::string where = "box at " + std::to_string(box.x()) + "," + std::to_string(box.y()) +
                                          ", list at " + std::to_string(popup.x()) + "," + std::to_string(popup.y());
                EXPECT_LE(std::abs(popup.left() - box.left()), 2) << where;
                EXPECT_TRUE(popup.top() <= box.bottom() + 2 && popup.bottom() >= box.top() - 2) << where;
                list->hidePopup();
                child<QPushButton>(d, "btnCancel")->click();
            });
            ASSERT_TRUE(w.run(o.command));
        }
    }
}
