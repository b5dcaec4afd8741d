#include "support/processhome.h"

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include <QDir>
#include <QFile>

#include "support/abruptend.h"

namespace {

bool ownMounts = false;

const char* const kParentHome = "KESTROVA_TEST_HOME";

// Within the home of the test process that started this one, where this one can write there:
// a child the test ends with a kill then leaves nothing behind that its parent does not remove.
std::unique_ptr<QTemporaryDir> makeHome() {
    const QString pattern = QStringLiteral("/kestrova-home-XXXXXX");
    if (const QString parent = qEnvironmentVariable(kParentHome); !parent.isEmpty()) {
        if (auto within = std::make_unique<QTemporaryDir>(parent + pattern); within->isValid()) {
            return within;
        }
    }
    return std::make_unique<QTemporaryDir>(QDir::tempPath() + pattern);
}

}  // namespace

bool ProcessHome::privateMounts() {
    return ownMounts;
}

ProcessHome::ProcessHome() : dir_(makeHome()) {
    // A namespace of its own is not enough: shared mounts would still pass what is mounted here
    // on to the machine's.
    ownMounts = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0 &&
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    if (!dir_->isValid()) {
        std::fprintf(stderr, "NOTE: no folder of the test process's own: %s\n",
                     qPrintable(dir_->errorString()));
        return;
    }
    const QString home = dir_->path();
    removeOnAbruptEnd(home);
    qputenv(kParentHome, QFile::encodeName(home));
    const struct {
        const char* variable;
        const char* folder;
    } places[] = {{"XDG_CONFIG_HOME", "/config"},
                  {"XDG_CACHE_HOME", "/cache"},
                  {"XDG_DATA_HOME", "/data"},
                  {"XDG_STATE_HOME", "/state"},
                  {"XDG_RUNTIME_DIR", "/runtime"}};
    for (const auto& place : places) {
        const QString folder = home + QString::fromLatin1(place.folder);
        QDir().mkdir(folder);
        // The runtime folder must be the user's alone.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(place.variable, QFile::encodeName(folder));
    }
    qputenv("HOME", QFile::encodeName(home));
    if (::chdir(QFile::encodeName(home).constData()) != 0) {
        std::perror("NOTE: the test process stays in its working folder");
    }
}
