// The keyboard in every window the program registers: Escape runs the window's Close path and
// Enter clicks the focused button; the main window keeps Escape to itself. Closing gives the
// opener its focus back; Tab enters a group of options at the chosen one; every menu has Alt
// letters of its own and Alt or F10 puts the focus in the menu bar. And each button is wide
// enough for its caption in the program's style, and a box the player may only read is no Tab
// stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include <QApplication>
#include <QButtonGroup>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>

#include "app/Form1.h"
#include "platform/events.h"
#include "platform/focusstyle.h"
#include "platform/windows.h"
#include "shared/gamerecord.h"
#include "shared/module1.h"
#include "support/kestrovatest.h"
#include "support/waits.h"
#include "windowcases_helpers.h"

namespace wn = windownames;
using platform::Windows;

namespace {

// Tab passes over a box that is only read (a count, a total).
void expectNoReadOnlyTabStops(const QWidget& window) {
    for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
        if (box->isReadOnly() && box->isVisible()) {
            EXPECT_FALSE(box->focusPolicy() & Qt::TabFocus) << box->objectName().toStdString();
        }
    }
}

std::string nameOf(const QObject* object) {
    return object == nullptr ? "nothing" : object->objectName().toStdString();
}

bool isTabStop(const QWidget& window, const QWidget* w) {
    return w->window() == &window && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() &&
           w->isEnabled() && w->focusProxy() == nullptr;
}

// The window's last Tab stop that is no option: never where the focus lands by itself.
QWidget* lastTabStop(QWidget& window) {
    QWidget* last = nullptr;
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
        if (isTabStop(window, w) && qobject_cast<QRadioButton*>(w) == nullptr) {
            last = w;
        }
    }
    return last;
}

// The options the player can reach, group by group (a button group, else a parent's options).
std::vector<QList<QRadioButton*>> optionGroups(const QWidget& window) {
    std::map<const QObject*, QList<QRadioButton*>> groups;
    for (QRadioButton* option : window.findChildren<QRadioButton*>()) {
        if (option->isVisible() && option->isEnabled()) {
            const QObject* group = option->group();
            groups[group != nullptr ? group : option->parentWidget()] << option;
        }
    }
    std::vector<QList<QRadioButton*>> reachable;
    for (const auto& [group, options] : groups) {
        if (options.size() > 1) {
            reachable.push_back(options);
        }
    }
    return reachable;
}

// Tab from the control before the group lands on the chosen option, and an arrow key moves the
// choice with the focus.
void expectTabAndArrowsInTheGroup(QWidget& window, const QList<QRadioButton*>& group) {
    const auto chosen = std::find_if(group.begin(), group.end(),
                                     [](const QRadioButton* o) { return o->isChecked(); });
    ASSERT_NE(chosen, group.end()) << "no option of " << nameOf(group.first()) << " is chosen";
    const auto inGroup = [&](const QWidget* w) {
        return std::find(group.begin(), group.end(), w) != group.end();
    };
    QWidget* first = window.nextInFocusChain();
    while (!inGroup(first)) {
        first = first->nextInFocusChain();
    }
    QWidget* before = first->previousInFocusChain();
    while (!isTabStop(window, before) || inGroup(before)) {
        before = before->previousInFocusChain();
    }
    before->setFocus(Qt::TabFocusReason);
    for (int presses = 0; presses < 10 && !inGroup(QApplication::focusWidget()); ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), *chosen)
        << "Tab from " << nameOf(before) << " went to " << nameOf(QApplication::focusWidget());

    QRadioButton* was = *chosen;
    was->setFocus(Qt::TabFocusReason);
    for (Qt::Key arrow : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
        if (QApplication::focusWidget() == was) {
            QTest::keyClick(was, arrow);
        }
    }
    auto* now = qobject_cast<QRadioButton*>(QApplication::focusWidget());
    ASSERT_TRUE(inGroup(now)) << "the arrows took the focus to " << nameOf(now);
    EXPECT_NE(now, was) << "no arrow moved from " << nameOf(was);
    EXPECT_TRUE(now->isChecked()) << nameOf(now);
    EXPECT_FALSE(was->isChecked()) << nameOf(was);
}

QChar altLetter(const QAction* item) {
    const QKeySequence letter = QKeySequence::mnemonic(item->text());
    return letter.isEmpty() ? QChar() : QChar(letter[0].key()).toLower();
}

