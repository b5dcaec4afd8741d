#pragma once
// The printer chosen last, remembered by its device name in "print.dat": 255 blank-padded bytes.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "shared/limitedread.h"

inline constexpr int kPrinterRecordSize = 255;

// The remembered device name, blanks trimmed; empty when the file is missing or empty, and when
// it cannot be used at all (no file, or larger than the record), which `why` tells when given.
QString readPrinterChoice(const QString& path, Unusable* why = nullptr);
// The record for a device name: cut or blank-padded to 255 bytes.
QByteArray printerRecord(const QString& deviceName);
// Replaces the file with the record of the device name; false, with the reason in *error, when
// it was not written: what cannot be used is refused and stays as it is.
bool writePrinterChoice(const QString& path, const QString& deviceName, QString* error);
// The list entry to preselect: the last printer of that name, else the first.
int printerIndex(const QStringList& deviceNames, const QString& remembered);
