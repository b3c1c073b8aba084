// Widget tests run offscreen against the real editor; each test gets its own TAVRO_HOME,
// holding the item file of the first cliptext group as the first start leaves it, so that
// showing the window asks nothing.
#include "cliptext/logic/clipsets.h"
#include "platform/desktop.h"
#include "platform/logic/version.h"
#include "platform/prompter.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// Outside a scripted stretch no question may come up: a real dialog would wait for ever here.
class NoQuestions final : public tavro::Prompter {
    static void fail(const char *kind, const QString &caption)
    {
        ADD_FAILURE() << "unexpected " << kind << " \"" << caption.toStdString() << "\"";
    }

public:
    tavro::Answer message(const QString &caption, const QString &, tavro::MsgIcon, tavro::MsgButtons) override
    {
        fail("message", caption);
        return tavro::Answer::Cancel;
    }
    std::optional<QString> inputText(const QString &caption, const QString &, const QString &) override
    {
        fail("input box", caption);
        return std::nullopt;
    }
    std::optional<tavro::FileDialogResult> openFile(const tavro::FileDialogRequest &r) override
    {
        fail("open dialog", r.caption);
        return std::nullopt;
    }
    std::optional<tavro::FileDialogResult> saveFile(const tavro::FileDialogRequest &r) override
    {
        fail("save dialog", r.caption);
        return std::nullopt;
    }
    std::optional<QColor> color(const QColor &) override
    {
        fail("colour dialog", QString());
        return std::nullopt;
    }
    std::optional<tavro::FontResult> font(const tavro::FontRequest &) override
    {
        fail("font dialog", QString());
        return std::nullopt;
    }
    bool print(QPrinter &) override
    {
        fail("print dialog", QString());
        return false;
    }
    bool pageSetup(QPrinter &) override
    {
        fail("page setup dialog", QString());
        return false;
    }
};

class FreshHome : public ::testing::EmptyTestEventListener {
    std::unique_ptr<QTemporaryDir> dir_;
    NoQuestions noQuestions_;
    void OnTestStart(const ::testing::TestInfo &) override
    {
        dir_ = std::make_unique<QTemporaryDir>();
        tavro::setPrompter(&noQuestions_);
        qputenv("TAVRO_HOME", dir_->path().toLocal8Bit());
        // The program under test is this test binary: a command that starts "itself" must never
        // start it. A test that wants to see launches installs its own launcher.
        tavro::setLauncher([](const QString &program, const QStringList &) {
            ADD_FAILURE() << "unexpected launch of " << program.toStdString();
            return false;
        });
        tavro::Tags200 elements;
        tavro::BuildHtmlElements(elements, tavro::HtmlVersion::Html40);
        std::string error;
        tavro::SaveItemFile((dir_->path() + QStringLiteral("/htm40.itm")).toStdString(), elements, error);
    }
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        tavro::setPrompter(nullptr);
        dir_.reset();
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(tavro::kAppTitle));
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshHome);
    return RUN_ALL_TESTS();
}
