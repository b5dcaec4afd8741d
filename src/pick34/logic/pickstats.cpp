/*
 * Turns a results history into the statistics window's data. numberCounts tallies each number's
 * draws inside a date-key range, listedNumbers picks the numbers a mode lists, and numberLines
 * formats them. sumTotals groups the listed numbers by digit sum for the chart. counts is indexed
 * by the number itself, so the later three functions need the vector numberCounts built for the
 * same game.
 */
#include "pick34/logic/pickstats.h"

#include "pick34/logic/pickadding.h"
#include "pick34/logic/pickfiles.h"
#include "shared/textforms.h"

QString expand3(int x) {
    // Pads with zeros to three places; for example, 7 gives "007".
    return QStringLiteral("%1").arg(x, 3, 10, QLatin1Char('0'));
}

QString expand4(int x) {
    return QStringLiteral("%1").arg(x, 4, 10, QLatin1Char('0'));
}

std::vector<int> numberCounts(const PickImage& draws, int game, qint32 fromKey, qint32 toKey) {
    std::vector<int> counts(static_cast<std::size_t>(pickEntryLimit(game)));
    const int n = draws.count();
    for (int r = 1; r <= n; ++r) {
        if (!draws.shown(r, PickKind::Results)) {
            continue;
        }
        const PickRecord d = draws.record(r);
        // The date key is worked out only for shown records, so a junk record's date is never
        // compared.
        const qint32 key = datekey(d.year, d.month, d.day);
        if (key >= fromKey && key <= toKey) {
            ++counts[static_cast<std::size_t>(pickNumberOf(d.digits, game))];
        }
    }
    return counts;
}

std::vector<int> listedNumbers(const std::vector<int>& counts, StatsMode mode, double threshold) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const bool listed = (mode == StatsMode::All) ||
                            (mode == StatsMode::Zero && counts[i] == 0) ||
                            (mode == StatsMode::Specified && counts[i] >= threshold);
        if (listed) {
            numbers.push_back(static_cast<int>(i));
        }
    }
    return numbers;
}

QStringList numberLines(const std::vector<int>& numbers, const std::vector<int>& counts, int game) {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(numbers.size()));
    for (int number : numbers) {
        lines << (game == 4 ? expand4(number) : expand3(number)) + QStringLiteral(" Drawn ") +
                     QString::number(counts[static_cast<std::size_t>(number)]) +
                     QStringLiteral(" Times");
    }
    if (lines.isEmpty()) {
        lines << QStringLiteral("No Matches");
    }
    return lines;
}

std::vector<double> sumTotals(const std::vector<int>& numbers, const std::vector<int>& counts,
                              int game, StatsMode mode) {
    const int k = pickDigitCount(game);
    // One slot per possible sum, 0 through 9k: 28 slots for Pick 3 and 37 for Pick 4.
    std::vector<double> totals(static_cast<std::size_t>(9 * k + 1));
    for (int number : numbers) {
        int sum = 0;
        // Digit sum of the number, where leading zeros add nothing; for example, 407 gives 4 + 0 +
        // 7 = 11.
        for (int rest = number; rest > 0; rest /= 10) {
            sum += rest % 10;
        }
        const int count = counts[static_cast<std::size_t>(number)];
        double& total = totals[static_cast<std::size_t>(sum)];
        if (mode == StatsMode::Zero) {
            // In Zero mode every listed number has a count of 0, so each one adds 1 to its sum.
            // Mode None adds nothing.
            total += count == 0 ? 1 : 0;
        } else if (mode == StatsMode::All || mode == StatsMode::Specified) {
            total += count;
        }
    }
    return totals;
}

QString sumLabel(int sum) {
    return u' ' + QString::number(sum);
}

std::pair<QDate, QDate> drawDateRange(const PickImage& draws) {
    const int n = draws.count();
    auto dateOf = [&draws](int r) {
        const PickRecord d = draws.record(r);
        return pickRecordSound(d, PickKind::Results) ? QDate(d.year, d.month, d.day) : QDate();
    };
    QDate first;
    // The first date comes from a scan from the front and the last from a scan from the back. Each
    // scan stops at the first sound draw and takes the file order as date order.
    for (int r = 1; r <= n && !first.isValid(); ++r) {
        first = dateOf(r);
    }
    QDate last;
    for (int r = n; r >= 1 && !last.isValid(); --r) {
        last = dateOf(r);
    }
    return {first, last};
}
