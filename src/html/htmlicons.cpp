#include "html/htmlicons.h"

#include "core/images.h"

// The pictures live in a static library: the linker keeps them only when asked by name.
static void initHtmlIcons() { Q_INIT_RESOURCE(htmlicons); }

namespace tavro {

QIcon htmlIcon(const QString &name)
{
    static const bool loaded = (initHtmlIcons(), true);
    (void)loaded;
    if (name.isEmpty())
        return {};
    return svgIcon(QStringLiteral(":/html/icons/%1.svg").arg(name));
}

} // namespace tavro
