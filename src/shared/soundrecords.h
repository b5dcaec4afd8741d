#pragma once
// What readers show of a file of DrawRecords: its sound counted records (drawRecordSound), in
// file order. Junk in a damaged file is no draw or entry: no list shows it, no figure counts it,
// and a list row still stands for the record it shows.
#include <vector>

#include <QString>

#include "shared/drawrecord.h"

// The record numbers behind the rows of a list of sound records. Rows past the listed ones (an
// entry appended since) follow the last record.
class ShownRecordNumbers {
public:
    ShownRecordNumbers() = default;  // nothing left out: shown record k is record k
    explicit ShownRecordNumbers(std::vector<int> leftOut) : leftOut_(std::move(leftOut)) {}

    // The file's record number of shown record k (from 1). Inline for the files without junk:
    // the check asks it for every line.
    int fileRecord(int shown) const { return leftOut_.empty() ? shown : pastLeftOut(shown); }
    // The shown number of file record r (from 1); 0 for a record left out.
    int shownRecord(int fileRecord) const;
    // The counted records left out, ascending.
    const std::vector<int>& leftOut() const { return leftOut_; }

private:
    int pastLeftOut(int shown) const;

    std::vector<int> leftOut_;
};

struct SoundRecords {
    DrawImage image;  // the sound counted records, record 1 carrying their count
    ShownRecordNumbers numbers;
};

// One pass over the counted records. A file without junk comes back as it is, without a copy.
SoundRecords soundRecords(const DrawImage& file, DrawKind kind);
// The sound records of a file on disk, read whole (readDrawImage).
DrawImage readSoundRecords(const QString& path, DrawKind kind);
