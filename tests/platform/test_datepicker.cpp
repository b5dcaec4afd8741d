// The date picker: custom formats, the value set by code, the Change raised by the player, Tab.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "platform/datepicker.h"
#include "platform/systemlocale.h"
#include "support/waits.h"

// A run of exactly three y's becomes four wherever it sits in the format. Runs of four and two are
// left as they are.
TEST(DatePicker, ThreeYsMeanTheFullYear) {
    EXPECT_EQ(platform::qtDateFormat("dd MMMM yyy"), QStringLiteral("dd MMMM yyyy"));
    EXPECT_EQ(platform::qtDateFormat("MMMM dd yyy"), QStringLiteral("MMMM dd yyyy"));
    EXPECT_EQ(platform::qtDateFormat("yyy MMMM dd"), QStringLiteral("yyyy MMMM dd"));
    EXPECT_EQ(platform::qtDateFormat("yyyy yy"), QStringLiteral("yyyy yy"));
}

// Because the three-y format is widened to four, the year shows as 2012. Day, Month and Year read
// the parts back from the value.
TEST(DatePicker, ShowsTheDateInItsCustomFormat) {
    platform::DTPicker picker;
    picker.setCustomFormat("dd MMMM yyy");
    picker.setValue(QDate(2012, 3, 5));
    EXPECT_EQ(picker.text(), QStringLiteral("05 March 2012"));
    EXPECT_EQ(picker.Day(), 5);
    EXPECT_EQ(picker.Month(), 3);
    EXPECT_EQ(picker.Year(), 2012);
}

// setValue from code raises no Change. One Up key in the day section raises exactly one, moving 5
// March to 6 March.
TEST(DatePicker, ChangeComesFromThePlayerNotFromCode) {
    platform::DTPicker picker;
    picker.setCustomFormat("dd MMMM yyy");
    QSignalSpy changes(&picker, &platform::DTPicker::Change);
    picker.setValue(QDate(2012, 3, 5));
    EXPECT_EQ(changes.count(), 0);
    picker.setFocus();
    picker.setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClick(&picker, Qt::Key_Up);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(picker.Value(), QDate(2012, 3, 6));
}

// Tab leaves the picker for the next widget instead of stepping through its day, month and year
// sections, and Backtab does the same going back. The window must be active for key focus to move.
TEST(DatePicker, TabLeavesItAtOnceBothWays) {
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* picker = new platform::DTPicker(&window);
    auto* after = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(picker),
                       static_cast<QWidget*>(after)}) {
        layout->addWidget(w);
    }
    picker->setCustomFormat("dd MMMM yyy");
    window.show();
    ASSERT_TRUE(windowActive(&window));
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), picker);
    QTest::keyClick(picker, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    QTest::keyClick(after, Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), picker);
    QTest::keyClick(picker, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), before);
}

// Sunday is 1 and Saturday is 7. 4 March 2012 is a Sunday, so 10 March is 7.
TEST(Locale, WeekdaysCountFromSunday) {
    EXPECT_EQ(platform::weekday(QDate(2012, 3, 4)), 1);  // a Sunday
    EXPECT_EQ(platform::weekday(QDate(2012, 3, 5)), 2);
    EXPECT_EQ(platform::weekday(QDate(2012, 3, 10)), 7);
}
