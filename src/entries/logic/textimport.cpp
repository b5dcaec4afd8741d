/*
 * Splits text into lines and turns the lines of an entries text file into entries for import.
 * forEachTextLine reads a device in blocks under a byte limit and hands each line to a callback
 * that can stop the read. parseImport normalises each line into two-digit number tokens, plus card
 * codes in card games, checks them against the game's rules and stops at the first refused line.
 * readEntryText keeps the raw lines and only counts entry lines. importImage turns accepted
 * entries into a draw image whose records all carry one date, with the count in record 1.
 */
#include "entries/logic/textimport.h"

#include <algorithm>

#include <QBuffer>

#include "shared/textforms.h"

// A line ends at CR, LF or CR LF, the pair ending one line. The terminator is not handed on, and
// two terminators in a row hand on an empty line, so "a\n\nb" gives "a", "" and "b". Lines handed
// on before the limit is passed are not taken back by TooLong.
TextReadEnd forEachTextLine(QIODevice& in, qint64 maxBytes,
                            const std::function<bool(QByteArrayView)>& take) {
    constexpr qint64 kBlock = 64 * 1024;
    QByteArray block(kBlock, Qt::Uninitialized);
    QByteArray pending;    // the start of a line whose end is not read yet
    qint64 offset = 0;     // of the block in the text
    bool afterCr = false;  // an LF right after a CR ends no second line
    for (;;) {
        // One byte past the limit is read, to know that the text goes past it.
        const qint64 got = in.read(block.data(), std::min(kBlock, maxBytes + 1 - offset));
        if (got < 0) {
            return TextReadEnd::Unreadable;
        }
        if (got == 0) {
            break;
        }
        // The lines that end within the limit are handed on in their turn; the first byte past
        // it, a line end too, refuses the text.
        const qint64 within = std::min(got, maxBytes - offset);
        qint64 start = 0;
        for (qint64 i = 0; i < within; ++i) {
            const char c = block[i];
            // afterCr carries over from one block to the next, so a CR LF split across two blocks
            // still ends just one line.
            if (afterCr) {
                afterCr = false;
                if (c == '\n') {
                    start = i + 1;
                    continue;
                }
            }
            if (c != '\r' && c != '\n') {
                continue;
            }
            // The view points into block, which the next read overwrites, so take must copy
            // whatever it keeps, as each caller here does.
            const QByteArrayView inBlock(block.constData() + start, i - start);
            bool more = false;
            if (pending.isEmpty()) {
                more = take(inBlock);
            } else {
                // The line began in an earlier block.
                pending.append(inBlock);
                more = take(pending);
                pending.clear();
            }
            if (!more) {
                return TextReadEnd::Stopped;
            }
            afterCr = c == '\r';
            start = i + 1;
        }
        if (got > within) {
            return TextReadEnd::TooLong;
        }
        // The unterminated tail is copied into pending before block is refilled.
        pending.append(block.constData() + start, got - start);
        offset += got;
    }
    // A text that ends with a terminator leaves pending empty and adds no final empty line.
    if (!pending.isEmpty() && !take(pending)) {
        return TextReadEnd::Stopped;
    }
    return TextReadEnd::End;
}

namespace {

// The limit is the text's own size, so the text is never refused as too long.
TextReadEnd forEachLineOf(const QByteArray& bytes,
                          const std::function<bool(QByteArrayView)>& take) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return forEachTextLine(buffer, bytes.size(), take);
}

}  // namespace

// Every line is decoded as Latin-1 and kept, blank ones included.
QStringList textFileLines(const QByteArray& bytes) {
    QStringList lines;
    forEachLineOf(bytes, [&](QByteArrayView line) {
        lines << QString::fromLatin1(line);
        return true;
    });
    return lines;
}

