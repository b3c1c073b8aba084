#pragma once
// "More Options": the General switches and default extension, the external browsers of the
// HTML preview, and the file associations. OK applies every page, Apply the visible one; each
// page's keys go to the settings file at that moment and its options into the live settings.
#include "shell/logic/options.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

namespace tavro {

class IniFile;
struct Settings;

class TfrmSet : public QDialog {
    Q_OBJECT
public:
    enum Page { General = 0, Html = 1, FileAssoc = 2 };
    // applied runs after OK or Apply has changed the options, for the window to show them.
    TfrmSet(Settings &settings, Page page, std::function<void()> applied, QWidget *parent = nullptr);

    QTabWidget *PageControl1 = nullptr;
    QWidget *tbsGeneral = nullptr;
    QWidget *tbsHtml = nullptr;
    QWidget *tbsFileAssoc = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnHelp = nullptr;
    QPushButton *btnApply = nullptr;
    std::array<QCheckBox *, 8> generalChecks{};
    QLabel *lblDext = nullptr;
    QComboBox *cbDext = nullptr;
    QLabel *lblUserb = nullptr;
    QComboBox *cbUserb = nullptr;
    QPushButton *btnUserb = nullptr;
    QPushButton *btnRmv = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    std::array<QCheckBox *, 10> assocChecks{};
    QCheckBox *chkAA = nullptr;

    void FormShow();
    void btnOKClick();
    void btnApplyClick();
    void btnHelpClick();
    void PageControl1Change();
    void GeneralChksClick();
    void cbDextChange();
    void btnUserbClick();
    void btnRmvClick();
    void cbUserbChange();
    void tbsFileAssocShow();
    void chkAAClick();
    void AssocChksClick();

private:
    void buildGeneral();
    void buildHtml();
    void buildFileAssoc();
    GeneralPage generalPage() const;
    std::array<bool, 10> assocBoxes() const;
    void fillBrowsers();
    void writeGeneral(IniFile &ini);
    void writeHtml(IniFile &ini);
    void writeFileAssoc(IniFile &ini);
    void writePage(int page, IniFile &ini);

    Settings &settings_;
    std::function<void()> applied_;
    GeneralPage generalSnapshot_;
    BrowserList browsers_;
    std::array<bool, 10> associated_{}; // what each row's type is known to be: the page's snapshot
};

} // namespace tavro
