// Installing into a program folder that is also the player's data folder: the shipped files are
// refreshed, the player's are never touched, and the installed help is what Help opens.
#include <cerrno>
#include <functional>
#include <iostream>
#include <map>
#include <optional>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/app_helpers.h"
#include "platform/folderlock.h"
#include "support/foldersnapshot.h"
#include "support/lockholder.h"

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString kSource = QStringLiteral(KESTROVA_DATA);

void writeUnder(const QString& folder, const QString& name, const QByteArray& bytes,
                QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner) {
    writeFileWithMode(folder + u'/' + name, bytes, mode);
}

const QString kProgram = QStringLiteral(KESTROVA_BUILD "/bin/kestrova");
const QString kInstaller = kSource + QStringLiteral("/../cmake/installprogram.sh");

// Every file an install of this build leaves in a folder, by name.
std::map<QString, QByteArray> shippedFiles() {
    std::map<QString, QByteArray> files = folderFiles(kSource);
    std::erase_if(files,
                  [](const auto& f) { return QFileInfo(f.first).fileName() == u".gitkeep"; });
    files[QStringLiteral("kestrova")] = bytesOf(kProgram);
    return files;
}

// The names whose bytes differ between two folders' files, or that only one of them holds: an
// empty list when they match (a dump of the program's bytes says nothing).
QStringList differingNames(const std::map<QString, QByteArray>& a,
                           const std::map<QString, QByteArray>& b) {
    QStringList names;
    for (const auto& [name, bytes] : a) {
        if (!b.count(name) || b.at(name) != bytes) {
            names << name;
        }
    }
    for (const auto& [name, bytes] : b) {
        if (!a.count(name)) {
            names << name;
        }
    }
    return names;
}

// Who meets a folder as a player does: this process's user, or when that is root (whom no mode
// bit stops) nobody, through setpriv.
struct Player {
    uid_t uid = ::geteuid();
    gid_t gid = ::getegid();
    bool switched = false;
    QString whyNot;  // not empty: there is no such player here
};

QStringList asPlayer(const Player& player, const QStringList& command) {
    if (!player.switched) {
        return command;
    }
    return QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(player.uid),
                       QStringLiteral("--regid=%1").arg(player.gid),
                       QStringLiteral("--clear-groups")} +
           command;
}

// A player who can reach `folder`, the installer and this build.
Player aPlayer(const QString& folder) {
    Player player;
    if (player.uid != 0) {
        return player;
    }
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr) {
        player.whyNot = QStringLiteral("running as root, and there is no user nobody");
        return player;
    }
    player = {nobody->pw_uid, nobody->pw_gid, true, {}};
    QProcess trial;
    const QStringList command =
        asPlayer(player, {QStringLiteral("bash"), QStringLiteral("-c"),
                          QStringLiteral(R"(cd -- "$1" && test -r "$2" -a -r "$3" -a -x "$4")"),
                          QStringLiteral("trial"), folder, kProgram, kInstaller, kSource});
    trial.setWorkingDirectory(QStringLiteral("/"));
    trial.start(command.front(), command.mid(1));
    if (!trial.waitForFinished(-1) || trial.exitStatus() != QProcess::NormalExit ||
        trial.exitCode() != 0) {
        player.whyNot = QStringLiteral("nobody cannot reach the test's folder or this build here");
    }
    return player;
}

// Gives a folder, and everything in it, to the player.
void giveTo(const Player& player, const QString& path) {
    ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), player.uid, player.gid), 0);
    for (QDirIterator it(path,
                         QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        ASSERT_EQ(::lchown(QFile::encodeName(it.next()).constData(), player.uid, player.gid), 0);
    }
}

// What in `folder`, the folder itself included, is a symbolic link or a file with another name
// elsewhere. The test writes, removes and changes the mode of what an install left: through such
// a link it would change the source or build tree that a faulty installer linked to.
QStringList linkedNames(const QString& folder) {
    QStringList names;
    const auto linked = [](const QString& path) {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) != 0 || S_ISLNK(st.st_mode) ||
               (!S_ISDIR(st.st_mode) && st.st_nlink > 1);
    };
    if (linked(folder)) {
        return {folder};
    }
    for (QDirIterator it(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        if (linked(it.next())) {
            names << it.filePath();
        }
    }
    return names;
}

