#pragma once
// A folder the player may only read, tried as the player: a disabled case of this test program
// runs again in a child process as an ordinary user, on the test's data folder with its owner's
// write bit cleared. Run by root, whom no mode stops, the child runs as the user nobody through
// setpriv, and the folder is given to that user.
#include <QByteArray>
#include <QString>

struct PlayerRun {
    QString skipped;  // not empty: no ordinary user can be had here, and why
    bool passed = false;
    QByteArray output;
};

// Runs `testCase` ("Suite.DISABLED_Name") on `folder`, which is writable again afterwards. The
// child finds the folder through playerFolder() and keeps its temporary files in a folder of its
// own inside it.
PlayerRun runAsPlayer(const QString& folder, const QString& testCase);

// In such a child, the folder it was given; empty in every other run.
QString playerFolder();
