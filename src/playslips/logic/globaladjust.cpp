/*
 * Moves a game's global print adjustment between its 8-byte file record, the window's four boxes
 * and twips. Reading never goes past the record, and a missing, unreadable or unusable file
 * becomes a zero adjustment; writing goes through writeSlipFile, which leaves an unusable file as
 * it is. adjustmentBoxes and typedAdjustment mirror each other over the sign: the sign of each
 * axis picks which of its two boxes holds the distance.
 */
#include "playslips/logic/globaladjust.h"

#include <cmath>

#include "playslips/logic/playslipconfig.h"
#include "playslips/logic/playslipnumbers.h"
#include "playslips/logic/slipfile.h"
#include "shared/gamefiles.h"
#include "shared/littleendian.h"

namespace {

// A NaN or infinite value in the file reads as no adjustment on that axis, so one bad value moves
// no mark.
float finiteOrZero(float v) {
    return std::isfinite(v) ? v : 0.0F;
}

// A float as a box shows it: up to seven significant digits, no point for a whole number.
QString boxText(float v) {
    // For example, 2.5 gives "2.5" and 3 gives "3".
    return QString::number(static_cast<double>(v), 'g', 7);
}

}  // namespace

QString adjustmentsPath(const QString& datapath, const QString& gamename) {
    return datapath + u'/' + adjustFileName(gamename);
}

QByteArray adjustRecord(const GlobalAdjustment& a) {
    QByteArray b(kAdjustRecordSize, '\0');
    putSingle(b, 0, a.vertical);
    putSingle(b, 4, a.horizontal);
    return b;
}

GlobalAdjustment adjustmentFromBytes(const QByteArray& bytes) {
    QByteArray b = bytes.left(kAdjustRecordSize);
    // Padding makes a short file read as zeros: from 5 bytes, vertical comes from bytes 0..3, and
    // horizontal comes from byte 4 followed by three zero bytes.
    b.append(QByteArray(kAdjustRecordSize - b.size(), '\0'));
    return {finiteOrZero(getSingle(b, 0)), finiteOrZero(getSingle(b, 4))};
}

GlobalAdjustment readAdjustments(const QString& path, Unusable* why) {
    const LimitedRead read = readAtMost(path, kAdjustRecordSize);
    if (why != nullptr) {
        *why = unusableOf(read.outcome);
    }
    return read.read() ? adjustmentFromBytes(read.bytes) : GlobalAdjustment{};
}

bool writeAdjustments(const QString& path, const GlobalAdjustment& a, QString* error) {
    return writeSlipFile(adjustmentsFile(), path, adjustRecord(a), error);
}

AdjustBoxes adjustmentBoxes(const GlobalAdjustment& a) {
    const QString zero = QStringLiteral("0");
    AdjustBoxes boxes{zero, zero, zero, zero};
    if (a.vertical > 0) {
        boxes.up = boxText(a.vertical);
    } else if (a.vertical < 0) {
        // For example, vertical -2.5 shows Down "2.5" and Up "0"; a vertical of 0 leaves both
        // boxes at "0".
        boxes.down = boxText(-a.vertical);
    }
    if (a.horizontal > 0) {
        boxes.left = boxText(a.horizontal);
    } else if (a.horizontal < 0) {
        boxes.right = boxText(-a.horizontal);
    }
    return boxes;
}

TypedAdjustment typedAdjustment(const AdjustBoxes& boxes) {
    const double up = boxNumber(boxes.up);
    const double down = boxNumber(boxes.down);
    const double left = boxNumber(boxes.left);
    const double right = boxNumber(boxes.right);
    if (left > 0 && right > 0) {
        return {QStringLiteral("You cannot have a value in both Left and Right, please make one "
                               "or more zero."),
                {}};
    }
    if (up > 0 && down > 0) {
        return {QStringLiteral(
                    "You cannot have a value in both Up and Down, please make one or more zero."),
                {}};
    }
    for (double v : {up, down, left, right}) {
        if (v < 0 || v > kMaxAdjustMm) {
            return {QStringLiteral("Each adjustment is a distance from 0 to %1 mm: type it in "
                                   "the box of the direction to move, and 0 in the other.")
                        .arg(kMaxAdjustMm),
                    {}};
        }
    }
    // Both boxes 0 is +0, never a stored -0.
    const auto axis = [](double plus, double minus) {
        // Up 0 with Down 3 gives -3, and both at 0 give the literal 0.0, never a negated zero.
        return static_cast<float>(plus > 0 ? plus : minus > 0 ? -minus : 0.0);
    };
    return {{}, {axis(up, down), axis(left, right)}};
}

AdjustTwips toTwips(const GlobalAdjustment& a) {
    // For example, 2 mm gives 2 × 56.82 = 113.64 twips.
    return {static_cast<float>(a.horizontal * kMmToTwips),
            static_cast<float>(a.vertical * kMmToTwips)};
}
