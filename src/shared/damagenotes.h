#pragma once
// What the player is told of a damaged record file, for lotto and Pick files alike: the file's
// name in the words of every message, the box that names it, and the memory that names each
// file once while it is unchanged.
#include <cstddef>
#include <utility>

#include <QByteArray>
#include <QHash>
#include <QString>

#include "shared/limitedread.h"

// Any file of the folder as the player is told of it: `The NOUN "PATH"` (a "game file", a
// "playslip layout", ...).
QString fileNamed(const QString& noun, const QString& path);
// `The NOUN "PATH" is not a file.` or `... is larger than any NOUN can be.`: why a change of a
// file that cannot be used at all is refused.
QString unusableReason(const QString& noun, const QString& path, Unusable why);
// The box that names such a file, once: what stands in its place or that it is too large, that it
// is left as it is, nothing read of it nor written onto it, and `restore`, what can restore it.
QString unusableNote(const QString& noun, const QString& path, Unusable why,
                     const QString& restore);
// "A backup of the file can restore it."
QString backupRestores();
// `restore` as the advice for a file in `why`'s state: a file too large is in the way as much as
// a pipe is, so the advice holds once it is moved away.
QString restoreOnceMovedAway(QString restore, Unusable why);

// `The results history "PATH"` or `The entry file "PATH"`.
QString recordFileNamed(const QString& path, bool history);
// `... is damaged.`: the reason a change of the file is refused.
QString recordFileDamaged(const QString& path, bool history);

// `... is not a file.` or `... is larger than any results history can be.`: the reason a change
// of a file that cannot be used at all is refused.
QString recordFileUnusable(const QString& path, bool history, Unusable why);

// What the player is told of an entry file listed while damaged and mended since: its list,
// which left the junk out, is made again before any line is taken for a record.
QString changedSinceListed(const QString& path);

// The box that names a damaged file: how many of its records could not be read, that it is left
// as it is, and what can restore it (Download Results only where `downloadable`).
QString damagedFileNote(const QString& path, bool history, int unreadable, bool downloadable);

// The box that names a file that cannot be used at all (recordFileUnusable): what stands in its
// place or how large it is, that nothing is read of it nor written onto it, and what can restore
// it.
QString unusableFileNote(const QString& path, bool history, Unusable why, bool downloadable);

// The damaged files named so far, each as it was then (its time of change and a hash of its
// bytes), so that switching back to a file tells nothing new while a file damaged again is named
// again.
class DamageNamed {
public:
    // Whether the file at `path`, read as `bytes`, is to be named now: it is damaged and was not
    // named as it is. A file read sound is forgotten: should it be damaged again, it is named
    // again.
    bool nameNow(const QString& path, const QByteArray& bytes, bool damaged);

private:
    QHash<QString, std::pair<qint64, std::size_t>> named_;
};

// The box (unusableNote) for a file of `noun` found unusable for `why`, once while it stays as it
// is (DamageNamed); empty when it can be used (Unusable::No, which forgets it) or was named.
QString noteUnusableOnce(DamageNamed& named, const QString& noun, const QString& path, Unusable why,
                         const QString& restore);
