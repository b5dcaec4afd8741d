/*
 * Tallies the digits drawn in one position over a results history and builds the chart caption for
 * it. Both return zero counts or an empty caption for a position outside 1..4.
 */
#include "pick34/logic/pickchart.h"

DigitCounts digitCounts(const PickImage& draws, int position) {
    DigitCounts counts{};
    if (position < 1 || position > 4) {
        return counts;
    }
    const int n = draws.count();
    for (int r = 1; r <= n; ++r) {
        // Only records shown as results are counted.
        if (draws.shown(r, PickKind::Results)) {
            const int d = draws.record(r).digits[static_cast<std::size_t>(position - 1)];
            ++counts[static_cast<std::size_t>(d)];
        }
    }
    return counts;
}

QString digitChartCaption(int position, int draws) {
    static const char* const kCaptions[4] = {
        "Number of times numbers drawn in first position of draw result. Total draws = ",
        "Number of times numbers drawn in second position of draw result. Total draws = ",
        "Number of times number drawn in third position of draw result. Total draws = ",
        "Number of times number drawn in fourth position of draw result. Total draws = ",
    };
    if (position < 1 || position > 4) {
        return {};
    }
    // Example: position 2 with 150 draws ends in "second position of draw result. Total draws =
    // 150".
    return QString::fromLatin1(kCaptions[position - 1]) + QString::number(draws);
}
