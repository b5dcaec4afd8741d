// The draw of the picked date: showing it, adding or replacing it, deleting it.
#include "pick34/Pick3.h"
#include "pick34/logic/pickcheck.h"
#include "pick34/logic/pickhistory.h"
#include "platform/messagebox.h"
#include "shared/gamefiles.h"
#include "shared/module1.h"

using platform::MsgAnswer;
using platform::msgBox;
using platform::MsgButtons;

// Copies the picked date into the shared module state, then derives the results file from the game
// and the draw time. It reads that file and notes any damage. It counts only the sound results
// into pickdrawcount. Last, it shows the draw stored for that date, or an empty box when there is
// none.
void Pick3::DTPicker1_Change() {
    Module1& m = m1();
    m.drawday = static_cast<qint16>(DTPicker1->Day());
    m.drawmonth = static_cast<qint16>(DTPicker1->Month());
    m.drawyear = static_cast<qint16>(DTPicker1->Year());
    // Only the exact text "Day" selects the day file; any other value, empty included, selects the
    // night file.
    const PickTime time = m.pickdrawtime == u"Day" ? PickTime::Day : PickTime::Night;
    m.pickresultsfile = entryPath(pickResultsFileName(m.pickgame, time));
    // A history that cannot be read shows as empty; saving into it then says why.
    const PickImage draws = PickImage::read(m.pickresultsfile).value_or(PickImage());
    noteDamaged(m.pickresultsfile, PickKind::Results, draws);
    const PickHistory history(draws);
    // pickdrawcount is the sound count, so it can be lower than the number of records the file
    // holds.
    m.pickdrawcount = static_cast<qint16>(draws.soundCount(PickKind::Results));
    // A junk record's date shows no draw.
    const int r = history.find(m.drawday, m.drawmonth, m.drawyear);
    // find gives 0 for no match, since record numbers start at 1; the record number is kept in
    // drawrecordno only when a draw is found.
    if (r == 0) {
        Text1->clear();
    } else {
        Text1->setText(pickDigitText(history.record(r).digits, digitCount()));
        m.drawrecordno = static_cast<qint16>(r);
        updatedisplay(false, true, false);
    }
    tellNotices();
}

// Rereads the date from the picker rather than trusting drawday/drawmonth/drawyear. It searches
// whatever pickresultsfile was last set to. existingdrawno is reset first, so an unreadable file
// leaves it 0 and the answer false.
bool Pick3::checkifdrawexistsalready() {
    Module1& m = m1();
    existingdrawno = 0;
    m.drawday = static_cast<qint16>(DTPicker1->Day());
    m.drawmonth = static_cast<qint16>(DTPicker1->Month());
    m.drawyear = static_cast<qint16>(DTPicker1->Year());
    const PickHistory history(PickImage::read(m.pickresultsfile).value_or(PickImage()));
    existingdrawno = history.find(m.drawday, m.drawmonth, m.drawyear);
    return existingdrawno != 0;
}

// The checks run in this order: the file's refusal, an empty box, the digit form, then a replace
// question (default No) only when the date already has a draw. The file is written only after all
// of them pass.
void Pick3::Command1_Click() {
    const QString failed = QStringLiteral("The draw could not be saved.");
    if (refusedChange(m1().pickresultsfile, PickKind::Results, failed)) {
        return;
    }
    const QString text = Text1->text();
    if (text.isEmpty()) {
        msgBox(QStringLiteral("You have not entered a draw result"));
        return;
    }
    const int k = digitCount();
    if (!isPickNumber(text, k)) {
        msgBox(QStringLiteral("Invalid draw number"));
        return;
    }
    // Any answer but Yes, closing the box included, leaves the stored draw untouched.
    if (checkifdrawexistsalready() &&
        msgBox(QStringLiteral("There is already a draw in the history file for this date. Do you "
                              "want to replace it?"),
               MsgButtons::YesNo, platform::MsgDefault::No) != MsgAnswer::Yes) {
        return;
    }
    // storeDraw reports success as an empty string; this inner failed hides the outer message of
    // the same name.
    if (const QString failed =
            storeDraw(m1().pickresultsfile, DTPicker1->Value(), pickDigitsOf(text, k), k);
        !failed.isEmpty()) {
        msgBox(failed);
        return;
    }
    updatedisplay(false, false, true);
    msgBox(QStringLiteral("Done"));
    // The box keeps the draw; the next one is typed over it.
    Text1->setFocus();
    Text1->selectAll();
}

// When the date has no draw, the box is just cleared: no refusal check and no question. A real
// delete needs the file not refused and an explicit Yes.
void Pick3::Command2_Click() {
    if (!checkifdrawexistsalready()) {
        Text1->clear();
        return;
    }
    if (refusedChange(m1().pickresultsfile, PickKind::Results,
                      QStringLiteral("The draw could not be deleted."))) {
        return;
    }
    if (msgBox(QStringLiteral("Do you really want to delete this draw?"), MsgButtons::YesNo,
               platform::MsgDefault::No) != MsgAnswer::Yes) {
        return;
    }
    if (const QString failed = deleteDraw(m1().pickresultsfile, DTPicker1->Value());
        !failed.isEmpty()) {
        msgBox(failed);
        return;
    }
    updatedisplay(false, true, true);
    Text1->clear();
}