// This build tree's install script, copied into `folder` with its default prefix, wherever it
// appears, moved to `prefix`, and its list of installed files written beside it rather than into
// the build tree: whatever an install through it writes by default lands in the test's folders.
void writeInstallStandIn(const QString& folder, const QString& prefix) {
    QString script =
        QString::fromUtf8(bytesOf(QStringLiteral(KESTROVA_BUILD "/cmake_install.cmake")));
    const QString configured =
        QRegularExpression(QStringLiteral(R"re(set\(CMAKE_INSTALL_PREFIX "([^"]+)"\))re"))
            .match(script)
            .captured(1);
    ASSERT_FALSE(configured.isEmpty()) << script.toStdString();
    script.replace(configured, prefix);
    const QString manifest = QStringLiteral("file(WRITE \"" KESTROVA_BUILD "/");
    ASSERT_EQ(script.count(manifest), 1) << script.toStdString();
    script.replace(manifest, QStringLiteral("file(WRITE \"") + folder + u'/');
    ASSERT_NO_FATAL_FAILURE(writeUnder(folder, "cmake_install.cmake", script.toUtf8()));
}

// Copies files of the source tree into `tree`, under the same names.
void copyFromSource(const QString& tree, const QStringList& names) {
    const QString source = kSource + QStringLiteral("/..");
    for (const QString& name : names) {
        QDir().mkpath(QFileInfo(tree + u'/' + name).path());
        ASSERT_TRUE(QFile::copy(source + u'/' + name, tree + u'/' + name)) << name.toStdString();
    }
}

QString runningMessage(const QString& folder) {
    return QStringLiteral("Kestrova is running from ") + folder +
           QStringLiteral(": close it, then install again.");
}

}  // namespace

class Install : public MainWindowTest {
protected:
    struct Result {
        int exitCode = -1;
        QString output;
    };

    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(standIn_.isValid());
        ASSERT_NO_FATAL_FAILURE(
            writeInstallStandIn(standIn_.path(), standIn_.path() + QStringLiteral("/prefix")));
    }
    // Where `cmake --install` finds this build's install script.
    QString installScripts() const { return standIn_.path(); }

    // The install step as scripts/run takes it, into the test's data folder by default. It
    // starts in the test's folder: whatever a script does with a part of a folder's name that it
    // split off stays there.
    Result install(const QString& folder, const QStringList& extra = {},
                   const std::map<QString, QString>& variables = {}) const {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : variables) {
            env.insert(name, value);
        }
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setWorkingDirectory(dataPath());
        p.start(QStringLiteral(KESTROVA_CMAKE),
                QStringList{QStringLiteral("--install"), installScripts(),
                            QStringLiteral("--prefix"), folder} +
                    extra);
        EXPECT_TRUE(p.waitForFinished(-1));
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromLocal8Bit(p.readAll())};
    }
    Result install() const { return install(dataPath()); }
    // The installer itself, run as `player`: cmake would write its list of installed files into
    // the build tree, which the player need not be able to write.
    static Result installAs(const Player& player, const QString& folder,
                            const std::map<QString, QString>& variables = {}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : variables) {
            env.insert(name, value);
        }
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setWorkingDirectory(QStringLiteral("/"));
        const QStringList command =
            asPlayer(player, {QStringLiteral("bash"), kInstaller, QStringLiteral("program"),
                              kProgram, kSource, folder});
        p.start(command.front(), command.mid(1));
        EXPECT_TRUE(p.waitForFinished(-1));
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromLocal8Bit(p.readAll())};
    }
    // This build installed into `folder`, then made older as an earlier version left it: the
    // help's index, two wheel files and the program differ, the sound and the help's pictures
    // (their folder too) are missing.
    void installOlder(const QString& folder) const {
        const Result r = install(folder);
        ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
        ASSERT_EQ(linkedNames(folder), QStringList());
        writeUnder(folder, "help/index.html", "an older index");
        writeUnder(folder, "wheels/4-4-2-10.whl", "an older wheel");
        writeUnder(folder, "wheels/4-4-2-15.whl", "another older wheel");
        writeUnder(folder, "kestrova", "an older version",
                   QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_TRUE(QFile::remove(folder + "/tada.wav"));
        ASSERT_TRUE(QDir(folder + "/help/shots").removeRecursively());
    }
    // A file of the folder, in a subfolder where the name has one.
    void put(const QString& name, const QByteArray& bytes) const {
        QDir(dataPath()).mkpath(QFileInfo(name).path());
        writeFile(name, bytes);
    }

private:
    QTemporaryDir standIn_;
};

TEST_F(Install, OverAPlayersFolderKeepsTheirFilesAndRefreshesTheShippedOnes) {
    // The player's: games, a history, dated, standing and wheel entry files, the printer choice,
    // a playslip configuration and its adjustments, Pick files, a wheel file of their own.
    const QStringList players = {
        "game1.dat",          "game2.dat",        "Lotto.rtl",      "Lotto05Mar2012.lot",
        "Lottostanding.lot",  "Lotto-6-49-4.lot", "print.dat",      "Lotto.dat",
        "Lottoadjusts.dat",   "Pick3Day.rtl",     "RXWversion.rtl", "wheels/mine.whl",
        "help/my notes.html",
    };
    for (int i = 0; i < players.size(); ++i) {
        put(players[i], QByteArray(28 * (i + 1), char('a' + i)));
    }
    // The shipped files of an older version.
    const QStringList shipped = {"kestrova", "tada.wav", "wheels/6-6-3-15.whl", "help/index.html"};
    for (const QString& name : shipped) {
        put(name, "an older version");
    }
    const auto before = folderStates(dataPath());

    const Result r = install();
    ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();

    const auto after = folderStates(dataPath());
    for (const QString& name : players) {
        ASSERT_TRUE(after.count(name)) << name.toStdString();
        EXPECT_EQ(after.at(name), before.at(name)) << name.toStdString();
    }
    EXPECT_EQ(readFile("kestrova"), bytesOf(QStringLiteral(KESTROVA_BUILD "/bin/kestrova")));
    EXPECT_TRUE(QFileInfo(file("kestrova")).isExecutable());
    for (const char* name : {"tada.wav", "wheels/6-6-3-15.whl", "help/index.html"}) {
        EXPECT_EQ(readFile(name), bytesOf(kSource + u'/' + name)) << name;
    }
    // Every file shipped is there, and nothing else was added.
    std::size_t shippedCount = 1;
    QDirIterator it(kSource, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = QDir(kSource).relativeFilePath(it.next());
        if (name != u".gitkeep") {
            ++shippedCount;
            EXPECT_EQ(readFile(name), bytesOf(it.filePath())) << name.toStdString();
        }
    }
    EXPECT_EQ(after.size(), shippedCount + players.size());
}

TEST_F(Install, ASecondInstallChangesNothing) {
    ASSERT_EQ(install().exitCode, 0);
    ASSERT_EQ(linkedNames(dataPath()), QStringList());
    writeFile("game1.dat", game("Lotto", 6, 49).toBytes());
    const auto first = folderStates(dataPath());

    const Result again = install();
    ASSERT_EQ(again.exitCode, 0) << again.output.toStdString();
    EXPECT_EQ(folderStates(dataPath()), first);
    EXPECT_FALSE(again.output.contains(QStringLiteral("Installing:")))
        << again.output.toStdString();
}

TEST_F(Install, AShippedFileThePlayerMadeReadOnlyIsKept) {
    writeFile("tada.wav", "the player's own fanfare");
    ASSERT_TRUE(QFile::setPermissions(file("tada.wav"), QFile::ReadOwner | QFile::ReadGroup));

    const Result r = install();
    ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
    EXPECT_EQ(readFile("tada.wav"), "the player's own fanfare");
    EXPECT_TRUE(r.output.contains(QStringLiteral("kept ") + file("tada.wav")))
        << r.output.toStdString();
    EXPECT_EQ(readFile("wheels/6-6-3-15.whl"), bytesOf(kSource + "/wheels/6-6-3-15.whl"));
}

