// Naming a damaged results history or entry file: the player learns which file it is, how much
// of it could not be read, that nothing writes onto it and what can restore it, instead of an
// empty window without a word.
#include <optional>
#include <utility>

#include <QFileInfo>
#include <QTimer>

#include "app/Form1.h"
#include "platform/events.h"
#include "platform/messagebox.h"
#include "shared/gamefiles.h"
#include "shared/module1.h"
#include "shared/resultshistory.h"

namespace {

QString records(int n) {
    return n == 1 ? QStringLiteral("1 record") : QStringLiteral("%1 records").arg(n);
}

// Download Results can only restore the histories it fetches.
QString damagedFileMessage(const QString& path, DrawKind kind, int unreadable) {
    const QString restore =
        kind == DrawKind::Results && resultsDownloadable(m1().gamename)
            ? QStringLiteral(
                  "A backup of the file, or Download Results (File > Update Results), "
                  "can restore it.")
            : QStringLiteral("A backup of the file can restore it.");
    return QStringLiteral(
               "%1 is damaged: %2 could not be read. It is left as it is: what can be "
               "read of it is shown, and nothing is written onto it. %3")
        .arg(drawFileNamed(path, kind), records(unreadable), restore);
}

}  // namespace

void Form1::noteDamagedHistory() {
    const QString path = dataFile(m1().datapath, resultsFileName(m1().gamename));
    if (const std::optional<ResultsHistory> history = ResultsHistory::read(path)) {
        noteDamage(path, DrawImage(history->bytes()), DrawKind::Results);
    }
}

void Form1::noteDamage(const QString& path, const DrawImage& image, DrawKind kind) {
    if (!image.damaged(kind)) {
        // A file restored and then damaged again is named again.
        damageNamed_.remove(path);
        return;
    }
    // The same bytes at the same time are the file already named: switching games and back
    // tells nothing new.
    const std::pair<qint64, std::size_t> stamp{QFileInfo(path).lastModified().toMSecsSinceEpoch(),
                                               qHash(image.bytes())};
    const auto named = damageNamed_.constFind(path);
    if (named != damageNamed_.constEnd() && *named == stamp) {
        return;
    }
    damageNamed_.insert(path, stamp);
    damageToTell_ << damagedFileMessage(path, kind, image.unreadable(kind));
}

bool Form1::refusedAsDamaged(const QString& path, DrawKind kind, const QString& failure) {
    const QString refusal = drawFileRefusal(path, kind);
    if (refusal.isEmpty()) {
        return false;
    }
    platform::msgBox(failure + u' ' + refusal);
    return true;
}

void Form1::tellDamagedFiles() {
    // While the program starts the window is not on the screen yet; showEvent tells then.
    if (!isVisible() || platform::programEnded()) {
        return;
    }
    // Taken first: a box's own event loop may run this again.
    const QStringList messages = std::exchange(damageToTell_, {});
    for (const QString& message : messages) {
        platform::msgBox(message);
    }
}

void Form1::showEvent(QShowEvent* event) {
    platform::Form::showEvent(event);
    if (!damageToTell_.isEmpty()) {
        QTimer::singleShot(0, this, &Form1::tellDamagedFiles);
    }
}
