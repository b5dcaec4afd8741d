// The random-access record files and the two shared record layouts, byte for byte.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "shared/drawrecord.h"
#include "shared/filefaults.h"
#include "shared/gamerecord.h"
#include "shared/recordfile.h"
#include "support/bytes.h"
#include "support/damagedfiles.h"
#include "support/kestrovatest.h"

using namespace fixture;

class RecordFiles : public KestrovaTest {};

// Reading a missing file gives zeros and leaves the file behind with no bytes. That means a count
// of 0 for the draw file and GameRecord::kSize zero bytes for the game record.
TEST_F(RecordFiles, MissingFileReadsAsZerosAndIsLeftBehindEmpty) {
    EXPECT_EQ(drawFileCount(file("Lotto.rtl")), 0);
    EXPECT_TRUE(exists("Lotto.rtl"));
    EXPECT_EQ(readFile("Lotto.rtl").size(), 0);
    EXPECT_EQ(readGameRecord(file("game1.dat")).toBytes(), QByteArray(GameRecord::kSize, 0));
    EXPECT_TRUE(exists("game1.dat"));
}

TEST_F(RecordFiles, RecordPastTheEndReadsAsZerosAndShortRecordIsPadded) {
    // Only the first 20 of the record's 28 bytes are written. Count 1 survives from the front of
    // the record, while the missing tail reads as zeros, so balls[3] is 0.
    writeFile("x.lot", entry(1, {1, 2, 3}).left(20));
    DrawFile f(file("x.lot"));
    DrawRecord first = f.read(1);
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(first.balls[3], 0);
    // Record 5 lies wholly past the end of the file and reads as a default DrawRecord.
    EXPECT_EQ(f.read(5), DrawRecord{});
}

TEST_F(RecordFiles, DrawRecordLayoutMatchesHandMadeBytes) {
    // The bytes are built field by field, and the round trip through fromBytes and toBytes must
    // return them unchanged. Six balls are given for seven slots, so the seventh reads back as 0.
    const QByteArray bytes = draw(3, 2, 5, 3, 2012, {1, 5, 12, 23, 34, 45}, 7);
    ASSERT_EQ(bytes.size(), DrawRecord::kSize);
    DrawRecord r = DrawRecord::fromBytes(bytes);
    EXPECT_EQ(r.count, 3);
    EXPECT_EQ(r.ordinal, 2);
    EXPECT_EQ(r.day, 5);
    EXPECT_EQ(r.month, 3);
    EXPECT_EQ(r.year, 2012);
    EXPECT_EQ(r.balls, (std::array<qint16, 7>{1, 5, 12, 23, 34, 45, 0}));
    EXPECT_EQ(r.extra, 7);
    EXPECT_EQ(r.toBytes(), bytes);
}

TEST_F(RecordFiles, LargeAndNegativeFieldsKeepTheirBytes) {
    // 70000 does not fit in 16 bits and -1 is negative, yet both read back and re-encode
    // unchanged. The count field is wider than the 16-bit balls, and ordinal keeps its sign.
    QByteArray bytes = draw(70000, -1, 31, 12, 3299, {65, 64, 63, 62, 61, 60, 59}, 16);
    DrawRecord r = DrawRecord::fromBytes(bytes);
    EXPECT_EQ(r.count, 70000);
    EXPECT_EQ(r.ordinal, -1);
    EXPECT_EQ(r.toBytes(), bytes);
}

TEST_F(RecordFiles, WritesExtendWithZerosAndNeverShorten) {
    // The file starts as three 28-byte records with count 2. setCount(1) lowers record 1's count
    // without cutting the file. Writing record 5 then grows the file, and the gap at record 4 is
    // filled with zeros.
    writeFile("x.lot", entry(2, {1}) + entry(0, {2}) + entry(0, {3}));
    {
        DrawFile f(file("x.lot"));
        ASSERT_TRUE(f.setCount(1));
        DrawRecord r;
        r.balls[0] = 9;
        ASSERT_TRUE(f.write(5, r));
    }
    const QByteArray bytes = readFile("x.lot");
    // Records are numbered from 1, so record 5 ends at byte 5 * 28 = 140.
    ASSERT_EQ(bytes.size(), 5 * 28);
    EXPECT_EQ(bytes.left(28), entry(1, {1}));
    EXPECT_EQ(bytes.mid(56, 28), entry(0, {3}));
    // Record 4 was never written and is zero-filled. Record 3 keeps its original bytes at offset
    // 56, even though it is now behind the count.
    EXPECT_EQ(bytes.mid(84, 28), QByteArray(28, '\0'));
    EXPECT_EQ(bytes.mid(112, 28), entry(0, {9}));
}

