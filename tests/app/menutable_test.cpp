// Consistency of the menu and toolbar tables the main window is built from.
#include "app/menutable.h"

#include <QKeySequence>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <span>
#include <string>

using namespace tavro;

namespace {

// Short aliases for the three row tables; every test below reads its rows through these spans.
std::span<const ViewRow> mainMenu() { return mainMenuRows(); }
std::span<const ViewRow> popupMenu() { return popupMenuRows(); }
std::span<const ViewRow> toolBar() { return mainToolBarRows(); }

// True when any bit of f is set in flags: flags 0b101 with f 0b100 gives true, with f 0b010 gives
// false.
bool has(unsigned flags, MenuFlag f) { return (flags & f) != 0; }

// Checks that the window can build the menu in one pass: every parent is a submenu
// row seen earlier, and every submenu gets at least one item.
void expectBuildableInOrder(std::span<const ViewRow> rows, const std::string &root)
{
    // Seeded with the root, so rows whose parent is "" for the bar, or "PopupMenu1" for the
    // context menu, pass the check below. Other names become valid parents only once their submenu
    // row has been seen.
    std::set<std::string> openSubmenus{root};
    std::map<std::string, int> childCount;
    for (const ViewRow &r : rows) {
        // A row naming a submenu that appears later in the table fails here, because only submenu
        // rows already passed are in the set.
        EXPECT_TRUE(openSubmenus.count(r.parent)) << r.name << " comes before its parent '" << r.parent << "'";
        // Counted even when the parent check fails, so an empty submenu is still reported on its
        // own in the second pass.
        ++childCount[r.parent];
        if (has(r.flags, MF_Submenu)) {
            EXPECT_FALSE(has(r.flags, MF_Separator)) << r.name;
            openSubmenus.insert(r.name);
        }
        if (has(r.flags, MF_Separator)) {
            // Separators carry neither a caption nor a key; every other row must have a caption.
            EXPECT_EQ(r.caption, "") << r.name;
            EXPECT_EQ(r.key, "") << r.name;
        } else {
            EXPECT_NE(r.caption, "") << r.name << " has no caption";
        }
    }
    // A second pass is needed because children come after their submenu, so the counts are
    // complete only after the first loop. operator[] inserts 0 for a submenu that no row names as
    // its parent, so it fails with "is empty".
    for (const ViewRow &r : rows)
        if (has(r.flags, MF_Submenu)) {
            EXPECT_GT(childCount[r.name], 0) << "submenu " << r.name << " is empty";
        }
}

QKeySequence parse(const std::string &text)
{
    // PortableText reads and writes English key names such as "Ctrl+O" the same on every platform,
    // which is how the tables spell their keys.
    return QKeySequence::fromString(QString::fromStdString(text), QKeySequence::PortableText);
}

} // namespace

TEST(MenuTable, ObjectNamesAreUniqueAcrossMainAndPopupMenus)
{
    std::set<std::string> seen;
    for (auto rows : {mainMenu(), popupMenu()})
        for (const ViewRow &r : rows) {
            // Unnamed separators are skipped, but a separator that has a name must be unique like
            // any item.
            if (has(r.flags, MF_Separator) && r.name[0] == '\0')
                continue;
            EXPECT_NE(r.name[0], '\0') << "item '" << r.caption << "' has no object name";
            // insert(...).second is false when the name is already in the set, which covers a
            // clash between the main menu and the popup too.
            EXPECT_TRUE(seen.insert(r.name).second) << "duplicate object name " << r.name;
        }
    // "PopupMenu1" is the root the popup rows hang from, so no item may take that name.
    EXPECT_FALSE(seen.count("PopupMenu1")) << "an item reuses the popup menu's own name";

    std::set<std::string> buttons;
    // Buttons are checked only against each other, in a set of their own, and every separator is
    // skipped.
    for (const ViewRow &b : toolBar())
        if (!has(b.flags, MF_Separator)) {
            EXPECT_TRUE(buttons.insert(b.name).second) << "duplicate button " << b.name;
        }
}

TEST(MenuTable, MenusCanBeBuiltTopDown)
{
    expectBuildableInOrder(mainMenu(), "");
    expectBuildableInOrder(popupMenu(), "PopupMenu1");
    // The bar itself holds only submenus.
    for (const ViewRow &r : mainMenu())
        if (r.parent[0] == '\0') {
            // A row with an empty parent sits directly on the menu bar.
            EXPECT_TRUE(has(r.flags, MF_Submenu)) << r.name << " sits on the menu bar without a submenu";
        }
}

TEST(MenuTable, ShortcutsAreSingleValidKeySequences)
{
    for (auto rows : {mainMenu(), popupMenu()})
        for (const ViewRow &r : rows) {
            if (r.key.empty())
                continue;
            const QKeySequence ks = parse(r.key);
            // count() is the number of keys in the sequence, so a chord such as "Ctrl+K, Ctrl+D"
            // gives 2 and fails.
            EXPECT_EQ(ks.count(), 1) << r.name << ": '" << r.key << "'";
            // A misspelt modifier or key name does not survive the round trip.
            EXPECT_EQ(ks.toString(QKeySequence::PortableText).toStdString(), r.key) << r.name;
        }
}

