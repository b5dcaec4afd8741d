// Reading a file from outside the program no further than the largest it may be: the size is
// looked at first, and at most one byte past the limit is read when the size tells less.
#include <sys/stat.h>

#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "shared/limitedread.h"
#include "support/inplace.h"
#include "support/kestrovatest.h"

using Outcome = LimitedRead::Outcome;

namespace {

class Limited : public KestrovaTest {};

// The limit of 100 puts the cases on both sides of it. Sizes 0, 99 and 100 come back whole with
// Read. A size of 101, one byte over, gives TooLarge with an empty byte array, so a caller never
// receives part of a file.
TEST_F(Limited, AFileUpToTheLimitIsReadWholeOneByteMoreIsTooLarge) {
    struct Case {
        qint64 size;
        Outcome outcome;
    };
    for (const Case& c : {Case{0, Outcome::Read}, Case{99, Outcome::Read}, Case{100, Outcome::Read},
                          Case{101, Outcome::TooLarge}}) {
        SCOPED_TRACE(c.size);
        // The file is rewritten on each pass with c.size copies of 'x', so the expected bytes are
        // exactly what was written for that size.
        const QByteArray bytes(c.size, 'x');
        writeFile("f", bytes);
        const LimitedRead read = readAtMost(file("f"), 100);
        EXPECT_EQ(read.outcome, c.outcome);
        EXPECT_EQ(read.bytes, c.outcome == Outcome::Read ? bytes : QByteArray());
    }
}

TEST_F(Limited, AFileWhoseSizeTellsLessIsReadNoFurtherThanTheLimit) {
    // The system's files give their size as 0 and hold more.
    ASSERT_EQ(QFileInfo(QStringLiteral("/proc/self/maps")).size(), 0);
    // Because the reported size is 0, the size check alone cannot refuse this file. TooLarge with
    // a limit of 16 can only come from reading one byte past the limit, and the bytes stay empty
    // as they do for an ordinary oversized file.
    const LimitedRead read = readAtMost(QStringLiteral("/proc/self/maps"), 16);
    EXPECT_EQ(read.outcome, Outcome::TooLarge);
    EXPECT_TRUE(read.bytes.isEmpty());
}

TEST_F(Limited, WhatIsNoRegularFileIsToldApartWithoutWaitingOnIt) {
    // A named pipe has no writer here, so any open that waited on it would hang the run; every
    // call below must return at once.
    ASSERT_EQ(::mkfifo(QFile::encodeName(file("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dataPath()).mkdir(QStringLiteral("folder")));
    writeFile("real", "abc");
    // The link to a device is set up only when thingsInPlace gives a non-empty result for it. Its
    // case and its notAFileKind check are added under the same flag.
    const bool zero = !thingsInPlace({InPlace::LinkToZero}).empty();
    if (zero) {
        putInPlace(file("zero"), InPlace::LinkToZero, 100);
    }
    // The dangling link points at a name that is never created, while "linked" points at the
    // regular file "real" and must be read through to its three bytes.
    ASSERT_TRUE(QFile::link(file("nowhere"), file("dangling")));
    ASSERT_TRUE(QFile::link(file("real"), file("linked")));
    struct Case {
        const char* name;
        Outcome outcome;
        PathShape shape;
    };
    std::vector<Case> cases{Case{"pipe", Outcome::NotAFile, PathShape::NotAFile},
                            Case{"folder", Outcome::NotAFile, PathShape::NotAFile},
                            Case{"dangling", Outcome::NotAFile, PathShape::NotAFile},
                            Case{"missing", Outcome::Missing, PathShape::Missing},
                            Case{"linked", Outcome::Read, PathShape::File}};
    if (zero) {
        cases.push_back({"zero", Outcome::NotAFile, PathShape::NotAFile});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = file(QString::fromLatin1(c.name));
        const LimitedRead read = readAtMost(path, 100);
        EXPECT_EQ(read.outcome, c.outcome);
        // pathShape must agree with readAtMost in every case. A pipe, a folder, a dangling link
        // and a device link all fall into NotAFile, and only the link to a regular file counts as
        // File.
        EXPECT_EQ(pathShape(path), c.shape);
        QFile opened;
        // openAtMost gives the same outcome as readAtMost even when asked for ReadWrite. The QFile
        // is left open only when the outcome is Read, so on a refusal the caller has nothing to
        // close.
        EXPECT_EQ(openAtMost(path, 100, opened, QIODevice::ReadWrite).outcome, c.outcome);
        EXPECT_EQ(opened.isOpen(), c.outcome == Outcome::Read);
        if (c.outcome != Outcome::Read) {
            // Every refusal's error text contains the path, so the message shows which name was
            // refused.
            EXPECT_TRUE(read.error.contains(path));
        }
    }
    EXPECT_EQ(readAtMost(file("linked"), 100).bytes, QByteArray("abc"));
    EXPECT_EQ(notAFileKind(file("pipe")), QStringLiteral("a named pipe"));
    EXPECT_EQ(notAFileKind(file("folder")), QStringLiteral("a folder"));
    if (zero) {
        EXPECT_EQ(notAFileKind(file("zero")), QStringLiteral("a link to a device"));
    }
    EXPECT_EQ(notAFileKind(file("dangling")), QStringLiteral("a link that leads to no file"));
}

TEST_F(Limited, ANameIsCreatedOrEmptiedOnlyWhereNothingButAFileOfItsOwnHasIt) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(file("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(file("elsewhere"), file("dangling")));
    writeFile("target", "kept");
    ASSERT_TRUE(QFile::link(file("target"), file("linked")));
    QFile f;
    // A dangling link is never followed to make the file it names.
    EXPECT_EQ(createEmpty(file("dangling"), f).outcome, Outcome::Missing);
    EXPECT_FALSE(exists("elsewhere"));
    EXPECT_EQ(createEmpty(file("new"), f).outcome, Outcome::Read);
    EXPECT_TRUE(f.isOpen() && f.isWritable());
    f.close();
    EXPECT_EQ(readFile("new"), QByteArray());
    // openEmptied refuses a pipe and a dangling link, and it also refuses a link to a real file.
    // Because of that, "target" keeps its four bytes, as the check below confirms.
    for (const char* name : {"pipe", "dangling", "linked"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(openEmptied(file(QString::fromLatin1(name)), f).outcome, Outcome::NotAFile);
    }
    EXPECT_FALSE(exists("elsewhere"));
    EXPECT_EQ(readFile("target"), QByteArray("kept"));
    writeFile("received", "old bytes");
    // A plain file of its own is emptied before the write. All of "old bytes" is replaced by
    // "new", and no tail of the old content remains.
    ASSERT_EQ(openEmptied(file("received"), f).outcome, Outcome::Read);
    f.write("new");
    f.close();
    EXPECT_EQ(readFile("received"), QByteArray("new"));
}

}  // namespace
