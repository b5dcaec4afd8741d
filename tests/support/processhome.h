#pragma once
// A test process, and every child it starts, works in a folder of its own: the home, the
// configuration, cache, data and runtime folders and the working folder all lie in a temporary
// folder made for the process, so that whatever a test runs (the program, a script, Qt or the
// sound system) writes there and not into the machine's. As root, the process also gets mounts
// of its own: a small disk mounted by a test goes with the process, even when it crashes. A test
// process started by another makes its folder within the other's, where it can.
#include <memory>

#include <QTemporaryDir>

class ProcessHome {
public:
    ProcessHome();
    ProcessHome(const ProcessHome&) = delete;
    ProcessHome& operator=(const ProcessHome&) = delete;

    // Whether this process's mounts are its own: what it mounts is seen by it and its children
    // only, and goes when the last of them ends.
    static bool privateMounts();

private:
    std::unique_ptr<QTemporaryDir> dir_;
};
