#include "platform/form.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include "platform/events.h"
#include "platform/messagebox.h"
#include "platform/windows.h"

namespace platform {
namespace {

// How long a box the window tells waits for the window to become active.
constexpr std::chrono::milliseconds kActivationWait{500};

}  // namespace

Form::Form(const QString& name, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(name);
    // Disabling the window for a child clears its focus: remember where it was before that.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && now->window() == this) {
            lastFocus_ = now;
        }
    });
}

void Form::closeBox() {
    handBackAndUnload();
}

void Form::setOpener(const QString& openerName, HandBack how) {
    openerName_ = openerName;
    openerWindow_.clear();
    handBack_ = how;
}

void Form::setOpener(QWidget* opener, HandBack how) {
    openerName_.clear();
    openerWindow_ = opener;
    handBack_ = how;
}

void Form::setDoneFlag(bool& flag, bool value) {
    doneFlag_ = &flag;
    doneValue_ = value;
}

QWidget* Form::opener() const {
    if (!openerName_.isEmpty()) {
        return Windows::find(openerName_);
    }
    return openerWindow_.data();
}

void Form::handBackAndUnload() {
    handBackAndUnload(handBack_);
}

void Form::handBackAndUnload(HandBack how) {
    if (QWidget* back = opener()) {
        if (how != HandBack::RaiseOnly) {
            back->setEnabled(true);
            if (auto* form = qobject_cast<Form*>(back)) {
                form->restoreFocus();
            }
        }
        if (how != HandBack::EnableOnly) {
            Windows::bringToFront(back);
        }
    }
    if (doneFlag_ != nullptr) {
        *doneFlag_ = doneValue_;
    }
    Windows::unload(this);
}

void Form::restoreFocus() {
    // Set before the window is active again, it is where the activation puts the focus; a
    // control that went meanwhile leaves that to the window.
    if (lastFocus_ != nullptr) {
        lastFocus_->setFocus(Qt::OtherFocusReason);
    }
}

void Form::tellNotices() {
    // While the window loads it is not on the screen yet; showEvent tells then. A call made
    // while the window tells (from a box's own event loop) leaves the new notice to that one.
    if (notices_.isEmpty() || !isVisible() || programEnded() || telling_) {
        return;
    }
    const QPointer<Form> self(this);
    const bool inFront = isEnabled();
    telling_ = true;
    std::optional<BoxOwner> owner;
    if (inFront) {
        awaitActivation();
        if (self == nullptr) {
            return;
        }
        // Parented to the active window, a box the window tells as it opens would go over its
        // disabled opener, and the keyboard back to the opener after it.
        owner.emplace(this);
    }
    while (self != nullptr && !notices_.isEmpty() && isVisible() && !programEnded()) {
        msgBox(notices_.takeFirst());
    }
    owner.reset();
    if (self == nullptr) {
        return;
    }
    telling_ = false;
    if (inFront && isVisible() && !programEnded()) {
        // The box's going leaves the activation to whichever window the system picks.
        Windows::bringToFront(this);
        restoreFocus();
    }
}

KeepBoxes::KeepBoxes(Form& window)
    : before_(setBoxKeeper([kept = QPointer<Form>(&window)](const QString& text) {
          if (kept == nullptr) {
              return false;
          }
          kept->addNotice(text);
          return true;
      })) {}

KeepBoxes::~KeepBoxes() {
    setBoxKeeper(std::move(before_));
}

void Form::awaitActivation() {
    if (isActiveWindow()) {
        return;
    }
    Windows::bringToFront(this);
    // A window manager activates a window within moments of its mapping; one that keeps the
    // focus elsewhere must not keep the box away.
    const QPointer<Form> self(this);
    const QDeadlineTimer deadline(kActivationWait);
    while (self != nullptr && !isActiveWindow() && isVisible() && !programEnded() &&
           !deadline.hasExpired()) {
        doEvents();
        if (self != nullptr && !isActiveWindow()) {
            QThread::msleep(5);
        }
    }
}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!notices_.isEmpty()) {
        QTimer::singleShot(0, this, &Form::tellNotices);
    }
}

void Form::closeEvent(QCloseEvent* event) {
    if (unloading_) {
        event->accept();
        return;
    }
    // The window decides itself, through its own Close or Cancel path, whether it goes.
    event->ignore();
    closeBox();
}

namespace {

bool isEnter(const QKeyEvent* event) {
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
           (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

bool Form::clickForEnter() {
    // A push button takes Enter by itself only in a dialog; the player expects it everywhere.
    QWidget* focus = focusWidget();
    if (qobject_cast<QPushButton*>(focus) != nullptr || qobject_cast<QToolButton*>(focus)) {
        static_cast<QAbstractButton*>(focus)->click();
        return true;
    }
    // Enter in a box does what its window connected to it, never also the default button.
    if (qobject_cast<QLineEdit*>(focus) != nullptr) {
        return false;
    }
    const QList<QPushButton*> buttons = findChildren<QPushButton*>();
    const auto found = std::find_if(buttons.begin(), buttons.end(), [this](QPushButton* b) {
        return b->isDefault() && b->window() == this && b->isVisible() && b->isEnabled();
    });
    if (found == buttons.end()) {
        return false;
    }
    (*found)->click();
    return true;
}

bool Form::focusMenuBar() {
    auto* bar = findChild<QMenuBar*>();
    if (bar == nullptr || !bar->isVisible() || !bar->isEnabled()) {
        return false;
    }
    // The bar takes the keyboard on a lone Alt pressed and released; it has no call of its own
    // for that. The event of a modifier's own key reports that modifier flipped, as the system's
    // does: an Alt press with none held reads as Alt held.
    QWidget* target = focusWidget() != nullptr ? focusWidget() : this;
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    press.ignore();  // unclaimed, as the system sends it, so it reaches the bar's window
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
    return true;
}

void Form::keyPressEvent(QKeyEvent* event) {
    // Reached only when the focused control has no use for the key, as in a dialog.
    if (escapeCloses_ && event->matches(QKeySequence::Cancel)) {
        closeBox();
        return;
    }
    if (isEnter(event) && clickForEnter()) {
        return;
    }
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier && focusMenuBar()) {
        return;
    }
    QWidget::keyPressEvent(event);
}

namespace {

// The chosen option of the group `option` belongs to (Qt gives no focus to one the player
// cannot reach).
QAbstractButton* chosenOption(const QRadioButton* option) {
    if (option->group() != nullptr) {
        return option->group()->checkedButton();
    }
    for (auto* other :
         option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        if (other->isChecked()) {
            return other;
        }
    }
    return nullptr;
}

}  // namespace

bool Form::focusNextPrevChild(bool next) {
    const bool moved = QWidget::focusNextPrevChild(next);
    // Tab enters a group of options at the chosen one; the arrow keys then move the choice.
    if (auto* option = qobject_cast<QRadioButton*>(QApplication::focusWidget());
        option != nullptr && option->window() == this) {
        if (QAbstractButton* chosen = chosenOption(option)) {
            chosen->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        }
    }
    return moved;
}

}  // namespace platform
