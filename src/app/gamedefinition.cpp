/*
 * Checks a game definition entered by the player and writes it into a game slot file, together
 * with prize levels, draw days and extra-ball preferences. The free functions turn the entered
 * text into the first message that applies, or into an empty string when the input is acceptable.
 * GameDefinition reads the slot record once when built and remembers the old name of a game
 * already defined there. Every save reads the current record, changes its own part and goes
 * through write, which refuses a file it finds unusable. saveDefinition checks everything first,
 * asks before amending an existing game, writes the record and only then deletes the files of the
 * old game.
 */
#include "app/gamedefinition.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "app/wheelmenu.h"
#include "platform/messagebox.h"
#include "shared/ansitext.h"
#include "shared/damagenotes.h"
#include "shared/gamefiles.h"
#include "shared/gameload.h"
#include "shared/limitedread.h"
#include "shared/numbertext.h"
#include "shared/safefile.h"
#include "shared/textforms.h"

namespace {

// Whether `middle` is the date part of a dated entry file in any of the three date orders, so
// that files written before a change of the system's date order still count as the game's own.
bool isFiledate(const QString& middle) {
    // Each form captures the text between fixed runs of digits. A match counts only when that text
    // equals one of the twelve month abbreviations, so other files that share the game's name and
    // the .lot ending are not taken.
    static const QRegularExpression dayFirst(QStringLiteral("^\\d{2}(.+)\\d{4}$"));
    static const QRegularExpression monthFirst(QStringLiteral("^(.+)\\d{6}$"));
    static const QRegularExpression yearFirst(QStringLiteral("^\\d{4}(.+)\\d{2}$"));
    for (const QRegularExpression* form : {&dayFirst, &monthFirst, &yearFirst}) {
        const QRegularExpressionMatch m = form->match(middle);
        if (!m.hasMatch()) {
            continue;
        }
        for (int month = 1; month <= 12; ++month) {
            if (m.captured(1) == monthAbbreviation(month)) {
                return true;
            }
        }
    }
    return false;
}

QString extraBallCode(ExtraBallId id) {
    switch (id) {
        case ExtraBallId::EB:
            return QStringLiteral("EB");
        case ExtraBallId::PB:
            return QStringLiteral("PB");
        case ExtraBallId::MB:
            return QStringLiteral("MB");
        case ExtraBallId::BB:
        case ExtraBallId::Other:
            break;
    }
    return QStringLiteral("BB");
}

}  // namespace