TEST_F(RecordFiles, CountsAreWalkedWithinSixteenBits) {
    // narrowCount clamps into 0..32767 instead of wrapping. 32768 and 100000 become 32767, and -5
    // becomes 0.
    EXPECT_EQ(narrowCount(0), 0);
    EXPECT_EQ(narrowCount(32767), 32767);
    EXPECT_EQ(narrowCount(32768), 32767);
    EXPECT_EQ(narrowCount(100000), 32767);
    EXPECT_EQ(narrowCount(-5), 0);
    // The count of 65539 would wrap to 3 if it were cut to 16 bits. The file holds 32767 records
    // (one entry plus 32766 zero ones), so the count is clamped to 32767.
    writeFile("big.lot", entry(65536 + 3, {1}) + QByteArray(32766 * 28, '\0'));
    EXPECT_EQ(drawFileCount(file("big.lot")), 32767) << "never wraps to a small count";
}

TEST_F(RecordFiles, StaleRecordsBehindCountZeroAreNotCounted) {
    // Only record 1's count field is read. Record 2's 7 is left over from earlier and does not
    // raise the count above 0.
    writeFile("x.lot", entry(0, {1, 2, 3}) + entry(7, {4, 5, 6}));
    EXPECT_EQ(drawFileCount(file("x.lot")), 0);
}

TEST_F(RecordFiles, GameRecordLayoutMatchesHandMadeBytes) {
    // The layout is built by hand. It has 12 name bytes, seven le16 fields, 16 le16 prize-level
    // flags, 8 le16 draw days, one le16 colour, a 2-byte id and a 10-byte name. That comes to 12 +
    // 14 + 32 + 16 + 2 + 2 + 10 = 88 bytes, and the assertion ties this to GameRecord::kSize.
    QByteArray bytes = text("Lotto", 12);
    for (int v : {6, 1, 49, 0, 10, 6, 1}) {
        bytes += le16(v);
    }
    for (int k = 0; k < 16; ++k) {
        // Prize levels 2 through 9 are set to 1 and all others to 0, so the reads at indexes 1, 2
        // and 9 check both edges.
        bytes += le16(k >= 2 && k <= 9 ? 1 : 0);
    }
    for (int k = 0; k < 8; ++k) {
        // Only draw days 4 and 7 are non-zero, and each holds its own index. This lets a misplaced
        // slot show up as a wrong value.
        bytes += le16(k == 4 || k == 7 ? k : 0);
    }
    bytes += le16(1) + QByteArray("PB") + text("Powerball", 10);
    ASSERT_EQ(bytes.size(), GameRecord::kSize);

    GameRecord g = GameRecord::fromBytes(bytes);
    // Names keep their blank padding on reading, so "Lotto" comes back as 12 characters.
    EXPECT_EQ(g.name, QStringLiteral("Lotto       "));
    EXPECT_EQ(g.ballsdrawn, 6);
    EXPECT_EQ(g.bonusdrawn, 1);
    EXPECT_EQ(g.mainpool, 49);
    EXPECT_EQ(g.bonusfrommain, 0);
    EXPECT_EQ(g.bonuspool, 10);
    EXPECT_EQ(g.mainperentry, 6);
    EXPECT_EQ(g.bonusperentry, 1);
    EXPECT_EQ(g.prizelevels[1], 0);
    EXPECT_EQ(g.prizelevels[2], 1);
    EXPECT_EQ(g.prizelevels[9], 1);
    EXPECT_EQ(g.drawdays[4], 4);
    EXPECT_EQ(g.drawdays[7], 7);
    EXPECT_EQ(g.drawdays[1], 0);
    EXPECT_EQ(g.ballcolour, 1);
    EXPECT_EQ(g.extraballid, QStringLiteral("PB"));
    EXPECT_EQ(g.extraballname, QStringLiteral("Powerball "));
    EXPECT_EQ(g.toBytes(), bytes);
}

