// The Pick window with something else where its history or today's entry file belongs (a named
// pipe, a link to the zero device, a folder, a file one byte larger than any can be): it opens,
// names the thing once, shows nothing of it, refuses to write onto it and leaves it as it was.
#include <gtest/gtest.h>

#include "pick34/logic/pickrecord.h"
#include "pick3_helpers.h"
#include "platform/events.h"
#include "platform/windows.h"
#include "support/inplace.h"

namespace {

struct Row {
    PickKind kind;
    InPlace what;
};

std::string nameOf(const Row& row) {
    return std::string(row.kind == PickKind::Results ? "History" : "TodaysEntryFile") +
           inPlaceName(row.what);
}

void PrintTo(const Row& row, std::ostream* os) {
    *os << nameOf(row);
}

std::vector<Row> rows() {
    std::vector<Row> all;
    for (const PickKind kind : {PickKind::Results, PickKind::Entries}) {
        for (const InPlace what : everyThingInPlace()) {
            all.push_back({kind, what});
        }
    }
    return all;
}

// More than the window's own opening reads, far less than an endless device.
constexpr qint64 kOpenBudget = 64 * 1024 * 1024;

}  // namespace

class PickWindowInPlace : public Pick3Test, public ::testing::WithParamInterface<Row> {};

TEST_P(PickWindowInPlace, OpensNamesItOnceAndNeverWritesOntoIt) {
    const Row row = GetParam();
    const bool history = row.kind == PickKind::Results;
    const QString path = file(history ? QStringLiteral("XWPick3Night.rtl")
                                      : QStringLiteral("Pick3Night05Mar2012.lot"));
    putInPlace(path, row.what, kLargestPickFile);
    const QString before = thingAt(path);

    const QString noun = history ? QStringLiteral("results history") : QStringLiteral("entry file");
    messages().expect(unusableBoxText(noun, path, row.what,
                                      QStringLiteral("A backup of the file can restore it.")));
    Pick3* pick = nullptr;
    {
        const ReadWatch watch("opening Pick 3 with " + nameOf(row), kOpenBudget);
        pick = &open(3);
        platform::doEvents();
    }
    EXPECT_TRUE(messages().allAnswered());
    EXPECT_TRUE(pick->isVisible());
    EXPECT_EQ(pick->List1->count(), 0);
    EXPECT_TRUE(pick->Label2->text().endsWith(QStringLiteral("Total draws = 0")));

    // Opened again: nothing new to tell.
    pick->Command6_Click();
    pick = &open(3);
    platform::doEvents();
    EXPECT_TRUE(messages().allAnswered());

    const QString reason = unusableReasonText(noun, path, row.what);
    if (history) {
        pick->Text1->setText(QStringLiteral("123"));
        messages().expect("The draw could not be saved. " + reason);
        pick->Command1_Click();
    } else {
        messages().expect("The entries could not be added. " + reason);
        pick->Command4_Click();
        EXPECT_EQ(platform::Windows::find(windownames::AddEntriesP34), nullptr);
    }
    EXPECT_TRUE(messages().allAnswered());
    pick->Command6_Click();
    EXPECT_EQ(thingAt(path), before);
}

INSTANTIATE_TEST_SUITE_P(EveryFile, PickWindowInPlace, ::testing::ValuesIn(rows()),
                         [](const auto& info) { return nameOf(info.param); });