namespace {

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isAsciiLetter(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

}  // namespace

// Runs of one or two digits become two-digit tokens. Longer runs make the line malformed and are
// dropped. In card games a run of exactly two letters that cardnumber accepts becomes a token, and
// all other characters only separate tokens. "3-14, 256" gives the tokens "03" and "14" and is
// malformed.
NormalisedLine normaliseLine(QStringView line, bool cardgame) {
    NormalisedLine out;
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype start = i;
        if (isAsciiDigit(line[i])) {
            while (i < n && isAsciiDigit(line[i])) {
                ++i;
            }
            const qsizetype length = i - start;
            if (length > 2) {
                out.malformed = true;
            } else {
                out.tokens << (length == 1 ? QStringLiteral("0") + line[start]
                                           : line.mid(start, 2).toString());
            }
        } else if (cardgame && isAsciiLetter(line[i])) {
            while (i < n && isAsciiLetter(line[i])) {
                ++i;
            }
            QString word = line.mid(start, i - start).toString();
            if (word.size() == 2 && cardnumber(word) != -1) {
                out.tokens << word;  // upper-cased by cardnumber
            }
        } else {
            ++i;
        }
    }
    return out;
}

// Joins the tokens with single spaces: "3-14-25" gives "03 14 25".
QString formatline(QStringView line, bool cardgame) {
    return normaliseLine(line, cardgame).tokens.join(u' ');
}

// Ok gives an empty string.
QString importMessage(ImportCode code) {
    switch (code) {
        case ImportCode::NoFile:
            return QStringLiteral("You have not selected a file");
        case ImportCode::OutOfRange:
            return QStringLiteral(
                "One or more of your numbers are out of range - or your file is not in the "
                "correct format");
        case ImportCode::Same:
            return QStringLiteral("One or more of the balls are the same!");
        case ImportCode::DateHasEntries:
            return QStringLiteral(
                "You already have a date entry for this date, please choose another date");
        case ImportCode::NotValid:
            return QStringLiteral("Your txt file is not valid");
        case ImportCode::NoEntries:
            return QStringLiteral("No entries were found in this file. Nothing was imported.");
        case ImportCode::TooMany:
            return QStringLiteral(
                       "This file holds more than %1 entries, more than an entry file can hold. "
                       "Nothing was imported.")
                .arg(kMaxRecordCount);
        case ImportCode::TargetUnreadable:
            return QStringLiteral(
                "The entry file of this date cannot be read. Nothing was imported.");
        case ImportCode::TargetDamaged:
            return QStringLiteral("The entry file of this date is damaged. Nothing was imported.");
        case ImportCode::TargetOutside:
            return QStringLiteral(
                "The entry file of this game would lie outside the program's folder. Nothing was "
                "imported.");
        case ImportCode::Ok:
            break;
    }
    return {};
}

namespace {

// A number token's value; a card token is no number (0, out of every range).
int numberOf(const QStringList& tokens, int i) {
    // An index past the tokens, or a card token, gives 0, which every pool check refuses.
    if (i >= tokens.size() || !isAsciiDigit(tokens[i][0])) {
        return 0;
    }
    return tokens[i].toInt();
}

// The line's entry, or the code that refuses it.
ImportCode readEntry(const NormalisedLine& line, const ImportRules& rules, ImportEntry& entry) {
    if (line.malformed) {
        return ImportCode::OutOfRange;
    }
    // Tokens after the main numbers and the extra are ignored.
    const int m = std::clamp(rules.mainperentry, 0, 7);
    for (int i = 0; i < m; ++i) {
        const int v = numberOf(line.tokens, i);
        if (v < 1 || v > rules.mainpool) {
            return ImportCode::OutOfRange;
        }
        entry.balls[static_cast<std::size_t>(i)] = static_cast<qint16>(v);
    }
    // An extra is read only when the game has exactly one per entry and fewer than seven main
    // numbers.
    const bool withExtra = rules.bonusperentry == 1 && m < 7;
    bool extraAmongMains = false;
    if (withExtra) {
        int v = 0;
        if (rules.cardgame) {
            QString card = m < line.tokens.size() ? line.tokens[m] : QString();
            v = cardnumber(card);
        } else {
            v = numberOf(line.tokens, m);
        }
        // An extra drawn from the main pool is tested as the adding window tests it: against
        // the main pool, and it may not repeat a main number.
        const int pool = rules.bonuspool > 0 ? rules.bonuspool : rules.mainpool;
        if (v < 1 || v > pool) {
            return ImportCode::OutOfRange;
        }
        entry.extra = static_cast<qint16>(v);
        extraAmongMains =
            rules.bonuspool == 0 &&
            std::find(entry.balls.begin(), entry.balls.begin() + m, v) != entry.balls.begin() + m;
    }
    // Sorting puts equal numbers next to each other: "05 12 05" sorts to 5, 5, 12 and is refused
    // as Same.
    std::sort(entry.balls.begin(), entry.balls.begin() + m);
    if (std::adjacent_find(entry.balls.begin(), entry.balls.begin() + m) !=
            entry.balls.begin() + m ||
        extraAmongMains) {
        return ImportCode::Same;
    }
    return ImportCode::Ok;
}

}  // namespace

