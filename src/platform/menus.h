#pragma once
// Menus of a window, each menu and item named as the code knows it, so tests find them by name.
#include <QAnyStringView>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace platform {

// An item added to the menu; `checkable` gives it a check mark.
QAction* menuItem(QMenu* menu, QAnyStringView name, const QString& caption, bool checkable = false);
// A menu to add to a menu bar or to another menu; its own action carries the name too.
QMenu* submenu(QWidget* parent, QAnyStringView name, const QString& caption);

// Gives an item a caption that comes from the player's data (a game's or an extra ball's name):
// an `&` in it is shown as it stands, and its first letter that no other item of its menus has
// for Alt becomes its own (preferring the start of a word); with none left it has no Alt letter.
void setDataCaption(QAction* item, const QString& text);

}  // namespace platform
