// The focus shown on every control: a picture button takes it and answers the keyboard, a
// focused list's frame takes the highlight colour, focus given by code is shown too, and a menu
// bar that Alt gave the keyboard shows its active menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "platform/focusstyle.h"
#include "platform/imagebox.h"
#include "support/waits.h"

namespace {

class FocusShown : public ::testing::Test {
protected:
    // Focus display is installed on the application once, before any test of this suite runs.
    static void SetUpTestSuite() { platform::showFocusEverywhere(*qApp); }
};

}  // namespace

// Tab must reach the picture. Space and Return each raise clicked, and A does not, which gives 2.
TEST_F(FocusShown, APictureButtonTakesTabAndAnswersSpaceAndEnter) {
    QWidget window;
    auto* before = new QPushButton(QStringLiteral("Before"), &window);
    auto* picture = new platform::ImageBox(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(before);
    layout->addWidget(picture);
    window.show();
    ASSERT_TRUE(windowActive(&window));
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), picture);
    QSignalSpy clicks(picture, &platform::ImageBox::clicked);
    QTest::keyClick(picture, Qt::Key_Space);
    QTest::keyClick(picture, Qt::Key_Return);
    QTest::keyClick(picture, Qt::Key_A);
    EXPECT_EQ(clicks.count(), 2);
}

// The frame is sampled at the list's left edge, halfway down. The list is empty, so no highlighted
// row can colour that pixel.
TEST_F(FocusShown, AFocusedEmptyListHasAHighlightedFrame) {
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("Button"), &window);
    auto* list = new QListWidget(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(button);
    layout->addWidget(list);
    window.show();
    ASSERT_TRUE(windowActive(&window));
    const QColor highlight = list->palette().color(QPalette::Highlight);
    const auto frameColour = [&] {
        return list->grab().toImage().pixelColor(0, list->height() / 2);
    };
    button->setFocus();
    EXPECT_NE(frameColour(), highlight);
    list->setFocus();
    EXPECT_EQ(frameColour(), highlight);
}

// Clearing the attribute stands for a mouse-driven change. Focus then given by code must set the
// attribute again, so the focus is still drawn.
TEST_F(FocusShown, FocusGivenByCodeIsShownAsTheKeyboardsIs) {
    QWidget window;
    auto* first = new QPushButton(QStringLiteral("First"), &window);
    auto* second = new QPushButton(QStringLiteral("Second"), &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    ASSERT_TRUE(windowActive(&window));
    first->setFocus();
    window.setAttribute(Qt::WA_KeyboardFocusChange, false);  // as after a mouse click
    second->setFocus();
    EXPECT_TRUE(window.testAttribute(Qt::WA_KeyboardFocusChange));
}

// highlighted scans every pixel of one menu's rectangle on the bar for the exact highlight colour.
// Alt gives the bar focus with File active. Right moves the active menu to Help, and the highlight
// moves with it.
TEST_F(FocusShown, AltShowsTheActiveMenuOfTheBarHighlighted) {
    QWidget window;
    auto* bar = new QMenuBar(&window);
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Open"));
    bar->addMenu(QStringLiteral("&Help"));
    auto* button = new QPushButton(QStringLiteral("Button"), &window);
    auto* layout = new QVBoxLayout(&window);
    layout->setMenuBar(bar);
    layout->addWidget(button);
    window.show();
    ASSERT_TRUE(windowActive(&window));
    button->setFocus();
    const QColor highlight = bar->palette().color(QPalette::Highlight);
    const auto highlighted = [&](QAction* menu) {
        const QImage shot = bar->grab(bar->actionGeometry(menu)).toImage();
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (shot.pixelColor(x, y) == highlight) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_FALSE(highlighted(file->menuAction()));
    QTest::keyClick(button, Qt::Key_Alt, Qt::AltModifier);
    ASSERT_TRUE(bar->hasFocus());
    ASSERT_EQ(bar->activeAction(), file->menuAction());
    EXPECT_TRUE(highlighted(file->menuAction()));
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_FALSE(highlighted(file->menuAction()));
    EXPECT_TRUE(highlighted(bar->activeAction()));
}