// number counts every line handed on, blank ones included, so failingLine is the line's place in
// the text. Lines that normalise empty are skipped, and the first refused line stops the read. A
// read error or a text over maxBytes replaces any code with NotValid and no line. Any failure
// clears the entries, and a text of only blank lines gives NoEntries.
ParsedImport parseImport(QIODevice& in, const ImportRules& rules, qint64 maxBytes) {
    ParsedImport parsed;
    int number = 0;
    const TextReadEnd end = forEachTextLine(in, maxBytes, [&](QByteArrayView raw) {
        ++number;
        const NormalisedLine line = normaliseLine(QString::fromLatin1(raw), rules.cardgame);
        if (line.isEmpty()) {
            return true;
        }
        ImportEntry entry;
        const ImportCode code = readEntry(line, rules, entry);
        // With kMaxRecordCount entries already taken, the next valid line gives TooMany at its own
        // line number.
        if (code == ImportCode::Ok && parsed.entries.size() >= std::size_t{kMaxRecordCount}) {
            parsed.code = ImportCode::TooMany;
        } else {
            parsed.code = code;
        }
        if (parsed.code != ImportCode::Ok) {
            parsed.failingLine = number;
            return false;
        }
        parsed.entries.push_back(entry);
        return true;
    });
    if (end == TextReadEnd::Unreadable || end == TextReadEnd::TooLong) {
        parsed.code = ImportCode::NotValid;
        parsed.failingLine = 0;
    }
    if (parsed.code != ImportCode::Ok) {
        parsed.entries.clear();
    } else if (parsed.entries.empty()) {
        parsed.code = ImportCode::NoEntries;
    }
    return parsed;
}

// The limit is the text's size, so the text is never refused as too long.
ParsedImport parseImport(const QByteArray& text, const ImportRules& rules) {
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    return parseImport(buffer, rules, text.size());
}

// In card games letters alone can make a token, so the line is normalised; otherwise any ASCII
// digit decides.
bool holdsEntry(QByteArrayView line, bool cardgame) {
    if (cardgame) {
        return !normaliseLine(QString::fromLatin1(line), true).isEmpty();
    }
    // Every run of digits makes a token, or makes the line malformed: either way an entry line.
    return std::any_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Every line is copied, blank ones too, but only entry lines count toward kMaxRecordCount. The
// line that would pass the limit sets pastLimit and is not kept, and the text is still returned.
// An unreadable or overlong text gives nullopt.
std::optional<EntryText> readEntryText(QIODevice& in, bool cardgame, qint64 maxBytes) {
    EntryText text;
    int entries = 0;
    const TextReadEnd end = forEachTextLine(in, maxBytes, [&](QByteArrayView line) {
        if (holdsEntry(line, cardgame) && ++entries > kMaxRecordCount) {
            text.pastLimit = true;
            return false;
        }
        text.lines.append(line.toByteArray());
        return true;
    });
    if (end == TextReadEnd::Unreadable || end == TextReadEnd::TooLong) {
        return std::nullopt;
    }
    return text;
}

// Entries become records 1, 2 and on in order, each with the date's day, month and year, and
// record 1 then takes the count. No entries give an empty image with no count written.
DrawImage importImage(const std::vector<ImportEntry>& entries, const QDate& date) {
    DrawImage image;
    int r = 0;
    for (const ImportEntry& e : entries) {
        DrawRecord record;
        record.day = static_cast<qint16>(date.day());
        record.month = static_cast<qint16>(date.month());
        record.year = static_cast<qint16>(date.year());
        record.balls = e.balls;
        record.extra = e.extra;
        image.write(++r, record);
    }
    if (r > 0) {
        DrawRecord first = image.read(1);
        first.count = r;
        image.write(1, first);
    }
    return image;
}
