// The window contract: how a closing window hands back to its opener, sets the flag its opener
// waits on, and how its Close button, the close box and Escape all run the same path; what
// Enter clicks.
#include <gtest/gtest.h>

#include <array>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include "platform/events.h"
#include "platform/form.h"
#include "platform/windows.h"
#include "support/kestrovatest.h"
#include "support/waits.h"

using platform::HandBack;
using platform::Windows;

namespace {

// Counted here rather than in the window, because the Child is unloaded by the time a test reads
// the count; SetUp resets it to zero so each test starts from no closes.
int closes = 0;  // Close paths run; the window itself is gone afterwards

// The Close button and the close box both go through Command1_Click, so every close path counts
// once and then hands back and unloads.
class Child : public platform::Form {
public:
    Child() : platform::Form(QStringLiteral("Child")) {
        Text1 = platform::named(new QLineEdit(this), "Text1");
        Command1 = platform::named(new QPushButton(QStringLiteral("Close"), this), "Command1");
        connect(Command1, &QPushButton::clicked, this, &Child::Command1_Click);
    }
    // The close is counted before handBackAndUnload, so it is already recorded when the window
    // unloads.
    void Command1_Click() {
        ++closes;
        handBackAndUnload();
    }
    // Sends the close box to the button's handler; the CloseBox case of EachClosePath expects
    // closes to reach 1 exactly as a click does.
    void closeBox() override { Command1_Click(); }

    QLineEdit* Text1;
    QPushButton* Command1;
};

}  // namespace

class WindowContract : public KestrovaTest {
protected:
    // Each test starts with three registered windows and the Opener shown. Only the Child carries
    // controls and a close handler.
    void SetUp() override {
        KestrovaTest::SetUp();
        closes = 0;
        for (const char* name : {"Opener", "Bystander"}) {
            // The names are string literals that last for the whole program, so the factory can
            // keep the pointer and build a plain Form titled with it on each load.
            Windows::registerWindow(QString::fromLatin1(name), [name] {
                return std::make_unique<platform::Form>(QString::fromLatin1(name));
            });
        }
        Windows::registerWindow<Child>(QStringLiteral("Child"));
        opener = Windows::show(QStringLiteral("Opener"));
    }

    // Opens the child as an opener does that disables itself first.
    Child& openChild() {
        // The opener is disabled before the child is fetched, so a test can tell whether the
        // hand-back re-enabled it. The returned reference assumes get<Child> yields a window.
        opener->setEnabled(false);
        return *Windows::get<Child>(QStringLiteral("Child"));
    }

    platform::Form* opener = nullptr;
};

// One way of handing back. openerByName picks which setOpener overload names the opener.
// enabledAfter and openerInFront are the results expected once the child has closed.
struct HandBackCase {
    const char* label;
    bool openerByName;
    HandBack how;
    bool enabledAfter;
    bool openerInFront;  // else the window that was in front stays there
};

// Makes gtest print a failing case by its label.
void PrintTo(const HandBackCase& c, std::ostream* os) {
    *os << c.label;
}

class EachHandBack : public WindowContract, public ::testing::WithParamInterface<HandBackCase> {};

// The bystander is shown after the child, so it is the active window when the child closes. A row
// that raises the opener must take the front from it. Under EnableOnly the bystander keeps the
// front. Under RaiseOnly the opener, disabled by openChild, stays disabled but still comes to the
// front.
TEST_P(EachHandBack, EnablesAndRaisesTheOpenerAsDeclared) {
    const HandBackCase& c = GetParam();
    Child& child = openChild();
    if (c.openerByName) {
        child.setOpener(QStringLiteral("Opener"), c.how);
    } else {
        child.setOpener(opener, c.how);
    }
    child.show();
    // Another window is in front when the child closes.
    platform::Form* bystander = Windows::show(QStringLiteral("Bystander"));
    // Without this the EnableOnly row could pass with any window in front.
    ASSERT_TRUE(windowActive(bystander));

    child.Command1->click();
    EXPECT_EQ(closes, 1);
    // A null find shows that the close unloaded the child as well as counting it.
    EXPECT_EQ(Windows::find(QStringLiteral("Child")), nullptr);
    EXPECT_EQ(opener->isEnabled(), c.enabledAfter);
    platform::doEvents();  // the activation arrives as a window-system event
    QWidget* front = c.openerInFront ? static_cast<QWidget*>(opener) : bystander;
    EXPECT_EQ(QApplication::activeWindow(), front);
}

