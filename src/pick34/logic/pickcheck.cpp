/*
 * Compares entry digits with draw digits. Exact positions are paired first; the remaining digits
 * are then paired in any order. These counts and the sum test build one summary line per entry.
 * The file also validates typed numbers and converts between text and digit arrays.
 */
#include "pick34/logic/pickcheck.h"

#include <numeric>

namespace {

using Used = std::array<bool, 4>;

// Pairs the digits not used yet, draw digit by draw digit, each pairing using up both.
int countAnyOrder(const PickDigits& draw, Used& drawUsed, const PickDigits& entry, Used& entryUsed,
                  int k) {
    // A digit used once is flagged and never paired again. Example: with draw 1 2 2 and entry 1 1
    // 2 left unpaired, only one 1 and one 2 pair.
    int any = 0;
    for (int i = 0; i < k; ++i) {
        for (int j = 0; j < k; ++j) {
            if (!drawUsed[i] && !entryUsed[j] && draw[i] == entry[j]) {
                ++any;
                drawUsed[i] = true;
                entryUsed[j] = true;
            }
        }
    }
    return any;
}

int digitSum(const PickDigits& d, int k) {
    return std::accumulate(d.begin(), d.begin() + k, 0);
}

}  // namespace

// Example: entry 1 2 3, draw 3 2 1. Position 2 gives exact 1; then 3 and 1 pair for any 2; the
// sums are both 6, giving " 1 2 3 (1-2) Sum".
PickMatch checkPick(const PickDigits& entry, const PickDigits& draw, int k) {
    PickMatch m;
    m.sum = digitSum(entry, k) == digitSum(draw, k);
    Used drawUsed{};
    Used entryUsed{};
    for (int i = 0; i < k; ++i) {
        if (draw[i] == entry[i]) {
            ++m.exact;
            drawUsed[i] = true;
            entryUsed[i] = true;
        }
    }
    m.any = countAnyOrder(draw, drawUsed, entry, entryUsed, k);
    return m;
}

QString pickSummaryLine(const PickDigits& entry, int k, const PickMatch& match) {
    QString line;
    for (int i = 0; i < k; ++i) {
        line += u' ' + QString::number(entry[i]);
    }
    line += QStringLiteral(" (%1-%2) ").arg(match.exact).arg(match.any);
    if (match.sum) {
        line += QStringLiteral("Sum");
    }
    return line;
}

QStringList checkPickEntries(const PickImage& entries, const PickDigits& draw, int k) {
    QStringList lines;
    const int n = entries.count();
    lines.reserve(n);
    for (int r = 1; r <= n; ++r) {
        if (entries.shown(r, PickKind::Entries)) {
            const PickDigits e = entries.record(r).digits;
            lines << pickSummaryLine(e, k, checkPick(e, draw, k));
        }
    }
    return lines;
}

bool checkforcombo(const PickDigits& entry, const PickDigits& draw, int k) {
    Used drawUsed{};
    Used entryUsed{};
    // All k digits must pair, so 1 1 2 against 1 2 2 is no combo.
    return countAnyOrder(draw, drawUsed, entry, entryUsed, k) == k;
}

bool isPickNumber(const QString& text, int k) {
    // "123 " passes for k 3, since trimmed it is 3 long; " 123" fails because its first character
    // is a blank.
    if (text.trimmed().size() != k || text.size() < k) {
        return false;
    }
    for (int i = 0; i < k; ++i) {
        if (text[i] < u'0' || text[i] > u'9') {
            return false;
        }
    }
    return true;
}

PickDigits pickDigitsOf(const QString& text, int k) {
    PickDigits d{};
    // A non-digit character, or text shorter than k, leaves 0 in that place.
    for (int i = 0; i < k && i < text.size(); ++i) {
        const int v = text[i].digitValue();
        d[i] = static_cast<qint16>(v < 0 ? 0 : v);
    }
    return d;
}

QString pickDigitText(const PickDigits& digits, int k) {
    QString text;
    for (int i = 0; i < k; ++i) {
        text += QString::number(digits[i]);
    }
    return text;
}
