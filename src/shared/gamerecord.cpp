/*
 * Converts the 88-byte game definition to and from bytes and reads it from a slot file. Text
 * fields go through toAnsi and fromAnsi at fixed widths, and numbers are stored as little-endian
 * 16-bit values. readGameRecord checks the path before decoding record 1.
 */
#include "shared/gamerecord.h"

#include "shared/ansitext.h"
#include "shared/littleendian.h"
#include "shared/recordfile.h"

QByteArray GameRecord::toBytes() const {
    QByteArray b(kSize, '\0');
    // Layout: name at 0..11, the seven counts at 12..25 in the array's order, sixteen prize levels
    // at 26..57, eight draw days at 58..73, colour at 74, extra ball id at 76..77 and its name at
    // 78..87.
    b.replace(0, 12, toAnsi(name, 12));
    const std::array<qint16, 7> counts = {ballsdrawn, bonusdrawn,   mainpool,     bonusfrommain,
                                          bonuspool,  mainperentry, bonusperentry};
    for (int i = 0; i < 7; ++i) {
        putInt16(b, 12 + 2 * i, counts[i]);
    }
    for (int i = 0; i < 16; ++i) {
        putInt16(b, 26 + 2 * i, prizelevels[i]);
    }
    for (int i = 0; i < 8; ++i) {
        putInt16(b, 58 + 2 * i, drawdays[i]);
    }
    putInt16(b, 74, ballcolour);
    b.replace(76, 2, toAnsi(extraballid, 2));
    b.replace(78, 10, toAnsi(extraballname, 10));
    return b;
}

GameRecord GameRecord::fromBytes(const QByteArray& bytes) {
    // Bytes past 88 are ignored and a short array is padded with zeros, so every field in the
    // missing part is decoded from zero bytes.
    QByteArray b = bytes.left(kSize);
    b.append(QByteArray(kSize - b.size(), '\0'));
    GameRecord r;
    r.name = fromAnsi(QByteArrayView(b).sliced(0, 12));
    // The pointers follow the order in which toBytes stores the counts, so the two lists must
    // change together.
    qint16* counts[] = {&r.ballsdrawn, &r.bonusdrawn,   &r.mainpool,     &r.bonusfrommain,
                        &r.bonuspool,  &r.mainperentry, &r.bonusperentry};
    for (int i = 0; i < 7; ++i) {
        *counts[i] = getInt16(b, 12 + 2 * i);
    }
    for (int i = 0; i < 16; ++i) {
        r.prizelevels[i] = getInt16(b, 26 + 2 * i);
    }
    for (int i = 0; i < 8; ++i) {
        r.drawdays[i] = getInt16(b, 58 + 2 * i);
    }
    r.ballcolour = getInt16(b, 74);
    r.extraballid = fromAnsi(QByteArrayView(b).sliced(76, 2));
    r.extraballname = fromAnsi(QByteArrayView(b).sliced(78, 10));
    return r;
}

GameRecord readGameRecord(const QString& path, Unusable* why) {
    RecordFile file(path, GameRecord::kSize);
    Unusable found = Unusable::No;
    // A path that is not a file is rejected before its size is looked at; a file over 88 bytes is
    // too large, so only a file of 88 bytes or fewer is decoded.
    if (pathShape(path) == PathShape::NotAFile) {
        found = Unusable::NotAFile;
    } else if (file.byteSize() > GameRecord::kSize) {
        found = Unusable::TooLarge;
    }
    if (why != nullptr) {
        *why = found;
    }
    return found == Unusable::No ? GameRecord::fromBytes(file.read(1)) : GameRecord{};
}
