/*
 * Words every message about a record or slip file that is damaged or cannot be used, building each
 * one from fileNamed and a restore advice. For each path, DamageNamed keeps the modification time
 * and byte hash of the state it last named. This lets noteUnusableOnce and other callers of
 * nameNow tell the player about a file once per state, and again once it changes.
 */
#include "shared/damagenotes.h"

#include <QDir>
#include <QFileInfo>

QString fileNamed(const QString& noun, const QString& path) {
    // Separators are shown in the platform's own form, so on Windows a path written with / shows
    // with \.
    return QStringLiteral("The %1 \"%2\"").arg(noun, QDir::toNativeSeparators(path));
}

QString unusableReason(const QString& noun, const QString& path, Unusable why) {
    if (why == Unusable::TooLarge) {
        return fileNamed(noun, path) + QStringLiteral(" is larger than any %1 can be.").arg(noun);
    }
    // Every value of why other than TooLarge reads as not a file.
    return fileNamed(noun, path) + QStringLiteral(" is not a file.");
}

QString unusableNote(const QString& noun, const QString& path, Unusable why,
                     const QString& restore) {
    const QString kept = QStringLiteral(
        "It is left as it is: nothing is read of it, and nothing is written onto it.");
    if (why == Unusable::TooLarge) {
        return QStringLiteral("%1 %2 %3").arg(unusableReason(noun, path, why), kept, restore);
    }
    // The advice follows "Once that is moved away,".
    QString then = restore;
    if (!then.isEmpty()) {
        // The first letter is lowered because the advice continues the sentence "Once that is
        // moved away,"; an empty advice leaves a trailing blank, which trimmed() removes.
        then[0] = then[0].toLower();
    }
    return QStringLiteral("%1 is not a file but %2. %3 Once that is moved away, %4")
        .arg(fileNamed(noun, path), notAFileKind(path), kept, then)
        .trimmed();
}

QString backupRestores() {
    return QStringLiteral("A backup of the file can restore it.");
}

QString restoreOnceMovedAway(QString restore, Unusable why) {
    if (why == Unusable::TooLarge && !restore.isEmpty()) {
        // For example, "Saving the adjustments again restores it." becomes "Once it is moved away,
        // saving the adjustments again restores it."
        restore[0] = restore[0].toLower();
        restore.prepend(QStringLiteral("Once it is moved away, "));
    }
    return restore;
}

namespace {

QString kindOf(bool history) {
    return history ? QStringLiteral("results history") : QStringLiteral("entry file");
}

QString restoreAdvice(bool history, bool downloadable) {
    return history && downloadable
               ? QStringLiteral(
                     "A backup of the file, or Download Results (File > Update Results), can "
                     "restore it.")
               : backupRestores();
}

}  // namespace

QString recordFileNamed(const QString& path, bool history) {
    return fileNamed(kindOf(history), path);
}

QString recordFileDamaged(const QString& path, bool history) {
    return recordFileNamed(path, history) + QStringLiteral(" is damaged.");
}

QString recordFileUnusable(const QString& path, bool history, Unusable why) {
    return unusableReason(kindOf(history), path, why);
}

QString unusableFileNote(const QString& path, bool history, Unusable why, bool downloadable) {
    return unusableNote(kindOf(history), path, why, restoreAdvice(history, downloadable));
}

QString changedSinceListed(const QString& path) {
    return recordFileNamed(path, false) +
           QStringLiteral(
               " has changed since it was listed. It is listed again: choose the "
               "entries again.");
}

QString damagedFileNote(const QString& path, bool history, int unreadable, bool downloadable) {
    const QString records =
        unreadable == 1 ? QStringLiteral("1 record") : QStringLiteral("%1 records").arg(unreadable);
    const QString restore = restoreAdvice(history, downloadable);
    return QStringLiteral(
               "%1 is damaged: %2 could not be read. It is left as it is: what can be "
               "read of it is shown, and nothing is written onto it. %3")
        .arg(recordFileNamed(path, history), records, restore);
}

bool DamageNamed::nameNow(const QString& path, const QByteArray& bytes, bool damaged) {
    // A sound file is forgotten, so the next damage to it is named even if the file looks the same
    // as before.
    if (!damaged) {
        named_.remove(path);
        return false;
    }
    // The stamp is the time of last change in milliseconds plus a hash of the bytes read; the same
    // stamp as last named means there is nothing new to tell.
    const std::pair<qint64, std::size_t> stamp{QFileInfo(path).lastModified().toMSecsSinceEpoch(),
                                               qHash(bytes)};
    const auto named = named_.constFind(path);
    if (named != named_.constEnd() && *named == stamp) {
        return false;
    }
    named_.insert(path, stamp);
    return true;
}

QString noteUnusableOnce(DamageNamed& named, const QString& noun, const QString& path, Unusable why,
                         const QString& restore) {
    // No bytes are passed, so only the file's time of change tells one unusable state from the
    // next; Unusable::No counts as sound and forgets the path.
    if (!named.nameNow(path, {}, why != Unusable::No)) {
        return {};
    }
    return unusableNote(noun, path, why, restore);
}
