// The frameset generator opened from its command in the main window: arrangements, pages,
// the frame attributes, "Complete Document", the caret and one undo step.
#include "core/commands.h"
#include "dialogs/tfrmframeset.h"
#include "document/documentstate.h"
#include "document/tmyr.h"
#include "support/modaldialog.h"
#include "support/scriptedprompter.h"
#include "support/htmlbench.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavro;
using tavro::test::child;
using tavro::test::onModal;
using tavro::test::ScriptedPrompter;
using tavro::test::GeneratorBench;

namespace {

struct Window : GeneratorBench {
    void load(const std::string &text, std::int64_t start, std::int64_t length = 0)
    {
        ed().loadBytes(text);
        ed().select(start, length);
        QApplication::processEvents();
    }
};

QLineEdit *edit(QWidget *d, const char *name) { return child<QLineEdit>(d, name); }
QCheckBox *box(QWidget *d, const char *name) { return child<QCheckBox>(d, name); }
QTabWidget *pages(QWidget *d) { return child<QTabWidget>(d, "PageControl1"); }

} // namespace

// With both modes off, the expected text uses CRLF line ends and a four-space indent that owes
// nothing to the caret line. The default arrangement gives two frames split as rows="25%,*".
TEST(FramesetWindow, DefaultsReplaceTheSelectionAndLeaveTheCaretAtTheEnd)
{
    const std::string frameset =
        "<FRAMESET rows=\"25%,*\">\r\n    <FRAME name=\"Frame1\" src=\"\" scrolling=\"auto\">\r\n"
        "    <FRAME name=\"Frame2\" src=\"\" scrolling=\"auto\">\r\n\r\n    <NOFRAMES>\r\n"
        "        <P>Your browser does not support frames.\r\n    </NOFRAMES>\r\n</FRAMESET>\r\n";
    Window w;
    w.modes(false, false);
    // Offsets 1 to 5 select exactly "[sel]", so the generated frameset must land between "x" and
    // "y".
    w.load("x[sel]y", 1, 5);
    onModal([](QWidget *d) {
        EXPECT_EQ(d->focusWidget(), edit(d, "edtName1"));
        // Page 1 is for the second frame. Pages 2 and 3 stay hidden because the default
        // arrangement has only two frames.
        EXPECT_TRUE(pages(d)->isTabVisible(1));
        EXPECT_FALSE(pages(d)->isTabVisible(2));
        EXPECT_FALSE(pages(d)->isTabVisible(3));
        // The frameborder field stays disabled and shows "0" until its box is ticked. The target
        // field stays disabled until a choice is made in cbCis.
        EXPECT_FALSE(edit(d, "edtFB1")->isEnabled());
        EXPECT_EQ(edit(d, "edtFB1")->text(), QStringLiteral("0"));
        EXPECT_FALSE(edit(d, "edtCis")->isEnabled());
        child<QPushButton>(d, "btnOK")->click();
    });
    ASSERT_TRUE(w.run("mnuCusFrameset"));
    EXPECT_EQ(w.ed().text(), "x" + frameset + "y");
    // The caret ends just past the inserted block: 1 for "x" plus the frameset's length, with
    // nothing selected.
    EXPECT_EQ(w.ed().selStart(), static_cast<std::int64_t>(1 + frameset.size()));
    // A single undo brings back the replaced selection, so the replacement was one undo step.
    w.ed().undo();
    EXPECT_EQ(w.ed().text(), "x[sel]y");
}

TEST(FramesetWindow, FourFramesEveryOptionAndCompleteDocumentInLfModeWithAutoIndent)
{
    Window w;
    // LF line ends and auto-indent are both on. The two spaces before the caret are then carried
    // onto every generated line.
    w.modes(true, true);
    // The caret at offset 2 sits after the two spaces, which become the base indentation.
    w.load("  ", 2);
    onModal([](QWidget *d) {
        // This row gives a four-frame arrangement, so the fourth frame's page (index 3) appears.
        child<QListWidget>(d, "ListBox1")->setCurrentRow(4);
        EXPECT_TRUE(pages(d)->isTabVisible(3));
        // The no-border option becomes border="0" on the FRAMESET tag, ahead of the id and rows.
        box(d, "chkNoborder")->setChecked(true);
        box(d, "chkClass1")->setChecked(true);
        // Ticking an attribute's box moves the focus to that attribute's edit field.
        EXPECT_EQ(d->focusWidget(), edit(d, "edtClass1"));
        edit(d, "edtClass1")->setText(QStringLiteral("nav"));
        box(d, "chkMH1")->setChecked(true);
        edit(d, "edtMH1")->setText(QStringLiteral("5"));
        box(d, "chkMW1")->setChecked(true);
        edit(d, "edtMW1")->setText(QStringLiteral("10"));
        box(d, "chkFB1")->setChecked(true);
        edit(d, "edtFB1")->setText(QStringLiteral("1"));
        box(d, "chkNoresize1")->setChecked(true);
        edit(d, "edtName4")->setText(QStringLiteral("foot"));
        child<QComboBox>(d, "cbCis")->setCurrentIndex(2); // id=
        EXPECT_TRUE(edit(d, "edtCis")->isEnabled());
        // The id= choice plus "main" produce id="main" on the outer FRAMESET.
        edit(d, "edtCis")->setText(QStringLiteral("main"));
        box(d, "chkComplete")->setChecked(true);
        child<QPushButton>(d, "btnOK")->click();
    });
    ASSERT_TRUE(w.run("mnuCusFrameset"));
    const std::string text = w.ed().text();
    // In LF mode no carriage return may appear anywhere, Complete Document's wrapper included.
    EXPECT_EQ(text.find('\r'), std::string::npos);
    // rfind with position 0 checks that the text starts with the DOCTYPE. It carries the caret
    // line's two-space indent.
    EXPECT_EQ(text.rfind("  <!DOCTYPE HTML PUBLIC", 0), 0u);
    // The frame attributes come in a fixed order: name, src, scrolling, class, marginheight,
    // marginwidth, frameborder, noresize. Frame lines are indented six spaces: the two from the
    // caret line plus four.
    EXPECT_NE(text.find("\n  <FRAMESET border=\"0\" id=\"main\" rows=\"25%,50%,*\">\n"
                        "      <FRAME name=\"Frame1\" src=\"\" scrolling=\"auto\" class=\"nav\" marginheight=\"5\" "
                        "marginwidth=\"10\" frameborder=\"1\" noresize>\n"),
              std::string::npos);
    // The inner FRAMESET closes before the fourth frame, which carries the name typed on its page.
    EXPECT_NE(text.find("      </FRAMESET>\n      <FRAME name=\"foot\" src=\"\" scrolling=\"auto\">\n"),
              std::string::npos);
    // The caret on the empty line after "</FRAMESET>", after its indentation.
    const std::string tail = "</FRAMESET>\n  \n  \n  </HTML>\n  ";
    // This guard keeps substr from throwing out_of_range when the text is shorter than the tail.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    // Tracing the tail: "</FRAMESET>" is 11 characters, the newline makes 12, and the two indent
    // spaces make 14. That puts the caret at the end of the indentation on the empty line.
    EXPECT_EQ(w.ed().selStart(), static_cast<std::int64_t>(text.size() - tail.size() + 14));
    w.ed().undo();
    EXPECT_EQ(w.ed().text(), "  ");
}

