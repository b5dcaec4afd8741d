/*
 * Creates named menus and items so that tests can find them with findChild. It also gives an item
 * whose caption comes from the player's data an Alt letter that no other item sharing its menu or
 * menu bar uses. menuItem and submenu only create and name. setDataCaption avoids only the letters
 * the other items hold at the moment it runs.
 */
#include "platform/menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace platform {

QAction* menuItem(QMenu* menu, QAnyStringView name, const QString& caption, bool checkable) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    a->setCheckable(checkable);
    return a;
}

QMenu* submenu(QWidget* parent, QAnyStringView name, const QString& caption) {
    auto* menu = new QMenu(caption, parent);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

namespace {

// The Alt letters the other items of the menus holding `item` have, in lower case.
QSet<QChar> lettersTaken(const QAction* item) {
    QSet<QChar> taken;
    // An item can sit in several menus or bars at once, and the letters of every one of them count
    // as taken.
    for (QObject* holder : item->associatedObjects()) {
        QList<QAction*> others;
        if (const auto* menu = qobject_cast<QMenu*>(holder)) {
            others = menu->actions();
        } else if (const auto* bar = qobject_cast<QMenuBar*>(holder)) {
            others = bar->actions();
        }
        for (const QAction* other : others) {
            // mnemonic gives the Alt key an `&` marks, so "&File" yields Alt+F; the key is folded
            // to lower case so that 'F' and 'f' clash.
            const QKeySequence letter = QKeySequence::mnemonic(other->text());
            if (other != item && !letter.isEmpty()) {
                taken << QChar(letter[0].key()).toLower();
            }
        }
    }
    return taken;
}

}  // namespace

void setDataCaption(QAction* item, const QString& text) {
    const QSet<QChar> taken = lettersTaken(item);
    // A position is free when it holds a letter or digit whose lower-case form no other item uses.
    const auto freeAt = [&](qsizetype i) {
        return text[i].isLetterOrNumber() && !taken.contains(text[i].toLower());
    };
    qsizetype pick = -1;
    // The first pass takes only the start of a word. For "Big Game" with 'b' taken, 'B' at 0 is
    // refused and 'G' at 4 is picked.
    for (qsizetype i = 0; i < text.size() && pick < 0; ++i) {
        if ((i == 0 || !text[i - 1].isLetterOrNumber()) && freeAt(i)) {
            pick = i;
        }
    }
    // The second pass takes any free position. For "Rock & Roll" with 'r' taken, both word starts
    // fail, so 'o' at 1 is picked; when nothing is free, pick stays -1 and no `&` is added.
    for (qsizetype i = 0; i < text.size() && pick < 0; ++i) {
        if (freeAt(i)) {
            pick = i;
        }
    }
    QString caption;
    // Every literal `&` is doubled so that it shows as it stands. The "Rock & Roll" example
    // becomes "R&ock && Roll".
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == pick) {
            caption += u'&';
        }
        caption += text[i];
        if (text[i] == u'&') {
            caption += u'&';
        }
    }
    item->setText(caption);
}

}  // namespace platform
