#pragma once
// Every message the program shows goes through msgBox: an OK box, a Yes/No question or, where
// closing a window would lose the player's work, a Yes/No/Cancel question, titled with the
// application title. A question whose Yes deletes or overwrites the player's data answers No to
// a bare Enter; Escape and the title bar's close box answer Cancel where there is one, else No.
// Tests install a handler that scripts the answers.
#include <concepts>
#include <functional>

#include <QPointer>
#include <QString>
#include <QWidget>

namespace platform {

enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Yes, No, Cancel };
// The answer Enter gives: the first button unless the question says No.
enum class MsgDefault { First, No };

MsgAnswer msgBox(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                 MsgDefault byDefault = MsgDefault::First);

// The window a box shown now belongs to (it is its parent, and the system hands the keyboard
// back to it): the window that tells what it found as it opened, else the active window. A
// test's handler asks it where a box would be.
QWidget* boxOwner();

// Takes an OK box instead of showing it (a window that loads keeps what it finds for when it is
// on the screen); true when it took it.
using BoxKeeper = std::function<bool(const QString& text)>;
// Sets the keeper of the OK boxes shown with no owner set; returns the one before.
BoxKeeper setBoxKeeper(BoxKeeper keeper);

// While one lives, every box belongs to `window`.
class BoxOwner {
public:
    explicit BoxOwner(QWidget* window);
    ~BoxOwner();
    BoxOwner(const BoxOwner&) = delete;
    BoxOwner& operator=(const BoxOwner&) = delete;

private:
    QPointer<QWidget> before_;
};

using MessageHandler =
    std::function<MsgAnswer(const QString& text, MsgButtons buttons, MsgDefault byDefault)>;
// Replaces the real box; an empty handler restores it.
void setMessageHandler(MessageHandler handler);
// A handler that has no use for the default answer.
template <class F>
requires std::invocable<F&, const QString&, MsgButtons> &&
    (!std::invocable<F&, const QString&, MsgButtons, MsgDefault>)void setMessageHandler(F handler) {
    setMessageHandler(
        MessageHandler([h = std::move(handler)](const QString& text, MsgButtons buttons,
                                                MsgDefault) mutable { return h(text, buttons); }));
}

}  // namespace platform
