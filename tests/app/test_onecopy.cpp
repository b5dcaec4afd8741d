// One program per data folder: the real program runs as a child process on a folder, and a
// second copy on that folder (here, in the test's process) says so and ends without touching a
// file, whatever sits in the folder. The lock goes with the process, however it ends. A copy
// built before the folder lock, or an installer, holds the file .kestrova.lock; where the folder
// takes no lock at all, a write lock on that file stands in.
//
// A child process is given time no busy machine needs: a wait that runs out shows a program that
// hung, not a slow machine. The programs run on Qt's minimal platform, which says on their error
// output when a window or box is first shown: a program that shows one where it should have been
// refused, or before it took the folder, fails the case at once.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>

#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/app_helpers.h"
#include "app/startup.h"
#include "platform/application.h"
#include "platform/events.h"
#include "platform/folderlock.h"
#include "platform/shell.h"
#include "platform/windows.h"
#include "support/foldersnapshot.h"
#include "support/lockholder.h"
#include "support/waits.h"

namespace {

const QString kProgram = QStringLiteral(KESTROVA_BUILD "/bin/kestrova");
constexpr int kChildPatienceMs = 5 * 60 * 1000;
// What the minimal platform writes when a window gets its first backing store.
constexpr char kWindowShown[] = "QMinimalBackingStore::QMinimalBackingStore";

QString lockFile(const QString& folder) {
    return folder + u'/' + QString::fromUtf16(platform::kFolderLockName);
}

QString refusal(const QString& folder) {
    return QStringLiteral("Kestrova is already running with the files in ") + folder +
           QStringLiteral(", or is being installed there.");
}

// The locks the system lists on a folder or file, each as "FLOCK WRITE 4242" (kind, access,
// process).
QStringList locksOn(const QString& path) {
    struct stat s {};
    if (::stat(QFile::encodeName(path).constData(), &s) != 0) {
        return {};
    }
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    // "1: FLOCK  ADVISORY  WRITE 4242 fe:01:1234 0 EOF"; a waiter's line has "->" after the number.
    const QString node = QStringLiteral("%1:%2:%3")
                             .arg(major(s.st_dev), 2, 16, QLatin1Char('0'))
                             .arg(minor(s.st_dev), 2, 16, QLatin1Char('0'))
                             .arg(s.st_ino);
    QStringList found;
    for (const QString& line : QString::fromLatin1(locks.readAll()).split(u'\n')) {
        const QStringList f = line.split(u' ', Qt::SkipEmptyParts);
        if (f.size() >= 6 && f[1] != u"->" && f[5] == node) {
            found << f[1] + u' ' + f[3] + u' ' + f[4];
        }
    }
    return found;
}

// Whether the process holds a flock on the folder (or file), as the system lists its locks.
bool holdsLock(qint64 pid, const QString& path) {
    return locksOn(path)
               .filter(QRegularExpression(QStringLiteral("^FLOCK \\S+ %1$").arg(pid)))
               .size() > 0;
}

QString thisProcess() {
    return QString::number(QCoreApplication::applicationPid());
}

// A copy of the program on a folder that takes no lock: this test program itself, in the
// disabled case below, holding the stand-in lock in a process of its own until it is killed.
class FallBackCopy {
public:
    explicit FallBackCopy(const QString& folder) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KESTROVA_CHILD_FOLDER"), folder);
        p_.setProcessEnvironment(env);
        // It waits until killed: a test killed first takes it along.
        p_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        p_.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_also_run_disabled_tests"),
                  QStringLiteral("--gtest_filter=FallBackCopyChild.DISABLED_HoldsTheFolder")});
        // "kestrova-lock held", or "elsewhere", or "failed: REASON", on a line of its own.
        const QRegularExpression said(QStringLiteral("\nkestrova-lock ([^\n]*)\n"));
        QString out;
        while (!said.match(out).hasMatch() && p_.waitForReadyRead(kChildPatienceMs)) {
            out += QString::fromLocal8Bit(p_.readAllStandardOutput());
        }
        const QRegularExpressionMatch m = said.match(out);
        state_ = m.hasMatch() ? m.captured(1) : QStringLiteral("nothing said: ") + out;
    }
    ~FallBackCopy() {
        p_.kill();
        p_.waitForFinished(kChildPatienceMs);
    }
    FallBackCopy(const FallBackCopy&) = delete;
    FallBackCopy& operator=(const FallBackCopy&) = delete;

    // "held", "elsewhere" or "failed: REASON".
    const QString& state() const { return state_; }
    qint64 pid() const { return p_.processId(); }

