/*
 * Builds the list lines of a Pick entry file and changes such files through PickFile.
 * deleteSelectedEntries and copyEntryFile read a file with forChange, which refuses a damaged one,
 * change its image in memory, then write it back whole. removeSelectedEntries does the in-memory
 * removal and rewrites the count in record 1, so a write must follow it. deleteIfNoEntries removes
 * a file only when the count stored in its first record is 0.
 */
#include "pick34/logic/pickentries.h"

#include <QFileInfo>

#include "pick34/logic/pickfiles.h"

QString betname(int bettype) {
    switch (bettype) {
        case 1:
            return QStringLiteral("Exact");
        case 2:
            return QStringLiteral("Any");
        case 3:
            return QStringLiteral("Exact/Any");
        case 4:
            return QStringLiteral("Combo");
        default:
            return {};
    }
}

QString pickentryline(const PickRecord& entry, int game) {
    QString line;
    // Room for four digits, each with its blank, and the longest bet name, "Exact/Any", which has
    // nine characters.
    line.reserve(2 * 4 + 9);
    for (int i = 0; i < pickDigitCount(game); ++i) {
        const int d = entry.digits[static_cast<std::size_t>(i)];
        // A digit needs no number conversion; a damaged one is shown as it stands.
        if (d >= 0 && d <= 9) {
            line += QChar(u'0' + d);
        } else {
            line += QString::number(d);
        }
        line += u' ';
    }
    line += betname(entry.bettype);
    return line;
}

QStringList pickentrylines(const PickImage& entries, int game) {
    QStringList lines;
    const int n = entries.count();
    lines.reserve(n);
    // Records are numbered from 1. A record is left out only when the file holds junk and that
    // record is junk.
    for (int r = 1; r <= n; ++r) {
        if (entries.shown(r, PickKind::Entries)) {
            lines << pickentryline(entries.record(r), game);
        }
    }
    return lines;
}

int removeSelectedEntries(PickImage& entries, const std::vector<bool>& selected) {
    const int n = entries.count();
    int kept = 0;
    // kept is the new position of record r, so each kept record moves down over the removed ones.
    // For example, five records with selected[1] and selected[3] set keep records 1, 3 and 5:
    // record 3 goes to 2, record 5 goes to 3, and 2 is returned. Records past the end of
    // `selected` are kept.
    for (int r = 1; r <= n; ++r) {
        const auto at = static_cast<std::size_t>(r - 1);
        if (at < selected.size() && selected[at]) {
            continue;
        }
        ++kept;
        if (kept != r) {
            entries.put(kept, entries.record(r));
        }
    }
    if (kept == n) {
        return 0;
    }
    // Position n still holds the old last record, because the moves only write positions up to
    // kept, and kept is below n here.
    const PickRecord last = entries.record(n);
    for (int r = kept + 1; r <= n; ++r) {
        entries.put(r, last);
    }
    // Record 1 may have been overwritten by a moved record, which carries its own count field, so
    // the count is set last.
    PickRecord first = entries.record(1);
    first.count = kept;
    entries.put(1, first);
    return n - kept;
}

QString deleteSelectedEntries(const QString& path, const std::vector<bool>& selected,
                              int* remaining) {
    QString message;
    std::optional<PickFile> file = PickFile::forChange(
        path, PickKind::Entries, QStringLiteral("The entry file could not be changed."), &message);
    if (!file) {
        return message;
    }
    // When nothing was removed, nothing is written and the file stays as it was; *remaining still
    // gets the count.
    if (removeSelectedEntries(file->image(), selected) > 0 && !file->write(&message)) {
        return message;
    }
    if (remaining != nullptr) {
        *remaining = file->image().count();
    }
    return {};
}

QString copyEntryFile(const QString& source, const QString& target) {
    const QString failed = QStringLiteral("The entries could not be copied.");
    QString error;
    // A missing source is no empty one to copy.
    if (pathShape(source) == PathShape::Missing) {
        return pickFailure(failed, QStringLiteral("%1 does not exist.").arg(source));
    }
    const std::optional<PickImage> read = PickImage::read(source, &error);
    if (!read) {
        return pickFailure(failed, error);
    }
    // A copy of a damaged file would be one more file to restore.
    if (read->damaged(PickKind::Entries)) {
        return pickFailure(failed, pickDamageReason(source, PickKind::Entries, read->unusable()));
    }
    const QByteArray& bytes = read->bytes();
    QString message;
    // The target is read through forChange as well, so a damaged or unreadable target is refused
    // with the same `failed` text.
    std::optional<PickFile> copy = PickFile::forChange(target, PickKind::Entries, failed, &message);
    if (!copy) {
        return message;
    }
    // The target's image is replaced whole by the source bytes; none of the target's own records
    // are kept.
    copy->image() = PickImage(bytes);
    return copy->write(&message) ? QString() : message;
}

bool deleteIfNoEntries(const QString& path) {
    // An empty path or a file that is gone has nothing to delete.
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        return false;
    }
    QString message;
    // The failure text is empty because the message is never shown; only the returned bool counts.
    const std::optional<PickFile> file =
        PickFile::forChange(path, PickKind::Entries, QString(), &message);
    // A damaged file is kept (forChange refuses it), and removeFile keeps a file the player may
    // only read.
    return file && file->image().storedCount() == 0 && file->remove(&message);
}
