// The fanfare is played from a private copy of the bytes read once through the bounded open: the
// effect, which opens what it is given on a thread of its own, never sees the folder's name.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "platform/events.h"
#include "platform/sound.h"
#include "shared/filefaults.h"
#include "support/abruptend.h"
#include "support/inplace.h"
#include "support/kestrovatest.h"

namespace {

class Sound : public KestrovaTest {
protected:
    void SetUp() override {
        KestrovaTest::SetUp();
        // The copies are made in the temporary folder: this test's own.
        ASSERT_TRUE(QDir(dataPath()).mkdir(QStringLiteral("tmp")));
        oldTmp_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(file(QStringLiteral("tmp"))));
    }
    void TearDown() override {
        qputenv("TMPDIR", oldTmp_);
        KestrovaTest::TearDown();
    }

    static QByteArray fanfare() {
        QFile wav(QStringLiteral(KESTROVA_DATA "/tada.wav"));
        return wav.open(QIODevice::ReadOnly) ? wav.readAll() : QByteArray();
    }
    static QByteArray bytesOf(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QByteArray oldTmp_;
};

TEST_F(Sound, APlayableFileIsCopiedOnceIntoAPrivateFileAndACopyIsMadeAgainOnlyForNewBytes) {
    writeFile("tada.wav", fanfare());
    const QString copy = platform::playedSoundCopy(file("tada.wav"));
    ASSERT_FALSE(copy.isEmpty());
    EXPECT_EQ(QFileInfo(copy).path(), file("tmp"));
    EXPECT_EQ(bytesOf(copy), fanfare());
    EXPECT_EQ(QFileInfo(copy).permissions() &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    EXPECT_EQ(platform::playedSoundCopy(file("tada.wav")), copy);

    // A link is followed to a file; its bytes are the same, and so is the copy.
    ASSERT_TRUE(QFile::link(file("tada.wav"), file("linked.wav")));
    EXPECT_EQ(platform::playedSoundCopy(file("linked.wav")), copy);

    // Other bytes: a new copy in place of the old one.
    writeFile("tada.wav", fanfare().left(1000));
    const QString changed = platform::playedSoundCopy(file("tada.wav"));
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_NE(changed, copy);
    EXPECT_EQ(bytesOf(changed), fanfare().left(1000));
    EXPECT_FALSE(QFileInfo::exists(copy));

    // A copy that went (a cleaner of the temporary folder) is made again.
    ASSERT_TRUE(QFile::remove(changed));
    const QString again = platform::playedSoundCopy(file("tada.wav"));
    EXPECT_EQ(bytesOf(again), fanfare().left(1000));
}

TEST_F(Sound, NothingButAShortRegularFileIsCopied) {
    EXPECT_TRUE(platform::playedSoundCopy(file("missing.wav")).isEmpty());
    for (const InPlace what : everyThingInPlace()) {
        SCOPED_TRACE(inPlaceName(what));
        putInPlace(file("tada.wav"), what, platform::kLargestSoundFile);
        const QString before = thingAt(file("tada.wav"));
        {
            const ReadWatch watch("copying the fanfare", platform::kLargestSoundFile + 1);
            EXPECT_TRUE(platform::playedSoundCopy(file("tada.wav")).isEmpty());
        }
        EXPECT_EQ(thingAt(file("tada.wav")), before);
    }
    EXPECT_TRUE(QDir(file("tmp")).isEmpty());
}

// A copy that cannot be written whole plays nothing and leaves nothing behind; the next play
// makes it again.
TEST_F(Sound, ACopyThatCannotBeWrittenPlaysNothing) {
    writeFile("tada.wav", fanfare());
    for (const FileFaults::Step step : {FileFaults::Step::Write, FileFaults::Step::Flush}) {
        SCOPED_TRACE(static_cast<int>(step));
        fileFaults().failAt(step, 1);
        EXPECT_TRUE(platform::playedSoundCopy(file("tada.wav")).isEmpty());
        EXPECT_EQ(fileFaults().seen(step), 1);
        EXPECT_TRUE(QDir(file("tmp")).isEmpty());
        fileFaults().reset();
    }
    const QString copy = platform::playedSoundCopy(file("tada.wav"));
    ASSERT_FALSE(copy.isEmpty());
    EXPECT_EQ(bytesOf(copy), fanfare());
}

// Watches a named pipe for a reader, from a thread of its own: a writer's open that must not wait
// finds one when a thread of this process has the pipe open for reading, or waits in that open.
// Such a thread cannot be made to return (the effect's would hold the program's end, or its next
// change of sound, for ever), so the process ends there with the failure.
class PipeWatch {
public:
    explicit PipeWatch(const QString& pipe)
        : name_(QFile::encodeName(pipe)), watcher_([this] { watch(); }) {}
    ~PipeWatch() {
        done_ = true;
        watcher_.join();
    }
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

private:
    void watch() {
        while (!done_) {
            if (const int fd = ::open(name_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                fd >= 0) {
                endTestProcess("a thread opened the pipe " + name_.toStdString() +
                               " that the name was swapped for");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    QByteArray name_;
    std::atomic<bool> done_ = false;
    std::thread watcher_;
};

// Swaps the name for a pipe right after each play, while the effect loads what it was handed:
// had it been handed the name, its thread would open the pipe and wait there for ever, the next
// change of source would wait for that thread, and this process would never end.
TEST_F(Sound, ANameSwappedForAPipeAfterThePlayIsNeverOpenedByTheEffect) {
    platform::setSoundHandler({});
    writeFile("fanfare.wav", fanfare());
    const QString pipe = file("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const auto pointTo = [](const QString& name, const QString& target) {
        const QString next = name + QStringLiteral(".next");
        return QFile::link(target, next) && ::rename(QFile::encodeName(next).constData(),
                                                     QFile::encodeName(name).constData()) == 0;
    };
    const PipeWatch watch(pipe);
    // A new name each time: the effect loads a source only when it changes.
    for (int round = 0; round < 20; ++round) {
        const QString name = file(QStringLiteral("tada%1.wav").arg(round));
        ASSERT_TRUE(pointTo(name, file("fanfare.wav")));
        platform::playSound(name);
        ASSERT_TRUE(pointTo(name, pipe));
        platform::doEvents();
    }
    // Long enough for the effect's thread to load what it was handed on a quiet machine; only
    // how soon a wrong open shows depends on it.
    QTest::qWait(300);
}

}  // namespace