private:
    QProcess p_;
    QString state_;
};

// Who the real programs run as: this process's user, or when that is root (who may write in any
// folder) an unprivileged one, through setpriv.
struct RunAs {
    uid_t uid = 0;
    gid_t gid = 0;
    bool switchUser = false;
    QString whyNot;  // not empty: no such user can be had here
};

// `within`: the folder the test's folders are made in, which that user must reach (a TMPDIR of
// pam_tmpdir's is closed to others).
RunAs unprivileged(const QString& within) {
    RunAs as{::geteuid(), ::getegid(), false, {}};
    if (as.uid != 0) {
        return as;
    }
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr) {
        as.whyNot = QStringLiteral("running as root, and there is no user nobody to switch to");
        return as;
    }
    as = {nobody->pw_uid, nobody->pw_gid, true, {}};
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty()) {
        as.whyNot = QStringLiteral("running as root, and setpriv is not installed");
        return as;
    }
    QProcess trial;
    trial.start(
        setpriv,
        {QStringLiteral("--reuid=%1").arg(as.uid), QStringLiteral("--regid=%1").arg(as.gid),
         QStringLiteral("--clear-groups"), QStringLiteral("test"), QStringLiteral("-x"), within});
    if (!trial.waitForFinished(kChildPatienceMs) || trial.exitStatus() != QProcess::NormalExit) {
        as.whyNot = QStringLiteral("running as root, and setpriv cannot switch to nobody here");
    } else if (trial.exitCode() != 0) {
        as.whyNot = QStringLiteral("running as root, and nobody cannot reach ") + within;
    }
    return as;
}

// The program, copied into a folder whose files it then uses, running as a child process.
class RunningCopy {
public:
    explicit RunningCopy(const QString& folder, const RunAs* as = nullptr) : folder_(folder) {
        const QString program = folder + QStringLiteral("/kestrova");
        if (!QFileInfo::exists(program)) {
            EXPECT_TRUE(QFile::copy(kProgram, program));
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal"));
        env.insert(QStringLiteral("QT_DEBUG_BACKINGSTORE"), QStringLiteral("1"));
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        process_.setReadChannel(QProcess::StandardError);
        // A program left waiting on its box goes with a test that is killed; another user's
        // program gets the signal from setpriv, as the change of user clears it.
        process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        if (as != nullptr && as->switchUser) {
            // The home and runtime folder of the test process are closed to that user: Qt would
            // make a runtime folder of its own in the machine's /tmp.
            EXPECT_TRUE(scratch_.isValid());
            if (::lchown(QFile::encodeName(scratch_.path()).constData(), as->uid, as->gid) == 0) {
                env.insert(QStringLiteral("HOME"), scratch_.path());
                env.insert(QStringLiteral("XDG_RUNTIME_DIR"), scratch_.path());
                process_.setProcessEnvironment(env);
            }
            // setpriv runs the program in its own process: the pid is the program's. It starts
            // in its own folder, where it may not write: the test's may be closed to that user.
            process_.setWorkingDirectory(folder);
            process_.start(
                QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=%1").arg(as->uid),
                 QStringLiteral("--regid=%1").arg(as->gid), QStringLiteral("--clear-groups"),
                 QStringLiteral("--pdeathsig"), QStringLiteral("KILL"), program});
        } else {
            // The minimal platform saves each window's picture where the program starts.
            EXPECT_TRUE(scratch_.isValid());
            process_.setWorkingDirectory(scratch_.path());
            process_.start(program, QStringList{});
        }
        EXPECT_TRUE(process_.waitForStarted(kChildPatienceMs));
    }
    ~RunningCopy() {
        if (process_.state() != QProcess::NotRunning) {
            killHard();
        }
    }
    RunningCopy(const RunningCopy&) = delete;
    RunningCopy& operator=(const RunningCopy&) = delete;