TEST_F(RecordFiles, GameRecordTextIsSingleByteAndBlankPadded) {
    GameRecord g;
    g.name = QStringLiteral("Lotto\u20ac");  // the euro sign is one byte, 0x80
    g.extraballid = QStringLiteral("E");
    // Text longer than its field is cut, and shorter text is padded with blanks. "E" becomes "E "
    // at offset 12 + 14 + 32 + 16 + 2 = 76, and the long name is cut to its first 10 bytes at
    // offset 78.
    g.extraballname = QStringLiteral("A name that is too long");
    const QByteArray b = g.toBytes();
    EXPECT_EQ(b.left(12), QByteArray("Lotto\x80      "));
    EXPECT_EQ(b.mid(76, 2), QByteArray("E "));
    EXPECT_EQ(b.mid(78, 10), QByteArray("A name tha"));
    // Reading maps that byte back to the same character, so the one-byte-per-character encoding
    // holds in both directions.
    EXPECT_EQ(GameRecord::fromBytes(b).name, QStringLiteral("Lotto\u20ac      "));
}

TEST_F(RecordFiles, ZeroLengthSlotFileIsUndefined) {
    // An empty slot file reads as zeros throughout. Its name is therefore 12 NUL characters, not
    // blanks, since padding comes only from stored bytes.
    writeFile("game2.dat", {});
    GameRecord g = readGameRecord(file("game2.dat"));
    EXPECT_EQ(g.ballsdrawn, 0);
    EXPECT_EQ(g.mainpool, 0);
    EXPECT_EQ(g.name, QString(12, QChar(0)));
}

TEST_F(RecordFiles, FileThatCannotBeOpenedReadsZerosAndRefusesWritesWithTheSystemsReason) {
    // The folder does not exist, so the file never opens. Reads still give 28 zero bytes, while
    // writes fail and error() carries the system's own text.
    RecordFile f(dataPath() + "/no-such-folder/x.lot", 28);
    EXPECT_FALSE(f.isOpen());
    EXPECT_EQ(f.read(1), QByteArray(28, '\0'));
    EXPECT_FALSE(f.write(1, QByteArray(28, 'x')));
    EXPECT_EQ(f.error(), QStringLiteral("No such file or directory"));
    DrawFile d(dataPath() + "/no-such-folder/x.lot");
    // DrawFile reports the same failed open as Append::Failed with the same error text.
    EXPECT_EQ(d.append(DrawRecord{}), DrawFile::Append::Failed);
    EXPECT_EQ(d.error(), QStringLiteral("No such file or directory"));
}

TEST_F(RecordFiles, AFailedRecordWriteGivesTheSeamsReason) {
    writeFile("x.lot", entry(1, {1, 2, 3}));
    for (const FileFaults::Step step : {FileFaults::Step::Write, FileFaults::Step::Flush}) {
        // failAt makes the chosen step fail once. For both the write step and the flush step, the
        // write is refused, error() gives that step's reason, and the file keeps its bytes.
        fileFaults().failAt(step, 1);
        DrawFile f(file("x.lot"));
        EXPECT_FALSE(f.write(1, DrawRecord{}));
        EXPECT_EQ(f.error(), FileFaults::reason(step));
        EXPECT_EQ(readFile("x.lot"), entry(1, {1, 2, 3}));
    }
}

TEST_F(RecordFiles, AppendWritesTheNextRecordAndRaisesTheCount) {
    // Record 2 holds stale 9s behind count 1. append writes the new draw over them as record 2 and
    // raises record 1's count to 2, leaving the file length unchanged.
    writeFile("x.lot", entry(1, {1, 2, 3}) + entry(0, {9, 9, 9}));
    DrawRecord r;
    r.balls = {4, 5, 6, 0, 0, 0, 0};
    {
        DrawFile f(file("x.lot"));
        EXPECT_EQ(f.append(r), DrawFile::Append::Done);
    }
    EXPECT_EQ(readFile("x.lot"), entry(2, {1, 2, 3}) + entry(0, {4, 5, 6}));

    writeFile("new.lot", {});
    // On an empty file, append writes record 1 with a count field of 1.
    DrawFile(file("new.lot")).append(r);
    EXPECT_EQ(readFile("new.lot"), entry(1, {4, 5, 6}));
}

TEST_F(RecordFiles, AppendRefusesToPassTheCountLimit) {
    // The count is at the limit of 32767 and all 32767 records are present. append answers Full
    // rather than Failed, and the file is unchanged.
    const QByteArray full = entry(32767, {1}) + entry(0, {2}).repeated(32766);
    writeFile("full.lot", full);
    DrawFile f(file("full.lot"));
    EXPECT_EQ(f.append(DrawRecord::fromBytes(entry(0, {3}))), DrawFile::Append::Full);
    EXPECT_EQ(readFile("full.lot"), full) << "nothing written past the limit";
    EXPECT_FALSE(recordLimitMessage().isEmpty());
}

