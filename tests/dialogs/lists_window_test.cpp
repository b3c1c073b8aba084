// The lists generator as the user meets it: its grid of items and what it inserts.
#include "document/tmyr.h"
#include "support/modaldialog.h"
#include "support/htmlbench.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace tavro;
using tavro::test::child;
using tavro::test::onModal;
using tavro::test::GeneratorBench;

TEST(ListsWindow, GridIsOneColumnWithoutRowNumbersAndCancelInsertsNothing)
{
    GeneratorBench w;
    w.ed().loadBytes("keep");
    onModal([](QWidget *d) {
        auto *grid = child<QTableWidget>(d, "StringGrid1");
        EXPECT_EQ(grid->columnCount(), 1);
        EXPECT_FALSE(grid->verticalHeader()->isVisible());
        EXPECT_FALSE(grid->horizontalHeader()->isVisible());
        child<QPushButton>(d, "btnCancel")->click();
    });
    ASSERT_TRUE(w.run("mnuCusLists"));
    EXPECT_EQ(w.ed().text(), "keep");
}
