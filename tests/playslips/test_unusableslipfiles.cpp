// What can stand where a playslip file belongs (a named pipe, a link to the zero device, a folder,
// a file one byte larger than its record): its reader returns at once without reading past the
// record, the window that reads it names it once and shows what a missing file shows, every
// write onto it is refused with the reason, and the thing stays as it was.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "app/Form1.h"
#include "platform/webservers.h"
#include "platform/windows.h"
#include "playslips/Form11.h"
#include "playslips/PrintManager.h"
#include "playslips/logic/globaladjust.h"
#include "playslips/logic/printerchoice.h"
#include "playslips_helpers.h"
#include "shared/module1.h"
#include "support/inplace.h"
#include "support/testhttpserver.h"
#include "support/waits.h"

using platform::MsgAnswer;
using platform::Windows;

namespace {

// A routine reads nothing of these; a little more is room for the system's own reads.
constexpr qint64 kSlack = 4096;
// A window may read fonts and the like as it opens; an endless read goes far past this.
constexpr qint64 kWindowBudget = qint64{4} << 20;

enum class Kind { PrinterChoice, Layout, Adjustments };

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::PrinterChoice:
            return "PrinterChoice";
        case Kind::Layout:
            return "Layout";
        case Kind::Adjustments:
            return "Adjustments";
    }
    return "?";
}

Unusable unusableAs(InPlace what) {
    return what == InPlace::OneByteTooLarge ? Unusable::TooLarge : Unusable::NotAFile;
}

// The box with the advice of its kind: a file too large takes it once it is moved away.
QString box(const QString& noun, const QString& path, InPlace what, const QString& restore) {
    if (what != InPlace::OneByteTooLarge) {
        return unusableBoxText(noun, path, what, restore);
    }
    QString then = restore;
    then[0] = then[0].toLower();
    return unusableBoxText(noun, path, what, QStringLiteral("Once it is moved away, ") + then);
}

class UnusableSlipFile : public PlayslipTest,
                         public ::testing::WithParamInterface<std::tuple<Kind, InPlace>> {
protected:
    Kind kind() const { return std::get<0>(GetParam()); }
    InPlace what() const { return std::get<1>(GetParam()); }

    // Boxes are told once the window is on the screen.
    void waitForTheBoxes() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return messages().allAnswered(); },
                                    static_cast<int>(kPatientWait.count())));
    }

    void printerChoice(const QString& path);
    void layout(const QString& path);
    void adjustments(const QString& path);
};

void UnusableSlipFile::printerChoice(const QString& path) {
    Unusable why = Unusable::No;
    QString remembered = QStringLiteral("?");
    {
        ReadWatch watch("reading the printer choice", kPrinterRecordSize + kSlack);
        remembered = readPrinterChoice(path, &why);
    }
    EXPECT_EQ(remembered, "");
    EXPECT_EQ(why, unusableAs(what()));

    installPrinters({"Office", "Label"});
    const QString refused =
        QStringLiteral("The printer choice could not be saved for the next start. ") +
        unusableReasonText(QStringLiteral("printer choice file"), path, what());
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first opening" : "opened again");
        if (first) {
            messages().expect(box(QStringLiteral("printer choice file"), path, what(),
                                  QStringLiteral("Choosing a printer remembers it again.")));
        }
        {
            ReadWatch watch("opening the printer choice", kWindowBudget);
            Windows::get<Form1>(Form1::kName)->mnuprinters_Click();
        }
        waitForTheBoxes();
        QCoreApplication::processEvents();  // a box told twice would come now
        Form11& w = *Windows::live<Form11>(Form11::kName);
        EXPECT_EQ(w.Combo1->currentIndex(), 0);
        w.Combo1->setCurrentIndex(1);
        messages().expect(refused);
        w.Command1_Click();
        // The printer serves this run all the same.
        EXPECT_EQ(printer().currentName(), "Label");
    }
}