// Worked example: ballsdrawn 6, mainpool 49, bonusdrawn 1, bonuspool 0, mainperentry 6,
// bonusperentry 0 with source MainPool breaks no rule and gives an empty string. With source
// OwnPool instead, the first rule to fail is the one asking for [Yes] when the bonus ball comes
// from the main pool.
QString definitionError(const GameDefinitionInput& in) {
    if (QString e = gameNameError(in.name); !e.isEmpty()) {
        return e;
    }
    const double t2 = leadingNumber(in.ballsdrawn);
    const double t3 = leadingNumber(in.bonusdrawn);
    const double t4 = leadingNumber(in.mainpool);
    const double t6 = leadingNumber(in.bonuspool);
    const double t7 = leadingNumber(in.mainperentry);
    const double t8 = leadingNumber(in.bonusperentry);
    const bool no = in.source == BonusSource::OwnPool;
    const bool yes = in.source == BonusSource::MainPool;
    const bool notUsed = in.source == BonusSource::NotUsed;
    const struct {
        bool fails;
        const char* message;
    } rules[] = {
        {t2 > 7 || t2 < 3, "The number of Main Balls in Draw Result must be between 3 and 7"},
        {t2 == 3 && t6 == 0,
         "For a Pick 3 game you must have at least one bonus ball from its own pool"},
        {t2 >= t4,
         "The number of Balls in Main Pool is always greater then the number of balls in draw "
         "result!"},
        {t4 > 65, "65 is the maximum number of Balls in Main Pool!"},
        {t6 > 65, "65 is the maximum number of Balls in Bonus Pool!"},
        {t3 > 1, "Maximum number of bonus balls in draw result is 1 (options are: 0 or 1)"},
        {t3 == 1 && t2 == 7,
         "For a Pick 7 game no bonus ball configuration is currently available"},
        {no && t3 == 0,
         "You cannot have no bonus ball in draw result and [No] selected. If there is no "
         "bonus/extra ball used in the game select [Bonus Not Used in Draw]"},
        {yes && t3 == 0,
         "You cannot have no bonus ball in draw result and [Yes] selected. If there is no "
         "bonus/extra ball used in the game select [Bonus Not Used in Draw]"},
        {notUsed && t3 == 1,
         "You cannot have a bonus ball in draw result and [Bonus Not Used in Draw] selected."},
        {t6 == 0 && t3 == 1 && !yes,
         "If the bonus ball is picked from the main ball pool then you must select [Yes]."},
        {t6 > 0 && !no,
         "If there is a bonus ball pool, you must slect [No] to indicate that the bonus/extra "
         "ball is not picked from the main ball pool."},
        {t6 > 0 && t3 == 0,
         "If there is a bonus ball pool, you must have a number of bonus balls in draw result."},
        {t2 != t7,
         "The number of main balls in draw result must be the same as the number of main balls "
         "picked for entry!."},
        {t8 == 0 && t6 > 0,
         "If no bonus ball is picked for the entry, you cannot have a bonus ball pool."},
        {t8 > 1, "Only one bonus ball picked for entry is currently allowed."},
        {t8 > 0 && t3 == 0,
         "You cannot have a bonus/extra ball picked for entry, but none in the draw result."},
    };
    // Every condition is evaluated when the table is built, but only the first failing rule in
    // table order is reported. The order of the table therefore decides which message the player
    // sees.
    for (const auto& rule : rules) {
        if (rule.fails) {
            return QString::fromLatin1(rule.message);
        }
    }
    return {};
}

QString nameConflictError(const QString& datapath, int slot, const QString& name) {
    const QString t1 = trimBlanks(name);
    const QString lower = t1.toLower();
    // A game's playslip configuration is its name with ".dat": game1 would overwrite slot 1,
    // print the chosen printer, and Xadjusts the print adjustment of game X.
    static const QStringList reserved = {QStringLiteral("game1"), QStringLiteral("game2"),
                                         QStringLiteral("game3"), QStringLiteral("game4"),
                                         QStringLiteral("game5"), QStringLiteral("print")};
    const QString adjusts = QStringLiteral("adjusts");
    // A name that merely ends in adjusts is refused, such as lottoadjusts, while the bare name
    // adjusts is allowed because nothing stands before it. The check ignores case, so game1, Game1
    // and GAME1 are all refused.
    if (reserved.contains(lower) || (lower.endsWith(adjusts) && lower.size() > adjusts.size())) {
        return QStringLiteral(
                   "The game name %1 cannot be used: its files would have the names of other "
                   "data files of the program. Please choose a different name.")
            .arg(t1);
    }
    // Every other slot from 1 to 5 is read, and a slot of 0 (from a file name that is no slot
    // file) skips none. A slot counts as defined when it has a drawn ball or a main pool above 1,
    // and names are compared trimmed and without regard to case.
    for (int other = 1; other <= 5; ++other) {
        if (other == slot) {
            continue;
        }
        const GameRecord r = readGameRecord(dataFile(datapath, slotFileName(other)));
        const bool defined = r.ballsdrawn > 0 || r.mainpool > 1;
        if (defined && trimBlanks(r.name).compare(t1, Qt::CaseInsensitive) == 0) {
            return QStringLiteral(
                       "The game name %1 is already used by game slot %2. Two games cannot share "
                       "a name: please choose a different name.")
                .arg(t1)
                .arg(other);
        }
    }
    return {};
}

