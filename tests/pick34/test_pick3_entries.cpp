// The Pick window's entry list: deleting entries, leaving an empty file, the check, printing.
#include <gtest/gtest.h>

#include "pick34/AddEntriesP34.h"
#include "pick34/Deletepick34.h"
#include "pick3_helpers.h"
#include "platform/events.h"
#include "platform/windows.h"
#include "shared/module1.h"

using namespace fixture;
using platform::MsgAnswer;

namespace {

class PickEntries : public Pick3Test {};

// The Pick 3 Evening entry file for 5 March, the date the window opens on.
const QString kName = QStringLiteral("Pick3Night05Mar2012.lot");

// Rows 1 and 3, {2,2,2} and {4,4,4}, are deleted from four; the file keeps four records, the two
// kept entries followed by two pickEntry(0, …) records of the last original entry, while list,
// count and summary follow the kept two and no Done is shown.
TEST_F(PickEntries, DeletingSomeEntriesSaysNothing) {
    writeFile(kName, entries({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}}));
    Pick3& w = open(3);
    w.List2->addItem("old summary");
    select(*w.List1, {1, 3});
    messages().expect("Are you sure you want to delete the 2 selected entries?", MsgAnswer::Yes);
    w.Command5_Click();
    EXPECT_EQ(readFile(kName),
              entries({{1, 1, 1}, {3, 3, 3}}) + pickEntry(0, {4, 4, 4}).repeated(2));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("2"));
    ASSERT_EQ(w.List1->count(), 2);
    EXPECT_EQ(w.List1->item(1)->text(), QStringLiteral("3 3 3 "));
    EXPECT_EQ(w.List2->count(), 0);
}

// Removing every entry reports Done and leaves a count of 0; the file stays while it is listed and
// goes only when DTPicker2 moves to another date.
TEST_F(PickEntries, DeletingEveryEntrySaysDoneAndTheFileGoesWhenLeft) {
    writeFile(kName, entries({{1, 1, 1}, {2, 2, 2}}));
    Pick3& w = open(3);
    select(*w.List1, {0, 1});
    messages().expect("Are you sure you want to delete the 2 selected entries?", MsgAnswer::Yes);
    messages().expect("Done");
    w.Command5_Click();
    EXPECT_EQ(w.Text2->text(), QStringLiteral("0"));
    EXPECT_TRUE(exists(kName));
    w.DTPicker2->setValue(QDate(2012, 3, 6));
    w.DTPicker2_Change();
    EXPECT_FALSE(exists(kName));
}

// Refusals come in order: no entry file at all, then no selection once the file is written and
// listed again by the change handler, then a No answer, the default, which leaves file and list as
// they were.
TEST_F(PickEntries, DeleteRefusals) {
    Pick3& w = open(3);
    messages().expect("There are no entries to delete");
    w.Command5_Click();
    writeFile(kName, entries({{1, 1, 1}}));
    w.DTPicker2_Change();
    messages().expect("You have not selected any entries for deletion.");
    w.Command5_Click();
    select(*w.List1, {0});
    messages().expect("Are you sure you want to delete the selected entry?", MsgAnswer::No,
                      platform::MsgDefault::No);
    w.Command5_Click();
    EXPECT_EQ(readFile(kName), entries({{1, 1, 1}}));
    EXPECT_EQ(w.List1->count(), 1);
}

// Against draw 123, the bracket pair counts digits in place, then digits elsewhere: 321 has 2 in
// place and 3 and 1 elsewhere, giving (1-2). "Sum" is added when the digit sums match, 6 for 321
// and 123, but not for 999.
TEST_F(PickEntries, CheckListsOneSummaryLinePerEntry) {
    writeFile("XWPick3Night.rtl", pick(1, 1, 5, 3, 2012, {1, 2, 3}));
    writeFile(kName, entries({{3, 2, 1}, {9, 9, 9}, {1, 2, 3}}));
    Pick3& w = open(3);
    w.Command14_Click();
    ASSERT_EQ(w.List2->count(), 3);
    EXPECT_EQ(w.List2->item(0)->text(), QStringLiteral(" 3 2 1 (1-2) Sum"));
    EXPECT_EQ(w.List2->item(1)->text(), QStringLiteral(" 9 9 9 (0-0) "));
    EXPECT_EQ(w.List2->item(2)->text(), QStringLiteral(" 1 2 3 (3-0) Sum"));
}

