/*
 * Describes each of the three slip files by a kind (its noun, its one-record size and its restore
 * advice). That kind is used to test a path without reading it, to guard writes and to word the
 * notice. writeSlipFile checks unusableSlipFile first and only then calls writeWholeFile.
 */
#include "playslips/logic/slipfile.h"

#include <QFile>

#include "playslips/logic/globaladjust.h"
#include "playslips/logic/playslipconfig.h"
#include "playslips/logic/printerchoice.h"
#include "shared/safefile.h"

const SlipFileKind& printerChoiceFile() {
    // Each kind is a function-local static, built once on first use, so the returned reference
    // stays valid.
    static const SlipFileKind kind{QStringLiteral("printer choice file"), kPrinterRecordSize,
                                   QStringLiteral("Choosing a printer remembers it again.")};
    return kind;
}

const SlipFileKind& playslipLayoutFile() {
    static const SlipFileKind kind{
        QStringLiteral("playslip layout"), PlayslipConfig::kSize,
        QStringLiteral("A backup of the file, or setting up the playslip again, restores it.")};
    return kind;
}

const SlipFileKind& adjustmentsFile() {
    static const SlipFileKind kind{QStringLiteral("adjustments file"), kAdjustRecordSize,
                                   QStringLiteral("Saving the adjustments again restores it.")};
    return kind;
}

Unusable unusableSlipFile(const SlipFileKind& kind, const QString& path) {
    QFile file;
    // Only the outcome of opening, capped at the kind's size, is kept; the local QFile is closed
    // when it goes out of scope.
    return unusableOf(openAtMost(path, kind.largest, file).outcome);
}

bool writeSlipFile(const SlipFileKind& kind, const QString& path, const QByteArray& bytes,
                   QString* error) {
    // writeWholeFile would replace a file too large, and with it whatever the player kept there.
    if (const Unusable why = unusableSlipFile(kind, path); why != Unusable::No) {
        if (error != nullptr) {
            *error = unusableReason(kind.noun, path, why);
        }
        return false;
    }
    return writeWholeFile(path, bytes, error);
}

QString noteUnusableSlipFileOnce(DamageNamed& named, const SlipFileKind& kind, const QString& path,
                                 Unusable why) {
    return noteUnusableOnce(named, kind.noun, path, why, restoreOnceMovedAway(kind.restore, why));
}
