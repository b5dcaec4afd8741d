#pragma once
// The playslips' own files (the printer choice, a game's layout and its adjustments), each one
// record: read without waiting and never past that record, and never written onto while what
// has the name is no file or is larger than any file of its kind. Such a thing is shown as a
// missing file would be, named to the player once, and left as it is.
#include <QByteArray>
#include <QString>

#include "shared/damagenotes.h"
#include "shared/limitedread.h"

struct SlipFileKind {
    QString noun;     // as the player is told of it: "printer choice file", ...
    qint64 largest;   // its one record
    QString restore;  // what puts it right once whatever stands in its place is moved away
};

const SlipFileKind& printerChoiceFile();
const SlipFileKind& playslipLayoutFile();
const SlipFileKind& adjustmentsFile();

// Why `path` cannot be used as a file of `kind`; nothing is read of it.
Unusable unusableSlipFile(const SlipFileKind& kind, const QString& path);

// Replaces the file whole (writeWholeFile) unless it cannot be used: then false, with
// unusableReason in *error, and whatever has the name stays as it is.
bool writeSlipFile(const SlipFileKind& kind, const QString& path, const QByteArray& bytes,
                   QString* error);

// The box that names such a file with the advice of its kind (noteUnusableOnce): once while it
// stays as it is, empty otherwise.
QString noteUnusableSlipFileOnce(DamageNamed& named, const SlipFileKind& kind, const QString& path,
                                 Unusable why);
