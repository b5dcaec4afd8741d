// What can stand where a file the wheels read belongs (a named pipe, a link to the zero device, a
// folder, a file one byte larger than any of its kind): the wheel file, the results history the
// suggestions and "Optimized" come from, and the wheel entry file a save replaces. Each reader
// returns at once without reading past the largest file of its kind, the player is told which
// file it is, nothing is written onto it, and the thing stays as it was.
#include <gtest/gtest.h>

#include <QSet>
#include <QTest>

#include "shared/drawrecord.h"
#include "shared/module1.h"
#include "support/inplace.h"
#include "support/waits.h"
#include "wheels/WheelForm.h"
#include "wheels/logic/wheelranking.h"
#include "wheels/logic/wheelsave.h"
#include "wheels_helpers.h"

namespace {

// A routine reads nothing of these; a little more is room for the system's own reads.
constexpr qint64 kSlack = 4096;
// A window may read fonts and the like as it opens; an endless read goes far past this.
constexpr qint64 kWindowBudget = qint64{4} << 20;
// The shipped 4-4-2 wheel of ten numbers: three lines of four fields.
constexpr qint64 kTenNumberWheel = 3 * (4 * 3);

enum class Kind { WheelFile, History, EntryFile };

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::WheelFile:
            return "WheelFile";
        case Kind::History:
            return "History";
        case Kind::EntryFile:
            return "EntryFile";
    }
    return "?";
}

const QString kTooFewDraws = QStringLiteral(
    "You have fewer than 3 draws in the history file. The program cannot suggest Optimised "
    "entries yet. Please select Random or Spread");

class UnusableWheelFile : public WheelWindowTest,
                          public ::testing::WithParamInterface<std::tuple<Kind, InPlace>> {
protected:
    Kind kind() const { return std::get<0>(GetParam()); }
    InPlace what() const { return std::get<1>(GetParam()); }

    // Lotto 4 of 50 with its own extra pool of 5, the 4-4-2 wheel of ten numbers.
    wheels::WheelSaveInput input(wheels::ExtraRule rule) const { return tenNumberInput(rule); }
    WheelForm& openWheelWatched() {
        WheelForm* form = nullptr;
        {
            ReadWatch watch("opening the wheel window", kWindowBudget);
            form = &openWheel();
        }
        EXPECT_TRUE(QTest::qWaitFor([this] { return messages().allAnswered(); },
                                    static_cast<int>(kPatientWait.count())));
        return *form;
    }
    void chooseTenNumbers(WheelForm& form, int extraOption) {
        form.Option[2]->click();
        typeNumbers(form, {"50", "5", "45", "10", "40", "15", "35", "20", "30", "25"});
        form.extraOptions[static_cast<std::size_t>(extraOption)]->click();
    }
    void saveWatched(WheelForm& form) {
        ReadWatch watch("saving the wheel", kWindowBudget);
        form.Command3->click();
    }
};

TEST_P(UnusableWheelFile, ReadsAsMissingIsNamedAndIsNeverWrittenOnto) {
    startGame(4, 50, 5);
    shipWheel(QStringLiteral("4-4-2-10.whl"));
    const struct {
        QString name;
        qint64 largest;
    } files[] = {
        {QStringLiteral("wheels/4-4-2-10.whl"), kTenNumberWheel},
        {QStringLiteral("Lotto.rtl"), kLargestDrawFile},
        {QStringLiteral("Lotto-4-4-2.lot"), kLargestDrawFile},
    };
    const auto& f = files[static_cast<int>(kind())];
    const QString path = file(f.name);
    putInPlace(path, what(), f.largest);
    const QString before = thingAt(path);
    const Unusable why =
        what() == InPlace::OneByteTooLarge ? Unusable::TooLarge : Unusable::NotAFile;

    switch (kind()) {
        case Kind::WheelFile: {
            const QString refused =
                QStringLiteral("The wheel could not be saved. ") +
                unusableBoxText(QStringLiteral("wheel file"), path, what(),
                                QStringLiteral("Installing the program again restores it."));
            wheels::PreparedWheel prepared;
            {
                ReadWatch watch("reading the wheel file", kTenNumberWheel + kSlack);
                prepared =
                    wheels::prepareWheel(input(wheels::ExtraRule::Spread), scriptedRandom({}));
            }
            EXPECT_EQ(prepared.problem, wheels::SaveProblem::DataFileUnusable);
            EXPECT_TRUE(prepared.bytes.isEmpty());
            EXPECT_EQ(wheels::saveProblemMessage(prepared), refused);

            WheelForm& form = openWheelWatched();
            chooseTenNumbers(form, 0);
            messages().expect(refused);
            saveWatched(form);
            EXPECT_FALSE(exists(QStringLiteral("Lotto-4-4-2.lot")));
            break;
        }
        case Kind::History: {
            Unusable found = Unusable::No;
            std::vector<qint16> ranked{1};
            wheels::PreparedWheel prepared;
            {
                ReadWatch watch("reading the history", kLargestDrawFile + kSlack);
                ranked = wheels::rankResultsFile(path, 4, &found);
                prepared =
                    wheels::prepareWheel(input(wheels::ExtraRule::Optimized), scriptedRandom({}));
            }
            EXPECT_TRUE(ranked.empty());
            EXPECT_EQ(found, why);
            EXPECT_EQ(prepared.problem, wheels::SaveProblem::TooFewDraws);

            messages().expect(
                unusableBoxText(QStringLiteral("results history"), path, what(),
                                QStringLiteral("A backup of the file can restore it.")));
            WheelForm& form = openWheelWatched();
            // Suggested as without draws: distinct numbers of the pool.
            QSet<QString> shown;
            for (const QLineEdit* b : form.Text1) {
                if (!b->isHidden()) {
                    EXPECT_GE(b->text().toInt(), 1);
                    EXPECT_LE(b->text().toInt(), 50);
                    shown.insert(b->text());
                }
            }
            EXPECT_EQ(shown.size(), form.numballs);
            chooseTenNumbers(form, 2);  // Optimized
            messages().expect(kTooFewDraws);
            saveWatched(form);
            EXPECT_FALSE(exists(QStringLiteral("Lotto-4-4-2.lot")));
            // Named once: a second window says nothing more.
            form.Command1_Click();
            openWheelWatched();
            break;
        }
        case Kind::EntryFile: {
            qint32 count = -1;
            {
                ReadWatch watch("reading the stored count", kLargestDrawFile + kSlack);
                count = wheels::storedEntryCount(path);
            }
            EXPECT_EQ(count, 0);

            WheelForm& form = openWheelWatched();
            chooseTenNumbers(form, 0);
            messages().expect(QStringLiteral("The wheel could not be saved. ") +
                              unusableReasonText(QStringLiteral("entry file"), path, what()));
            saveWatched(form);
            break;
        }
    }
    EXPECT_TRUE(messages().allAnswered());
    EXPECT_EQ(thingAt(path), before);
}

INSTANTIATE_TEST_SUITE_P(KindsAndThings, UnusableWheelFile,
                         ::testing::Combine(::testing::Values(Kind::WheelFile, Kind::History,
                                                              Kind::EntryFile),
                                            ::testing::ValuesIn(everyThingInPlace())),
                         [](const ::testing::TestParamInfo<std::tuple<Kind, InPlace>>& info) {
                             return std::string(kindName(std::get<0>(info.param))) +
                                    inPlaceName(std::get<1>(info.param));
                         });

}  // namespace