TEST_F(Install, NeverMixesTwoBuilds) {
    // The executable's table of line counts must match the wheel files beside it: when either
    // cannot be replaced, nothing at all is written.
    constexpr auto kReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const struct {
        const char* what;
        const char* refusedFile;
        std::function<void(const QString&)> make;
        bool evenAsRoot;
    } cases[] = {
        {"a read-only program that differs", "kestrova",
         [&](const QString& f) {
             writeUnder(f, "kestrova", "an older version", kReadOnly | QFile::ExeOwner);
             writeUnder(f, "wheels/6-6-3-15.whl", "an older wheel");
         },
         true},
        {"a read-only wheel file with a new program", "wheels/6-6-3-15.whl",
         [&](const QString& f) {
             writeUnder(f, "kestrova", "an older version");
             writeUnder(f, "wheels/6-6-3-15.whl", "an older wheel", kReadOnly);
         },
         true},
        {"a wheels folder that cannot be written", "wheels/6-6-3-15.whl",
         [&](const QString& f) {
             writeUnder(f, "kestrova", "an older version");
             writeUnder(f, "wheels/6-6-3-15.whl", "an older wheel");
             QFile::setPermissions(f + "/wheels", kReadOnly | QFile::ExeOwner);
         },
         false},
        {"a folder where the program goes", "kestrova",
         [&](const QString& f) {
             writeUnder(f, "kestrova/notes.txt", "mine");
             writeUnder(f, "wheels/6-6-3-15.whl", "an older wheel");
         },
         true},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.evenAsRoot && geteuid() == 0) {
            std::cout << "[ SKIPPED  ] " << c.what << ": root writes into any folder\n";
            continue;
        }
        const QString folder = dataPath() + QStringLiteral("/row") + QString::number(row++);
        c.make(folder);
        writeUnder(folder, "game1.dat", "the player's game");
        const auto before = folderStates(folder);

        const Result r = install(folder);
        ASSERT_EQ(linkedNames(folder), QStringList());
        EXPECT_NE(r.exitCode, 0);
        EXPECT_TRUE(r.output.contains(folder + u'/' + c.refusedFile)) << r.output.toStdString();
        EXPECT_TRUE(r.output.contains("nothing was installed")) << r.output.toStdString();
        EXPECT_EQ(folderStates(folder), before);
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  (QStringList{"game1.dat", "kestrova", "wheels"}));
        QFile::setPermissions(folder + "/wheels",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST_F(Install, WhateverRefusesAFileEveryFileBeforeItIsPutBack) {
    // Through the installer's fault seam: a rename the system refuses, before any other, after
    // files added in a folder the install made, or last, for the program once all its data are
    // in place; a copy that no longer matches its source after the sync.
    const struct {
        const char* what;
        const char* fault;
        const char* named;
        const char* says;
    } cases[] = {
        {"the first rename", "rename:help/index.html", "help/index.html", "could not replace %1:"},
        {"a rename that adds a file", "rename:tada.wav", "tada.wav", "could not add %1:"},
        {"the last wheel file's rename", "rename:wheels/4-4-2-15.whl", "wheels/4-4-2-15.whl",
         "could not replace %1:"},
        {"the program's rename", "rename:kestrova", "kestrova", "could not replace %1:"},
        {"a copy that differs after the sync", "copy:wheels/4-4-2-10.whl", "wheels/4-4-2-10.whl",
         "could not write %1: the copy differs"},
    };
    const auto shipped = shippedFiles();
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = dataPath() + QStringLiteral("/row") + QString::number(row++);
        ASSERT_NO_FATAL_FAILURE(installOlder(folder));
        writeUnder(folder, "game1.dat", "the player's game");
        const auto before = folderStates(folder);

        const Result r = install(folder, {}, {{"KESTROVA_INSTALL_FAULT", c.fault}});
        EXPECT_NE(r.exitCode, 0);
        EXPECT_TRUE(r.output.contains(QString::fromLatin1(c.says).arg(folder + u'/' + c.named)))
            << r.output.toStdString();
        EXPECT_TRUE(r.output.contains("nothing was installed")) << r.output.toStdString();
        EXPECT_EQ(folderStates(folder), before);
        EXPECT_FALSE(QFileInfo::exists(folder + "/help/shots"));

        // Nothing in the way, the next install puts in the whole build and leaves nothing else.
        const Result again = install(folder);
        ASSERT_EQ(again.exitCode, 0) << again.output.toStdString();
        auto after = folderFiles(folder);
        EXPECT_EQ(after[QStringLiteral("game1.dat")], "the player's game");
        after.erase(QStringLiteral("game1.dat"));
        EXPECT_EQ(differingNames(after, shipped), QStringList());
    }
}