TEST(FramesetWindow, PagesPreviewSourcePickerAndFieldRules)
{
    Window w;
    // The document's path is the base from which the source picker makes its answer relative.
    w.doc.FileName = "/srv/site/a/b/index.htm";
    w.load("keep", 0);
    ScriptedPrompter p;
    // One scripted open answer, consumed by the btnSrc2 click below.
    p.expectOpen(QStringLiteral("/srv/site/pics/name.htm"));
    onModal([&p](QWidget *d) {
        // The arrangements show their pages; a page beyond the new count gives way to the first.
        auto *arrangements = child<QListWidget>(d, "ListBox1");
        // Row 2 is a three-frame arrangement, so the preview draws three rectangles.
        arrangements->setCurrentRow(2);
        auto *preview = d->findChild<FramePreview *>();
        ASSERT_NE(preview, nullptr);
        const std::vector<QRect> rects = preview->frameRects();
        ASSERT_EQ(rects.size(), 3u);
        // Clicking the third rectangle selects page 2, marks frame 2 in the preview and focuses
        // that frame's name field.
        QTest::mouseClick(preview, Qt::LeftButton, {}, rects[2].center());
        EXPECT_EQ(pages(d)->currentIndex(), 2);
        EXPECT_EQ(preview->current(), 2);
        EXPECT_EQ(d->focusWidget(), edit(d, "edtName3"));
        // Row 1 has two frames, so page 2 is hidden and both the pages and the preview fall back
        // to index 0.
        arrangements->setCurrentRow(1);
        EXPECT_FALSE(pages(d)->isTabVisible(2));
        EXPECT_EQ(pages(d)->currentIndex(), 0);
        EXPECT_EQ(preview->current(), 0);

        child<QPushButton>(d, "btnSrc2")->click();
        // From /srv/site/a/b to /srv/site/pics/name.htm is two levels up, giving
        // "../../pics/name.htm".
        EXPECT_EQ(edit(d, "edtSrc2")->text(), QStringLiteral("../../pics/name.htm"));
        // The picker opens in the document's own folder.
        EXPECT_EQ(p.asked().back().file.directory, QStringLiteral("/srv/site/a/b"));

        const struct {
            const char *typed;
            const char *shown;
        } cases[] = {{"2", "0"}, {"10", "1"}, {"", "0"}, {"1", "1"}};
        // The box is ticked first so the field is enabled before it is typed into.
        box(d, "chkFB2")->setChecked(true);
        for (const auto &c : cases) {
            edit(d, "edtFB2")->setText(QString::fromLatin1(c.typed));
            EXPECT_EQ(edit(d, "edtFB2")->text(), QString::fromLatin1(c.shown)) << c.typed;
        }
        // Margins take digits only, four at most.
        box(d, "chkMH2")->setChecked(true);
        // Tracing "1F2x345": F and x are refused, 1, 2, 3 and 4 are kept, and 5 is refused at the
        // fourth digit.
        QTest::keyClicks(edit(d, "edtMH2"), "1F2x345");
        EXPECT_EQ(edit(d, "edtMH2")->text(), QStringLiteral("1234"));
        // Cancel leaves the document as it was, "keep".
        child<QPushButton>(d, "btnCancel")->click();
    });
    w.run("mnuCusFrameset");
    EXPECT_EQ(w.ed().text(), "keep");
    // Every scripted answer must have been used, so the picker was asked exactly once.
    EXPECT_TRUE(p.allAnswered());

    w.ed().setReadOnly(true);
    // refresh re-evaluates command availability after the editor becomes read-only. Without it,
    // the generator command would not be disabled and run would not return false.
    w.commands.refresh();
    EXPECT_FALSE(w.run("mnuCusFrameset"));
}