QString preferencesError(const PreferencesInput& in) {
    if (in.id != ExtraBallId::Other) {
        return {};
    }
    // Only the Other choice carries its own code and name. Both are checked after trimming, and
    // the code must be exactly two characters.
    if (trimBlanks(in.otherId).size() != 2) {
        return QStringLiteral(
            "You must enter a two character identity for the extra/bonus ball on your Preferences "
            "options");
    }
    if (trimBlanks(in.otherName).isEmpty()) {
        return QStringLiteral(
            "You must enter a name for the extra/bonus ball on your Preferences option");
    }
    return {};
}

void applyDefinition(GameRecord& record, const GameDefinitionInput& in) {
    // leftJustified pads the trimmed name with spaces to 12 characters and leaves a longer name
    // whole.
    record.name = trimBlanks(in.name).leftJustified(12);
    record.ballsdrawn = textToInteger(in.ballsdrawn);
    record.bonuspool = textToInteger(in.bonuspool);
    record.mainpool = textToInteger(in.mainpool);
    record.bonusdrawn = textToInteger(in.bonusdrawn);
    record.mainperentry = textToInteger(in.mainperentry);
    record.bonusperentry = textToInteger(in.bonusperentry);
    // The source is stored as its enum value.
    record.bonusfrommain = static_cast<qint16>(in.source);
}

void applyPreferences(GameRecord& record, const PreferencesInput& in) {
    record.ballcolour = in.redMainBalls ? 1 : 0;
    if (in.id == ExtraBallId::Other) {
        record.extraballid = trimBlanks(in.otherId).toUpper();
        record.extraballname = trimBlanks(in.otherName);
    } else {
        record.extraballid = extraBallCode(in.id);
        // A built-in id gets ten blanks as its name and the fixed code from extraBallCode, whose
        // fallback is BB.
        record.extraballname = QString(10, u' ');
    }
}

QStringList ownGameFiles(const QString& datapath, const QString& gamename) {
    // A name this window would refuse comes from a damaged slot file; it may even lead out of
    // the data folder ("..\\x"), so no file is taken for its own.
    if (!gameNameError(gamename).isEmpty()) {
        return {};
    }
    // The candidates are the results file, the standing-entry file, every dated .lot file and one
    // wheel entry file per wheel menu item. Only those that exist are returned, as full paths.
    QStringList names = {resultsFileName(gamename), standingEntryFileName(gamename)};
    const QString lot = QStringLiteral(".lot");
    const QDir folder(datapath);
    for (const QString& name : folder.entryList(QDir::Files)) {
        // The middle is the text between the game name and .lot. A file is taken only when that
        // text is a date in one of the three date orders.
        if (name.startsWith(gamename) && name.endsWith(lot) &&
            isFiledate(name.sliced(gamename.size(), name.size() - gamename.size() - lot.size()))) {
            names << name;
        }
    }
    for (const WheelMenuItem& w : wheelMenuItems()) {
        names << wheelEntryFileName(gamename, w.k, w.d, w.m);
    }
    QStringList paths;
    for (const QString& name : names) {
        const QString path = dataFile(datapath, name);
        if (QFile::exists(path)) {
            paths << path;
        }
    }
    return paths;
}