// Entries are checked first, so a shown draw does not help an empty list; then an empty box, then
// a three-digit draw for Pick 4, which leaves the summary empty; 1234 against 4321 finally gives
// one line.
TEST_F(PickEntries, CheckRefusalsComeInOrder) {
    writeFile("XWPick4Night.rtl", pick(1, 1, 5, 3, 2012, {1, 2, 3, 4}));
    Pick3& w = open(4);
    messages().expect("You do not have any entries listed to check!");
    w.Command14_Click();  // a draw is shown, but there is nothing to check
    writeFile("Pick4Night05Mar2012.lot", entries({{4, 3, 2, 1}}));
    w.DTPicker2_Change();
    w.Text1->clear();
    messages().expect("No draw result displayed to check against");
    w.Command14_Click();
    w.Text1->setText("123");
    messages().expect("Invalid draw number");
    w.Command14_Click();
    EXPECT_EQ(w.List2->count(), 0);
    w.Text1->setText("1234");
    w.Command14_Click();
    ASSERT_EQ(w.List2->count(), 1);
    EXPECT_EQ(w.List2->item(0)->text(), QStringLiteral(" 4 3 2 1 (0-4) Sum"));
}

// Command9 prints the entry list on one page: three empty lines, then each entry indented by 16
// spaces; Command10, with the summary list empty, refuses and no second document is printed.
TEST_F(PickEntries, ListsPrintIndentedAfterThreeEmptyLines) {
    writeFile(kName, entries({{1, 2, 3}, {4, 5, 6}}));
    Pick3& w = open(3);
    w.Command9_Click();
    ASSERT_EQ(printer().documents().size(), 1u);
    const QString indent(16, u' ');
    EXPECT_EQ(printer().documents()[0].pages[0].texts,
              (QStringList{"", "", "", indent + "1 2 3 ", indent + "4 5 6 "}));
    messages().expect("There is no list to print!");
    w.Command10_Click();
    EXPECT_EQ(printer().documents().size(), 1u);
}

// A damaged entry file of each kind: named once, its junk neither listed nor counted nor checked,
// every change refused before the question or window it would open, and the file left as it is.
class DamagedPickEntries : public Pick3Test, public ::testing::WithParamInterface<DamagedPick> {
protected:
    // Collects every row's text so a whole list compares in one assertion.
    static QStringList items(const QListWidget& list) {
        QStringList all;
        for (int i = 0; i < list.count(); ++i) {
            all << list.item(i)->text();
        }
        return all;
    }
};