    // Waits until the program has taken the folder (it does so first thing at start-up, before
    // any window).
    bool tookFolder() {
        const QDeadlineTimer deadline(kChildPatienceMs);
        while (!deadline.hasExpired() && process_.state() == QProcess::Running) {
            const bool shown = readError().contains(QLatin1String(kWindowShown));
            if (holdsLock(process_.processId(), folder_)) {
                return true;
            }
            if (shown) {
                ADD_FAILURE() << "the program showed a window without the folder's lock: "
                              << error_.toStdString();
                return false;
            }
            process_.waitForReadyRead(20);
        }
        return false;
    }
    // Waits until the program has shown its first window: its start-up has made its files.
    bool startedUp() {
        const QDeadlineTimer deadline(kChildPatienceMs);
        while (!deadline.hasExpired() && process_.state() == QProcess::Running) {
            if (readError().contains(QLatin1String(kWindowShown))) {
                return true;
            }
            process_.waitForReadyRead(20);
        }
        return false;
    }
    // Waits until the program has said `text` on its error output before showing any window
    // (the box that says it comes after it). A window or box first fails the case at once.
    bool refused(const QString& text) {
        const QDeadlineTimer deadline(kChildPatienceMs);
        while (!deadline.hasExpired()) {
            readError();
            const qsizetype said = error_.indexOf(text);
            const qsizetype shown = error_.indexOf(QLatin1String(kWindowShown));
            if (said >= 0 && (shown < 0 || said < shown)) {
                return true;
            }
            if (shown >= 0) {
                ADD_FAILURE() << "the program showed a window or box without being refused: "
                              << error_.toStdString();
                return false;
            }
            if (process_.state() != QProcess::Running) {
                ADD_FAILURE() << "the program ended: " << error_.toStdString();
                return false;
            }
            process_.waitForReadyRead(100);
        }
        return false;
    }
    bool running() const { return process_.state() == QProcess::Running; }
    qint64 pid() const { return process_.processId(); }
    void killHard() {
        process_.kill();  // SIGKILL: nothing of the program runs after it
        process_.waitForFinished(kChildPatienceMs);
    }

private:
    const QString& readError() {
        error_ += QString::fromLocal8Bit(process_.readAllStandardError());
        return error_;
    }

    QString folder_;
    QTemporaryDir scratch_;
    QProcess process_;
    QString error_;
};

}  // namespace

class OneCopy : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        writeGame(1, game("Lotto", 6, 49));
        writeFile("Lotto12Dec2026.lot", "05-06-07-08-09-10\r\n");
        // The printer choice, which start-up would otherwise make while the test looks.
        writeFile("print.dat", "");
    }
    void TearDown() override {
        platform::setFolderLockFault(0);
        // A program run as another user owned the folder, in a folder open to all: a link it put
        // in the folder's place is neither followed by the mode below nor emptied with the folder.
        struct stat s {};
        if (::lstat(QFile::encodeName(dataPath()).constData(), &s) == 0 && !S_ISDIR(s.st_mode)) {
            ADD_FAILURE() << "the data folder was replaced";
            QFile::remove(dataPath());
        }
        // Writable again, so the folder can go.
        QFile::setPermissions(dataPath(), kWritable);
        MainWindowTest::TearDown();
    }
    // The folder's entries but the program itself (a large binary, no use in a failure's diff):
    // a file's bytes (the lock file's size), or what a link points to, or that an entry is a
    // FIFO. Nothing is opened but regular files.
    Files playersFiles() const {
        Files files;
        const QDir::Filters all =
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        for (const QFileInfo& entry : QDir(dataPath()).entryInfoList(all)) {
            struct stat s {};
            const std::string name = entry.fileName().toStdString();
            if (name == "kestrova" ||
                ::lstat(QFile::encodeName(entry.filePath()).constData(), &s) != 0) {
                continue;
            }
            if (S_ISLNK(s.st_mode)) {
                files[name] = "link to " + entry.symLinkTarget().toStdString();
            } else if (S_ISFIFO(s.st_mode)) {
                files[name] = "fifo";
            } else if (S_ISREG(s.st_mode) && platform::isFolderLockFile(entry.fileName())) {
                // Never opened: closing it would drop this process's write lock on it.
                files[name] = "lock file of " + std::to_string(s.st_size) + " bytes";
            } else if (S_ISREG(s.st_mode)) {
                files[name] = readFile(entry.fileName()).toStdString();
            } else {
                files[name] = "other";
            }
        }
        return files;
    }
    // A second copy starting on the test's folder.
    int startSecondCopy() {
        return runProgram(*static_cast<QApplication*>(QApplication::instance()));
    }
    // The same, when it is to be refused before it looks at events: one that runs fails the case
    // at its first look, and ends.
    int startRefusedCopy() {
        const QObject guard;
        QTimer::singleShot(0, &guard, [] {
            ADD_FAILURE() << "the second copy was not refused";
            platform::endProgram();
        });
        return startSecondCopy();
    }

    // Without its owner's write bit, as root finds it too.
    static constexpr QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ExeOwner |
                                                    QFile::ReadGroup | QFile::ExeGroup |
                                                    QFile::ReadOther | QFile::ExeOther;
    static constexpr QFile::Permissions kWritable = kReadOnly | QFile::WriteOwner;
};

