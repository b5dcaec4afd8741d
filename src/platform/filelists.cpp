/*
 * Three choosers of a file browser. FileListBox lists the files in one folder that match its
 * patterns, and it reads the folder only when refresh() runs. Each item keeps the bare file name
 * under Qt::UserRole, so the chosen file survives a re-read and any note added to the shown text.
 * DirListBox shows the folder tree of a QFileSystemModel and opens it down to a set path as
 * background reads finish. DriveListBox lists readable mount roots and selects the longest one
 * holding a folder. setPath and setDriveOf raise flags so that their own changes emit no Change.
 */
#include "platform/filelists.h"

#include <algorithm>

#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStorageInfo>

#include "platform/folderlock.h"

namespace platform {

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, &FileListBox::Click);
    connect(this, &QListWidget::itemActivated, this, &FileListBox::Click);
}

void FileListBox::keyPressEvent(QKeyEvent* event) {
    // Moving through the list with the keys chooses each file passed, as a click does, so the
    // window shows what the player is on.
    const QListWidgetItem* before = currentItem();
    QListWidget::keyPressEvent(event);
    if (currentItem() != nullptr && currentItem() != before) {
        emit Click();
    }
}

void FileListBox::setPattern(const QString& pattern) {
    // Empty parts are dropped, so "*.txt;;*.csv" gives two patterns. An empty pattern gives an
    // empty list, which entryList takes as every file.
    patterns_ = pattern.split(u';', Qt::SkipEmptyParts);
    refresh();
}

void FileListBox::setPath(const QString& folder) {
    // A new listing: no file is chosen in it yet.
    path_ = QDir::cleanPath(folder);
    setCurrentItem(nullptr);
    clearSelection();
    refresh();
}

void FileListBox::refresh() {
    // Read before clear(), which deletes the items and would leave fileName() empty.
    const QString chosen = fileName();
    QStringList names;
    if (!path_.isEmpty()) {
        QDir dir(path_);
        names = dir.entryList(patterns_, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
        // Hidden files are listed, but never the folder lock file.
        names.removeIf(isFolderLockFile);
    }
    // Rebuilding the list and choosing the file again emits nothing from this widget.
    const QSignalBlocker quiet(this);
    clear();
    const QDir dir(path_);
    for (const QString& name : names) {
        // The name itself rides along, so a note never becomes part of the name chosen.
        auto* item = new QListWidgetItem(note_ ? name + note_(dir.filePath(name)) : name, this);
        item->setData(Qt::UserRole, name);
    }
    // If the chosen file is gone or none was chosen, this leaves the list with nothing chosen.
    setFileName(chosen);
}

void FileListBox::setNote(std::function<QString(const QString&)> note) {
    note_ = std::move(note);
    refresh();
}

QString FileListBox::fileName() const {
    const QListWidgetItem* item = currentItem();
    // The item must be both current and selected, because setPath and setFileName clear both to
    // mean no file.
    return item != nullptr && item->isSelected() ? item->data(Qt::UserRole).toString() : QString();
}

void FileListBox::setFileName(const QString& name) {
    QListWidgetItem* found = nullptr;
    // The search stops at the first match, and an empty name skips it entirely.
    for (int i = 0; !name.isEmpty() && found == nullptr && i < count(); ++i) {
        if (item(i)->data(Qt::UserRole).toString() == name) {
            found = item(i);
        }
    }
    if (found == nullptr) {
        setCurrentItem(nullptr);
        clearSelection();
        return;
    }
    setCurrentItem(found);
    found->setSelected(true);
}

DirListBox::DirListBox(QWidget* parent) : QTreeView(parent), model_(new QFileSystemModel(this)) {
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setRootPath(QDir::rootPath());
    setModel(model_);
    for (int column = 1; column < model_->columnCount(); ++column) {
        hideColumn(column);
    }
    header()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // settingPath_ is true only inside reveal(), so its setCurrentIndex raises no
                // Change.
                if (settingPath_ || !current.isValid()) {
                    return;
                }
                // Once the player chooses a folder, later reads stop pulling the view back to the
                // old path.
                revealing_ = false;
                path_ = model_->filePath(current);
                emit Change();
            });
    // The model reads folders in the background: the chosen folder can be shown only once the
    // folders above it are read.
    connect(model_, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
        if (revealing_) {
            reveal();
            // The reveal runs again after each read and stops once the path itself is read. For
            // "/home/a", reads of "/" and "/home" keep revealing_ true, and a read of "/home/a"
            // ends it.
            revealing_ = loaded != path_;
        }
    });
    // Each read sorts the folder's entries afterwards, which loses the scroll position.
    connect(model_, &QAbstractItemModel::layoutChanged, this, [this] {
        if (!path_.isEmpty() && currentIndex().isValid() &&
            model_->filePath(currentIndex()) == path_) {
            scrollTo(currentIndex(), QAbstractItemView::PositionAtCenter);
        }
    });
}

void DirListBox::reveal() {
    settingPath_ = true;
    // This index is invalid until the folders above it are read, so the loop below opens nothing
    // yet.
    const QModelIndex index = model_->index(path_);
    for (QModelIndex above = index.parent(); above.isValid(); above = above.parent()) {
        expand(above);
    }
    setCurrentIndex(index);
    expand(index);
    scrollTo(index, QAbstractItemView::PositionAtCenter);
    settingPath_ = false;
}

void DirListBox::setPath(const QString& folder) {
    path_ = QDir::cleanPath(folder);
    revealing_ = true;
    reveal();
}

QStringList driveRoots() {
    // The root path comes first even when no volume reports it, and a root is never listed twice.
    QStringList roots{QDir::rootPath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (volume.isValid() && volume.isReady() && !roots.contains(root) &&
            QDir(root).isReadable()) {
            roots << root;
        }
    }
    return roots;
}

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent) {
    setRoots(driveRoots());
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!settingDrive_) {
            emit Change();
        }
    });
}

void DriveListBox::setRoots(const QStringList& roots) {
    settingDrive_ = true;
    clear();
    addItems(roots);
    settingDrive_ = false;
}

void DriveListBox::setDriveOf(const QString& folder) {
    // The longest root the folder lies under.
    const QString clean = QDir::cleanPath(folder);
    int best = -1;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemText(i);
        const bool under =
            clean == root || clean.startsWith(root.endsWith(u'/') ? root : root + u'/');
        if (under && (best < 0 || root.size() > itemText(best).size())) {
            best = i;
        }
    }
    settingDrive_ = true;
    // If no root holds the folder, the first item is chosen, which is "/" with driveRoots().
    setCurrentIndex(std::max(best, 0));
    settingDrive_ = false;
}

}  // namespace platform
