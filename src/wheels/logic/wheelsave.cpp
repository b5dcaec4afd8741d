/*
 * Turns the player's box numbers and the chosen guarantee and group size into the bytes of a whole
 * wheel entry file, without writing anything. prepareWheel reads and sorts the boxes and checks
 * them. It then finds the size in the wheel table, reads the data file within its largest size and
 * parses it into blocks. Last it builds one record per block, with the extra ball taken from
 * ExtraSource. Any failure returns through problem, and saveProblemMessage gives the text the
 * window shows for it.
 */
#include "wheels/logic/wheelsave.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QFile>

#include "shared/damagenotes.h"
#include "shared/drawrecord.h"
#include "shared/gamefiles.h"
#include "shared/limitedread.h"
#include "shared/numbertext.h"
#include "shared/soundrecords.h"
#include "wheels/design/wheeltable.h"
#include "wheels/design/wheelverify.h"

namespace wheels {

namespace {

// Every failing return goes through here, so a problem never comes with bytes to write.
PreparedWheel problem(PreparedWheel prepared, SaveProblem p, QString detail = {}) {
    prepared.problem = p;
    prepared.detail = std::move(detail);
    prepared.bytes.clear();
    return prepared;
}

// The extra of each entry, by the rule, in record order.
class ExtraSource {
public:
    // drawn is used only by Optimized. prepareWheel builds the source with it only after finding
    // at least 3 extras, so the pick below has a draw to index.
    ExtraSource(ExtraRule rule, int bonuspool, std::vector<qint16> drawn,
                const std::function<double()>& rnd)
        : rule_(rule), pool_(bonuspool), drawn_(std::move(drawn)), rnd_(rnd) {}