TEST_P(DamagedPickEntries, IsNamedOnceShowsNoJunkAndIsNeverWritten) {
    const DamagedPick& d = GetParam();
    writeFile(kName, d.bytes);
    writeFile("XWPick3Night.rtl", pick(1, 1, 5, 3, 2012, {1, 8, 1}));
    // The files a copy would overwrite, with entries: the copies would ask first.
    writeFile("Pick3StandNight.lot", entries({{5, 5, 5}}));
    writeFile("Pick3Day05Mar2012.lot", entries({{6, 6, 6}}));
    // Every data file with its bytes, compared at the end to show nothing was written, created or
    // removed.
    const Files before = dataFiles();
    messages().expect(damagedBox(PickKind::Entries, kName, d.unreadable));
    Pick3& w = open(3);
    platform::doEvents();
    ASSERT_TRUE(messages().allAnswered());

    QStringList lines;
    QStringList deletionLines;
    for (int r : d.shown) {
        // Readable record r is listed as x, 9 - x, x with x = r % 10: record 3 shows "3 6 3 " and
        // record 10 "0 9 0 "; the deletion window shows the same text without the trailing space.
        const int x = r % 10;
        lines << QStringLiteral("%1 %2 %1 ").arg(x).arg(9 - x);
        deletionLines << QStringLiteral("%1 %2 %1").arg(x).arg(9 - x);
    }
    EXPECT_EQ(items(*w.List1), lines);
    EXPECT_EQ(w.Text2->text(), QString::number(lines.size()));
    // With no readable entry, check refuses; otherwise it gives one summary line per readable
    // entry and none for the junk.
    if (lines.isEmpty()) {
        messages().expect("You do not have any entries listed to check!");
    }
    w.Command14_Click();
    EXPECT_EQ(w.List2->count(), lines.size());

    const QString damaged = QStringLiteral(" The entry file \"%1\" is damaged.").arg(file(kName));
    messages().expect(QStringLiteral("The entries could not be added.") + damaged);
    // Adding is refused before the adding window opens, and the Pick window stays enabled.
    w.Command4_Click();
    EXPECT_EQ(platform::Windows::find(AddEntriesP34::kName), nullptr);
    EXPECT_TRUE(w.isEnabled());
    if (!lines.isEmpty()) {
        select(*w.List1, {0});
    }
    messages().expect(QStringLiteral("The entry file could not be changed.") + damaged);
    // Delete names the damage even when nothing could be selected, so this refusal comes before
    // the selection check.
    w.Command5_Click();
    // With nothing listed, both copies stop at their own empty-list messages; otherwise each names
    // the damage before the overwrite question the files written above would bring.
    if (lines.isEmpty()) {
        messages().expect("No entry displayed in My Entries to save as a standing entry");
        messages().expect("You have no entries diplayed to save.");
    } else {
        messages().expect(QStringLiteral("The entries could not be copied.") + damaged);
        messages().expect(QStringLiteral("The entries could not be copied.") + damaged);
    }
    w.mnuStandSave_Click();
    w.mnuBoth_Click();
    EXPECT_TRUE(messages().allAnswered());

    // The file deletion window shows it as far as it can be read, without naming it again.
    w.mnuDelete_Click();
    auto* deletion = platform::Windows::live<Deletepick34>(Deletepick34::kName);
    ASSERT_NE(deletion, nullptr);
    deletion->File1->setFileName(kName);
    deletion->File1_Click();
    EXPECT_EQ(items(*deletion->List2), deletionLines);
    deletion->Command1_Click();

    // Left for another date and back: kept, and not named again.
    w.DTPicker2->setValue(QDate(2012, 3, 6));
    w.DTPicker2_Change();
    w.DTPicker2->setValue(QDate(2012, 3, 5));
    w.DTPicker2_Change();
    // Closing too must leave every data file as the snapshot holds it.
    w.Command6_Click();
    EXPECT_EQ(dataFiles(), before);
}

INSTANTIATE_TEST_SUITE_P(Pick, DamagedPickEntries, ::testing::ValuesIn(damagedPickFiles(true)),
                         [](const auto& info) { return info.param.name; });

// A list made while the file held junk leaves it out; mended since from a backup, the file is
// listed again before Delete takes a line for a record.
TEST_F(PickEntries, AListMadeWhileDamagedIsMadeAgainOnceTheFileIsMended) {
    // The last damaged kind, checked by name, lists five readable entries.
    const DamagedPick junk = damagedPickFiles(true).back();
    ASSERT_EQ(junk.name, "JunkInTheMiddle");
    writeFile(kName, junk.bytes);
    messages().expect(damagedBox(PickKind::Entries, kName, junk.unreadable));
    Pick3& w = open(3);
    platform::doEvents();
    ASSERT_EQ(w.List1->count(), 5);

    // Ten good entries replace the file behind the window; Delete on row 4 notices the change,
    // lists all ten again and asks for a new choice instead of deleting by the old position, and
    // the file keeps its ten entries.
    const QByteArray ten = tenSound(true);
    writeFile(kName, ten);
    select(*w.List1, {4});
    messages().expect(QStringLiteral("The entry file \"%1\" has changed since it was listed. It "
                                     "is listed again: choose the entries again.")
                          .arg(file(kName)));
    w.Command5_Click();
    EXPECT_TRUE(messages().allAnswered());
    EXPECT_EQ(w.List1->count(), 10);
    EXPECT_EQ(readFile(kName), ten);
}

// Leaving Evening removes its empty entry file at once; the Day file, now listed, stays until it
// is left in turn.
TEST_F(PickEntries, ChangingDrawTimeLeavesAnEmptyFileBehindNoMore) {
    writeFile(kName, pickEntry(0, {1, 2, 3}));
    writeFile("Pick3Day05Mar2012.lot", pickEntry(0, {1, 2, 3}));
    Pick3& w = open(3);
    w.MnuDay_Click();
    EXPECT_FALSE(exists(kName));
    EXPECT_TRUE(exists("Pick3Day05Mar2012.lot"));  // listed now; it goes when left
}

}  // namespace