TEST_F(RecordFiles, ReadOnlyFileIsReadButNotWritten) {
    // Told from the permission bits, so root, whom the system lets write it, is refused too.
    writeFile("ro.lot", entry(1, {1, 2, 3}));
    // With read permission only for owner and group, reading still works.
    QFile::setPermissions(file("ro.lot"), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    DrawFile f(file("ro.lot"));
    EXPECT_EQ(f.count(), 1);
    EXPECT_EQ(f.read(1).balls[2], 3);
    // Both changes are refused before anything is written, and error() names the file as not
    // writable.
    EXPECT_FALSE(f.setCount(0));
    EXPECT_EQ(f.append(DrawRecord{}), DrawFile::Append::Failed);
    EXPECT_EQ(f.error(), QStringLiteral("Existing file %1 is not writable").arg(file("ro.lot")));
    EXPECT_EQ(readFile("ro.lot"), entry(1, {1, 2, 3}));
}

TEST_F(RecordFiles, ACountNeverPassesTheRecordsTheFileHolds) {
    // One record whose count says 32767: one entry, not 32,767 blank ones.
    const QByteArray one = entry(32767, {1, 2, 3});
    // With only one record held, the count is taken as 1 both from the file and from an in-memory
    // DrawImage of the same bytes.
    writeFile("one.lot", one);
    EXPECT_EQ(drawFileCount(file("one.lot")), 1);
    EXPECT_EQ(DrawImage(one).count(), 1);
    // A torn last record is not counted.
    writeFile("torn.lot", entry(3, {1}) + entry(0, {2}) + entry(0, {3}).left(20));
    EXPECT_EQ(drawFileCount(file("torn.lot")), 2);
    // Such a file is damaged: nothing is appended to it.
    EXPECT_EQ(DrawFile(file("one.lot")).append(DrawRecord::fromBytes(entry(0, {4, 5, 6}))),
              DrawFile::Append::Failed);
    EXPECT_EQ(readFile("one.lot"), one);
}

// Every writer of an entry file or a results history goes through DrawFile or writeDrawFile:
// each refuses a damaged file, names it, and leaves it byte for byte; a sound one is written.
TEST_F(RecordFiles, EveryWriteOntoADamagedFileIsRefusedAndTheFileKeptByteForByte) {
    // Both kinds are run against every damaged copy of a sound ten-record file. damagedCopies
    // supplies each copy's bytes, its name and how many records it should report as unreadable.
    for (const DrawKind kind : {DrawKind::Entries, DrawKind::Results}) {
        const QByteArray sound = kind == DrawKind::Entries ? tenEntries() : tenDraws();
        const char* const kindName = kind == DrawKind::Entries ? "entries " : "draws ";
        for (const DamagedFile& c : damagedCopies(sound)) {
            SCOPED_TRACE(std::string(kindName) + c.name);
            const QString path = file("x.lot");
            writeFile("x.lot", c.bytes);
            // The reason names the file's kind and its path, and every refusal below must give
            // this exact text.
            const QString reason = damagedFileReason(path, kind);
            EXPECT_EQ(reason,
                      QStringLiteral("%1 \"%2\" is damaged.")
                          .arg(kind == DrawKind::Entries ? "The entry file" : "The results history",
                               path));
            EXPECT_EQ(DrawImage(c.bytes).unreadable(kind), c.unreadable);
            EXPECT_TRUE(drawFileDamaged(path, kind));
            EXPECT_EQ(drawFileRefusal(path, kind), reason);

            // Every writing path is refused on a damaged file: append, rewriting record 1 with its
            // own bytes, setCount and writeDrawFile with the sound bytes. Each gives the same
            // reason, and the file keeps its damaged bytes.
            DrawFile f(path, kind);
            EXPECT_EQ(f.append(DrawRecord::fromBytes(sound.mid(28, 28))), DrawFile::Append::Failed);
            EXPECT_EQ(f.error(), reason);
            EXPECT_FALSE(f.write(1, f.read(1)));
            EXPECT_FALSE(f.setCount(1));
            QString error;
            EXPECT_FALSE(writeDrawFile(path, sound, kind, &error));
            EXPECT_EQ(error, reason);
            EXPECT_EQ(readFile("x.lot"), c.bytes);
        }
        // Restoring the sound bytes clears the refusal, so the damage check reads the file's
        // current bytes each time.
        writeFile("x.lot", sound);
        EXPECT_TRUE(drawFileRefusal(file("x.lot"), kind).isEmpty());
        // Nor does a copy read while the file was damaged replace it once it is mended.
        for (const DamagedFile& c : damagedCopies(sound)) {
            SCOPED_TRACE(std::string(kindName) + "written: " + c.name);
            QString error;
            // writeDrawFile also checks the bytes it is given. A damaged copy is refused onto a
            // sound file, with the reason naming the target path, and the sound file keeps its
            // bytes.
            EXPECT_FALSE(writeDrawFile(file("x.lot"), c.bytes, kind, &error));
            EXPECT_EQ(error, damagedFileReason(file("x.lot"), kind));
            EXPECT_EQ(readFile("x.lot"), sound);
        }
        // A one-record file is made of le32(1) followed by the other 24 bytes of sound's first
        // record. After append adds sound's record 2, the expected file is le32(2) plus the first
        // 52 bytes after the count field.
        const QByteArray one = le32(1) + sound.mid(4, 24);
        EXPECT_TRUE(writeDrawFile(file("x.lot"), one, kind));
        EXPECT_EQ(readFile("x.lot"), one);
        EXPECT_EQ(DrawFile(file("x.lot"), kind).append(DrawRecord::fromBytes(sound.mid(28, 28))),
                  DrawFile::Append::Done);
        EXPECT_EQ(readFile("x.lot"), le32(2) + sound.mid(4, 52));
    }
}

TEST_F(RecordFiles, WhatCannotBeReadIsNeverWrittenOntoAndAMissingFileIsWritten) {
    // A folder named like a draw file is refused as "not a file" and is also reported as damaged.
    ASSERT_TRUE(QDir(dataPath()).mkdir("folder.lot"));
    EXPECT_EQ(drawFileRefusal(file("folder.lot"), DrawKind::Entries),
              "The entry file \"" + file("folder.lot") + "\" is not a file.");
    // What is no file is named as damaged files are, and so marked in the file lists.
    EXPECT_TRUE(drawFileDamaged(file("folder.lot"), DrawKind::Entries));
    // A missing file draws no refusal, and checking it does not create it. writeDrawFile then
    // creates it.
    EXPECT_TRUE(drawFileRefusal(file("missing.lot"), DrawKind::Entries).isEmpty());
    EXPECT_FALSE(exists("missing.lot")) << "looking at a file never makes it";
    EXPECT_TRUE(writeDrawFile(file("missing.lot"), entry(1, {1, 2, 3}), DrawKind::Entries));
}

// What no writer of this program stores makes a record junk; what a writer stores never does.
TEST(DrawRecordContent, OnlyWhatAWriterCanStoreIsSound) {
    struct Row {
        const char* what;
        QByteArray bytes;
        bool soundAsDraw;
        bool soundAsEntry;
    };
    // Balls and extras are accepted from 1 to 65; 66 and negative values are not. Dates must be
    // real calendar dates: 29 February 2012 and year 3299 pass, while 31 February, month 13, year
    // 0 and a negative year fail. A 0 among the balls and a bare entry of numbers are accepted as
    // an entry but not as a draw.
    const Row rows[] = {
        {"a draw", draw(1, 1, 5, 3, 2012, {1, 5, 12, 23, 34, 45}, 7), true, true},
        {"an entry as most writers store it", entry(1, {1, 5, 12, 23, 34, 45}, 7), false, true},
        {"the optimiser's entry, dated", draw(0, 0, 29, 2, 2012, {3, 9, 27}, 0), true, true},
        {"seven balls and the highest number",
         draw(0, 0, 31, 12, 3299, {65, 64, 63, 62, 61, 60, 59}, 65), true, true},
        {"a ball of an old, larger pool", draw(0, 0, 1, 1, 2001, {1, 2, 59}, 0), true, true},
        {"a ball past 65", draw(0, 0, 5, 3, 2012, {1, 2, 21834}, 0), false, false},
        {"a negative ball", draw(0, 0, 5, 3, 2012, {1, 2, 3, 4, -3}, 0), false, false},
        {"an extra past 65", draw(0, 0, 5, 3, 2012, {1, 2, 3}, 66), false, false},
        {"a negative extra", draw(0, 0, 5, 3, 2012, {1, 2, 3}, -1), false, false},
        {"31 February", draw(0, 0, 31, 2, 2012, {1, 2, 3}, 0), false, false},
        {"month 13", draw(0, 0, 1, 13, 2012, {1, 2, 3}, 0), false, false},
        {"year 0", draw(0, 0, 1, 1, 0, {1, 2, 3}, 0), false, false},
        {"a negative year", draw(0, 0, 1, 1, -2012, {1, 2, 3}, 0), false, false},
        {"only the day of 0/0/0", draw(0, 0, 5, 0, 0, {1, 2, 3}, 0), false, false},
        {"a draw without its second number", draw(0, 0, 5, 3, 2012, {1, 0, 3, 4, 5, 6}, 0), false,
         true},
        {"a record of zeros", entry(0, {}), false, false},
        {"an entry of two numbers", entry(0, {4, 9}), false, true},
    };
    for (const Row& row : rows) {
        const DrawRecord r = DrawRecord::fromBytes(row.bytes);
        EXPECT_EQ(drawRecordSound(r, DrawKind::Results), row.soundAsDraw) << row.what;
        EXPECT_EQ(drawRecordSound(r, DrawKind::Entries), row.soundAsEntry) << row.what;
    }
}

// A file is damaged by its size and count or by junk in a counted record; junk behind the count
// is no record of the file. The unread records are what the box tells the player.
TEST(DrawRecordContent, DamageAndUnreadRecordsOfAWholeFile) {
    // The count field of a is 3, so a + b + b counts three records. Each row below varies only
    // what the count covers.
    const QByteArray a = draw(3, 1, 1, 3, 2012, {1, 2, 3}, 0);
    const QByteArray b = draw(0, 2, 2, 3, 2012, {4, 5, 6}, 0);
    const QByteArray junk = draw(0, 3, 3, 3, 2012, {-32359, 21422, -23753}, 0);
    struct Row {
        const char* what;
        QByteArray bytes;
        bool damaged;
        int unreadable;
    };
    // Junk at record 3 behind a count of 2 is ignored. Junk at record 2 within the count is 1
    // unreadable. A count of 10 over 2 records gives 10 - 2 = 8. A count of -1 over two records
    // and a 5-byte tail gives 3, the records held plus the part one. A count of 32768 over 32768
    // records gives 32768.
    const Row rows[] = {
        {"sound", a + b + b, false, 0},
        {"empty", {}, false, 0},
        {"junk behind the count", draw(2, 1, 1, 3, 2012, {1, 2, 3}, 0) + b + junk, false, 0},
        {"junk in the middle", a + junk + b, true, 1},
        {"a part record", a + b + b + QByteArray(10, '\x7f'), true, 1},
        {"a count past the records held", draw(10, 1, 1, 3, 2012, {1, 2, 3}, 0) + b, true, 8},
        {"a negative count", draw(-1, 1, 1, 3, 2012, {1, 2, 3}, 0) + b + b.left(5), true, 3},
        {"a count past the limit, every record held",
         draw(32768, 1, 1, 3, 2012, {1, 2, 3}, 0) + b.repeated(32767), true, 32768},
    };
    const QTemporaryDir folder;
    const QString path = folder.filePath("x.rtl");
    for (const Row& row : rows) {
        const DrawImage image(row.bytes);
        EXPECT_EQ(image.damaged(DrawKind::Results), row.damaged) << row.what;
        EXPECT_EQ(image.unreadable(DrawKind::Results), row.unreadable) << row.what;
        // The file on disk is told alike, from its counted records alone.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(row.bytes), row.bytes.size());
        f.close();
        // The same bytes written to disk must get the same damage verdict as the in-memory image.
        EXPECT_EQ(drawFileDamaged(path, DrawKind::Results), row.damaged) << row.what;
    }
    // A count no writer stores, as random bytes give: every record held and the part one, not
    // the thousands it claims.
    EXPECT_EQ(DrawImage(le32(1 << 20) + QByteArray(35 * 28 - 4 + 20, '\x5a'))
                  .unreadable(DrawKind::Entries),
              36);
    // 32768 is one past the limit. The 99 * 28 bytes hold 99 records, and all of them are reported
    // unreadable.
    EXPECT_EQ(DrawImage(le32(32768) + QByteArray(99 * 28 - 4, '\0')).unreadable(DrawKind::Entries),
              99);
    // sound judges a single counted record. Record 1 of a + junk + b passes, and the junk at
    // record 2 fails.
    EXPECT_TRUE(DrawImage(a + junk + b).sound(1, DrawKind::Results));
    EXPECT_FALSE(DrawImage(a + junk + b).sound(2, DrawKind::Results));
}