TEST_F(OneCopy, ASecondCopyOnTheFolderSaysSoAndEndsChangingNothing) {
    RunningCopy first(dataPath());
    ASSERT_TRUE(first.tookFolder());
    const Files before = playersFiles();

    messages().expect(refusal(dataPath()));
    EXPECT_EQ(startRefusedCopy(), 1);

    EXPECT_TRUE(messages().allAnswered());
    EXPECT_EQ(platform::appTitle(), Form1::kTitle);
    EXPECT_EQ(platform::Windows::find(Form1::kName), nullptr);
    EXPECT_EQ(playersFiles(), before);
    EXPECT_TRUE(first.running());
}

// What sits in the folder when two real programs start on it.
enum class InFolder {
    OnlyItsFiles,
    FreeOldLockFile,          // which the first then holds, so an old copy started later stays out
    LockFileLinkedElsewhere,  // the old lock file's name is a link to a held file outside the
                              // folder
    LockFileIsAFifo,          // ... a FIFO, which an open would wait on for ever
    NoWriteBitForAnUnprivilegedUser,  // the folder's files stay writable
};

class OneCopyPrograms : public OneCopy, public ::testing::WithParamInterface<InFolder> {};

TEST_P(OneCopyPrograms, TheSecondProgramOnTheFolderSaysSoAndChangesNothing) {
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString outside = elsewhere.filePath(QStringLiteral("outside.txt"));
    {
        QFile f(outside);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("not the program's\n") == 18);
    }
    const QByteArray oldLock = QFile::encodeName(lockFile(dataPath()));
    RunAs as;
    std::optional<LockHolder> holder;
    switch (GetParam()) {
        case InFolder::OnlyItsFiles:
            break;
        case InFolder::FreeOldLockFile:
            writeFile(QString::fromUtf16(platform::kFolderLockName), "");
            break;
        case InFolder::LockFileLinkedElsewhere:
            ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(), oldLock.constData()), 0);
            holder.emplace(outside);
            break;
        case InFolder::LockFileIsAFifo:
            ASSERT_EQ(::mkfifo(oldLock.constData(), 0644), 0);
            break;
        case InFolder::NoWriteBitForAnUnprivilegedUser: {
            as = unprivileged(QFileInfo(dataPath()).path());
            if (!as.whyNot.isEmpty()) {
                GTEST_SKIP() << as.whyNot.toStdString();
            }
            // The player's folder and files, the program among them.
            ASSERT_TRUE(QFile::copy(kProgram, file(QStringLiteral("kestrova"))));
            for (const QFileInfo& entry :
                 QDir(dataPath())
                     .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
                ASSERT_EQ(::lchown(QFile::encodeName(entry.filePath()).constData(), as.uid, as.gid),
                          0);
            }
            ASSERT_EQ(::lchown(QFile::encodeName(dataPath()).constData(), as.uid, as.gid), 0);
            ASSERT_TRUE(QFile::setPermissions(dataPath(), kReadOnly));
            break;
        }
    }
    const Files at = playersFiles();

    RunningCopy first(dataPath(), &as);
    ASSERT_TRUE(first.tookFolder());
    // The first copy's start-up makes the files it finds missing; what was there stays as it was.
    ASSERT_TRUE(first.startedUp());
    const Files before = playersFiles();
    for (const auto& [name, bytes] : at) {
        EXPECT_EQ(before.contains(name) ? before.at(name) : "missing", bytes) << name;
    }

    // The second program waits on its message box; what it told is on its error output too.
    RunningCopy second(dataPath(), &as);
    EXPECT_TRUE(second.refused(QStringLiteral("kestrova: ") + refusal(dataPath())));
    EXPECT_TRUE(second.running());
    EXPECT_FALSE(holdsLock(second.pid(), dataPath()));
    EXPECT_EQ(playersFiles(), before);
    EXPECT_TRUE(first.running());
    EXPECT_TRUE(holdsLock(first.pid(), dataPath()));
    EXPECT_EQ(holdsLock(first.pid(), lockFile(dataPath())),
              GetParam() == InFolder::FreeOldLockFile);
    QFile f(outside);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("not the program's\n"));
}

