// Checking the listed entries against the shown draw, and the history check's preliminaries.
#include <algorithm>
#include <array>

#include <QItemSelection>

#include "app/Form1.h"
#include "app/module1routines.h"
#include "platform/messagebox.h"
#include "platform/sound.h"
#include "platform/windows.h"
#include "shared/drawrecord.h"
#include "shared/entrycheck.h"
#include "shared/gamefiles.h"
#include "shared/module1.h"
#include "shared/numbertext.h"
#include "shared/soundrecords.h"
#include "shared/textforms.h"
#include "shared/winninglines.h"

using platform::msgBox;

namespace {

// The extra ball counts only when exactly one is drawn: a positive bonuspool then gives it its own
// pool, and zero or below means it comes from the main pool.
ExtraRule extraRule() {
    if (m1().bonusdrawn != 1) {
        return ExtraRule::None;
    }
    return m1().bonuspool > 0 ? ExtraRule::OwnPool : ExtraRule::MainPool;
}

}  // namespace

// The guards run in order: entries listed, a draw shown (its first ball visible) and at least one
// prize level defined. Only then is any listed line checked.
void Form1::Command14_Click() {
    clearwinninglines();
    if (leadingNumber(Text2->text()) < 1) {
        msgBox(QStringLiteral("You do not have any entries listed to check!"));
        return;
    }
    if (Image2[0]->isHidden()) {
        msgBox(QStringLiteral("You do not have any draw result listed to check against!"));
        return;
    }
    if (!anyLevelCounts(m1().prizelevels)) {
        msgBox(QStringLiteral("You cannot do a check you have no winning entries defined for ") +
               m1().gamename);
        return;
    }
    MainNumbers draw{};
    // drawnumbers is filled from index 1 by showball, with the main balls at 1 to 7 and the extra
    // at 8. All seven slots are copied, and checkEntry is told ballsdrawn.
    std::copy_n(m1().drawnumbers.begin() + 1, 7, draw.begin());
    const qint16 drawExtra = m1().drawnumbers[8];
    const ExtraRule rule = extraRule();
    const QString tada = dataFile(m1().datapath, QStringLiteral("tada.wav"));
    // Labels are indexed by level from 1, so slot 0 stays empty; level 0 means no win.
    std::array<QString, kLevelCount + 1> labels;
    for (int level = 1; level <= kLevelCount; ++level) {
        labels[static_cast<std::size_t>(level)] = winningLineLabel(level, m1().extraballid);
    }

    // Each line is checked against the record it shows (a damaged file's junk has none). Another
    // window may have appended to the file since it was listed: check what is listed.
    const DrawImage file = readDrawImage(m1().selectionfile);
    const int count = file.count();
    int wins = 0;
    QStringList lines;
    // The winners' marks are gathered as runs of neighbouring lines and set in one go: one
    // selection change per line would copy the whole selection each time.
    QItemSelection marks;
    int runStart = -1;
    // Closes any open run of winners just before row, so a run started at 3 and closed at 6 marks
    // rows 3 to 5.
    const auto endRun = [&](int row) {
        if (runStart >= 0) {
            marks.select(List1->model()->index(runStart, 0), List1->model()->index(row - 1, 0));
            runStart = -1;
        }
    };
    int n = 0;  // the lines checked
    const int listed = List1->count();
    for (; n < listed; ++n) {
        // List lines are numbered from 1 for fileRecord. Once a line's record lies past the file's
        // count the loop stops, so n ends as the number of lines checked.
        const int r = listedrecords.fileRecord(n + 1);
        if (r > count) {
            break;
        }
        const DrawRecord entry = file.read(r);
        const EntryCheck result = checkEntry(entry.balls, entry.extra, draw, drawExtra,
                                             m1().ballsdrawn, rule, m1().prizelevels);
        if (result.level == 0) {
            endRun(n);
            continue;
        }
        ++wins;
        // The fanfare can play once for each winning line, not once per check.
        if (playsFanfare(result.level, m1().ballsdrawn, m1().bonuspool)) {
            platform::playSound(tada);
        }
        lines << entryline(entry.balls, entry.extra, m1().extraballid, m1().gamename) +
                     labels[static_cast<std::size_t>(result.level)];
        if (runStart < 0) {
            runStart = n;
        }
    }
    // Closes a run of winners that reaches the last checked line.
    endRun(n);
    List2->addItems(lines);
    // Lines past the checked ones keep their marks.
    QItemSelectionModel& selection = *List1->selectionModel();
    // For example, with rows 3 to 9 marked and n at 5, rows 5 to 9 are kept, while rows 3 and 4
    // get only their win marks.
    for (const QItemSelectionRange& range : selection.selection()) {
        if (range.bottom() >= n) {
            marks.select(List1->model()->index(std::max(range.top(), n), 0),
                         List1->model()->index(range.bottom(), 0));
        }
    }
    // ClearAndSelect replaces the whole selection, so a checked line ends marked only if it won.
    selection.select(marks, QItemSelectionModel::ClearAndSelect);
    Text3->setText(u' ' + QString::number(wins));
    if (wins == 0) {
        msgBox(QStringLiteral("No wins this time!"));
    }
}

// The history check needs prize levels, listed entries and at least one record in the results
// file. Form6 then does the check itself.
void Form1::Command12_Click() {
    if (!anyLevelCounts(m1().prizelevels)) {
        msgBox(QStringLiteral(
                   "You cannot do a history check you have no winning entries defined for ") +
               m1().gamename);
        return;
    }
    if (leadingNumber(Text2->text()) < 1) {
        msgBox(QStringLiteral(
            "You do not have any entries listed to check against the draw history!"));
        return;
    }
    if (readSoundRecords(dataFile(m1().datapath, resultsFileName(m1().gamename)), DrawKind::Results)
            .count() == 0) {
        msgBox(QStringLiteral(
            "There are no results in the results file - you cannot do a history check!"));
        return;
    }
    // The main window stays disabled while Form6 is open.
    setEnabled(false);
    platform::Windows::show(windownames::Form6);
}