// Items whose captions share every word: they leave the letters alone.
bool fightForLetters(const QMenu* menu) {
    return menu->objectName() == QLatin1String("mnuWheelOpen");
}

void expectAltLettersOfTheirOwn(const QList<QAction*>& items, const QString& where, bool everyOne) {
    QSet<QChar> seen;
    for (const QAction* item : items) {
        if (item->isSeparator() || !item->isVisible()) {
            continue;
        }
        const QString caption = where + u'>' + item->text();
        const QChar letter = altLetter(item);
        if (letter.isNull()) {
            EXPECT_FALSE(everyOne) << caption.toStdString() << " has no Alt letter";
        } else {
            EXPECT_FALSE(seen.contains(letter)) << caption.toStdString() << " shares its letter";
            seen << letter;
        }
        if (const QMenu* menu = item->menu()) {
            expectAltLettersOfTheirOwn(menu->actions(), caption, !fightForLetters(menu));
        }
    }
}

// Every menu of the bar has an Alt letter of its own, and so have the items of each menu; Alt
// and F10 put the focus in the bar, on its first menu, and Escape takes it back.
void expectMenuBarsByKeyboard(QWidget& window) {
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        expectAltLettersOfTheirOwn(bar->actions(), window.objectName(), true);
        QWidget* before = QApplication::focusWidget();
        ASSERT_NE(before, nullptr);
        for (auto [key, modifiers] :
             {std::pair{Qt::Key_Alt, Qt::AltModifier}, std::pair{Qt::Key_F10, Qt::NoModifier}}) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            EXPECT_TRUE(bar->hasFocus()) << QKeySequence(key).toString().toStdString();
            EXPECT_NE(bar->activeAction(), nullptr);
            QTest::keyClick(bar, Qt::Key_Escape);
            EXPECT_EQ(QApplication::focusWidget(), before);
        }
    }
}

}  // namespace

class EveryWindow : public AllWindowsTest, public ::testing::WithParamInterface<WindowCase> {
protected:
    // The style the program puts over the desktop's.
    static void SetUpTestSuite() { platform::showFocusEverywhere(*qApp); }

    // Opens the window as its opener would and returns it, shown and active; `beforeOpening`
    // may act in the last opener first, as the player does.
    platform::Form* open(const std::function<void(QWidget& opener)>& beforeOpening = {}) {
        const WindowCase& c = GetParam();
        for (const QString& name : c.openers) {
            platform::Form* w = Windows::show(name);
            if (w == nullptr) {
                ADD_FAILURE() << name.toStdString() << " did not open";
                return nullptr;
            }
        }
        opener_ = Windows::find(c.openers.back());
        if (beforeOpening) {
            beforeOpening(*opener_);
        }
        for (const QString& name : c.openers) {
            if (name != c.openers.back() || !c.openerStaysEnabled) {
                Windows::find(name)->setEnabled(false);
            }
        }
        platform::Form* w = Windows::show(c.name);
        if (w == nullptr || !windowActive(w)) {
            ADD_FAILURE() << c.name.toStdString() << " did not open";
            return nullptr;
        }
        return w;
    }

    // The window went and gave its opener back.
    void expectClosed() {
        EXPECT_EQ(Windows::find(GetParam().name), nullptr);
        ASSERT_NE(opener_, nullptr);
        EXPECT_TRUE(opener_->isEnabled());
    }

    QPointer<QWidget> opener_;
};

TEST_P(EveryWindow, EscapeRunsItsClosePath) {
    platform::Form* w = open();
    ASSERT_NE(w, nullptr);
    QWidget* focus = w->focusWidget() != nullptr ? w->focusWidget() : w;
    QTest::keyClick(focus, Qt::Key_Escape);
    expectClosed();
}

TEST_P(EveryWindow, EnterOnTheFocusedCloseButtonClicksIt) {
    platform::Form* w = open();
    ASSERT_NE(w, nullptr);
    QPushButton* close = nullptr;
    for (const char* text : {"Close", "Exit", "Cancel", "OK"}) {
        for (QPushButton* b : w->findChildren<QPushButton*>()) {
            if (close == nullptr && b->text().remove(u'&') == QLatin1String(text) &&
                b->isVisible() && b->isEnabled()) {
                close = b;
            }
        }
    }
    if (close == nullptr) {
        GTEST_SKIP() << "closes by its menu only";
    }
    close->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), close);
    QTest::keyClick(close, Qt::Key_Return);
    expectClosed();
}

