/*
 * Builds toolbar and status icons. Known toolbar buttons get a lazy icon that, on first use, takes
 * the desktop theme's icon or falls back to a bundled SVG drawing. The SVG engine reads and
 * recolours its file only when first rendered and caches one pixmap per size and mode. Both
 * engines keep what they build behind a shared_ptr, so copies of an icon reuse it.
 */
#include "core/images.h"

#include "core/coreids.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QFile>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>
#include <optional>

// The pictures live in a static library: the linker keeps them only when asked by name.
static void initCoreIcons() { Q_INIT_RESOURCE(coreicons); }

namespace tavro {

namespace {

class LazyIconEngine final : public QIconEngine {
public:
    // Nothing is built here: make runs on the first paint, pixmap or size query, and its result is
    // kept.
    explicit LazyIconEngine(std::function<QIcon()> make) : make_(std::make_shared<Made>(std::move(make))) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // The copy shares make_, so all copies build the icon at most once.
    QIconEngine *clone() const override { return new LazyIconEngine(*this); }

private:
    // Copies of the icon share what was made.
    struct Made {
        explicit Made(std::function<QIcon()> f) : make(std::move(f)) {}
        std::function<QIcon()> make;
        std::optional<QIcon> icon;
    };
    const QIcon &icon()
    {
        if (!make_->icon)
            make_->icon = make_->make();
        return *make_->icon;
    }
    std::shared_ptr<Made> make_;
};

// Our own drawings, rendered at the size asked for when first drawn: Qt's stock icons decode
// every size they ship (up to 128 pixels) as soon as one is shown, which dominated start-up.
class SvgIconEngine final : public QIconEngine {
public:
    explicit SvgIconEngine(QString resource) : shared_(std::make_shared<Shared>(std::move(resource))) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Renders at physical pixels: a 16x16 rect at ratio 2 asks for a 32x32 pixmap, which is
        // then marked with ratio 2 so it draws back at 16x16.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap pm = pixmap(rect.size() * ratio, mode, state);
        pm.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, pm);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        // Active and Selected render like Normal, and the state is ignored, so on and off share
        // one pixmap.
        if (mode != QIcon::Disabled)
            mode = QIcon::Normal;
        // Width in the high 32 bits, height shifted by two, mode in the low bits: 16x16 disabled
        // is (16 << 32) | 64 | 1.
        const quint64 key = (quint64(size.width()) << 32) | (quint64(size.height()) << 2) | quint64(mode);
        auto it = shared_->made.constFind(key);
        if (it != shared_->made.constEnd())
            return *it;
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        // With no usable SVG the pixmap stays transparent and is still cached.
        if (QSvgRenderer *r = shared_->renderer()) {
            QPainter p(&pm);
            r->render(&p);
        }
        if (mode == QIcon::Disabled) {
            QStyleOption opt;
            opt.palette = QApplication::palette();
            // The disabled look comes from the style, applied to the rendered picture.
            pm = QApplication::style()->generatedIconPixmap(QIcon::Disabled, pm, &opt);
        }
        shared_->made.insert(key, pm);
        return pm;
    }
    // Any size can be rendered, so the size asked for is the actual one.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(16, 16), QSize(24, 24), QSize(32, 32)}; }
    // Asked for every view as it is built: answered without reading the picture.
    bool isNull() override { return shared_->loaded ? !shared_->svg : !QFile::exists(shared_->resource); }
    QIconEngine *clone() const override { return new SvgIconEngine(*this); }

private:
    struct Shared {
        explicit Shared(QString r) : resource(std::move(r)) {}
        QString resource;
        bool loaded = false;
        std::unique_ptr<QSvgRenderer> svg;
        QHash<quint64, QPixmap> made;
        // Drawn in the theme's button text and highlight colours so they read on light and dark themes.
        QSvgRenderer *renderer()
        {
            // loaded is set before reading, so a missing or broken file is tried once and then
            // reports null.
            if (!loaded) {
                loaded = true;
                QFile f(resource);
                if (f.open(QIODevice::ReadOnly)) {
                    QByteArray bytes = f.readAll();
                    const QPalette pal = QApplication::palette();
                    // The placeholders become the palette's colour names at first load; later
                    // palette changes do not reach this shared state.
                    bytes.replace("currentColor", pal.color(QPalette::ButtonText).name().toLatin1());
                    bytes.replace("accentColor", pal.color(QPalette::Highlight).name().toLatin1());
                    svg = std::make_unique<QSvgRenderer>(bytes);
                    // An unparsable SVG leaves svg null, which isNull then reports.
                    if (!svg->isValid())
                        svg.reset();
                }
            }
            return svg.get();
        }
    };
    std::shared_ptr<Shared> shared_;
};

