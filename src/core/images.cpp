#include "core/images.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>

#include <memory>
#include <optional>

namespace tavro {

namespace {

class LazyIconEngine final : public QIconEngine {
public:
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

// Qt's own icons decode every size they have from their files: each is made once.
QIcon standardIcon(QStyle::StandardPixmap which)
{
    static QHash<int, QIcon> made;
    auto it = made.find(int(which));
    if (it == made.end())
        it = made.insert(int(which), QApplication::style()->standardIcon(which));
    return *it;
}

struct IconDef {
    const char *theme;
    QStyle::StandardPixmap fallback;
};

const QHash<QString, IconDef> &byName()
{
    static const QHash<QString, IconDef> map = {
        {"btnNew", {"document-new", QStyle::SP_FileIcon}},
        {"New", {"document-new", QStyle::SP_FileIcon}},
        {"btnWdoc", {"text-html", QStyle::SP_FileDialogNewFolder}},
        {"btnOpen", {"document-open", QStyle::SP_DialogOpenButton}},
        {"Open", {"document-open", QStyle::SP_DialogOpenButton}},
        {"btnSave", {"document-save", QStyle::SP_DialogSaveButton}},
        {"Save", {"document-save", QStyle::SP_DialogSaveButton}},
        {"btnSA", {"edit-select-all", QStyle::SP_FileDialogDetailedView}},
        {"btnCopy", {"edit-copy", QStyle::SP_FileDialogListView}},
        {"btnPaste", {"edit-paste", QStyle::SP_DialogApplyButton}},
        {"btnCut", {"edit-cut", QStyle::SP_DialogDiscardButton}},
        {"btnDel", {"edit-delete", QStyle::SP_DialogCancelButton}},
        {"btnUndo", {"edit-undo", QStyle::SP_ArrowBack}},
        {"btnFind", {"edit-find", QStyle::SP_FileDialogContentsView}},
        {"btnReplace", {"edit-find-replace", QStyle::SP_FileDialogInfoView}},
        {"btnFagain", {"go-next", QStyle::SP_ArrowForward}},
        {"btnIndent", {"format-indent-more", QStyle::SP_ToolBarHorizontalExtensionButton}},
        {"btnWordWrap", {"format-justify-fill", QStyle::SP_ToolBarVerticalExtensionButton}},
        {"btnReverseColors", {"view-refresh", QStyle::SP_BrowserReload}},
        {"btnSetColor", {"color-select", QStyle::SP_DesktopIcon}},
        {"btnReload", {"view-refresh", QStyle::SP_BrowserReload}},
        {"btnCtxt", {"view-list-text", QStyle::SP_FileDialogListView}},
        {"btnVhtb", {"text-html", QStyle::SP_ComputerIcon}},
        {"btnOntop", {"go-top", QStyle::SP_TitleBarShadeButton}},
        {"btnDelf", {"edit-delete", QStyle::SP_TrashIcon}},
        {"btnExit", {"application-exit", QStyle::SP_DialogCloseButton}},
        {"Exit1", {"application-exit", QStyle::SP_DialogCloseButton}},
    };
    return map;
}
} // namespace

QIcon commandIcon(const QString &name, int image)
{
    const auto it = byName().constFind(name);
    if (it != byName().constEnd()) {
        const IconDef def = *it;
        return lazyIcon([def] { return QIcon::fromTheme(QLatin1String(def.theme), standardIcon(def.fallback)); });
    }
    if (image < 0)
        return {};
    if (image == 31 || image == 61) // the status icon: insert / overwrite typing
        return standardIcon(image == 31 ? QStyle::SP_MessageBoxInformation : QStyle::SP_MessageBoxWarning);
    return {};
}

} // namespace tavro

namespace tavro {

QIcon lazyIcon(std::function<QIcon()> make) { return QIcon(new LazyIconEngine(std::move(make))); }

} // namespace tavro
