/*
 * Decides whether a byte image is an acceptable results history, and formats a draw's date.
 * checkResultsFile first rejects on size, then reads record 1's count. Every counted record must
 * be a plausible draw dated no earlier than the one before it, and the records past the count must
 * be plausible in any order. It stops at the first fault and names that record, using
 * plausibleDraw as the test for each record.
 */
#include "updates/logic/resultscheck.h"

#include <algorithm>

#include <QDate>

#include "shared/drawrecord.h"
#include "shared/recordfile.h"
#include "shared/textforms.h"

namespace {

constexpr int kFewestBalls = 3;
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2999;

}  // namespace

bool plausibleDraw(const DrawRecord& draw) {
    const QDate date(draw.year, draw.month, draw.day);
    if (!date.isValid() || draw.year < kFirstYear || draw.year > kLastYear) {
        return false;
    }
    // Balls fill from the front. The first zero ends them, at least three must come before it and
    // none may follow, so {5, 12, 40, 0, ...} passes and {5, 0, 12, ...} fails.
    const auto used = std::find(draw.balls.begin(), draw.balls.end(), qint16{0});
    if (used - draw.balls.begin() < kFewestBalls ||
        std::any_of(used, draw.balls.end(), [](qint16 b) { return b != 0; })) {
        return false;
    }
    // seen is indexed by ball number to catch a repeat among the used balls.
    std::array<bool, kHighestBall + 1> seen{};
    for (auto b = draw.balls.begin(); b != used; ++b) {
        if (*b < 1 || *b > kHighestBall || seen[static_cast<std::size_t>(*b)]) {
            return false;
        }
        seen[static_cast<std::size_t>(*b)] = true;
    }
    return draw.extra >= 0 && draw.extra <= kHighestBall;
}

ResultsCheck checkResultsFile(const QByteArray& bytes) {
    ResultsCheck check;
    if (bytes.isEmpty()) {
        check.fault = ResultsFault::Empty;
        return check;
    }
    if (bytes.size() > kLargestResultsFile) {
        check.fault = ResultsFault::TooLarge;
        return check;
    }
    // This is checked before the image is built, so every record read below is whole. For example,
    // a file of 10 records with a count of 7 leaves records 8 to 10 for the tail check.
    if (bytes.size() % DrawRecord::kSize != 0) {
        check.fault = ResultsFault::PartRecord;
        return check;
    }
    const DrawImage image(bytes);
    const qint64 held = bytes.size() / DrawRecord::kSize;
    check.count = image.read(1).count;
    // Every reader walks the count as a 16-bit number, so a larger one is no history either.
    if (check.count < 1 || check.count > held || check.count > kMaxRecordCount) {
        check.fault = ResultsFault::BadCount;
        return check;
    }
    qint32 previous = 0;
    for (int r = 1; r <= check.count; ++r) {
        const DrawRecord draw = image.read(r);
        if (!plausibleDraw(draw)) {
            check.fault = ResultsFault::BadDraw;
            check.record = r;
            return check;
        }
        const qint32 key = datekey(draw.year, draw.month, draw.day);
        // Equal dates pass, so two draws on one day are kept; only a strictly earlier date counts
        // as out of order.
        if (key < previous) {
            check.fault = ResultsFault::OutOfOrder;
            check.record = r;
            return check;
        }
        previous = key;
        check.last = draw;
    }
    // Records past the count are draws a deletion moved down and left behind, in any order;
    // anything else there (a page appended to the file, say) means the download is damaged.
    for (int r = check.count + 1; r <= held; ++r) {
        if (!plausibleDraw(image.read(r))) {
            check.fault = ResultsFault::BadTail;
            check.record = r;
            return check;
        }
    }
    return check;
}

QString drawDateText(const DrawRecord& draw, const QString& dateorder) {
    const QString d = QString::number(draw.day);
    const QString m = QString::number(draw.month);
    const QString y = QString::number(draw.year);
    const QChar s = u'/';
    // The year is written in full whatever the order's name says: 4 July 2021 under MMDDYY gives
    // "7/4/2021".
    if (dateorder == u"MMDDYY") {
        return m + s + d + s + y;
    }
    if (dateorder == u"DDMMYY") {
        return d + s + m + s + y;
    }
    if (dateorder == u"YYMMDD") {
        return y + s + m + s + d;
    }
    return {};
}
