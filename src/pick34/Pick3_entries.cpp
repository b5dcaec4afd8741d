// The entry list: the dated or standing file listed, adding, deleting, printing and the check.
#include <vector>

#include "app/listprint.h"
#include "pick34/Pick3.h"
#include "pick34/logic/pickcheck.h"
#include "pick34/logic/pickentries.h"
#include "platform/messagebox.h"
#include "platform/windows.h"
#include "shared/damagenotes.h"
#include "shared/module1.h"
#include "shared/numbertext.h"

using platform::MsgAnswer;
using platform::msgBox;
using platform::MsgButtons;

// Appends to List1 without clearing it; every caller here clears it first. An unreadable file
// lists nothing, shows 0 and leaves listedWithJunk_ false.
void Pick3::listEntries() {
    const std::optional<PickImage> entries = PickImage::read(m1().pickentryfile);
    if (entries) {
        noteDamaged(m1().pickentryfile, PickKind::Entries, *entries);
    }
    // Junk is no entry: neither listed nor counted.
    const QStringList lines = entries ? pickentrylines(*entries, m1().pickgame) : QStringList();
    // True when pickentrylines dropped junk records, so list rows no longer line up with record
    // positions.
    listedWithJunk_ = entries && lines.size() != entries->count();
    Text2->setText(QString::number(lines.size()));
    // Painting stays off while up to a whole file of rows is added, so the list redraws once.
    List1->setUpdatesEnabled(false);
    List1->addItems(lines);
    List1->setUpdatesEnabled(true);
    tellNotices();
}

void Pick3::DTPicker2_Change() {
    List1->clear();
    // Runs while pickentryfile still names the file being left; the dated path is set only
    // afterwards.
    updatedisplay(true, true, false);
    // The dated file is listed now, whatever was listed before.
    Command3->hide();
    m1().pickentryfile = entryPath(listedEntryFileName(entryView(), m1().dateorder));
    listEntries();
}

// Returns from a standing file to the dated one; DTPicker2_Change clears and hides again, which
// costs nothing.
void Pick3::Command3_Click() {
    List1->clear();
    Command3->hide();
    DTPicker2_Change();
}

void Pick3::Command4_Click() {
    // The refusal is checked before the add window opens, so a refused file is never offered for
    // adding.
    if (refusedChange(m1().pickentryfile, PickKind::Entries,
                      QStringLiteral("The entries could not be added."))) {
        return;
    }
    setEnabled(false);
    platform::Windows::show(windownames::AddEntriesP34);
    updatedisplay(false, true, false);
}

void Pick3::Command5_Click() {
    // The list of a damaged file leaves its junk out: its rows are no record numbers.
    if (refusedChange(m1().pickentryfile, PickKind::Entries,
                      QStringLiteral("The entry file could not be changed."))) {
        return;
    }
    // Mended since it was listed (from a backup): its rows are listed again to be chosen anew.
    if (listedWithJunk_) {
        List1->clear();
        listEntries();
        msgBox(changedSinceListed(m1().pickentryfile));
        return;
    }
    // The shown count, not the list, decides whether anything can be deleted.
    if (leadingNumber(Text2->text()) == 0) {
        msgBox(QStringLiteral("There are no entries to delete"));
        return;
    }
    // n is capped by the rows actually in List1 so item(i) stays in range. max(n, 0) keeps a
    // negative parsed count from sizing the vector.
    const int n = std::min<int>(textToInteger(Text2->text()), List1->count());
    std::vector<bool> selected(static_cast<std::size_t>(std::max(n, 0)));
    int s = 0;
    for (int i = 0; i < n; ++i) {
        selected[static_cast<std::size_t>(i)] = List1->item(i)->isSelected();
        s += selected[static_cast<std::size_t>(i)] ? 1 : 0;
    }
    if (s == 0) {
        msgBox(QStringLiteral("You have not selected any entries for deletion."));
        return;
    }
    const QString question =
        s == 1 ? QStringLiteral("Are you sure you want to delete the selected entry?")
               : QStringLiteral("Are you sure you want to delete the %1 selected entries?").arg(s);
    if (msgBox(question, MsgButtons::YesNo, platform::MsgDefault::No) != MsgAnswer::Yes) {
        return;
    }
    // The check results are cleared before the delete, so they are gone even when the delete
    // fails.
    List2->clear();
    int remaining = 0;
    if (const QString failed = deleteSelectedEntries(m1().pickentryfile, selected, &remaining);
        !failed.isEmpty()) {
        msgBox(failed);
        return;
    }
    // Bottom up, so the positions still to go keep their places.
    for (int i = n - 1; i >= 0; --i) {
        if (selected[static_cast<std::size_t>(i)]) {
            delete List1->takeItem(i);
        }
    }
    // The count comes from deleteSelectedEntries, not from the rows left in List1.
    Text2->setText(QString::number(remaining));
    // "Done" is shown only when the file is left empty.
    if (remaining == 0) {
        msgBox(QStringLiteral("Done"));
    }
    updatedisplay(false, true, false);
}

void Pick3::Command9_Click() {
    printlist(*List1);
}

void Pick3::Command10_Click() {
    printlist(*List2);
}

void Pick3::Command14_Click() {
    if (leadingNumber(Text2->text()) < 1) {
        msgBox(QStringLiteral("You do not have any entries listed to check!"));
        return;
    }
    const QString text = Text1->text();
    if (text.isEmpty()) {
        msgBox(QStringLiteral("No draw result displayed to check against"));
        return;
    }
    const int k = digitCount();
    if (!isPickNumber(text, k)) {
        msgBox(QStringLiteral("Invalid draw number"));
        return;
    }
    List2->clear();
    QString error;
    // The entries are read from the file, not from List1, so every sound entry is checked in file
    // order.
    const std::optional<PickImage> entries = PickImage::read(m1().pickentryfile, &error);
    if (!entries) {
        // trimmed drops the trailing blank when the error text is empty.
        msgBox(QStringLiteral("The entry file could not be read. %1").arg(error).trimmed());
        return;
    }
    const QStringList lines = checkPickEntries(*entries, pickDigitsOf(text, k), k);
    List2->setUpdatesEnabled(false);
    List2->addItems(lines);
    List2->setUpdatesEnabled(true);
}