INSTANTIATE_TEST_SUITE_P(InFolder, OneCopyPrograms,
                         ::testing::Values(InFolder::OnlyItsFiles, InFolder::FreeOldLockFile,
                                           InFolder::LockFileLinkedElsewhere,
                                           InFolder::LockFileIsAFifo,
                                           InFolder::NoWriteBitForAnUnprivilegedUser),
                         [](const ::testing::TestParamInfo<InFolder>& info) {
                             switch (info.param) {
                                 case InFolder::OnlyItsFiles:
                                     return "OnlyItsFiles";
                                 case InFolder::FreeOldLockFile:
                                     return "FreeOldLockFile";
                                 case InFolder::LockFileLinkedElsewhere:
                                     return "LockFileLinkedElsewhere";
                                 case InFolder::LockFileIsAFifo:
                                     return "LockFileIsAFifo";
                                 case InFolder::NoWriteBitForAnUnprivilegedUser:
                                     return "NoWriteBitForAnUnprivilegedUser";
                             }
                             return "Unknown";
                         });

TEST_F(OneCopy, ACopyKilledHardNeverBlocksTheNextStart) {
    auto first = std::make_unique<RunningCopy>(dataPath());
    ASSERT_TRUE(first->tookFolder());
    first->killHard();
    first.reset();

    RunningCopy next(dataPath());
    EXPECT_TRUE(next.tookFolder());
    next.killHard();
    // With no copy left, the folder is free for this process too.
    const platform::FolderLock lock(dataPath());
    EXPECT_TRUE(lock.held());
}

TEST_F(OneCopy, CopiesOnDifferentFoldersRunSideBySide) {
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());

    RunningCopy here(dataPath());
    RunningCopy there(other.path());
    ASSERT_TRUE(here.tookFolder());
    ASSERT_TRUE(there.tookFolder());
    EXPECT_TRUE(here.running());
    EXPECT_TRUE(there.running());
}

TEST_F(OneCopy, AFolderThePlayerMayOnlyReadIsLockedWithNothingWritten) {
    ASSERT_TRUE(QFile::setPermissions(dataPath(), kReadOnly));
    const Files before = playersFiles();
    {
        const platform::FolderLock one(dataPath());
        const platform::FolderLock two(dataPath());
        EXPECT_TRUE(one.held());
        EXPECT_TRUE(two.heldElsewhere());
        EXPECT_TRUE(one.reason().isEmpty());
    }
    const platform::FolderLock again(dataPath());
    EXPECT_TRUE(again.held());
    EXPECT_EQ(playersFiles(), before);  // no lock file made

    Form1& main = start();
    EXPECT_EQ(main.Option1->text(), QStringLiteral("Lotto"));
    EXPECT_TRUE(messages().shown().isEmpty());
}