// The fourth argument names each instance by its label, for example
// EachHandBack.EnablesAndRaisesTheOpenerAsDeclared/RaiseOnly.
INSTANTIATE_TEST_SUITE_P(
    Ways, EachHandBack,
    ::testing::Values(HandBackCase{"EnableAndRaise", true, HandBack::EnableAndRaise, true, true},
                      HandBackCase{"ByPointer", false, HandBack::EnableAndRaise, true, true},
                      // A window whose opener stayed enabled must not enable it: another window
                      // may have disabled it since.
                      HandBackCase{"RaiseOnly", true, HandBack::RaiseOnly, false, true},
                      HandBackCase{"EnableOnly", true, HandBack::EnableOnly, true, false}),
    [](const auto& info) { return std::string(info.param.label); });

// Two rounds. In the first, Second has focus when the child opens and gets it back. In the second,
// Third has focus but is deleted while the child is open, and the test expects First to get the
// focus.
TEST_F(WindowContract, TheOpenerGetsItsFocusBackOnTheControlItWasOn) {
    auto* first = new QPushButton(QStringLiteral("First"), opener);
    auto* second = new QPushButton(QStringLiteral("Second"), opener);
    auto* third = new QPushButton(QStringLiteral("Third"), opener);
    for (QPushButton* b : {first, second, third}) {
        b->show();
    }
    ASSERT_TRUE(windowActive(opener));
    for (QPushButton* left : {second, third}) {
        left->setFocus();
        Child& child = openChild();
        child.setOpener(QStringLiteral("Opener"));
        child.show();
        ASSERT_TRUE(windowActive(&child));
        // Only the second round, on Third, deletes the focused control.
        const bool goes = left == third;
        if (goes) {
            delete third;  // the control it was on went while the child was open
        }
        child.Command1->click();
        ASSERT_TRUE(windowActive(opener));
        EXPECT_EQ(QApplication::focusWidget(), goes ? first : second);
    }
}

// Tab from a button before a group of options, whose second option is chosen.
enum class Options { OfOneFrame, ChosenHidden, OneGroupInTwoFrames };

// Three layouts of the same two options, First unchecked and Chosen checked. Tab from Before
// should land on Chosen. When Chosen is hidden, it should land on First instead.
TEST_F(WindowContract, TabEntersAGroupOfOptionsAtTheChosenOne) {
    for (const Options options :
         {Options::OfOneFrame, Options::ChosenHidden, Options::OneGroupInTwoFrames}) {
        platform::Form window(QStringLiteral("Options"));
        auto* before = new QPushButton(QStringLiteral("Before"), &window);
        // The second frame stays empty unless the options are split across the two frames.
        const std::array<QWidget*, 2> frames{new QWidget(&window), new QWidget(&window)};
        const bool twoFrames = options == Options::OneGroupInTwoFrames;
        auto* first = new QRadioButton(QStringLiteral("First"), frames[0]);
        auto* chosen = new QRadioButton(QStringLiteral("Chosen"), frames[twoFrames ? 1 : 0]);
        // The group gets members only when the options sit in different frames. In the other cases
        // both options share one parent, and the test relies on that alone to make them one group.
        auto* group = new QButtonGroup(&window);
        if (twoFrames) {
            group->addButton(first);
            group->addButton(chosen);
        }
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        for (QWidget* frame : frames) {
            frame->setLayout(new QVBoxLayout);
            layout->addWidget(frame);
        }
        // Each option joins the layout of the frame it was created in, so Chosen lands in the
        // second frame only in the split case.
        first->parentWidget()->layout()->addWidget(first);
        chosen->parentWidget()->layout()->addWidget(chosen);
        chosen->setChecked(true);
        chosen->setVisible(options != Options::ChosenHidden);
        window.show();
        ASSERT_TRUE(windowActive(&window));
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        // The streamed number tells which of the three layouts failed.
        EXPECT_EQ(QApplication::focusWidget(), options == Options::ChosenHidden ? first : chosen)
            << static_cast<int>(options);
    }
}