TEST_F(Install, WhatTheSystemRefusesLeavesTheOldBuildWhole) {
    // An immutable file stops root too; in a folder with the sticky bit only a file's owner may
    // replace it. A file of root's in the player's own folder is replaced, moved aside while the
    // rest goes in, and put back when a later rename is refused.
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can mark a file immutable or give one to another user";
    }
    ASSERT_TRUE(QFile::setPermissions(
        dataPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                        QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
    const Player player = aPlayer(dataPath());
    const auto shipped = shippedFiles();
    const QString immutable = QStringLiteral("wheels/4-4-2-15.whl");
    const QString rootsWheel = QStringLiteral("wheels/4-4-2-10.whl");
    const auto chattr = [](const char* how, const QString& path) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("chattr"), {QString::fromLatin1(how), path});
        return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    const auto roots = [](const QString& path, mode_t mode) {
        const QByteArray name = QFile::encodeName(path);
        return ::lchown(name.constData(), 0, 0) == 0 && ::chmod(name.constData(), mode) == 0;
    };
    const struct {
        const char* what;
        bool asPlayer;
        // Makes the obstacle; an empty answer, or why it cannot be made here.
        std::function<QString(const QString&)> make;
        const char* fault;
        const char* refused;  // empty: the install goes through
        const char* why;      // what the message says of it, %1 the folder
    } cases[] = {
        {"a wheel file marked immutable", false,
         [&](const QString& f) {
             return chattr("+i", f + u'/' + immutable)
                        ? QString()
                        : QStringLiteral("chattr +i is not possible here");
         },
         "", "wheels/4-4-2-15.whl", ": it is marked immutable or append-only"},
        {"the program root's with mode 0777 in a shared folder with the sticky bit", true,
         [&](const QString& f) {
             giveTo(player, f);
             EXPECT_TRUE(roots(f, 01777) && roots(f + "/kestrova", 0777));
             return QString();
         },
         "", "kestrova",
         ": it is another user's, and its folder %1 lets only a file's owner replace it"},
        {"a wheel file of root's in the player's folder, the program's rename refused", true,
         [&](const QString& f) {
             giveTo(player, f);
             EXPECT_TRUE(roots(f + u'/' + rootsWheel, 0644));
             return QString();
         },
         "rename:kestrova", "kestrova", ": Operation not permitted"},
        {"a wheel file of root's in the player's folder", true,
         [&](const QString& f) {
             giveTo(player, f);
             EXPECT_TRUE(roots(f + u'/' + rootsWheel, 0644));
             return QString();
         },
         "", "", ""},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = dataPath() + QStringLiteral("/row") + QString::number(row++);
        if (c.asPlayer && !player.whyNot.isEmpty()) {
            std::cout << "[ SKIPPED  ] " << c.what << ": " << player.whyNot.toStdString() << '\n';
            continue;
        }
        ASSERT_NO_FATAL_FAILURE(installOlder(folder));
        const auto thaw = qScopeGuard([&] { chattr("-i", folder + u'/' + immutable); });
        if (const QString whyNot = c.make(folder); !whyNot.isEmpty()) {
            std::cout << "[ SKIPPED  ] " << c.what << ": " << whyNot.toStdString() << '\n';
            continue;
        }
        const auto before = folderStates(folder);
        const uint owner = QFileInfo(folder + u'/' + rootsWheel).ownerId();

        const std::map<QString, QString> fault{{"KESTROVA_INSTALL_FAULT", c.fault}};
        const Result r = c.asPlayer ? installAs(player, folder, fault) : install(folder, {}, fault);
        if (*c.refused == '\0') {
            EXPECT_EQ(r.exitCode, 0) << r.output.toStdString();
            EXPECT_EQ(differingNames(folderFiles(folder), shipped), QStringList());
            continue;
        }
        EXPECT_NE(r.exitCode, 0);
        EXPECT_TRUE(r.output.contains(folder + u'/' + c.refused)) << r.output.toStdString();
        EXPECT_TRUE(r.output.contains(
            QString::fromLatin1(c.why).replace(QStringLiteral("%1"), folder) + u'\n'))
            << r.output.toStdString();
        EXPECT_TRUE(r.output.contains("nothing was installed")) << r.output.toStdString();
        EXPECT_EQ(folderStates(folder), before);
        EXPECT_EQ(QFileInfo(folder + u'/' + rootsWheel).ownerId(), owner);
    }
}

TEST_F(Install, AHelpFolderThatCannotBeWrittenIsKeptAndTheRestInstalled) {
    // The help folder made read-only misses a page of this build and holds an older one.
    const QString folder = dataPath() + QStringLiteral("/program");
    ASSERT_NO_FATAL_FAILURE(installOlder(folder));
    ASSERT_TRUE(QFile::remove(folder + "/help/adding.html"));
    QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                              QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                              QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(dataPath(), open));
    const Player player = aPlayer(folder);
    if (!player.whyNot.isEmpty()) {
        GTEST_SKIP() << player.whyNot.toStdString();
    }
    if (player.switched) {
        giveTo(player, folder);
    }
    ASSERT_TRUE(QFile::setPermissions(folder + "/help", open & ~QFile::WriteOwner));
    // Never through a link an install made in its place.
    const auto restore = qScopeGuard([&] {
        if (!QFileInfo(folder + "/help").isSymLink()) {
            QFile::setPermissions(folder + "/help", open);
        }
    });
    const auto help = [&] {
        auto files = folderStates(folder);
        std::erase_if(files, [](const auto& f) { return !f.first.startsWith(u"help/"); });
        return files;
    };
    const auto helpBefore = help();

    const Result r = installAs(player, folder);
    ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
    for (const QString& note : {QStringLiteral("left out ") + folder + "/help/adding.html",
                                QStringLiteral("left out ") + folder + "/help/shots/main.png",
                                QStringLiteral("kept ") + folder + "/help/index.html"}) {
        EXPECT_TRUE(r.output.contains(note + ": its folder " + folder + "/help is read-only"))
            << r.output.toStdString();
    }
    EXPECT_EQ(help(), helpBefore);
    auto installed = folderFiles(folder);
    auto expected = shippedFiles();
    for (auto* files : {&installed, &expected}) {
        std::erase_if(*files, [](const auto& f) { return f.first.startsWith(u"help/"); });
    }
    EXPECT_EQ(differingNames(installed, expected), QStringList());
}

TEST_F(Install, AShippedFileChangedToTheSameSizeIsPutBack) {
    ASSERT_EQ(install().exitCode, 0);
    ASSERT_EQ(linkedNames(dataPath()), QStringList());
    const QStringList changed = {"help/index.html", "wheels/6-6-3-15.whl"};
    for (const QString& name : changed) {
        QByteArray bytes = readFile(name);
        ASSERT_FALSE(bytes.isEmpty());
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 1);
        writeFile(name, bytes);
    }

    const Result r = install();
    ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
    for (const QString& name : changed) {
        EXPECT_EQ(readFile(name), bytesOf(kSource + u'/' + name)) << name.toStdString();
    }
    EXPECT_EQ(r.output.count(QStringLiteral("-- Installing: ")), changed.size())
        << r.output.toStdString();
}

