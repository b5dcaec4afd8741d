// Whatever stands where a results history, an entry file or a game slot belongs: a named pipe, a
// link to the zero device, a folder, a file one byte larger than its kind can be. Every reader
// returns at once, reads nothing of it, and tells it apart; every writer refuses with the reason
// that names it; the thing stays as it was.
#include <gtest/gtest.h>

#include <QFile>

#include "shared/damagenotes.h"
#include "shared/drawrecord.h"
#include "shared/gamerecord.h"
#include "shared/module1.h"
#include "shared/resultshistory.h"
#include "shared/safefile.h"
#include "shared/soundrecords.h"
#include "support/bytes.h"
#include "support/inplace.h"
#include "support/kestrovatest.h"

using namespace fixture;

namespace {

struct Row {
    DrawKind kind;
    InPlace what;
};

std::string nameOf(const Row& row) {
    return std::string(row.kind == DrawKind::Results ? "History" : "EntryFile") +
           inPlaceName(row.what);
}

void PrintTo(const Row& row, std::ostream* os) {
    *os << nameOf(row);
}

std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    return nameOf(info.param);
}

std::vector<Row> rows() {
    std::vector<Row> all;
    for (const DrawKind kind : {DrawKind::Results, DrawKind::Entries}) {
        for (const InPlace what : everyThingInPlace()) {
            all.push_back({kind, what});
        }
    }
    return all;
}

Unusable unusableFor(InPlace what) {
    return what == InPlace::OneByteTooLarge ? Unusable::TooLarge : Unusable::NotAFile;
}

// A reader may read the limit and one byte more, never the endless device.
constexpr qint64 kSlack = 64 * 1024;

}  // namespace

class RecordFileInPlace : public KestrovaTest, public ::testing::WithParamInterface<Row> {};

TEST_P(RecordFileInPlace, IsReadAsNothingNamedAndNeverWrittenOnto) {
    const auto [kind, what] = GetParam();
    const bool history = kind == DrawKind::Results;
    const QString path = file(history ? QStringLiteral("Lotto.rtl") : QStringLiteral("x.lot"));
    putInPlace(path, what, kLargestDrawFile);
    if (what == InPlace::OneByteTooLarge) {
        // Even with a count in its first record, nothing of it is counted.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_EQ(f.write(entry(5, {1, 2, 3})), DrawRecord::kSize);
    }
    const QString before = thingAt(path);
    const QString reason = recordFileUnusable(path, history, unusableFor(what));
    {
        const ReadWatch watch("reading " + path.toStdString(), kLargestDrawFile + kSlack);
        const DrawImage image = readDrawImage(path);
        EXPECT_EQ(image.unusable(), unusableFor(what));
        EXPECT_EQ(image.count(), 0);
        EXPECT_TRUE(image.damaged(kind));
        EXPECT_EQ(readSoundRecords(path, kind).count(), 0);
        EXPECT_EQ(drawFileCount(path), 0);
        EXPECT_TRUE(drawFileDamaged(path, kind));
        EXPECT_EQ(drawFileRefusal(path, kind), reason);
        const std::optional<ResultsHistory> read = ResultsHistory::read(path);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->image().unusable(), unusableFor(what));
        EXPECT_EQ(read->count(), 0);
        EXPECT_TRUE(read->damaged());
    }
    {
        const ReadWatch watch("writing " + path.toStdString(), kSlack);
        DrawFile f(path, kind);
        EXPECT_EQ(f.append(DrawRecord::fromBytes(entry(0, {1, 2, 3}))), DrawFile::Append::Failed);
        EXPECT_EQ(f.error(), reason);
        EXPECT_FALSE(f.write(1, DrawRecord::fromBytes(entry(1, {1, 2, 3}))));
        QString error;
        EXPECT_FALSE(writeDrawFile(path, entry(1, {1, 2, 3}), kind, &error));
        EXPECT_EQ(error, reason);
        // Leaving an entry file that counts nothing deletes it: never this one.
        m1().selectionfile = path;
        deleteemptyselection();
    }
    EXPECT_EQ(thingAt(path), before);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, RecordFileInPlace, ::testing::ValuesIn(rows()), rowName);

class ThingsInPlace : public KestrovaTest {};

TEST_F(ThingsInPlace, AGameSlotReadsAsUndefinedAndSaysWhy) {
    for (const InPlace what : everyThingInPlace()) {
        SCOPED_TRACE(inPlaceName(what));
        const QString path = file("game2.dat");
        putInPlace(path, what, GameRecord::kSize);
        const QString before = thingAt(path);
        {
            const ReadWatch watch("reading " + path.toStdString(), GameRecord::kSize + kSlack);
            Unusable why = Unusable::No;
            EXPECT_EQ(readGameRecord(path, &why).toBytes(), GameRecord{}.toBytes());
            EXPECT_EQ(why, unusableFor(what));
        }
        EXPECT_EQ(thingAt(path), before);
    }
    // A slot file of its one record, or shorter, is read.
    GameRecord slot;
    slot.name = QStringLiteral("Lotto").leftJustified(12);
    slot.ballsdrawn = 6;
    writeFile("game2.dat", slot.toBytes());
    Unusable why = Unusable::NotAFile;
    EXPECT_EQ(readGameRecord(file("game2.dat"), &why).toBytes(), slot.toBytes());
    EXPECT_EQ(why, Unusable::No);
}

// Whole records past what any entry file holds, none counted: still no empty file to delete.
TEST_F(ThingsInPlace, LeavingAnEntryFileOfTooManyRecordsThatCountsNoneKeepsIt) {
    writeFile("x.lot", QByteArray((kMaxRecordCount + 1) * DrawRecord::kSize, '\0'));
    const QString before = thingAt(file("x.lot"));
    m1().selectionfile = file("x.lot");
    deleteemptyselection();
    EXPECT_EQ(thingAt(file("x.lot")), before);
    // One that holds no more than an entry file can goes.
    writeFile("y.lot", QByteArray(kMaxRecordCount * DrawRecord::kSize, '\0'));
    m1().selectionfile = file("y.lot");
    deleteemptyselection();
    EXPECT_FALSE(exists("y.lot"));
}

TEST_F(ThingsInPlace, WholeFileWritesAndRemovalsLeaveWhatIsNoFileAsItIs) {
    for (const InPlace what :
         thingsInPlace({InPlace::Pipe, InPlace::LinkToZero, InPlace::Folder})) {
        SCOPED_TRACE(inPlaceName(what));
        const QString path = file("temp.lot");
        putInPlace(path, what, kLargestDrawFile);
        const QString before = thingAt(path);
        QString error;
        EXPECT_FALSE(writeWholeFile(path, "bytes", &error));
        EXPECT_EQ(error, path + " is not a file");
        EXPECT_FALSE(removeFile(path, &error));
        EXPECT_EQ(error, path + " is not a file");
        EXPECT_EQ(thingAt(path), before);
    }
    // A link to a file is written through, and stays a link.
    writeFile("target.lot", "old");
    ASSERT_TRUE(QFile::link(file("target.lot"), file("linked.lot")));
    EXPECT_TRUE(writeWholeFile(file("linked.lot"), "new"));
    EXPECT_EQ(thingAt(file("linked.lot")), "link to " + file("target.lot"));
    EXPECT_EQ(readFile("target.lot"), QByteArray("new"));
}
