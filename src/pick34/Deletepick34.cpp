/*
 * Lists the Pick 3 and Pick 4 entry files in the data folder, shows the entries of the one clicked
 * and deletes it once the player confirms. A click turns the listed name into a full path kept in
 * keptpath_, reads that file and fills List2. Delete acts only on keptpath_, so a file must first
 * have been clicked and found to be a plain file of the data folder. Refreshing the folder listing
 * forgets the kept path, so after a deletion nothing stays picked. Closing hands control back to
 * the Pick window that opened this one.
 */
#include "pick34/Deletepick34.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "pick34/logic/pickfilelist.h"
#include "pick34/logic/pickrecord.h"
#include "platform/messagebox.h"
#include "platform/twips.h"
#include "shared/gamefiles.h"
#include "shared/module1.h"

using platform::MsgAnswer;
using platform::msgBox;
using platform::MsgButtons;
using platform::named;
using platform::twipsToPixels;

Deletepick34::Deletepick34(QWidget* parent) : platform::Form(kName, parent) {
    setWindowTitle(QStringLiteral("File Deletion"));
    Label1 = named(new QLabel(QStringLiteral("Click on the file to view it.     Use the Delete "
                                             "button if you want to delete the displayed file."),
                              this),
                   "Label1");
    // The two sentences stand on one line: the window is made as wide as they need.
    Label1->setWordWrap(false);
    File1 = named(new platform::FileListBox(this), "File1");
    // One pattern covers both games' entry files, so the same window serves Pick 3 and Pick 4.
    File1->setPattern(QStringLiteral("Pick3*.lot;Pick4*.lot"));
    auto* filesLabel = new QLabel(QStringLiteral("Files"), this);
    Label2 = named(new QLabel(QStringLiteral("Contents/Entries"), this), "Label2");
    List2 = named(new QListWidget(this), "List2");
    List2->setFont(QFont(QStringLiteral("Courier New"), 10));
    List2->setToolTip(QStringLiteral("List of your selections for the draw."));
    List2->setSelectionMode(QAbstractItemView::NoSelection);
    List2->setUniformItemSizes(true);
    Command3 = named(new QPushButton(QStringLiteral("Delete"), this), "Command3");
    Command3->setToolTip(QStringLiteral("Use this to delete the selected file."));
    Command1 = named(new QPushButton(QStringLiteral("Close"), this), "Command1");
    Command1->setToolTip(QStringLiteral("Closes the file deletion form."));

    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0, 1, 2);
    layout->addWidget(filesLabel, 1, 0);
    layout->addWidget(Label2, 1, 1);
    layout->addWidget(File1, 2, 0);
    layout->addWidget(List2, 2, 1);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    layout->setRowStretch(2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command3);
    buttons->addWidget(Command1);
    layout->addLayout(buttons, 3, 0, 1, 2);
    resize(twipsToPixels(7200), twipsToPixels(5400));

    // Marked, so that the player who was told of a damaged file finds it here.
    File1->setNote([](const QString& path) {
        // Checked for each path as the list is filled, so a file's damage is seen before it is
        // clicked.
        return pickFileDamaged(path, PickKind::Entries) ? QStringLiteral(" (damaged)") : QString();
    });
    connect(File1, &platform::FileListBox::Click, this, &Deletepick34::File1_Click);
    connect(Command3, &QPushButton::clicked, this, &Deletepick34::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &Deletepick34::Command1_Click);
    // The Pick window disables itself before showing this one (mnuDelete_Click); unloading this
    // one enables and raises it again.
    setOpener(windownames::Pick3, platform::HandBack::EnableAndRaise);
}

void Deletepick34::Form_Load() {
    refreshFiles();
}

// The previously clicked file may be gone or no longer listed, so its kept path is dropped along
// with the old listing.
void Deletepick34::refreshFiles() {
    File1->setPath(m1().datapath);
    keptpath_.clear();
}

void Deletepick34::File1_Click() {
    List2->clear();
    viewandcreate();
}

void Deletepick34::viewandcreate() {
    const QString name = File1->fileName();
    // Cleared before the check, so a name that fails it leaves nothing for Delete to act on.
    keptpath_.clear();
    // Only a plain file the folder listed: a link would lead outside the data folder.
    if (name.isEmpty() || !isPlainFileIn(m1().datapath, name)) {
        return;
    }
    // Set before the read, so a file that cannot be read can still be picked and deleted.
    keptpath_ = dataFile(m1().datapath, name);
    QString error;
    const std::optional<PickImage> entries = PickImage::read(keptpath_, &error);
    List2->clear();
    if (!entries) {
        msgBox(QStringLiteral("The file could not be read. %1").arg(error).trimmed());
        return;
    }
    List2->addItems(deletionlines(*entries, name));
    // m1().damagenamed remembers files already named, so reopening the same damaged file does not
    // repeat the box.
    if (const QString note =
            noteDamageOnce(m1().damagenamed, keptpath_, PickKind::Entries, *entries);
        !note.isEmpty()) {
        msgBox(note);
    }
}

void Deletepick34::Command3_Click() {
    // Both must hold: a name still selected in the list and a path kept from the last click.
    if (File1->fileName().isEmpty() || keptpath_.isEmpty()) {
        msgBox(QStringLiteral("You have not selected a file for deletion"));
        return;
    }
    // The file the Pick window is currently listing stays, whatever the player answers.
    if (sameFile(keptpath_, m1().pickentryfile)) {
        msgBox(QStringLiteral(
            "You cannot delete this file, you currently have it opened in the main program"));
        return;
    }
    // No is the default button, so Enter alone never deletes.
    if (msgBox(QStringLiteral("Are you sure you want to delete this lottery selection file?"),
               MsgButtons::YesNo, platform::MsgDefault::No) != MsgAnswer::Yes) {
        return;
    }
    // An empty text means the file was deleted; otherwise the text says why, and the listing is
    // left as it was.
    if (const QString failed = deleteEntryFile(keptpath_); !failed.isEmpty()) {
        msgBox(failed);
        return;
    }
    refreshFiles();
    List2->clear();
}

void Deletepick34::Command1_Click() {
    handBackAndUnload();
}

// The window's close box goes through Close, so the Pick window is handed back in both cases.
void Deletepick34::closeBox() {
    Command1_Click();
}