TEST_F(Install, AnInstallKilledHalfWayIsFinishedByTheNext) {
    // What a killed install leaves: a wheel file already replaced, the one it replaced beside it;
    // another still the older one, with a link to it made; the help's style sheet moved aside
    // with nothing in its place yet; half a copy of the program.
    const QString folder = dataPath();
    ASSERT_NO_FATAL_FAILURE(installOlder(folder));
    writeUnder(folder, "wheels/.4-4-2-20.whl.kestrova-old", "an older wheel");
    ASSERT_EQ(::link(QFile::encodeName(folder + "/wheels/4-4-2-10.whl").constData(),
                     QFile::encodeName(folder + "/wheels/.4-4-2-10.whl.kestrova-old").constData()),
              0);
    ASSERT_TRUE(
        QFile::rename(folder + "/help/style.css", folder + "/help/.style.css.kestrova-old"));
    writeUnder(folder, ".kestrova.kestrova-new", bytesOf(kProgram).left(4096));
    writeUnder(folder, "game1.dat", "the player's game");

    const Result r = install(folder);
    ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
    auto after = folderFiles(folder);
    EXPECT_EQ(after[QStringLiteral("game1.dat")], "the player's game");
    after.erase(QStringLiteral("game1.dat"));
    EXPECT_EQ(differingNames(after, shippedFiles()), QStringList());
}

TEST_F(Install, NeverUnderARunningCopy) {
    // A copy of this build locks the folder itself, or where the folder takes no lock write-locks
    // .kestrova.lock; one built before flock()s that file. Only a regular file held by another
    // process is such a lock, and the installer never removes it.
    enum class Lock { None, Folder, OldFile, OldFileFree, Fifo, LinkToHeld, FileWriteLock };
    const struct {
        const char* what;
        Lock lock;
        bool refused;
    } cases[] = {
        {"no copy runs", Lock::None, false},
        {"a copy holds the folder", Lock::Folder, true},
        {"an older copy holds its lock file", Lock::OldFile, true},
        {"a copy whose folder takes no lock write-locks the lock file", Lock::FileWriteLock, true},
        {"an old lock file nobody holds", Lock::OldFileFree, false},
        {"a FIFO where the old lock file was", Lock::Fifo, false},
        {"a link to a lock file held elsewhere", Lock::LinkToHeld, false},
    };
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString heldElsewhere = elsewhere.path() + QStringLiteral("/.kestrova.lock");
    writeUnder(elsewhere.path(), ".kestrova.lock", "");
    const LockHolder elsewhereHolder(heldElsewhere);
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = dataPath() + QStringLiteral("/row") + QString::number(row++);
        const QString oldLock = folder + QStringLiteral("/.kestrova.lock");
        writeUnder(folder, "kestrova", "an older version");
        writeUnder(folder, "wheels/6-6-3-15.whl", "an older wheel");
        writeUnder(folder, "game1.dat", "the player's game");
        if (c.lock == Lock::OldFile || c.lock == Lock::OldFileFree ||
            c.lock == Lock::FileWriteLock) {
            writeUnder(folder, ".kestrova.lock", "");
        } else if (c.lock == Lock::Fifo) {
            ASSERT_EQ(mkfifo(oldLock.toLocal8Bit().constData(), 0600), 0);
        } else if (c.lock == Lock::LinkToHeld) {
            ASSERT_TRUE(QFile::link(heldElsewhere, oldLock));
        }
        std::optional<LockHolder> holder;
        if (c.lock == Lock::Folder) {
            holder.emplace(folder);
        } else if (c.lock == Lock::OldFile) {
            holder.emplace(oldLock);
        }
        // Read before this process write-locks the lock file: closing it would drop that lock.
        const auto before = folderStates(folder);
        std::optional<platform::FolderLock> copy;
        if (c.lock == Lock::FileWriteLock) {
            platform::setFolderLockFault(EBADF);
            copy.emplace(folder);
            platform::setFolderLockFault(0);
            ASSERT_TRUE(copy->held());
        }

        const Result r = install(folder);
        if (c.refused) {
            EXPECT_NE(r.exitCode, 0);
            EXPECT_TRUE(r.output.contains(runningMessage(folder))) << r.output.toStdString();
            EXPECT_EQ(folderStates(folder), before);
            holder.reset();
            copy.reset();
            // Once the copy is closed, the install goes through.
            const Result again = install(folder);
            EXPECT_EQ(again.exitCode, 0) << again.output.toStdString();
        } else {
            EXPECT_EQ(r.exitCode, 0) << r.output.toStdString();
        }
        EXPECT_EQ(bytesOf(folder + "/kestrova"),
                  bytesOf(QStringLiteral(KESTROVA_BUILD "/bin/kestrova")));
        EXPECT_EQ(bytesOf(folder + "/game1.dat"), "the player's game");
        // Whatever stood for the old lock is left as it was.
        const QFileInfo lock(oldLock);
        EXPECT_EQ(lock.exists() || lock.isSymLink(),
                  c.lock != Lock::None && c.lock != Lock::Folder);
        EXPECT_EQ(lock.isSymLink(), c.lock == Lock::LinkToHeld);
    }
}