void UnusableSlipFile::layout(const QString& path) {
    ConfigRead read;
    {
        ReadWatch watch("reading the playslip layout", PlayslipConfig::kSize + kSlack);
        read = readPlayslipConfig(path);
    }
    ASSERT_TRUE(read.config);
    EXPECT_EQ(read.config->bytes(), QByteArray(PlayslipConfig::kSize, '\0'));
    EXPECT_EQ(read.unusable, unusableAs(what()));
    EXPECT_EQ(read.error, "");

    const QString noun = QStringLiteral("playslip layout");
    messages().expect(box(noun, path, what(),
                          QStringLiteral("A backup of the file, or setting up the playslip "
                                         "again, restores it.")));
    configure* settings = nullptr;
    {
        ReadWatch watch("opening the playslip settings", kWindowBudget);
        settings = &open();
    }
    waitForTheBoxes();
    // As a game never set up.
    EXPECT_EQ(settings->Text1[0]->text(), "");
    EXPECT_TRUE(settings->mnuRecom->isChecked());

    settings->Text1[0]->setText(QStringLiteral("4"));
    messages().expect(QStringLiteral("The playslip settings could not be saved. ") +
                      unusableReasonText(noun, path, what()));
    settings->mnuSave_Click();
    messages().expect(
        QStringLiteral("This will permanently clear all settings for the current game and allow "
                       "you to reconfigure the game from scratch. Do you want to proceed"),
        MsgAnswer::Yes);
    messages().expect(QStringLiteral("The playslip settings could not be cleared. ") +
                      unusableReasonText(noun, path, what()));
    settings->mnuClearKill_Click();
    // Read again for the other board, and by the test print: named once, printed as unset.
    messages().expect(QStringLiteral("Do you want to save your changes?"), MsgAnswer::No);
    settings->mnuBoard_Click(2);
    messages().expect(
        QStringLiteral("This print does not include any global print adjustments you may have "
                       "set up on the Print Manager screen."));
    messages().expect(
        QStringLiteral("It appears that this game has not yet been set up for printing."));
    {
        ReadWatch watch("printing the layout", kWindowBudget);
        settings->mnuPrintAll_Click();
    }
    EXPECT_TRUE(printer().documents().empty());

    // Install fetches nothing for a place that cannot take it.
    TestHttpServer server;
    const QString listed = QStringLiteral("/playslips/XW/XWLotto.dat");
    server.serve(QStringLiteral("/playslips/XW/playslips.txt"), "Lotto 6/49#XWLotto.dat#\r\n");
    server.serve(listed, fixture::slip(25, -1, 0, 5, 150));
    platform::setWebServers({server.url(), server.url(), server.url()});
    PrintManager& manager = *Windows::live<PrintManager>(PrintManager::kName);
    manager.requestTimeout = kPatientWait;
    manager.Command8_Click();
    manager.List1->setCurrentRow(0);
    messages().expect(QStringLiteral("This will replace any current configuration for this game. "
                                     "Are you sure you want to proceed?"),
                      MsgAnswer::Yes);
    messages().expect(QStringLiteral("Download Failed. ") + unusableReasonText(noun, path, what()));
    manager.Command6_Click();
    EXPECT_EQ(server.requests(listed), 0);
}

void UnusableSlipFile::adjustments(const QString& path) {
    Unusable why = Unusable::No;
    GlobalAdjustment read{1, 1};
    {
        ReadWatch watch("reading the adjustments", kAdjustRecordSize + kSlack);
        read = readAdjustments(path, &why);
    }
    EXPECT_EQ(read, GlobalAdjustment{});
    EXPECT_EQ(why, unusableAs(what()));

    const QString noun = QStringLiteral("adjustments file");
    messages().expect(
        box(noun, path, what(), QStringLiteral("Saving the adjustments again restores it.")));
    PrintManager* w = nullptr;
    {
        ReadWatch watch("opening the print manager", kWindowBudget);
        w = &openPrintManager();
    }
    waitForTheBoxes();
    for (auto* shown : {w->Text1, w->Text2, w->Text3, w->Text4}) {
        EXPECT_EQ(shown->text(), "0");
    }
    w->Text1->setText(QStringLiteral("2"));
    messages().expect(QStringLiteral("The adjustments were not saved. ") +
                      unusableReasonText(noun, path, what()));
    w->Command5_Click();

    // Printing with the saved adjustment reads it again: no adjustment, and no second box.
    QByteArray slip = fixture::slip(25, -1, 0, 3, 150);
    fixture::putMm(slip, false, 1, 1, 1, 10);
    fixture::putMm(slip, false, 1, 1, 2, 20);
    writeFile(slipFile(), slip);
    m1().adjusthorizontal = 99;
    m1().adjustvertical = 99;
    ASSERT_TRUE(w->Option2->isChecked());
    {
        ReadWatch watch("printing the layout", kWindowBudget);
        w->Command3_Click();
    }
    EXPECT_EQ(m1().adjusthorizontal, 0);
    EXPECT_EQ(m1().adjustvertical, 0);
    EXPECT_EQ(printer().documents().size(), 1U);
}

TEST_P(UnusableSlipFile, IsNamedOnceShownAsMissingAndNeverWrittenOnto) {
    const struct {
        QString name;
        qint64 largest;
    } files[] = {
        {QStringLiteral("print.dat"), kPrinterRecordSize},
        {QStringLiteral("Lotto.dat"), PlayslipConfig::kSize},
        {QStringLiteral("Lottoadjusts.dat"), kAdjustRecordSize},
    };
    const auto& f = files[static_cast<int>(kind())];
    const QString path = file(f.name);
    putInPlace(path, what(), f.largest);
    const QString before = thingAt(path);
    switch (kind()) {
        case Kind::PrinterChoice:
            printerChoice(path);
            break;
        case Kind::Layout:
            layout(path);
            break;
        case Kind::Adjustments:
            adjustments(path);
            break;
    }
    EXPECT_TRUE(messages().allAnswered());
    EXPECT_EQ(thingAt(path), before);
}

INSTANTIATE_TEST_SUITE_P(KindsAndThings, UnusableSlipFile,
                         ::testing::Combine(::testing::Values(Kind::PrinterChoice, Kind::Layout,
                                                              Kind::Adjustments),
                                            ::testing::ValuesIn(everyThingInPlace())),
                         [](const ::testing::TestParamInfo<std::tuple<Kind, InPlace>>& info) {
                             return std::string(kindName(std::get<0>(info.param))) +
                                    inPlaceName(std::get<1>(info.param));
                         });

}  // namespace