struct IconDef {
    const char *theme;
    const char *drawing;
};

const QHash<QString, IconDef> &byName()
{
    // Maps a toolbar button's object name to a theme icon name and a bundled drawing name;
    // btnReverseColors and btnReload share a theme icon but not a drawing.
    static const QHash<QString, IconDef> map = {
        {ids::btnNew, {"document-new", "new"}},
        {ids::btnWdoc, {"text-html", "wdoc"}},
        {ids::btnOpen, {"document-open", "open"}},
        {ids::btnSave, {"document-save", "save"}},
        {ids::btnSA, {"edit-select-all", "selectall"}},
        {ids::btnCopy, {"edit-copy", "copy"}},
        {ids::btnPaste, {"edit-paste", "paste"}},
        {ids::btnCut, {"edit-cut", "cut"}},
        {ids::btnDel, {"edit-delete", "delete"}},
        {ids::btnUndo, {"edit-undo", "undo"}},
        {ids::btnFind, {"edit-find", "find"}},
        {ids::btnReplace, {"edit-find-replace", "replace"}},
        {ids::btnFagain, {"go-next", "findagain"}},
        {ids::btnIndent, {"format-indent-more", "indent"}},
        {ids::btnWordWrap, {"format-justify-fill", "wordwrap"}},
        {ids::btnReverseColors, {"view-refresh", "reverse"}},
        {ids::btnSetColor, {"color-select", "setcolor"}},
        {ids::btnReload, {"view-refresh", "reload"}},
        {ids::btnCtxt, {"view-list-text", "cliptext"}},
        {ids::btnVhtb, {"text-html", "htmlbar"}},
        {ids::btnOntop, {"go-top", "ontop"}},
        {ids::btnDelf, {"edit-delete", "trash"}},
        {ids::btnExit, {"application-exit", "exit"}},
    };
    return map;
}
} // namespace

QIcon svgIcon(const QString &resource) { return QIcon(new SvgIconEngine(resource)); }

QIcon drawnIcon(const QString &drawing)
{
    // The static initialiser registers the resources once, when the first drawing is asked for.
    static const bool loaded = (initCoreIcons(), true);
    (void)loaded;
    // The drawing "save" reads ":/core/icons/save.svg".
    return svgIcon(QStringLiteral(":/core/icons/%1.svg").arg(drawing));
}

QIcon commandIcon(const QString &name, int image)
{
    const auto it = byName().constFind(name);
    if (it != byName().constEnd()) {
        // IconDef holds string literals, so the copy in the lambda keeps valid pointers.
        const IconDef def = *it;
        // The desktop's icon theme wins; our drawing stands in where the theme has none.
        return lazyIcon([def] {
            // The theme is asked only when the icon is first used, not when the button is built.
            const QIcon themed = QIcon::fromTheme(QLatin1String(def.theme));
            return themed.isNull() ? drawnIcon(QLatin1String(def.drawing)) : themed;
        });
    }
    if (image == 31 || image == 61) // the status icon: insert / overwrite typing
        return drawnIcon(image == 31 ? QStringLiteral("info") : QStringLiteral("warning"));
    // Any other name and image gives a null QIcon.
    return {};
}

} // namespace tavro

namespace tavro {

// The returned QIcon and its copies share the one result of make.
QIcon lazyIcon(std::function<QIcon()> make) { return QIcon(new LazyIconEngine(std::move(make))); }

} // namespace tavro