TEST_F(Install, WhereTheFolderTakesNoLockItsLockFileStandsIn) {
    // A flock that a folder's descriptor cannot take, as on NFS: the installer locks
    // .kestrova.lock instead, made when it is missing, as the program does.
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
    ASSERT_FALSE(flock.isEmpty());
    writeUnder(bin.path(), "flock",
               QStringLiteral(R"(#!/bin/bash
[ "${!#}" = 9 ] && { echo "flock: 9: Bad file descriptor" >&2; exit 1; }
exec "%1" "$@"
)")
                   .arg(flock)
                   .toUtf8(),
               QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const auto installNoFolderLock = [&](const QString& folder) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"), bin.path() + u':' + env.value(QStringLiteral("PATH")));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setWorkingDirectory(dataPath());
        p.start(QStringLiteral(KESTROVA_CMAKE), {QStringLiteral("--install"), installScripts(),
                                                 QStringLiteral("--prefix"), folder});
        EXPECT_TRUE(p.waitForFinished(-1));
        return Result{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                      QString::fromLocal8Bit(p.readAll())};
    };
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString outside = elsewhere.filePath(QStringLiteral("target"));
    enum class Lock { None, FileWriteLock, OldCopy, Fifo, Link };
    const struct {
        const char* what;
        Lock lock;
        bool refused;
        const char* note;  // why it could not lock, when it could not
    } cases[] = {
        {"no copy runs", Lock::None, false, nullptr},
        {"a copy write-locks the lock file", Lock::FileWriteLock, true, nullptr},
        {"an older copy holds the lock file", Lock::OldCopy, true, nullptr},
        {"a FIFO where the lock file goes", Lock::Fifo, false, "not a regular file"},
        {"a link where the lock file goes", Lock::Link, false, "Too many levels of symbolic links"},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = dataPath() + QStringLiteral("/row") + QString::number(row++);
        const QString lockFile = folder + QStringLiteral("/.kestrova.lock");
        writeUnder(folder, "kestrova", "an older version");
        writeUnder(folder, "game1.dat", "the player's game");
        if (c.lock == Lock::OldCopy) {
            writeUnder(folder, ".kestrova.lock", "");
        } else if (c.lock == Lock::Fifo) {
            ASSERT_EQ(mkfifo(QFile::encodeName(lockFile).constData(), 0600), 0);
        } else if (c.lock == Lock::Link) {
            ASSERT_TRUE(QFile::link(outside, lockFile));
        }
        std::optional<LockHolder> older;
        std::optional<platform::FolderLock> copy;
        if (c.lock == Lock::OldCopy) {
            older.emplace(lockFile);
        } else if (c.lock == Lock::FileWriteLock) {
            platform::setFolderLockFault(EBADF);
            copy.emplace(folder);
            platform::setFolderLockFault(0);
            ASSERT_TRUE(copy->held());
        }

        const Result r = installNoFolderLock(folder);
        if (c.refused) {
            EXPECT_NE(r.exitCode, 0);
            EXPECT_TRUE(r.output.contains(runningMessage(folder))) << r.output.toStdString();
            EXPECT_EQ(bytesOf(folder + "/kestrova"), "an older version");
            older.reset();
            copy.reset();
            const Result again = installNoFolderLock(folder);
            EXPECT_EQ(again.exitCode, 0) << again.output.toStdString();
        } else {
            EXPECT_EQ(r.exitCode, 0) << r.output.toStdString();
            EXPECT_EQ(r.output.contains(QStringLiteral("cannot be locked")), c.note != nullptr)
                << r.output.toStdString();
            if (c.note != nullptr) {
                EXPECT_TRUE(r.output.contains(QString::fromLatin1(c.note)))
                    << r.output.toStdString();
            }
        }
        EXPECT_EQ(bytesOf(folder + "/kestrova"),
                  bytesOf(QStringLiteral(KESTROVA_BUILD "/bin/kestrova")));
        EXPECT_EQ(bytesOf(folder + "/game1.dat"), "the player's game");
        // The lock file is made where nothing stood, and never through a link.
        const QFileInfo lock(lockFile);
        EXPECT_EQ(lock.isFile() && !lock.isSymLink(), c.lock != Lock::Fifo && c.lock != Lock::Link);
        EXPECT_EQ(lock.isSymLink(), c.lock == Lock::Link);
    }
    EXPECT_FALSE(QFileInfo::exists(outside));
}

TEST_F(Install, ScriptsRunHoldsTheLockWhileItInstallsAndStartsTheProgramWithoutIt) {
    // scripts/run as it is, with a build that is already made: its cmake installs this build
    // tree and puts a stand-in for the program that tells what it finds on starting.
    QTemporaryDir tree;
    ASSERT_TRUE(tree.isValid());
    ASSERT_NO_FATAL_FAILURE(copyFromSource(
        tree.path(), {"scripts/run", "cmake/programfolder.sh", "cmake/movefromold.sh"}));
    writeUnder(tree.path(), "scripts/setup", "#!/bin/bash\n",
               QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString probe = tree.path() + QStringLiteral("/probe");
    writeUnder(tree.path(), "probe", R"sh(#!/bin/bash
folder=$(dirname "$0")
for fd in /proc/$$/fd/*; do echo "descriptor ${fd##*/}: $(readlink "$fd")"; done
flock -n "$folder" true && echo "the folder is free"
flock -n "$folder/.kestrova.lock" true && echo "the lock file is free"
)sh",
               QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString fakeBin = tree.path() + QStringLiteral("/bin");
    writeUnder(fakeBin, "cmake",
               QStringLiteral(R"(#!/bin/bash
[ "$1" = --install ] || exit 0
flock -n "$4" true || echo "the folder is held while installing"
flock -n "$4/.kestrova.lock" true || echo "the lock file is held while installing"
"%1" --install "%2" "${@:3}" || exit
cp "%3" "$4/kestrova"
)")
                   .arg(QStringLiteral(KESTROVA_CMAKE), installScripts(), probe)
                   .toUtf8(),
               QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const auto run = [&](const QString& folder) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"), fakeBin + u':' + env.value(QStringLiteral("PATH")));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setWorkingDirectory(tree.path());
        p.start(QStringLiteral("bash"),
                {tree.path() + QStringLiteral("/scripts/run"), QStringLiteral("--no-menu"),
                 QStringLiteral("--folder"), folder});
        p.waitForFinished(-1);
        return Result{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                      QString::fromLocal8Bit(p.readAll())};
    };
    const QString folder = dataPath() + QStringLiteral("/program folder");

    {
        QDir().mkpath(folder);
        const LockHolder running(folder);
        const Result refused = run(folder);
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_TRUE(refused.output.contains(runningMessage(folder)))
            << refused.output.toStdString();
        EXPECT_TRUE(QDir(folder).isEmpty());
    }

    // The installs inside share the locks scripts/run holds, on the folder and on the lock file
    // an older copy left; the program it starts holds none of its descriptors and finds both
    // free to lock.
    writeUnder(folder, ".kestrova.lock", "");
    const Result r = run(folder);
    ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
    EXPECT_TRUE(r.output.contains(QStringLiteral("-- Installing: ") + folder + "/tada.wav"))
        << r.output.toStdString();
    EXPECT_TRUE(r.output.contains("the folder is held while installing")) << r.output.toStdString();
    EXPECT_TRUE(r.output.contains("the lock file is held while installing"))
        << r.output.toStdString();
    EXPECT_TRUE(r.output.contains("the folder is free")) << r.output.toStdString();
    EXPECT_TRUE(r.output.contains("the lock file is free")) << r.output.toStdString();
    EXPECT_FALSE(r.output.contains(QStringLiteral(": ") + folder + u'\n'))
        << r.output.toStdString();
    EXPECT_FALSE(r.output.contains(QStringLiteral(": ") + folder + "/.kestrova.lock\n"))
        << r.output.toStdString();
}