    qint16 next() {
        switch (rule_) {
            case ExtraRule::Random:
                return static_cast<qint16>(randomUpTo(pool_, rnd_()));
            case ExtraRule::Optimized: {
                const int i = randomUpTo(static_cast<int>(drawn_.size()), rnd_());
                return drawn_[static_cast<std::size_t>(i - 1)];
            }
            case ExtraRule::Spread:
                // Cycles 1, 2, .. pool and then back to 1 across the records: with pool 3, five
                // entries get the extras 1, 2, 3, 1, 2.
                spread_ = spread_ == pool_ ? 1 : spread_ + 1;
                return static_cast<qint16>(spread_);
            case ExtraRule::None:
                break;
        }
        return 0;
    }

private:
    ExtraRule rule_;
    int pool_;
    std::vector<qint16> drawn_;
    // Held by reference, so the source must not outlive the function it was given. prepareWheel
    // uses it only within its own call.
    const std::function<double()>& rnd_;
    int spread_ = 0;
};

}  // namespace

TheBalls readTheBalls(const std::array<QString, kBoxes>& boxes) {
    TheBalls theballs{};
    // Box i-1 of the window goes into element i, leaving element 0 at 0.
    for (int i = 1; i <= kBoxes; ++i) {
        theballs[static_cast<std::size_t>(i)] =
            textToInteger(boxes[static_cast<std::size_t>(i - 1)]);
    }
    return theballs;
}

void ordertheballs(TheBalls& theballs, int n) {
    const int count = std::clamp(n, 0, kBoxes);
    // Only elements 1..n are sorted. Boxes past n keep their place and are not used.
    std::sort(theballs.begin() + 1, theballs.begin() + 1 + count);
}

SaveProblem checkTheBalls(const TheBalls& theballs, int n, int pool) {
    const int count = std::clamp(n, 0, kBoxes);
    const auto first = theballs.begin() + 1;
    const auto last = first + count;
    std::array<qint16, kBoxes> sorted{};
    std::copy(first, last, sorted.begin());
    std::sort(sorted.begin(), sorted.begin() + count);
    // Every pair is tested for repeats before any number for its range.
    if (std::adjacent_find(sorted.begin(), sorted.begin() + count) != sorted.begin() + count) {
        return SaveProblem::Same;
    }
    if (std::any_of(first, last, [pool](qint16 v) { return v < 1 || v > pool; })) {
        return SaveProblem::OutOfRange;
    }
    return SaveProblem::None;
}

std::vector<qint16> drawnExtras(const QByteArray& history, int bonuspool) {
    // Junk is no draw; a count is never walked past the records the file holds.
    const DrawImage image = soundRecords(DrawImage(history), DrawKind::Results).image;
    const int draws = image.count();
    std::vector<qint16> extras;
    for (int r = 1; r <= draws; ++r) {
        const qint16 extra = image.read(r).extra;
        if (extra >= 1 && extra <= bonuspool) {
            extras.push_back(extra);
        }
    }
    return extras;
}

PreparedWheel prepareWheel(const WheelSaveInput& input, const std::function<double()>& rnd) {
    PreparedWheel prepared;
    const int n = input.numballs;
    TheBalls theballs = readTheBalls(input.boxes);
    // Sorted before anything else, so each entry built below lists its numbers in ascending order.
    ordertheballs(theballs, n);
    if (const SaveProblem p = checkTheBalls(theballs, n, input.poolsize); p != SaveProblem::None) {
        return problem(prepared, p);
    }

    const wheeldesign::WheelType* type = wheeldesign::findWheelType(input.k, input.wheeltype);
    // A guarantee the table lacks for this k, or a group size it has no wheel for, is reported as
    // a missing data file.
    const wheeldesign::WheelSize* size = type != nullptr ? type->size(n) : nullptr;
    if (size == nullptr) {
        return problem(prepared, SaveProblem::DataFileMissing);
    }
    prepared.entries = size->entries;
    const std::string dataName = wheeldesign::wheelFileName(type->k, type->d, type->m, n);
    prepared.dataFile =
        dataFile(input.datapath, QStringLiteral("wheels/") + QString::fromStdString(dataName));
    prepared.entryFile = dataFile(input.datapath, wheelEntryFileName(input.wheelgamename, *type));

    // Read only, so nothing is created.
    const LimitedRead text =
        readAtMost(prepared.dataFile, largestWheelFile(type->k, size->entries));
    // The limit comes from largestWheelFile, so a file larger than any well-formed wheel of this
    // size is unusable before it is parsed. This case is tested before the one of a file that
    // simply was not read.
    if (const Unusable why = unusableOf(text.outcome); why != Unusable::No) {
        prepared.unusable = why;
        return problem(prepared, SaveProblem::DataFileUnusable);
    }
    if (!text.read()) {
        return problem(prepared, SaveProblem::DataFileMissing);
    }

    std::vector<qint16> extras;
    // Only Optimized reads the history; the other rules need no draws.
    if (input.rule == ExtraRule::Optimized) {
        // A history that cannot be read, or used at all, gives no draws, as a missing one.
        const QString results = dataFile(input.datapath, resultsFileName(input.gamename));
        extras = drawnExtras(readAtMost(results, kLargestDrawFile).bytes, input.bonuspool);
        // Fewer than 3 usable extras refuses the save here, before any entry is built.
        if (extras.size() < 3) {
            return problem(prepared, SaveProblem::TooFewDraws);
        }
    }

    // Positions beyond n or repeated within a line would give entries with numbers of hidden
    // boxes or a number twice: the strict parser refuses every such file.
    std::vector<wheeldesign::Block> blocks;
    const wheeldesign::WheelCheck parsed = wheeldesign::parseWheelText(
        std::string_view(text.bytes.constData(), static_cast<std::size_t>(text.bytes.size())),
        {type->k, type->d, type->m, n, size->entries}, blocks);
    if (!parsed.ok) {
        return problem(prepared, SaveProblem::DataFileCorrupt,
                       QStringLiteral("%1, %2").arg(QString::fromStdString(dataName),
                                                    QString::fromStdString(parsed.error)));
    }

    ExtraSource extra(input.rule, input.bonuspool, std::move(extras), rnd);
    QByteArray bytes;
    bytes.reserve(qsizetype(blocks.size()) * DrawRecord::kSize);
    // Each block is a bit mask over the boxes: bit p-1 set puts box p's number in the next main
    // position. Example: a block with bits 0, 2 and 5 set gives the entry of boxes 1, 3 and 6.
    for (const wheeldesign::Block block : blocks) {
        DrawRecord record;
        // Every record carries the entry count, not only the first.
        record.count = size->entries;
        std::size_t j = 0;
        for (int p = 1; p <= kBoxes; ++p) {
            if ((block >> (p - 1)) & 1u) {
                record.balls[j++] = theballs[static_cast<std::size_t>(p)];
            }
        }
        // Extras are taken in record order, so Spread and the random rules advance once per entry.
        record.extra = extra.next();
        bytes.append(record.toBytes());
    }
    prepared.bytes = std::move(bytes);
    return prepared;
}

QString saveProblemMessage(const PreparedWheel& prepared) {
    switch (prepared.problem) {
        case SaveProblem::None:
            return {};
        case SaveProblem::Same:
            return QStringLiteral("One or more of your numbers are the same!");
        case SaveProblem::OutOfRange:
            return QStringLiteral("One or more of your numbers are out of range!");
        case SaveProblem::DataFileMissing:
            return QStringLiteral("The wheel file cannot be found!");
        case SaveProblem::TooFewDraws:
            return QStringLiteral(
                "You have fewer than 3 draws in the history file. The program cannot suggest "
                "Optimised entries yet. Please select Random or Spread");
        case SaveProblem::DataFileCorrupt:
            return QStringLiteral("Your wheel data file is corrupt (%1). Nothing was saved.")
                .arg(prepared.detail);
        case SaveProblem::DataFileUnusable:
            // The wheel files come with the program.
            return QStringLiteral("The wheel could not be saved. ") +
                   unusableNote(QStringLiteral("wheel file"), prepared.dataFile, prepared.unusable,
                                QStringLiteral("Installing the program again restores it."));
    }
    // Reached only for a value outside the listed problems.
    return {};
}

qint64 largestWheelFile(int k, int entries) {
    // Three bytes per field: two digits and a blank or LF. Example: k 6 with 10 entries allows 180
    // bytes.
    return qint64{entries} * 3 * k;
}

qint32 storedEntryCount(const QString& path) {
    QFile file;
    // A missing file, or one that cannot be opened within the limit, counts as holding no entries,
    // so the window asks no overwrite question.
    if (!openAtMost(path, kLargestDrawFile, file).read()) {
        return 0;
    }
    // Only the first record is read, and its count field is taken as the file's entry count.
    return DrawRecord::fromBytes(file.read(DrawRecord::kSize)).count;
}

}  // namespace wheels