// Items disabled or hidden in the form are enabled later, so every main-menu item counts.
// The popup's items show the keys of their main-menu commands and carry none themselves.
TEST(MenuTable, MainMenuShortcutsDoNotClash)
{
    // Keys are parsed before they are compared, so two rows spelling the same key compare equal.
    std::map<QKeySequence, std::string> owner;
    for (const ViewRow &r : mainMenu()) {
        if (r.key.empty())
            continue;
        // emplace keeps the existing entry, so on a clash it->second names the earlier row.
        auto [it, fresh] = owner.emplace(parse(r.key), r.name);
        EXPECT_TRUE(fresh) << r.name << " and " << it->second << " both use " << r.key;
    }
    // The window handles Alt+A, Alt+Z and Alt+G itself; a menu must not take them first.
    for (const char *windowKey : {"Alt+A", "Alt+Z", "Alt+G"})
        EXPECT_FALSE(owner.count(parse(windowKey))) << windowKey << " is taken by " << owner[parse(windowKey)];
    // Top-level captions open their menus with Alt plus the letter after '&'. For example, a
    // caption "&Go" would yield Alt+G and clash with the window's own key.
    for (const ViewRow &r : mainMenu()) {
        if (r.parent[0] != '\0')
            continue;
        // mnemonic() returns an empty sequence when the caption has no '&' letter, and an empty
        // sequence never equals the three keys.
        const QKeySequence mnemonic = QKeySequence::mnemonic(QString::fromStdString(r.caption));
        for (const char *windowKey : {"Alt+A", "Alt+Z", "Alt+G"})
            EXPECT_NE(mnemonic, parse(windowKey)) << "menu " << r.name << " opens on " << windowKey;
    }
}

TEST(MenuTable, RadioGroupsAreWellFormed)
{
    std::map<std::string, std::string> groupParent;
    std::map<std::string, int> checkedInGroup;
    for (auto rows : {mainMenu(), popupMenu()})
        for (const ViewRow &r : rows) {
            const bool radio = has(r.flags, MF_Radio);
            // group is a C string, and a row must have the radio flag exactly when its group name
            // is non-empty.
            EXPECT_EQ(radio, r.group[0] != '\0') << r.name << ": radio flag and group name disagree";
            if (has(r.flags, MF_Checked)) {
                EXPECT_TRUE(has(r.flags, MF_Checkable)) << r.name << " is checked but not checkable";
            }
            if (!radio)
                continue;
            EXPECT_TRUE(has(r.flags, MF_Checkable)) << r.name;
            // The first row of a group records its parent; every later row of the same group must
            // match that parent.
            auto [it, fresh] = groupParent.emplace(r.group, r.parent);
            EXPECT_EQ(it->second, r.parent) << "group " << r.group << " spans two menus";
            if (has(r.flags, MF_Checked)) {
                // The count is incremented before the comparison, so it includes this row. A group
                // with no checked item passes.
                EXPECT_LE(++checkedInGroup[r.group], 1) << "group " << r.group << " has two checked items";
            }
        }
}

TEST(MenuTable, HintsHaveAtMostOneShortLongDivider)
{
    // A hint such as "Open|Open a file" has one '|' and passes, while "a|b|c" has two and fails.
    auto bars = [](const std::string &s) { return std::count(s.begin(), s.end(), '|'); };
    for (auto rows : {mainMenu(), popupMenu()})
        for (const ViewRow &r : rows)
            EXPECT_LE(bars(r.hint), 1) << r.name;
    for (const ViewRow &b : toolBar())
        EXPECT_LE(bars(b.hint), 1) << b.name;
}

TEST(MainToolBar, SeparatorsAndImagesAreUsable)
{
    const auto bar = toolBar();
    // ASSERT ends the test here, so front() and back() are never called on an empty span.
    ASSERT_FALSE(bar.empty());
    EXPECT_FALSE(has(bar.front().flags, MF_Separator));
    EXPECT_FALSE(has(bar.back().flags, MF_Separator));

    // Reload, Paste and Delete File switch to these images at run time.
    const std::set<int> swappedIn{16, 22, 24};
    std::map<int, std::string> imageOwner;
    for (std::size_t i = 0; i < bar.size(); ++i) {
        const ViewRow &b = bar[i];
        if (has(b.flags, MF_Separator)) {
            // Two adjacent separators fail here, and the message names the index of the second
            // one.
            EXPECT_FALSE(has(bar[i - 1].flags, MF_Separator)) << "two separators in a row at " << i;
            continue;
        }
        EXPECT_NE(b.caption, "") << b.name;
        EXPECT_GE(b.image, 0) << b.name;
        // Images listed in swappedIn are kept free for the buttons that switch to them at run
        // time, so no button may start with one.
        EXPECT_FALSE(swappedIn.count(b.image)) << b.name << " uses an image another button switches to";
        // Each image index belongs to one button only; on a clash the message names the first
        // owner.
        auto [it, fresh] = imageOwner.emplace(b.image, b.name);
        EXPECT_TRUE(fresh) << b.name << " and " << it->second << " share image " << b.image;
    }
}
