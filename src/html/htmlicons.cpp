#include "html/htmlicons.h"

#include "core/images.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSvgRenderer>

// The pictures live in a static library: the linker keeps them only when asked by name.
static void initHtmlIcons() { Q_INIT_RESOURCE(htmlicons); }

namespace tavro {

QIcon htmlIcon(const QString &name)
{
    static const bool loaded = (initHtmlIcons(), true);
    (void)loaded;
    return lazyIcon([name] {
        QFile f(QStringLiteral(":/html/icons/%1.svg").arg(name));
        if (!f.open(QIODevice::ReadOnly))
            return QIcon();
        QByteArray svg = f.readAll();
        const QPalette pal = QApplication::palette();
        svg.replace("currentColor", pal.color(QPalette::ButtonText).name().toLatin1());
        svg.replace("accentColor", pal.color(QPalette::Highlight).name().toLatin1());
        QSvgRenderer renderer(svg);
        if (!renderer.isValid())
            return QIcon();
        QIcon icon;
        for (int size : {16, 24, 32}) {
            QPixmap pm(size, size);
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            renderer.render(&p);
            p.end();
            icon.addPixmap(pm);
        }
        return icon;
    });
}

} // namespace tavro