TEST_F(Install, AFolderWhereAShippedFileGoesStopsTheInstallBeforeItWritesAnything) {
    for (const QString name : {"tada.wav", "help/index.html", "wheels/6-6-3-15.whl"}) {
        SCOPED_TRACE(name.toStdString());
        put("kestrova", "an older version");
        // An earlier round may have installed it as a file.
        QFile::remove(file(name));
        put(name + "/mine/notes.txt", "mine");
        const auto before = folderStates(dataPath());

        const Result r = install();
        ASSERT_EQ(linkedNames(dataPath()), QStringList());
        EXPECT_NE(r.exitCode, 0);
        EXPECT_TRUE(r.output.contains(file(name) + QStringLiteral(" is a folder")))
            << r.output.toStdString();
        EXPECT_EQ(folderStates(dataPath()), before);
        EXPECT_EQ(readFile(name + "/mine/notes.txt"), "mine");
        EXPECT_EQ(readFile("kestrova"), "an older version");
        ASSERT_TRUE(QDir(file(name)).removeRecursively());
    }
}

TEST_F(Install, AFolderNamedWithAControlCharacterIsRefusedBeforeAnythingIsWritten) {
    // scripts/run as it is, in a tree where what it would do after the check (set up, build,
    // move old files, install) only notes that it ran.
    QTemporaryDir tree;
    ASSERT_TRUE(tree.isValid());
    ASSERT_NO_FATAL_FAILURE(copyFromSource(tree.path(), {"scripts/run", "cmake/programfolder.sh"}));
    const QString scriptsRun = tree.path() + QStringLiteral("/scripts/run");
    const QString ran = tree.path() + QStringLiteral("/ran");
    for (const char* step : {"scripts/setup", "cmake/movefromold.sh", "bin/cmake"}) {
        ASSERT_NO_FATAL_FAILURE(
            writeUnder(tree.path(), step,
                       QStringLiteral("#!/bin/bash\necho \"$0 $*\" >>\"%1\"\n").arg(ran).toUtf8(),
                       QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    QTemporaryDir dataHome;
    ASSERT_TRUE(dataHome.isValid());
    for (const char* c : {"\n", "\t", "\r", "\x01", "\x1b", "\x7f"}) {
        SCOPED_TRACE(QByteArray(c).toHex().toStdString());
        const QString folder =
            dataPath() + QStringLiteral("/My ") + QString::fromLatin1(c) + "games";

        const Result program = install(folder);
        EXPECT_NE(program.exitCode, 0);
        EXPECT_TRUE(program.output.contains("control character")) << program.output.toStdString();

        const Result menu = install(folder, {QStringLiteral("--component"), QStringLiteral("menu")},
                                    {{QStringLiteral("XDG_DATA_HOME"), dataHome.path()},
                                     {QStringLiteral("HOME"), dataHome.path()}});
        EXPECT_NE(menu.exitCode, 0);
        EXPECT_TRUE(menu.output.contains("control character")) << menu.output.toStdString();

        // scripts/run refuses it before it sets up or builds anything, from --folder as from
        // KESTROVA_HOME.
        for (const bool fromEnvironment : {false, true}) {
            QProcess run;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("PATH"),
                       tree.path() + QStringLiteral("/bin:") + env.value(QStringLiteral("PATH")));
            QStringList arguments{QStringLiteral("--no-start"), QStringLiteral("--no-menu")};
            if (fromEnvironment) {
                env.insert(QStringLiteral("KESTROVA_HOME"), folder);
            } else {
                arguments << QStringLiteral("--folder") << folder;
            }
            run.setProcessEnvironment(env);
            run.setProcessChannelMode(QProcess::MergedChannels);
            run.setWorkingDirectory(tree.path());
            run.start(QStringLiteral("bash"), QStringList{scriptsRun} + arguments);
            ASSERT_TRUE(run.waitForFinished(-1));
            EXPECT_EQ(run.exitCode(), 2);
            EXPECT_TRUE(run.readAll().contains("control character"));
            EXPECT_EQ(bytesOf(ran), QByteArray());
        }

        EXPECT_FALSE(QFileInfo::exists(folder));
    }
    EXPECT_TRUE(QDir(dataHome.path()).isEmpty());
}

TEST_F(Install, HelpOpensTheInstalledHelpFile) {
    ASSERT_EQ(install().exitCode, 0);
    ASSERT_EQ(linkedNames(dataPath()), QStringList());
    writeGame(1, game("Lotto", 6, 49));
    Form1& main = start();

    main.mnuHelp_Click();

    ASSERT_EQ(shellOpened, QStringList{file("help/index.html")});
    EXPECT_EQ(readFile("help/index.html"), bytesOf(kSource + "/help/index.html"));
}

TEST_F(Install, TheMenuEntryStartsTheInstalledProgram) {
    // Blanks and the characters a menu entry reserves in the folder's name.
    const QString folder = dataPath() + QStringLiteral("/My $1 100% \"games\"");
    QTemporaryDir dataHome;
    ASSERT_TRUE(dataHome.isValid());

    const Result r = install(folder, {QStringLiteral("--component"), QStringLiteral("menu")},
                             {{QStringLiteral("XDG_DATA_HOME"), dataHome.path()},
                              {QStringLiteral("HOME"), dataHome.path()}});
    ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();

    const QString entry =
        QString::fromUtf8(bytesOf(dataHome.path() + "/applications/kestrova.desktop"));
    const QString quoted = dataPath() + QStringLiteral(R"(/My \\$1 100%% \\"games\\"/kestrova)");
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=\"") + quoted + QStringLiteral("\"\n")))
        << entry.toStdString();
    EXPECT_TRUE(
        entry.contains(QStringLiteral("\nTryExec=") + folder + QStringLiteral("/kestrova\n")))
        << entry.toStdString();
    EXPECT_TRUE(entry.contains(QStringLiteral("\nIcon=kestrova\n")));
    EXPECT_EQ(bytesOf(dataHome.path() + "/icons/hicolor/scalable/apps/kestrova.svg"),
              bytesOf(kSource + "/../desktop/kestrova.svg"));
    // The menu component installs the menu entry only.
    EXPECT_FALSE(QFileInfo::exists(folder + "/kestrova"));
}

