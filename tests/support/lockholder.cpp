/*
 * Holds an exclusive flock on a path from a child bash process, returning once the child reports
 * it held; destruction kills the child and so frees the lock.
 */
#include "support/lockholder.h"

#include <sys/prctl.h>

#include <csignal>

#include <gtest/gtest.h>

#include "support/waits.h"

LockHolder::LockHolder(const QString& path) {
    // The holder goes with a test that is killed before it could end it.
    p_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    p_.start(QStringLiteral("bash"),
             {QStringLiteral("-c"),
              QStringLiteral(R"(exec 9<"$1" && flock -x 9 && echo locked && exec sleep 600)"),
              QStringLiteral("holder"), path});
    // Stops at the marker, or when nothing more arrives within the wait.
    while (!p_.readAllStandardOutput().contains("locked") &&
           p_.waitForReadyRead(kChildProcessWaitMs)) {
    }
    EXPECT_EQ(p_.state(), QProcess::Running) << p_.readAllStandardError().toStdString();
}

LockHolder::~LockHolder() {
    p_.kill();
    p_.waitForFinished(kChildProcessWaitMs);
}
