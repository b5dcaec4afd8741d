/*
 * Runs an action once a condition holds, testing it on each pass of the event loop by queueing a
 * fresh zero-delay single shot, and past the deadline records a failure but still runs the action;
 * windowActive gives Qt's window wait kPatientWait instead.
 */
#include "support/waits.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

void poll(QObject* context, std::function<bool()> condition, std::function<void()> action,
          QDeadlineTimer deadline) {
    QTimer::singleShot(0, context, [=] {
        if (condition()) {
            action();
        } else if (deadline.hasExpired()) {
            ADD_FAILURE() << "The condition a child window waited for never held";
            action();
        } else {
            poll(context, condition, action, deadline);
        }
    });
}

}  // namespace

void whenTrue(QObject* context, std::function<bool()> condition, std::function<void()> action,
              std::chrono::milliseconds timeout) {
    poll(context, std::move(condition), std::move(action), QDeadlineTimer(timeout));
}

bool windowActive(QWidget* window) {
    return QTest::qWaitForWindowActive(window, static_cast<int>(kPatientWait.count()));
}
