/*
 * Lists the .lot entry files in the data folder, marking damaged ones, shows the contents of the
 * one clicked, and deletes it after confirmation. Reading is capped at a size chosen by whether
 * the name is a pick file, and unusable reads are reported through noteUnusableOnce with
 * m1().damagenamed. Deletion is refused for the file open in the main program and for read-only
 * files, and the list is refreshed after any attempt that reaches removeFile.
 */
#include "entries/Form8.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>

#include "entries/logic/entrylisting.h"
#include "pick34/logic/pickrecord.h"
#include "platform/messagebox.h"
#include "shared/damagenotes.h"
#include "shared/drawrecord.h"
#include "shared/gamefiles.h"
#include "shared/limitedread.h"
#include "shared/module1.h"
#include "shared/safefile.h"

using platform::msgBox;
using platform::named;

namespace {

// The same file, however its path is written: both exist and resolve to one file, or neither
// resolves and the cleaned absolute paths agree.
bool sameFile(const QString& a, const QString& b) {
    // An empty path never matches, so with no selection file set any listed file may be deleted.
    if (a.isEmpty() || b.isEmpty()) {
        return false;
    }
    const QFileInfo fa(a);
    const QFileInfo fb(b);
    const QString ca = fa.canonicalFilePath();
    const QString cb = fb.canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty()) {
        return ca == cb;
    }
    // Also reached when only one of the two paths resolves.
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

}  // namespace

Form8::Form8(QWidget* parent) : platform::Form(kName, parent) {
    setWindowTitle(QStringLiteral("File Deletion"));
    File1 = named(new platform::FileListBox(this), "File1");
    // Only .lot files are listed.
    File1->setPattern(QStringLiteral("*.lot"));
    List2 = named(new QListWidget(this), "List2");
    List2->setFont(QFont(QStringLiteral("Courier New"), 10));
    List2->setUniformItemSizes(true);
    List2->setSelectionMode(QAbstractItemView::NoSelection);
    Label1 = named(new QLabel(QStringLiteral("Click on the file to view it.     Use the Delete "
                                             "button if you want to delete the displayed file."),
                              this),
                   "Label1");
    Label1->setWordWrap(true);
    Label2 = named(new QLabel(QStringLiteral("Contents/Entries"), this), "Label2");
    Command3 = named(new QPushButton(QStringLiteral("Delete"), this), "Command3");
    Command1 = named(new QPushButton(QStringLiteral("Close"), this), "Command1");

    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Entry Files"), this), 1, 0);
    layout->addWidget(Label2, 1, 1);
    layout->addWidget(File1, 2, 0);
    layout->addWidget(List2, 2, 1);
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(1, 3);
    layout->setRowStretch(2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command3);
    buttons->addStretch();
    buttons->addWidget(Command1);
    layout->addLayout(buttons, 3, 0, 1, 2);
    resize(620, 420);

    // Marked, so that the player who was told of a damaged file finds it here.
    File1->setNote([](const QString& path) {
        return entryFileDamaged(path) ? QStringLiteral(" (damaged)") : QString();
    });
    connect(File1, &platform::FileListBox::Click, this, &Form8::File1_Click);
    connect(Command3, &QPushButton::clicked, this, &Form8::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &Form8::Command1_Click);
    setOpener(windownames::Form1);
}

void Form8::Form_Load() {
    // The list starts in the data folder each time the window loads.
    File1->setPath(m1().datapath);
}

void Form8::File1_Click() {
    List2->clear();
    viewandcreate();
}

// The list is cleared again after the read, so a failed read leaves it empty whoever calls this.
void Form8::viewandcreate() {
    const QString name = File1->fileName();
    if (name.isEmpty()) {
        msgBox(QStringLiteral("You have not selected a file"));
        return;
    }
    const QString path = dataFile(m1().datapath, name);
    const LimitedRead read =
        readAtMost(path, isPickFileName(name) ? kLargestPickFile : kLargestDrawFile);
    List2->clear();
    if (const Unusable why = unusableOf(read.outcome); why != Unusable::No) {
        const QString note = noteUnusableOnce(m1().damagenamed, QStringLiteral("entry file"), path,
                                              why, backupRestores());
        // An empty note means nothing is shown.
        if (!note.isEmpty()) {
            msgBox(note);
        }
        return;
    }
    if (!read.read()) {
        msgBox(QStringLiteral("The file %1 cannot be read.").arg(name));
        return;
    }
    List2->addItems(entryFileLines(name, read.bytes));
}

// The checks run in this order: in use, then read-only, then the confirmation, which defaults to
// No. The player is asked only about a file that may be deleted.
void Form8::Command3_Click() {
    const QString name = File1->fileName();
    if (name.isEmpty()) {
        msgBox(QStringLiteral("You have not selected a file for deletion"));
        return;
    }
    const QString path = dataFile(m1().datapath, name);
    if (sameFile(path, m1().selectionfile)) {
        msgBox(QStringLiteral(
            "You cannot delete this file, you currently have it opened in the main program"));
        return;
    }
    if (mayOnlyRead(path)) {
        msgBox(QStringLiteral("%1 is read-only and was not deleted.").arg(name));
        return;
    }
    if (msgBox(QStringLiteral("Are you sure you want to delete this lottery selection file?"),
               platform::MsgButtons::YesNo, platform::MsgDefault::No) != platform::MsgAnswer::Yes) {
        return;
    }
    QString error;
    if (!removeFile(path, &error)) {
        msgBox(QStringLiteral("%1 could not be deleted (%2).").arg(name, error));
        // The list is refreshed on failure too, and the shown contents are kept.
        File1->refresh();
        return;
    }
    File1->refresh();
    // The deleted file's contents are cleared from view.
    List2->clear();
}

void Form8::Command1_Click() {
    handBackAndUnload();
}

// The title-bar close behaves exactly like Close.
void Form8::closeBox() {
    Command1_Click();
}