TEST_F(OneCopy, AFolderThatCannotBeLockedGivesTheSystemsReason) {
    writeFile("plain.txt", "x");
    // Where the folder takes no lock (EBADF), only a regular lock file can stand in.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString outside = elsewhere.filePath(QStringLiteral("held"));
    const QString fifoFolder = file(QStringLiteral("fifo"));
    const QString linkFolder = file(QStringLiteral("link"));
    ASSERT_TRUE(QDir().mkpath(fifoFolder) && QDir().mkpath(linkFolder));
    ASSERT_EQ(::mkfifo(QFile::encodeName(lockFile(fifoFolder)).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(outside, lockFile(linkFolder)));
    const struct {
        QString folder;
        int fault;
        QString reason;
    } cases[] = {
        {dataPath() + QStringLiteral("/missing"), 0, QStringLiteral("No such file or directory")},
        {file(QStringLiteral("plain.txt")), 0, QStringLiteral("Not a directory")},
        {dataPath(), ENOLCK, QStringLiteral("No locks available")},
        {fifoFolder, EBADF, QStringLiteral(".kestrova.lock: not a regular file")},
        {linkFolder, EBADF, QStringLiteral(".kestrova.lock: Too many levels of symbolic links")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.toStdString() + " " + c.reason.toStdString());
        platform::setFolderLockFault(c.fault);
        const platform::FolderLock lock(c.folder);
        EXPECT_TRUE(lock.failed());
        EXPECT_FALSE(lock.held());
        EXPECT_FALSE(lock.heldElsewhere());
        EXPECT_EQ(lock.reason(), c.reason);
    }
    EXPECT_FALSE(QFileInfo::exists(outside));  // never made through the link
}

TEST_F(OneCopy, TheProgramSaysOnceWhenTheFolderCannotBeLockedAndStarts) {
    // Where the folder takes no lock only because its system carries locks out as POSIX locks
    // (EBADF), the lock file stands in and nothing is said.
    const struct {
        int fault;
        QStringList boxes;
    } cases[] = {
        {ENOLCK,
         {QStringLiteral("Kestrova cannot keep a second copy of itself from working with the "
                         "files in ") +
          dataPath() +
          QStringLiteral(" (No locks available). Do not start it again on these files while "
                         "this copy is open.")}},
        {EBADF, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        platform::setFolderLockFault(c.fault);
        const qsizetype shownBefore = messages().shown().size();
        for (const QString& box : c.boxes) {
            messages().expect(box);
        }
        bool mainWindowShown = false;
        QTimer::singleShot(0, [&] {
            const platform::Form* main = platform::Windows::find(Form1::kName);
            mainWindowShown = main != nullptr && main->isVisible();
            platform::endProgram();
        });
        EXPECT_EQ(startSecondCopy(), 0);

        EXPECT_TRUE(mainWindowShown);
        EXPECT_TRUE(messages().allAnswered());
        EXPECT_EQ(messages().shown().mid(shownBefore), c.boxes);
        EXPECT_EQ(platform::appTitle(), Form1::kTitle);
        platform::resetProgramEnded();
    }
}

// A copy built before the folder lock flock()s .kestrova.lock, and so does an installer while it
// writes into the folder.
TEST_F(OneCopy, AHeldLockFileKeepsTheProgramOutAndARunningProgramHoldsIt) {
    writeFile(QString::fromUtf16(platform::kFolderLockName), "");
    {
        const LockHolder older(lockFile(dataPath()));
        const Files before = playersFiles();
        messages().expect(refusal(dataPath()));
        EXPECT_EQ(startRefusedCopy(), 1);
        EXPECT_EQ(platform::Windows::find(Form1::kName), nullptr);
        EXPECT_EQ(playersFiles(), before);
        // Nor did it keep the folder.
        const platform::FolderLock folder(dataPath());
        EXPECT_FALSE(folder.held());
    }

    // The program holds the lock file from its start: an older copy started later is kept out.
    RunningCopy first(dataPath());
    ASSERT_TRUE(first.tookFolder());
    EXPECT_TRUE(holdsLock(first.pid(), lockFile(dataPath())));
    EXPECT_EQ(
        QProcess::execute(QStringLiteral("flock"),
                          {QStringLiteral("-n"), lockFile(dataPath()), QStringLiteral("true")}),
        1);
}

// Where the folder takes no lock (NFS carries flock out as a POSIX lock, which a folder's
// descriptor cannot take), a write lock on the lock file stands in for the folder's lock.
TEST_F(OneCopy, WhereTheFolderTakesNoLockAWriteLockOnItsLockFileStandsIn) {
    platform::setFolderLockFault(EBADF);
    const Files before = playersFiles();
    {
        const platform::FolderLock lock(dataPath());
        ASSERT_TRUE(lock.held()) << lock.reason().toStdString();
        Files made = before;
        made[".kestrova.lock"] = "lock file of 0 bytes";
        EXPECT_EQ(playersFiles(), made);
        EXPECT_EQ(locksOn(lockFile(dataPath())), QStringList{"POSIX WRITE " + thisProcess()});
        {
            // The write lock belongs to the process: a second lock here must not be granted it
            // again, nor drop it when it goes.
            const platform::FolderLock again(dataPath());
            EXPECT_TRUE(again.heldElsewhere());
        }
        EXPECT_EQ(locksOn(lockFile(dataPath())), QStringList{"POSIX WRITE " + thisProcess()});

        // A copy in the same plight, and a program whose folder lock works, are kept out.
        const FallBackCopy other(dataPath());
        EXPECT_EQ(other.state(), QStringLiteral("elsewhere"));
        RunningCopy program(dataPath());
        EXPECT_TRUE(program.refused(QStringLiteral("kestrova: ") + refusal(dataPath())));
    }
    EXPECT_TRUE(locksOn(lockFile(dataPath())).isEmpty());

    // Another copy holds it now; an older copy's flock keeps every copy out too.
    {
        const FallBackCopy other(dataPath());
        ASSERT_EQ(other.state(), QStringLiteral("held"));
        const platform::FolderLock lock(dataPath());
        EXPECT_TRUE(lock.heldElsewhere());
    }
    {
        const LockHolder older(lockFile(dataPath()));
        const platform::FolderLock lock(dataPath());
        EXPECT_TRUE(lock.heldElsewhere());
    }
    const platform::FolderLock lock(dataPath());
    EXPECT_TRUE(lock.held());
}

// The stand-in for a copy on a folder that takes no lock, run by FallBackCopy.
TEST(FallBackCopyChild, DISABLED_HoldsTheFolder) {
    const QString folder = qEnvironmentVariable("KESTROVA_CHILD_FOLDER");
    ASSERT_FALSE(folder.isEmpty());
    platform::setFolderLockFault(EBADF);
    const platform::FolderLock lock(folder);
    const QByteArray state = lock.held()            ? QByteArray("held")
                             : lock.heldElsewhere() ? QByteArray("elsewhere")
                                                    : "failed: " + lock.reason().toLocal8Bit();
    std::printf("\nkestrova-lock %s\n", state.constData());
    std::fflush(stdout);
    while (lock.held()) {
        ::pause();  // until killed
    }
}

TEST_F(OneCopy, AProgramStartedFromThisOneHoldsNothingOfTheFolder) {
    // The help's browser or the upgrade page may outlive the program that started it.
    writeFile(QString::fromUtf16(platform::kFolderLockName), "");
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString started = elsewhere.filePath(QStringLiteral("started"));
    const QString report = elsewhere.filePath(QStringLiteral("descriptors"));
    writeFileWithMode(started,
                      QStringLiteral(R"(#!/bin/sh
{ echo $$; for fd in /proc/$$/fd/*; do readlink "$fd"; done; } >"%1.part"
mv "%1.part" "%1"
# It runs on after the folder's lock goes, but never after the test.
while kill -0 %2 2>/dev/null; do sleep 1; done
)")
                          .arg(report, thisProcess())
                          .toUtf8(),
                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    platform::setShellHandler({});  // the system's: the program really starts
    // The folder's lock with the old lock file's, and the lock file's write lock standing in.
    for (const int fault : {0, EBADF}) {
        SCOPED_TRACE(fault);
        platform::setFolderLockFault(fault);
        QFile::remove(report);
        QStringList held;
        {
            const platform::FolderLock lock(dataPath());
            ASSERT_TRUE(lock.held());
            ASSERT_TRUE(platform::startProgram(started));
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return QFileInfo::exists(report); }, kChildProcessWaitMs));
            QFile f(report);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            held = QString::fromLocal8Bit(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
        }
        ASSERT_FALSE(held.isEmpty());
        const qint64 pid = held.takeFirst().toLongLong();
        const auto end = qScopeGuard([pid] { ::kill(static_cast<pid_t>(pid), SIGKILL); });
        EXPECT_FALSE(held.contains(dataPath())) << held.join(u' ').toStdString();
        EXPECT_FALSE(held.contains(lockFile(dataPath()))) << held.join(u' ').toStdString();

        // It runs on after this program ended: the next start finds the folder free.
        const platform::FolderLock next(dataPath());
        EXPECT_TRUE(next.held());
    }
}
