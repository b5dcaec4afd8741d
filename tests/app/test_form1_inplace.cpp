// The main window with something else where one of its files belongs (a named pipe, a link to
// the zero device, a folder, a file one byte larger than its kind can be): it starts, names the
// thing once in a box, shows nothing of it, refuses to write onto it and leaves it as it was.
#include <gtest/gtest.h>

#include <functional>

#include "app/app_helpers.h"
#include "app/gamedefinition.h"
#include "platform/events.h"
#include "platform/windows.h"
#include "shared/drawrecord.h"
#include "shared/gamerecord.h"
#include "shared/module1.h"
#include "support/inplace.h"

namespace {

enum class Kind { History, TodaysEntryFile, GameSlot, PrinterChoice };

struct Row {
    Kind kind;
    InPlace what;
};

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::History:
            return "History";
        case Kind::TodaysEntryFile:
            return "TodaysEntryFile";
        case Kind::GameSlot:
            return "GameSlot";
        case Kind::PrinterChoice:
            return "PrinterChoice";
    }
    return "?";
}

std::string nameOf(const Row& row) {
    return std::string(kindName(row.kind)) + inPlaceName(row.what);
}

void PrintTo(const Row& row, std::ostream* os) {
    *os << nameOf(row);
}

std::vector<Row> rows() {
    std::vector<Row> all;
    for (const Kind kind :
         {Kind::History, Kind::TodaysEntryFile, Kind::GameSlot, Kind::PrinterChoice}) {
        for (const InPlace what : everyThingInPlace()) {
            all.push_back({kind, what});
        }
    }
    return all;
}

// More than the window's own start reads (fonts and all), far less than an endless device.
constexpr qint64 kStartBudget = 64 * 1024 * 1024;

}  // namespace

class MainWindowInPlace : public MainWindowTest, public ::testing::WithParamInterface<Row> {
protected:
    struct Place {
        QString name;
        qint64 largest;
        QString box;     // the box that names it
        QString reason;  // what a refused write says after the window's words
    };

    Place place(const Row& row) const {
        const auto named = [&](const QString& name, const QString& noun,
                               const QString& restore =
                                   QStringLiteral("A backup of the file can restore it.")) {
            return Place{name, 0, unusableBoxText(noun, file(name), row.what, restore),
                         unusableReasonText(noun, file(name), row.what)};
        };
        switch (row.kind) {
            case Kind::History: {
                Place p = named("Lotto.rtl", "results history");
                p.largest = kLargestDrawFile;
                return p;
            }
            case Kind::TodaysEntryFile: {
                Place p = named("Lotto05Mar2012.lot", "entry file");
                p.largest = kLargestDrawFile;
                return p;
            }
            case Kind::GameSlot: {
                Place p = named("game2.dat", "game file");
                p.largest = GameRecord::kSize;
                return p;
            }
            case Kind::PrinterChoice: {
                Place p =
                    named("print.dat", "printer choice file",
                          row.what == InPlace::OneByteTooLarge
                              ? "Once it is moved away, choosing a printer remembers it again."
                              : "Choosing a printer remembers it again.");
                p.largest = 255;
                return p;
            }
        }
        return {};
    }
};

TEST_P(MainWindowInPlace, StartsNamesItOnceAndNeverWritesOntoIt) {
    const Row row = GetParam();
    writeGame(1, game("Lotto", 6, 49));
    const Place where = place(row);
    putInPlace(file(where.name), row.what, where.largest);
    const Place p = place(row);  // the box tells what stands there now
    const QString before = thingAt(file(p.name));

    messages().expect(p.box);
    Form1* form = nullptr;
    {
        const ReadWatch watch("starting with " + nameOf(row), kStartBudget);
        form = &start();
        platform::doEvents();
    }
    EXPECT_TRUE(messages().allAnswered());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->Option1->text(), QStringLiteral("Lotto"));

    // Loaded again: nothing new to tell.
    form->Option1_Click();
    EXPECT_TRUE(messages().allAnswered());

    switch (row.kind) {
        case Kind::History:
            EXPECT_TRUE(form->Image2[0]->isHidden());
            messages().expect("No draw can be added. " + p.reason);
            form->Command1_Click();
            EXPECT_EQ(platform::Windows::live<platform::Form>(windownames::Form2), nullptr);
            break;
        case Kind::TodaysEntryFile:
            EXPECT_EQ(form->List1->count(), 0);
            // Leaving an entry file that counts nothing would delete it.
            form->DTPicker2->setValue(QDate(2012, 3, 6));
            form->DTPicker2_Change();
            break;
        case Kind::GameSlot: {
            EXPECT_EQ(form->Option2->text(), QStringLiteral("Game2"));
            EXPECT_FALSE(form->Option2->isEnabledTo(form));
            messages().expect(
                "The game definition could not be saved to game2.dat. Nothing was changed. " +
                p.reason);
            EXPECT_FALSE(GameDefinition(dataPath(), QStringLiteral("game2.dat")).saveDays({}));
            break;
        }
        case Kind::PrinterChoice:
            EXPECT_TRUE(m1().printeravailable);
            break;
    }
    EXPECT_TRUE(messages().allAnswered());
    EXPECT_EQ(thingAt(file(p.name)), before);
}

INSTANTIATE_TEST_SUITE_P(EveryFile, MainWindowInPlace, ::testing::ValuesIn(rows()),
                         [](const auto& info) { return nameOf(info.param); });

// Standing Open lists what stands in the standing file's place as nothing, names it once and
// leaves it as it was, also when the main window moves on.
TEST_F(MainWindowInPlace, StandingOpenListsNothingOfWhatStandsInPlace) {
    writeGame(1, game("Lotto", 6, 49));
    Form1& form = start();
    platform::doEvents();
    const QString standing = file(QStringLiteral("StandLotto.lot"));
    for (const InPlace what : everyThingInPlace()) {
        SCOPED_TRACE(inPlaceName(what));
        putInPlace(standing, what, kLargestDrawFile);
        const QString before = thingAt(standing);
        messages().expect(unusableBoxText(QStringLiteral("entry file"), standing, what,
                                          QStringLiteral("A backup of the file can restore it.")));
        {
            const ReadWatch watch("opening the standing entry", kLargestDrawFile);
            form.mnuStandOpen_Click();
            platform::doEvents();
        }
        EXPECT_TRUE(messages().allAnswered());
        EXPECT_EQ(form.List1->count(), 0);
        form.DTPicker2_Change();  // back to the dated file: an empty one would be deleted
        EXPECT_EQ(thingAt(standing), before);
    }
}
