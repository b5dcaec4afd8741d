/*
 * Reads and writes the remembered printer's device name as one blank-padded 255-byte record, and
 * picks the list entry to preselect.
 */
#include "playslips/logic/printerchoice.h"

#include "playslips/logic/slipfile.h"
#include "shared/ansitext.h"

QString readPrinterChoice(const QString& path, Unusable* why) {
    const LimitedRead read = readAtMost(path, kPrinterRecordSize);
    if (why != nullptr) {
        *why = unusableOf(read.outcome);
    }
    return read.read() ? trimBlanks(fromAnsi(read.bytes)) : QString();
}

QByteArray printerRecord(const QString& deviceName) {
    return toAnsi(deviceName, kPrinterRecordSize);
}

bool writePrinterChoice(const QString& path, const QString& deviceName, QString* error) {
    return writeSlipFile(printerChoiceFile(), path, printerRecord(deviceName), error);
}

int printerIndex(const QStringList& deviceNames, const QString& remembered) {
    // With duplicates the last one wins: in [A, B, A] the name A gives 2, and a name not in the
    // list gives 0.
    const qsizetype last = deviceNames.lastIndexOf(remembered);
    return last < 0 ? 0 : static_cast<int>(last);
}
