// Naming a damaged results history or entry file: the player learns which file it is, how much
// of it could not be read, that nothing writes onto it and what can restore it, instead of an
// empty window without a word.
#include <optional>

#include "app/Form1.h"
#include "platform/messagebox.h"
#include "shared/damagenotes.h"
#include "shared/gamefiles.h"
#include "shared/module1.h"
#include "shared/resultshistory.h"

void Form1::noteDamagedHistory() {
    const QString path = dataFile(m1().datapath, resultsFileName(m1().gamename));
    if (const std::optional<ResultsHistory> history = ResultsHistory::read(path)) {
        noteDamage(path, history->image(), DrawKind::Results);
    }
}

void Form1::noteDamage(const QString& path, const DrawImage& image, DrawKind kind) {
    // Switching games and back tells nothing new; a file restored and then damaged again is
    // named again.
    if (!m1().damagenamed.nameNow(path, image.bytes(), image.damaged(kind))) {
        return;
    }
    // Download Results can only restore the histories it fetches.
    const bool history = kind == DrawKind::Results;
    const bool downloadable = history && resultsDownloadable(m1().gamename);
    addNotice(image.unusable() != Unusable::No
                  ? unusableFileNote(path, history, image.unusable(), downloadable)
                  : damagedFileNote(path, history, image.unreadable(kind), downloadable));
}

void Form1::noteUnusable(const QString& noun, const QString& path, Unusable why,
                         const QString& restore) {
    if (const QString note = noteUnusableOnce(m1().damagenamed, noun, path, why, restore);
        !note.isEmpty()) {
        addNotice(note);
    }
}

bool Form1::relistedAsMended() {
    if (listedrecords.leftOut().empty()) {
        return false;
    }
    clearwinninglines();
    clearentrylist();
    Text2->setText(QStringLiteral("0"));
    Text3->setText(QStringLiteral("0"));
    listselection();
    platform::msgBox(changedSinceListed(m1().selectionfile));
    return true;
}

bool Form1::refusedAsDamaged(const QString& path, DrawKind kind, const QString& failure) {
    const QString refusal = drawFileRefusal(path, kind);
    if (refusal.isEmpty()) {
        return false;
    }
    platform::msgBox(failure + u' ' + refusal);
    return true;
}
