#include "support/playerfolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "support/waits.h"

namespace {

const char* const kFolderVariable = "KESTROVA_PLAYER_FOLDER";
const QString kChildTemp = QStringLiteral(".player-tmp");

constexpr QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                         QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

// A link the child left is given as the link itself: its target is no business of the test's.
bool giveTo(const QString& path, uid_t uid, gid_t gid) {
    return ::lchown(QFile::encodeName(path).constData(), uid, gid) == 0;
}

// The folder and everything in it, the folder last.
bool giveAllTo(const QString& folder, uid_t uid, gid_t gid) {
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    bool given = true;
    while (it.hasNext()) {
        given = giveTo(it.next(), uid, gid) && given;
    }
    return giveTo(folder, uid, gid) && given;
}

// Whether the path is still a folder, not a link or anything else put in its place.
bool isFolder(const QString& path) {
    struct stat s {};
    return ::lstat(QFile::encodeName(path).constData(), &s) == 0 && S_ISDIR(s.st_mode);
}

// Whether the user can reach the path (every folder on the way open to it).
bool reaches(uid_t uid, gid_t gid, const QString& path) {
    QProcess trial;
    trial.start(
        QStringLiteral("setpriv"),
        {QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(gid),
         QStringLiteral("--clear-groups"), QStringLiteral("test"), QStringLiteral("-x"), path});
    return trial.waitForFinished(kChildProcessWaitMs) &&
           trial.exitStatus() == QProcess::NormalExit && trial.exitCode() == 0;
}

}  // namespace

PlayerRun runAsPlayer(const QString& folder, const QString& testCase) {
    PlayerRun run;
    const bool root = ::geteuid() == 0;
    uid_t uid = ::geteuid();
    gid_t gid = ::getegid();
    if (root) {
        const passwd* nobody = ::getpwnam("nobody");
        if (nobody == nullptr) {
            run.skipped = QStringLiteral("running as root, and there is no user nobody");
            return run;
        }
        if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()) {
            run.skipped = QStringLiteral("running as root, and setpriv is not installed");
            return run;
        }
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
    }
    QDir(folder).mkdir(kChildTemp);
    if (root && !giveAllTo(folder, uid, gid)) {
        run.skipped = QStringLiteral("the folder cannot be given to the user nobody");
        return run;
    }
    // A TMPDIR of pam_tmpdir's, or a build folder, may be closed to that user.
    if (root) {
        for (const QString& path : {folder, QCoreApplication::applicationFilePath()}) {
            if (!reaches(uid, gid, path)) {
                giveAllTo(folder, ::geteuid(), ::getegid());
                run.skipped = QStringLiteral("running as root, and nobody cannot reach ") + path;
                return run;
            }
        }
    }
    const QFile::Permissions before = QFile::permissions(folder);
    QFile::setPermissions(folder, kReadOnly);

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kFolderVariable), folder);
    env.insert(QStringLiteral("TMPDIR"), QDir(folder).filePath(kChildTemp));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // It starts in the folder: the test's own may be closed to that user.
    child.setWorkingDirectory(folder);
    const QStringList arguments = {QStringLiteral("--gtest_also_run_disabled_tests"),
                                   QStringLiteral("--gtest_filter=") + testCase};
    if (root) {
        child.start(
            QStringLiteral("setpriv"),
            QStringList{QStringLiteral("--reuid=%1").arg(uid),
                        QStringLiteral("--regid=%1").arg(gid), QStringLiteral("--clear-groups"),
                        QCoreApplication::applicationFilePath()} +
                arguments);
    } else {
        child.start(QCoreApplication::applicationFilePath(), arguments);
    }
    const bool ended =
        child.waitForStarted(kChildProcessWaitMs) && child.waitForFinished(kChildProcessWaitMs);
    run.output = child.readAll();
    // A filter that names no case runs nothing and passes: the one case must have passed.
    run.passed = ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                 run.output.contains("[  PASSED  ] 1 test.");

    // The child owned the folder, and the folder it lies in may be open to all (/tmp): what
    // stands at the folder's name now may be a link of the child's, which nothing here follows.
    if (!isFolder(folder)) {
        QFile::remove(folder);
        run.passed = false;
        run.output += "\nThe folder was replaced while the player had it.\n";
        return run;
    }
    QFile::setPermissions(folder, before);
    if (root) {
        giveAllTo(folder, ::geteuid(), ::getegid());
    }
    const QString childTemp = QDir(folder).filePath(kChildTemp);
    if (isFolder(childTemp)) {
        QDir(childTemp).removeRecursively();
    } else {
        QFile::remove(childTemp);
    }
    return run;
}

QString playerFolder() {
    return qEnvironmentVariable(kFolderVariable);
}