int slotNumber(const QString& gamefile) {
    // Only game1.dat to game5.dat give a slot, and the name is trimmed first: game3.dat gives 3,
    // while game6.dat or a name with other text gives 0.
    static const QRegularExpression slot(QStringLiteral("^game([1-5])\\.dat$"));
    const QRegularExpressionMatch m = slot.match(trimBlanks(gamefile));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

GameDefinition::GameDefinition(QString datapath, QString gamefile)
    : datapath_(std::move(datapath)), gamefile_(trimBlanks(gamefile)) {
    loaded_ = readGameRecord(path());
    // A drawn-ball count above zero marks the slot as holding a game. Only then is the old name
    // kept, for deleting its files later.
    if (loaded_.ballsdrawn > 0) {
        oldgamename_ = trimBlanks(loaded_.name);
        existinggame_ = true;
    }
}

QString GameDefinition::path() const {
    return dataFile(datapath_, gamefile_);
}

bool GameDefinition::write(const GameRecord& record) {
    // error collects the reason from either the unusability check or the failed write, and the
    // message below includes it. trimmed drops the trailing space when there is no reason.
    QString error;
    // What is no file, or more than a slot file holds, is left as it is.
    const LimitedRead old = readAtMost(path(), GameRecord::kSize);
    if (const Unusable why = unusableOf(old.outcome); why != Unusable::No) {
        error = unusableReason(QStringLiteral("game file"), path(), why);
    } else if (writeWholeFile(path(), record.toBytes(), &error)) {
        return true;
    }
    // The system's reason last, as every refused write of the player's files gives it.
    platform::msgBox(
        QStringLiteral("The game definition could not be saved to %1. Nothing was changed. %2")
            .arg(gamefile_, error)
            .trimmed());
    return false;
}

bool GameDefinition::saveDefinition(const GameDefinitionInput& definition,
                                    const PreferencesInput& preferences) {
    // Everything is checked before anything is deleted or written.
    for (const QString& error :
         {definitionError(definition),
          nameConflictError(datapath_, slotNumber(gamefile_), definition.name),
          preferencesError(preferences)}) {
        // All three checks are computed before the loop. The first non-empty message is shown, in
        // the order definition, name conflict, preferences.
        if (!error.isEmpty()) {
            platform::msgBox(error);
            return false;
        }
    }
    if (existinggame_) {
        const auto answer = platform::msgBox(
            QStringLiteral(
                "WARNING - If you amend an existing game all results and entries for that "
                "existing game will be deleted. If you have changed the Game Name, you will also "
                "not be able to download results from the web for that game. Are you sure you "
                "want to save changes to this game?"),
            platform::MsgButtons::YesNo, platform::MsgDefault::No);
        // Any answer but Yes leaves the file as it was.
        if (answer != platform::MsgAnswer::Yes) {
            platform::msgBox(QStringLiteral("Changes not saved"));
            return false;
        }
    }
    // An amended game starts afresh, without winning combinations or draw days.
    GameRecord record = existinggame_ ? GameRecord{} : readGameRecord(path());
    applyDefinition(record, definition);
    applyPreferences(record, preferences);
    if (!write(record)) {
        return false;
    }
    // Old files are deleted only after the new record is written, and they are found by the old
    // name, so a renamed game's files are found too. Each file that stays is listed in one message
    // at the end.
    if (existinggame_) {
        QStringList kept;
        for (const QString& file : ownGameFiles(datapath_, oldgamename_)) {
            if (!removeFile(file)) {
                kept << QDir::toNativeSeparators(file);
            }
        }
        if (!kept.isEmpty()) {
            platform::msgBox(QStringLiteral("These files of the old game could not be deleted:\n%1")
                                 .arg(kept.join(u'\n')));
        }
    }
    platform::msgBox(QStringLiteral(
        "Game Saved - You must exit and restart the program for the changes to take effect"));
    return true;
}

bool GameDefinition::saveLevels(const std::array<bool, 15>& levels) {
    GameRecord record = readGameRecord(path());
    // Box k - 1 of the array goes to prize level k, so index 0 of prizelevels is left untouched.
    for (int k = 1; k <= 15; ++k) {
        record.prizelevels[k] = levels[k - 1] ? 1 : 0;
    }
    return write(record);
}

bool GameDefinition::saveDays(const std::array<bool, 7>& days) {
    GameRecord record = readGameRecord(path());
    for (int k = 1; k <= 7; ++k) {
        // A ticked day stores its own number and an unticked one stores 0. With days 1 and 3
        // ticked, drawdays 1 to 7 hold 1, 0, 3, 0, 0, 0, 0.
        record.drawdays[k] = days[k - 1] ? static_cast<qint16>(k) : 0;
    }
    return write(record);
}

bool GameDefinition::savePreferences(const PreferencesInput& preferences) {
    GameRecord record = readGameRecord(path());
    // Only the preferences are checked here; the definition part of the record is written back
    // unchanged.
    if (const QString error = preferencesError(preferences); !error.isEmpty()) {
        platform::msgBox(error);
        return false;
    }
    applyPreferences(record, preferences);
    return write(record);
}