enum class ClosePath { Button, CloseBox, Escape };

// Gives each EachClosePath instance a readable name.
std::string pathName(ClosePath path) {
    switch (path) {
        case ClosePath::Button:
            return "Button";
        case ClosePath::CloseBox:
            return "CloseBox";
        case ClosePath::Escape:
            return "Escape";
    }
    // Reached only for a value outside the three named paths.
    return {};
}

class EachClosePath : public WindowContract, public ::testing::WithParamInterface<ClosePath> {};

// All three paths must have the same effects: one run of the close handler, the flag written, the
// opener enabled again and the child unloaded.
TEST_P(EachClosePath, RunsTheCloseHandlerHandsBackAndSetsTheFlag) {
    bool historyopen = true;  // a flag that an opener waits on to become false
    Child& child = openChild();
    child.setOpener(QStringLiteral("Opener"));
    // The second argument is the value written into the flag on close. Later tests use the
    // one-argument form, which turns a false flag true.
    child.setDoneFlag(historyopen, false);
    child.show();
    switch (GetParam()) {
        case ClosePath::Button:
            QTest::mouseClick(child.Command1, Qt::LeftButton);
            break;
        case ClosePath::CloseBox:
            // close() on the window stands for the title bar's close box; the child routes it
            // through closeBox.
            child.close();
            break;
        case ClosePath::Escape:
            QTest::keyClick(child.Text1, Qt::Key_Escape);
            break;
    }
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(historyopen);
    EXPECT_TRUE(opener->isEnabled());
    EXPECT_EQ(Windows::find(QStringLiteral("Child")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Paths, EachClosePath,
                         ::testing::Values(ClosePath::Button, ClosePath::CloseBox,
                                           ClosePath::Escape),
                         [](const auto& info) { return pathName(info.param); });

// With Escape turned off, the key changes nothing: no close is counted, the flag is untouched, the
// opener stays disabled and the same child is still registered.
TEST_F(WindowContract, EscapeLeavesAWindowThatTurnedItOffOpen) {
    bool done = false;
    Child& child = openChild();
    child.setOpener(QStringLiteral("Opener"));
    child.setDoneFlag(done);
    child.setEscapeCloses(false);
    child.show();
    QTest::keyClick(child.Text1, Qt::Key_Escape);
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(done);
    EXPECT_FALSE(opener->isEnabled());
    EXPECT_EQ(Windows::find(QStringLiteral("Child")), &child);
}

// Handing back must not reach an opener that is gone, but the flag must still be written. This is
// checked once for an opener held by name and once for one held by pointer.
TEST_F(WindowContract, AnOpenerThatWentMeanwhileIsSkippedButTheFlagIsStillSet) {
    bool done = false;
    Child& byName = openChild();
    byName.setOpener(QStringLiteral("Opener"));
    byName.setDoneFlag(done);
    Windows::unload(opener);
    byName.close();
    EXPECT_TRUE(done);
    EXPECT_EQ(Windows::find(QStringLiteral("Child")), nullptr);

    // Held by pointer, the opener is forgotten once it is destroyed.
    done = false;
    auto holder = std::make_unique<QWidget>();
    // The first child was unloaded, so get gives a fresh Child here.
    Child& byPointer = *Windows::get<Child>(QStringLiteral("Child"));
    byPointer.setOpener(holder.get());
    byPointer.setDoneFlag(done);
    // Destroys the opener while the child still holds its pointer.
    holder.reset();
    byPointer.close();
    EXPECT_TRUE(done);
    EXPECT_EQ(Windows::find(QStringLiteral("Child")), nullptr);
}

// While KeepBoxes is in scope, a question is answered from the script at once. An OK box returns
// Ok straight away, but it is shown only after the window loads. That is why its script entry is
// added after the scope and is still unused when allAnswered is checked.
TEST_F(WindowContract, WhileAWindowLoadsAnOkBoxWaitsForItAndAQuestionIsAskedAtOnce) {
    platform::Form loading(QStringLiteral("Loading"));
    {
        const platform::KeepBoxes keep(loading);
        messages().expect(QStringLiteral("Replace it?"), platform::MsgAnswer::No);
        EXPECT_EQ(platform::msgBox(QStringLiteral("Replace it?"), platform::MsgButtons::YesNo),
                  platform::MsgAnswer::No);
        EXPECT_EQ(platform::msgBox(QStringLiteral("Nothing to show.")), platform::MsgAnswer::Ok);
        EXPECT_TRUE(messages().allAnswered());
    }
    messages().expect(QStringLiteral("Nothing to show."));
    loading.show();
    platform::doEvents();
    // The held box is shown once the window appears, and it belongs to the Loading window.
    EXPECT_EQ(messages().owners().back(), QStringLiteral("Loading"));
    ASSERT_TRUE(windowActive(&loading));
}

namespace {

// A window with a box, a check box, a plain button and a default button, counting what ran.
class Keys : public platform::Form {
public:
    // Command2 is the default button. Each counter records one kind of Enter handling: a click on
    // Command1, a click on the default button, or Enter in the text box.
    Keys() : platform::Form(QStringLiteral("Keys")) {
        Text1 = platform::named(new QLineEdit(this), "Text1");
        Check1 = platform::named(new QCheckBox(QStringLiteral("Tick"), this), "Check1");
        Command1 = platform::named(new QPushButton(QStringLiteral("One"), this), "Command1");
        Command2 = platform::named(new QPushButton(QStringLiteral("Default"), this), "Command2");
        Command2->setDefault(true);
        connect(Command1, &QPushButton::clicked, this, [this] { ++plain; });
        connect(Command2, &QPushButton::clicked, this, [this] { ++byDefault; });
        connect(Text1, &QLineEdit::returnPressed, this, [this] { ++inBox; });
    }
    QLineEdit* Text1;
    QCheckBox* Check1;
    QPushButton* Command1;
    QPushButton* Command2;
    int plain = 0;
    int byDefault = 0;
    int inBox = 0;
};

// plain, byDefault and inBox are the counts expected after the key is pressed once.
struct EnterCase {
    const char* label;
    const char* focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool defaultEnabled;
    int plain, byDefault, inBox;
};

void PrintTo(const EnterCase& c, std::ostream* os) {
    *os << c.label;
}

}  // namespace

class EachEnter : public KestrovaTest, public ::testing::WithParamInterface<EnterCase> {};

// Return or keypad Enter clicks the focused button. On the check box it clicks the default button,
// if that is enabled. Shift+Return clicks nothing. In the text box only the box's own handler
// runs. No case may tick the check box.
TEST_P(EachEnter, ClicksTheFocusedButtonElseTheDefaultButNotForABox) {
    const EnterCase& c = GetParam();
    Keys keys;
    keys.Command2->setEnabled(c.defaultEnabled);
    keys.show();
    ASSERT_TRUE(windowActive(&keys));
    // Finds the control by the object name that platform::named gave it.
    auto* focus = keys.findChild<QWidget*>(QString::fromLatin1(c.focus));
    focus->setFocus();
    QTest::keyClick(focus, c.key, c.modifiers);
    EXPECT_EQ(keys.plain, c.plain);
    EXPECT_EQ(keys.byDefault, c.byDefault);
    EXPECT_EQ(keys.inBox, c.inBox);
    EXPECT_FALSE(keys.Check1->isChecked());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EachEnter,
    ::testing::Values(
        EnterCase{"ReturnOnAButton", "Command1", Qt::Key_Return, {}, true, 1, 0, 0},
        EnterCase{"KeypadEnterOnAButton", "Command1", Qt::Key_Enter, Qt::KeypadModifier, true, 1, 0,
                  0},
        EnterCase{"ShiftReturnOnAButton", "Command1", Qt::Key_Return, Qt::ShiftModifier, true, 0, 0,
                  0},
        EnterCase{"OnTheDefault", "Command2", Qt::Key_Return, {}, true, 0, 1, 0},
        EnterCase{"OnACheckBox", "Check1", Qt::Key_Return, {}, true, 0, 1, 0},
        EnterCase{"OnACheckBoxDefaultDisabled", "Check1", Qt::Key_Return, {}, false, 0, 0, 0},
        // A box's Enter is its own: clicking the default as well would run it twice.
        EnterCase{"InABox", "Text1", Qt::Key_Return, {}, true, 0, 0, 1}),
    [](const auto& info) { return std::string(info.param.label); });
