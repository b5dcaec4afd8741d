/*
 * Keeps a process-wide list of folders, guarded by one mutex, that endTestProcess deletes before
 * ending the process at once. A folder is added when made and forgotten when its owner removes it;
 * end order is newest first.
 */
#include "support/abruptend.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include <QDir>

namespace {

// A function-local static, so the mutex exists before the first call from any thread.
std::mutex& foldersMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<QString>& folders() {
    static std::vector<QString> all;
    return all;
}

}  // namespace

void removeOnAbruptEnd(const QString& folder) {
    const std::lock_guard lock(foldersMutex());
    folders().push_back(folder);
}

void forgetOnAbruptEnd(const QString& folder) {
    const std::lock_guard lock(foldersMutex());
    std::erase(folders(), folder);
}

void endTestProcess(const std::string& why) {
    std::fprintf(stderr, "FAILED: %s\n", why.c_str());
    std::fflush(stderr);
    {
        const std::lock_guard lock(foldersMutex());
        // The innermost first: a test's folder may lie within the process's.
        for (auto it = folders().rbegin(); it != folders().rend(); ++it) {
            // Runs under the lock, so a concurrent add or forget waits instead of changing the
            // list mid-walk.
            QDir(*it).removeRecursively();
        }
    }
    // _Exit runs no destructors or exit handlers, so the folders had to go above.
    std::_Exit(1);
}