TEST_F(Install, ABareInstallWritesOnlyUnderThePlayersHome) {
    // The build tree's prefix is under the home it was configured in, and DESTDIR moves it. The
    // install runs a stand-in whose prefix is under a home of the test's own: were DESTDIR
    // ignored, the install would still land in the test's folders, never in a real home.
    QTemporaryDir home;
    QTemporaryDir elsewhere;
    QTemporaryDir configured;
    ASSERT_TRUE(home.isValid() && elsewhere.isValid() && configured.isValid());
    const QString standIn = configured.path() + QStringLiteral("/build");
    ASSERT_NO_FATAL_FAILURE(
        writeInstallStandIn(standIn, configured.path() + QStringLiteral("/.local/share/kestrova")));
    const auto bare = [&](const QString& homeFolder, const QString& destdir) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), homeFolder);
        env.insert(QStringLiteral("DESTDIR"), destdir);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setWorkingDirectory(standIn);
        p.start(QStringLiteral(KESTROVA_CMAKE), {QStringLiteral("--install"), standIn});
        EXPECT_TRUE(p.waitForFinished(-1));
        return Result{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                      QString::fromLocal8Bit(p.readAll())};
    };

    const Result outside = bare(home.path(), elsewhere.path());
    EXPECT_NE(outside.exitCode, 0);
    // CMake wraps its message at a line's width, wherever the names make it break.
    const QString message = outside.output.simplified();
    EXPECT_TRUE(message.contains(QStringLiteral("kestrova install: ") + elsewhere.path() + u'/') &&
                message.contains(QStringLiteral(" is outside your home folder; ")))
        << outside.output.toStdString();
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());

    const QString staged = home.path() + QStringLiteral("/stage");
    const Result inside = bare(home.path(), staged);
    ASSERT_EQ(inside.exitCode, 0) << inside.output.toStdString();
    QStringList programs;
    // Hidden: the way to it goes through ~/.local.
    for (QDirIterator it(staged, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();) {
        if (it.next().endsWith(QStringLiteral("/kestrova"))) {
            programs << it.filePath();
        }
    }
    ASSERT_EQ(programs.size(), 1);
    EXPECT_EQ(bytesOf(programs.front()), bytesOf(QStringLiteral(KESTROVA_BUILD "/bin/kestrova")));
}

TEST(InstallPrefix, IsTheProgramFolderUnlessOneWasChosen) {
    // A small project with the program's prefix rule, configured as a player's build folder was.
    // "~" is the case's home folder: a rule that made the folders it is given makes them there.
    const struct {
        const char* what;
        QStringList first;   // the first configure's options
        QStringList second;  // a later configure's, when there is one
        const char* xdgDataHome;
        QString expected;
    } cases[] = {
        {"a new build folder", {"-DUSE=ON"}, {}, "", "~/.local/share/kestrova"},
        {"XDG_DATA_HOME", {"-DUSE=ON"}, {}, "~/data", "~/data/kestrova"},
        {"a build folder from before the program folder",
         {},
         {"-DUSE=ON"},
         "",
         "~/.local/share/kestrova"},
        {"/usr/local asked for",
         {"-DUSE=ON", "-DCMAKE_INSTALL_PREFIX=/usr/local"},
         {"-DUSE=ON"},
         "",
         "/usr/local"},
        {"another folder asked for before",
         {"-DCMAKE_INSTALL_PREFIX=~/opt/k"},
         {"-DUSE=ON"},
         "",
         "~/opt/k"},
        {"a folder asked for later",
         {"-DUSE=ON"},
         {"-DCMAKE_INSTALL_PREFIX=/usr/local"},
         "",
         "/usr/local"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const QString source = home.path() + QStringLiteral("/source");
        QDir().mkpath(source);
        QFile lists(source + QStringLiteral("/CMakeLists.txt"));
        ASSERT_TRUE(lists.open(QIODevice::WriteOnly));
        lists.write(
            "cmake_minimum_required(VERSION 3.25)\nproject(p NONE)\nif(USE)\n    include(\"" +
            QStringLiteral(KESTROVA_DATA "/../cmake/KestrovaPrefix.cmake").toUtf8() +
            "\")\nendif()\n");
        lists.close();
        const auto inHome = [&](QString text) { return text.replace(u'~', home.path()); };
        const auto configure = [&](const QStringList& options) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("HOME"), home.path());
            env.insert(QStringLiteral("XDG_DATA_HOME"), inHome(QString::fromUtf8(c.xdgDataHome)));
            p.setProcessEnvironment(env);
            p.setProcessChannelMode(QProcess::MergedChannels);
            QStringList arguments{QStringLiteral("-S"), source, QStringLiteral("-B"),
                                  home.path() + QStringLiteral("/build")};
            for (const QString& option : options) {
                arguments << inHome(option);
            }
            p.start(QStringLiteral(KESTROVA_CMAKE), arguments);
            EXPECT_TRUE(p.waitForFinished(-1));
            EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
        };
        configure(c.first);
        if (!c.second.isEmpty()) {
            configure(c.second);
        }
        const QString cache = QString::fromUtf8(bytesOf(home.path() + "/build/CMakeCache.txt"));
        const QString expected = inHome(c.expected);
        EXPECT_TRUE(cache.contains("\nCMAKE_INSTALL_PREFIX:PATH=" + expected + u'\n'))
            << cache.section(QStringLiteral("CMAKE_INSTALL_PREFIX:"), 1, 1)
                   .section(u'\n', 0, 0)
                   .toStdString();
    }
}
