/*
 * Plans how many suggested entries a request makes, then generates and appends them. A Suggester
 * draws each candidate either uniformly from the game's pools or, with at least
 * kHistoryDrawsNeeded past draws, position by position from random past draws. It rejects any
 * candidate that repeats a number or shares too many numbers with an entry it was told to
 * remember. runSuggestions loops over attempts, appends each accepted candidate through
 * appendEntry and remembers it. It stops at the wanted count, after too many failures in a row, on
 * a cancel or on a failed append, and suggestEndMessage words the ending.
 */
#include "entries/logic/suggest.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "entries/logic/entryfile.h"
#include "entries/logic/entrysort.h"
#include "shared/numbertext.h"
#include "shared/recordfile.h"

namespace entries {

// The typed number is checked before storedCount is called. In Total mode the shortfall is made:
// 10 requested with 7 shown gives 3. In Additional mode the file's count plus the request may not
// pass 2500, so 2490 stored with 20 requested is refused.
SuggestPlan planSuggestions(double requested, double shown, const std::function<int()>& storedCount,
                            SuggestMode mode) {
    if (requested < 1) {
        return {QStringLiteral("You have not specified a number to add. Please enter a number in: "
                               "Enter No box"),
                0};
    }
    const int stored = storedCount();
    if (mode == SuggestMode::Total) {
        if (requested <= shown) {
            return {QStringLiteral("You already have this number of entries or more."), 0};
        }
        return {{}, static_cast<int>(std::nearbyint(requested - shown))};
    }
    if (stored + requested > kMaxSuggestedEntries) {
        return {QStringLiteral("You are limited to a maximum of 2500 entries"), 0};
    }
    return {{}, static_cast<int>(std::nearbyint(requested))};
}

// Six numbers per entry allow four shared. Counts not in the table allow one fewer than k, never
// below 0, so 2 allows 1.
int sharedNumberLimit(int k) {
    switch (k) {
        case 7:
            return 5;
        case 6:
            return 4;
        case 5:
        case 4:
            return 3;
        case 3:
            return 2;
        default:
            return std::max(k - 1, 0);
    }
}

// k_ is kept within 0..7 because it indexes the ball positions of an entry.
Suggester::Suggester(const EntryGame& game, std::vector<DrawRecord> history, Random random)
    : game_(game),
      k_(std::clamp(game.ballsdrawn, 0, 7)),
      history_(std::move(history)),
      random_(std::move(random)) {}

// An entry goes to irregular_ only when an add fails for a number already in the mask or above
// NumberMask::kMaxNumber; otherwise its mask is stored.
void Suggester::remember(const Entry& stored) {
    NumberMask mask;
    bool regular = true;
    for (int a = 0; a < k_; ++a) {
        const int n = stored.balls[static_cast<std::size_t>(a)];
        // Numbers a suggestion can never hold (0, negative) cannot be shared, so only a repeat
        // of one that can needs counting position by position.
        if (!mask.add(n) && (mask.has(n) || n > NumberMask::kMaxNumber)) {
            regular = false;
        }
    }
    if (regular) {
        stored_.push_back(mask);
    } else {
        irregular_.push_back(stored.balls);
    }
}

// The random value is scaled to the pool, truncated and raised by one: 0.5 with pool 49 gives 25.
// The clamp keeps the result inside the pool and turns pool 0 into 1.
int Suggester::uniform(int pool) {
    const double r = random_();
    return std::clamp(static_cast<int>(r * pool) + 1, 1, std::max(pool, 1));
}

// The draw is history_[q-1] for q from 1 to the history's size; a q of 0 gives nullptr, which
// fails the attempt.
const DrawRecord* Suggester::pastDraw() {
    const int d = static_cast<int>(history_.size());
    const int q = toInteger16(random_() * d);
    return q >= 1 && q <= d ? &history_[static_cast<std::size_t>(q - 1)] : nullptr;
}

// For six numbers per entry the limit is 4, so a candidate sharing five numbers with any
// remembered entry is refused. Irregular entries compare every position with every position, so a
// number repeated in a stored entry counts once for each copy.
bool Suggester::sharesTooMany(const NumberMask& candidate, const MainNumbers& balls) const {
    const int limit = sharedNumberLimit(k_);
    for (const NumberMask& stored : stored_) {
        if (stored.common(candidate) > limit) {
            return true;
        }
    }
    for (const MainNumbers& stored : irregular_) {
        int shared = 0;
        for (int a = 0; a < k_; ++a) {
            for (int b = 0; b < k_; ++b) {
                shared += stored[static_cast<std::size_t>(a)] == balls[static_cast<std::size_t>(b)]
                              ? 1
                              : 0;
            }
        }
        if (shared > limit) {
            return true;
        }
    }
    return false;
}

std::optional<Entry> Suggester::attempt() {
    // In history mode each position, and the extra, come from a separately picked past draw, so
    // one candidate mixes numbers of several draws.
    const bool past = fromHistory();
    Entry e;
    for (int p = 0; p < k_; ++p) {
        int n = 0;
        if (past) {
            const DrawRecord* draw = pastDraw();
            if (draw == nullptr) {
                return std::nullopt;
            }
            n = draw->balls[static_cast<std::size_t>(p)];
        } else {
            n = uniform(game_.mainpool);
        }
        // A damaged history must not put a number outside the game into an entry.
        if (n < 1 || n > game_.mainpool) {
            return std::nullopt;
        }
        e.balls[static_cast<std::size_t>(p)] = static_cast<qint16>(n);
    }
    // The extra comes from the bonus pool, from the main pool when extraFromMainPool holds, or not
    // at all.
    const int extraPool = game_.bonuspool > 0         ? game_.bonuspool
                          : game_.extraFromMainPool() ? game_.mainpool
                                                      : 0;
    if (extraPool > 0) {
        int n = 0;
        if (past) {
            const DrawRecord* draw = pastDraw();
            if (draw == nullptr) {
                return std::nullopt;
            }
            n = draw->extra;
        } else {
            n = uniform(extraPool);
        }
        if (n < 1 || n > extraPool) {
            return std::nullopt;
        }
        e.extra = static_cast<qint16>(n);
    }
    // A main number appearing twice makes its add fail, and the attempt with it.
    NumberMask mask;
    for (int p = 0; p < k_; ++p) {
        if (!mask.add(e.balls[static_cast<std::size_t>(p)])) {
            return std::nullopt;
        }
    }
    // An extra from the main pool is a further number of the entry, as a typed one must be.
    if (game_.bonuspool == 0 && mask.has(e.extra)) {
        return std::nullopt;
    }
    // The sorted order is what goes into the file; the mask, already built, does not depend on it.
    sortNumbers(std::span(e.balls).first(static_cast<std::size_t>(k_)));
    if (sharesTooMany(mask, e.balls)) {
        return std::nullopt;
    }
    return e;
}

// failed counts attempts in a row and resets on each success, so NoMore takes 200000 consecutive
// failures. Cancel is polled every 1024 failures and after each appended entry.
SuggestOutcome runSuggestions(Suggester& suggester, DrawFile& file, int wanted,
                              const SuggestHooks& hooks) {
    SuggestOutcome outcome;
    int failed = 0;
    while (outcome.made < wanted) {
        const std::optional<Entry> candidate = suggester.attempt();
        if (!candidate) {
            ++failed;
            if (failed >= kMaxFailedAttempts) {
                outcome.end = SuggestEnd::NoMore;
                return outcome;
            }
            if (failed % kAttemptsPerPoll == 0 && hooks.cancelled && hooks.cancelled()) {
                outcome.end = SuggestEnd::Cancelled;
                return outcome;
            }
            continue;
        }
        failed = 0;
        const Appended appended = appendEntry(file, *candidate);
        if (appended.result != DrawFile::Append::Done) {
            outcome.end = SuggestEnd::WriteFailed;
            outcome.failure = appended.result;
            outcome.reason = appended.reason;
            return outcome;
        }
        // The candidate is remembered only once it is in the file, so later candidates must differ
        // from it as they do from the stored entries.
        suggester.remember(*candidate);
        ++outcome.made;
        if (hooks.accepted) {
            hooks.accepted(*candidate, appended.count);
        }
        if (hooks.cancelled && hooks.cancelled()) {
            outcome.end = SuggestEnd::Cancelled;
            return outcome;
        }
    }
    return outcome;
}

// For 12 entries made, the message ends "Entries added: 12".
QString noMoreSuggestionsMessage(int made) {
    return QStringLiteral(
               "No further entry could be found that differs enough from the entries in the "
               "file. Entries added: %1")
        .arg(made);
}

// Done and Cancelled give no message. A Full append after 12 entries gives the record-limit
// sentence followed by " Entries added: 12", with ". " and the reason added when one was given.
QString suggestEndMessage(const SuggestOutcome& outcome) {
    switch (outcome.end) {
        case SuggestEnd::Done:
        case SuggestEnd::Cancelled:
            return {};
        case SuggestEnd::NoMore:
            return noMoreSuggestionsMessage(outcome.made);
        case SuggestEnd::WriteFailed:
            break;
    }
    // The entries written before stay: say how many.
    const QString what =
        outcome.failure == DrawFile::Append::Full
            ? QStringLiteral("This file cannot hold more than %1 records.").arg(kMaxRecordCount)
            : QStringLiteral("The entry could not be added to the entry file.");
    const QString added = what + QStringLiteral(" Entries added: %1").arg(outcome.made);
    return outcome.reason.isEmpty() ? added : added + QStringLiteral(". ") + outcome.reason;
}

}  // namespace entries
