#include "core/images.h"

#include <QApplication>
#include <QHash>
#include <QStyle>

namespace tavro {

namespace {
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
    if (it != byName().constEnd())
        return QIcon::fromTheme(QLatin1String(it->theme), QApplication::style()->standardIcon(it->fallback));
    if (image < 0)
        return {};
    if (image == 31 || image == 61) // the status icon: insert / overwrite typing
        return QApplication::style()->standardIcon(image == 31 ? QStyle::SP_MessageBoxInformation
                                                                 : QStyle::SP_MessageBoxWarning);
    return {};
}

} // namespace tavro