TEST_P(EveryWindow, EachButtonHasRoomAroundItsCaption) {
    platform::Form* w = open();
    ASSERT_NE(w, nullptr);
    int checked = 0;
    for (const QPushButton* b : w->findChildren<QPushButton*>()) {
        if (!b->isVisible() || b->text().isEmpty()) {
            continue;
        }
        const QFontMetrics metrics(b->font());
        const int caption = metrics.size(Qt::TextShowMnemonic, b->text()).width();
        // At least a character's width on each side, frame included.
        EXPECT_GE(b->width(), caption + 2 * metrics.averageCharWidth())
            << b->objectName().toStdString() << " \"" << b->text().toStdString() << "\"";
        ++checked;
    }
    if (checked == 0) {
        GTEST_SKIP() << "has no buttons";
    }
}

TEST_P(EveryWindow, ReadOnlyBoxesAreNoTabStops) {
    platform::Form* w = open();
    ASSERT_NE(w, nullptr);
    expectNoReadOnlyTabStops(*w);
}

TEST_P(EveryWindow, ClosingPutsTheFocusBackWhereItWasInTheOpener) {
    const WindowCase& c = GetParam();
    QPointer<QWidget> control;
    platform::Form* w = open([&](QWidget& opener) {
        ASSERT_TRUE(windowActive(&opener));
        control = c.openedBy != nullptr
                      ? opener.findChild<QWidget*>(QString::fromLatin1(c.openedBy))
                      : lastTabStop(opener);
        ASSERT_NE(control, nullptr);
        control->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), control);
    });
    ASSERT_NE(w, nullptr);
    ASSERT_NE(control, nullptr);
    QTest::keyClick(w->focusWidget() != nullptr ? w->focusWidget() : w, Qt::Key_Escape);
    expectClosed();
    ASSERT_TRUE(windowActive(opener_));
    EXPECT_EQ(QApplication::focusWidget(), control)
        << "the focus is on " << nameOf(QApplication::focusWidget());
}

TEST_P(EveryWindow, TabEntersEachGroupOfOptionsAtTheChosenOne) {
    platform::Form* w = open();
    ASSERT_NE(w, nullptr);
    const auto groups = optionGroups(*w);
    if (groups.empty()) {
        GTEST_SKIP() << "has no group of options";
    }
    for (const QList<QRadioButton*>& group : groups) {
        expectTabAndArrowsInTheGroup(*w, group);
    }
}

TEST_P(EveryWindow, MenusHaveAltLettersAndTheBarTakesAltAndF10) {
    platform::Form* w = open();
    ASSERT_NE(w, nullptr);
    if (w->findChild<QMenuBar*>() == nullptr) {
        GTEST_SKIP() << "has no menu bar";
    }
    expectMenuBarsByKeyboard(*w);
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindow, ::testing::ValuesIn(everyWindowCase()),
                         [](const auto& info) { return info.param.name.toStdString(); });

TEST_F(EveryWindow, EscapeLeavesTheMainWindowOpen) {
    platform::Form* main = Windows::show(wn::Form1);
    ASSERT_TRUE(windowActive(main));
    QTest::keyClick(main, Qt::Key_Escape);
    platform::doEvents();
    EXPECT_EQ(Windows::find(wn::Form1), main);
    EXPECT_FALSE(platform::programEnded());
}

TEST_F(EveryWindow, TabInTheMainWindowPassesOverTheCountsItOnlyShows) {
    platform::Form* main = Windows::show(wn::Form1);
    ASSERT_TRUE(windowActive(main));
    auto& form = *static_cast<Form1*>(main);
    expectNoReadOnlyTabStops(form);
    // The entries' last button goes on to the winning lines' Print, not into a count.
    form.Command12->setFocus();
    QTest::keyClick(form.Command12, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), form.Text2);
    EXPECT_NE(QApplication::focusWidget(), form.Text3);
}

TEST_F(EveryWindow, TheMainWindowsMenusAndGameOptionsByKeyboard) {
    GameRecord second = lotto();
    second.name = QStringLiteral("Lucky").leftJustified(12);
    writeFile(QStringLiteral("game2.dat"), second.toBytes());
    platform::Form* main = Windows::show(wn::Form1);
    ASSERT_TRUE(windowActive(main));
    expectMenuBarsByKeyboard(*main);
    const auto groups = optionGroups(*main);
    ASSERT_EQ(groups.size(), 1U);
    expectTabAndArrowsInTheGroup(*main, groups.front());
    EXPECT_EQ(m1().gamename, QStringLiteral("Lucky"));
}
