// The order entries are stored in, and appending to an entry file byte for byte.
#include <gtest/gtest.h>

#include <span>

#include "entries/logic/entryfile.h"
#include "entries/logic/entrysort.h"
#include "logic_helpers.h"
#include "shared/filefaults.h"
#include "support/bytes.h"
#include "support/kestrovatest.h"

using namespace entries;

namespace {

struct SortCase {
    std::vector<int> in;
    std::vector<int> out;
};

class SortNumbers : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortNumbers, PutsTheNumbersInAscendingOrder) {
    // The numbers are copied into qint16, the type sortNumbers takes, and compared back as ints.
    std::vector<qint16> v(GetParam().in.begin(), GetParam().in.end());
    sortNumbers(v);
    EXPECT_EQ(std::vector<int>(v.begin(), v.end()), GetParam().out);
}

// The cases include a duplicate pair and an empty list.
INSTANTIATE_TEST_SUITE_P(
    Orders, SortNumbers,
    ::testing::Values(SortCase{{30, 4, 17, 9}, {4, 9, 17, 30}},
                      SortCase{{45, 34, 23, 12, 5, 1}, {1, 5, 12, 23, 34, 45}},  // reversed
                      SortCase{{7, 6, 5, 4, 3, 2, 1}, {1, 2, 3, 4, 5, 6, 7}},    // needs every pass
                      SortCase{{3, 1, 2}, {1, 2, 3}}, SortCase{{5, 5, 1}, {1, 5, 5}},
                      SortCase{{}, {}}));

class EntryFile : public KestrovaTest {};

// Balls fill from the first place in order, and the places after them keep Entry's defaults.
Entry numbers(std::initializer_list<int> balls, int extra) {
    Entry e;
    std::size_t i = 0;
    for (int b : balls) {
        e.balls[i++] = static_cast<qint16>(b);
    }
    e.extra = static_cast<qint16>(extra);
    return e;
}

TEST_F(EntryFile, AppendCopiesRecordOneAndRaisesItsCount) {
    using fixture::draw;
    // Record 1 counts 2, and the file holds two records.
    writeFile("e.lot", draw(2, 0, 5, 3, 2012, {1, 2, 3}, 4) + draw(0, 0, 5, 3, 2012, {5, 6, 7}, 8));
    {
        // In its own scope so the DrawFile is closed before the file is read back.
        DrawFile file(this->file("e.lot"));
        const Appended a = appendEntry(file, numbers({10, 20, 30}, 9));
        EXPECT_EQ(a.result, DrawFile::Append::Done);
        // The new count is the old count plus one, 2 + 1 = 3, which is also the number of the new
        // record.
        EXPECT_EQ(a.count, 3);
    }
    // Record 3 keeps record 1's fields as they were, its old count included.
    EXPECT_EQ(readFile("e.lot"), draw(3, 0, 5, 3, 2012, {1, 2, 3}, 4) +
                                     draw(0, 0, 5, 3, 2012, {5, 6, 7}, 8) +
                                     draw(2, 0, 5, 3, 2012, {10, 20, 30}, 9));
}

TEST_F(EntryFile, TheFirstEntryOfAMissingFileBecomesRecordOne) {
    {
        DrawFile file(this->file("new.lot"));
        EXPECT_EQ(appendEntry(file, numbers({4, 9, 17}, 0)).count, 1);
    }
    // A single record holding the new numbers, with a count of 1.
    EXPECT_EQ(readFile("new.lot"), fixture::entry(1, {4, 9, 17}));
}

TEST_F(EntryFile, AFileThatCannotBeWrittenIsReportedAndLeftAlone) {
    // A path under folders that do not exist.
    DrawFile file(this->file("no/such/folder.lot"));
    const Appended a = appendEntry(file, numbers({1, 2, 3}, 0));
    EXPECT_EQ(a.result, DrawFile::Append::Failed);
    // The message joins a fixed text with the system's reason.
    EXPECT_EQ(appendFailureMessage(a.result, a.reason),
              "The entry could not be added to the entry file. Nothing was added. No such file or "
              "directory");
    // The append does not create the missing folders.
    EXPECT_FALSE(exists("no"));
}

struct AppendFault {
    const char* name;
    FileFaults::Step step;
    int n;  // the record is the first write, the count the second
};
// Lets googletest print each case by its name.
std::ostream& operator<<(std::ostream& os, const AppendFault& f) {
    return os << f.name;
}

class AppendFaults : public KestrovaTest, public ::testing::WithParamInterface<AppendFault> {};

TEST_P(AppendFaults, AFailedAppendLeavesTheFileByteForByteAsItWas) {
    using fixture::entry;
    // A file with a count of 2 and two records.
    const QByteArray before = entry(2, {1, 2, 3}) + entry(0, {4, 5, 6});
    writeFile("e.lot", before);
    // And a file that holds one record more than it counts: the append overwrites that one.
    const QByteArray spare = entry(1, {1, 2, 3}) + entry(0, {7, 8, 9});
    writeFile("spare.lot", spare);
    for (const char* name : {"e.lot", "spare.lot"}) {
        // Armed afresh for each file and reset afterwards, so both files meet the fault at the
        // same write or flush.
        fileFaults().failAt(GetParam().step, GetParam().n);
        {
            DrawFile file(this->file(name));
            const Appended a = appendEntry(file, numbers({10, 20, 30}, 0));
            EXPECT_EQ(a.result, DrawFile::Append::Failed);
            // The reported reason is the one the injected fault gives for its step.
            EXPECT_EQ(a.reason, FileFaults::reason(GetParam().step));
        }
        fileFaults().reset();
    }
    EXPECT_EQ(readFile("e.lot"), before);
    EXPECT_EQ(readFile("spare.lot"), spare);
}

INSTANTIATE_TEST_SUITE_P(Steps, AppendFaults,
                         ::testing::Values(AppendFault{"RecordWrite", FileFaults::Step::Write, 1},
                                           AppendFault{"RecordFlush", FileFaults::Step::Flush, 1},
                                           AppendFault{"CountWrite", FileFaults::Step::Write, 2},
                                           AppendFault{"CountFlush", FileFaults::Step::Flush, 2}),
                         [](const ::testing::TestParamInfo<AppendFault>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(EntryFile, ReadingTakesTheSoundCountedRecordsButNeverMoreThanTheFileHolds) {
    using fixture::entry;
    // Record 1 counts 3. The second record, with 21834 as a ball, is left out and the third is
    // kept. The fourth lies beyond the count, so two records come back, the second of them
    // starting with 7.
    writeFile("e.lot", entry(3, {1, 2, 3}) + entry(0, {4, 21834, 6}) + entry(0, {7, 8, 9}) +
                           entry(0, {10, 11, 12}));
    std::vector<DrawRecord> got = readCounted(file("e.lot"), DrawKind::Entries);
    ASSERT_EQ(got.size(), 2U);
    EXPECT_EQ(got[1].balls[0], 7);
    // Undated records are no draws.
    EXPECT_TRUE(readCounted(file("e.lot"), DrawKind::Results).empty());

    // A count of 32767 over a one-record file yields just that one record.
    writeFile("damaged.lot", entry(32767, {1, 2, 3}));
    EXPECT_EQ(readCounted(file("damaged.lot"), DrawKind::Entries).size(), 1U);
    // A missing file reads as no records.
    EXPECT_TRUE(readCounted(file("missing.lot"), DrawKind::Entries).empty());
}

}  // namespace
