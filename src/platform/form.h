#pragma once
// The base of every window and the contract every window keeps: it is known by its name, has a
// load handler, and has one Close (or Cancel) path that its buttons, the title bar's close box
// and Escape all run. That path ends in handBackAndUnload(): control goes back to the opener,
// with the focus on the control the player left it on, the flag the opener waits on is set, and
// the window goes. The keyboard works as in a dialog: Enter clicks the focused button (or else
// the default button), Escape runs Close, Tab enters a group of options at the chosen one, and
// F10 puts the focus in the menu bar as Alt does.
#include <QAnyStringView>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "platform/messagebox.h"

namespace platform {

// What a closing window does to its opener.
enum class HandBack {
    EnableAndRaise,  // the opener disabled itself to show this window
    RaiseOnly,       // the opener stayed enabled; another window may have disabled it since
    EnableOnly,      // enabled, but left where it is in the stacking order
};

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const QString& name, QWidget* parent = nullptr);

    // Runs once, when the window model first loads the window.
    virtual void Form_Load() {}
    // The window's Close (or Cancel) path, run by the close box and by Escape. By default it
    // hands back and unloads; a window whose Close does more overrides it to call its handler.
    virtual void closeBox();

    // The opener, found by name among the live windows when this window closes.
    void setOpener(const QString& openerName, HandBack how = HandBack::EnableAndRaise);
    // The opener as a window the caller holds; forgotten if it is destroyed first.
    void setOpener(QWidget* opener, HandBack how = HandBack::EnableAndRaise);
    // The flag an opener waits on; it is given `value` when the window closes.
    void setDoneFlag(bool& flag, bool value = true);
    // Escape runs closeBox(), as in a dialog; a main window, whose close ends the program, turns
    // it off.
    void setEscapeCloses(bool closes = true) { escapeCloses_ = closes; }

    // The end of every Close path: hands back to the opener (as setOpener said, or as `how`
    // says for this one path), sets the done flag and unloads the window.
    void handBackAndUnload();
    void handBackAndUnload(HandBack how);

    // A box found while the window loads or refreshes, shown by tellNotices() once the window is
    // on the screen: a window that starts hidden tells it as soon as it is first shown. The box
    // belongs to the window: it comes up once the window is in front (and active, where the
    // window system makes it so within a moment), and after it the window has the keyboard
    // again. A window behind a child of its own leaves the keyboard with the child.
    void addNotice(const QString& message) { notices_ << message; }
    void tellNotices();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class Windows;
    QWidget* opener() const;
    bool clickForEnter();
    bool focusMenuBar();
    void restoreFocus();
    void awaitActivation();

    QString openerName_;
    QPointer<QWidget> openerWindow_;
    HandBack handBack_ = HandBack::EnableAndRaise;
    bool* doneFlag_ = nullptr;
    bool doneValue_ = true;
    bool escapeCloses_ = true;
    bool unloading_ = false;
    // Disabling a window takes its focus away; this is where it was.
    QPointer<QWidget> lastFocus_;
    QStringList notices_;
    bool telling_ = false;
};

// While one lives, an OK box shown (by the window's load or a routine it calls) becomes a notice
// of `window`, told once the window is on the screen. A question is asked at once.
class KeepBoxes {
public:
    explicit KeepBoxes(Form& window);
    ~KeepBoxes();
    KeepBoxes(const KeepBoxes&) = delete;
    KeepBoxes& operator=(const KeepBoxes&) = delete;

private:
    BoxKeeper before_;
};

// Gives a control its name as the code knows it, so tests find it with findChild by that name.
template <class W>
W* named(W* control, QAnyStringView name) {
    control->setObjectName(name);
    return control;
}

}  // namespace platform
