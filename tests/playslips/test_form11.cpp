// The printer choice: the list with the remembered printer preselected, "print.dat", printing
// enabled again after a start without a printer, and the hand-back to the window that opened it.
#include <gtest/gtest.h>

#include "app/Form1.h"
#include "platform/events.h"
#include "platform/windows.h"
#include "playslips/Form11.h"
#include "playslips/logic/printerchoice.h"
#include "playslips_helpers.h"
#include "shared/filefaults.h"
#include "shared/module1.h"

using platform::Windows;
using Step = FileFaults::Step;

namespace {

// The expected print.dat bytes for a remembered name; printerRecord cuts a 300-character name to
// 255, so a record holds at most 255 characters.
QByteArray record(const char* name) {
    return fixture::text(name, 255);
}

class PrinterChoice : public PlayslipTest {
protected:
    // Opened from the main window's Select Printer.
    Form11& openFromMain() {
        Windows::get<Form1>(Form1::kName)->mnuprinters_Click();
        return *Windows::live<Form11>(Form11::kName);
    }
};

TEST_F(PrinterChoice, RememberedPrinterIsPreselectedElseTheFirst) {
    // "Office" appears twice on purpose: a remembered name that matches several entries selects
    // the last match, index 2, not the first.
    installPrinters({"Office", "Label", "Office"});
    const struct {
        const char* what;
        QByteArray file;  // empty: no file
        int index;
    } cases[] = {
        {"no file", {}, 0},
        {"remembered, the last of that name", record("Office"), 2},
        {"remembered with blanks trimmed", record("  Label"), 1},
        {"gone since", record("Photo"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without print.dat so that the file written by the previous case's
        // closing Command1_Click cannot leak into it.
        QFile::remove(file("print.dat"));
        if (!c.file.isEmpty()) {
            writeFile("print.dat", c.file);
        }
        Form11& w = openFromMain();
        EXPECT_EQ(w.Combo1->count(), 3);
        EXPECT_EQ(w.Combo1->currentIndex(), c.index);
        // Close saves the shown choice and closes Form11, so the next iteration opens a fresh
        // window.
        w.Command1_Click();
    }
    // An empty remembered name falls back to index 0, like a missing file.
    EXPECT_EQ(printerIndex({"a", "b"}, ""), 0);
}

TEST_F(PrinterChoice, CloseChoosesThePrinterAndRemembersIt) {
    installPrinters({"Office", "Label"});
    Form11& w = openFromMain();
    // Opening alone saves nothing: print.dat still reads as empty until Close is clicked.
    EXPECT_EQ(readFile("print.dat"), QByteArray());
    w.Combo1->setCurrentIndex(1);
    // Close does everything checked below: it saves the record, switches the printer, removes
    // Form11, re-enables Form1 and clears printersfrommain.
    w.Command1_Click();
    EXPECT_EQ(readFile("print.dat"), record("Label"));
    EXPECT_EQ(printer().currentName(), "Label");
    EXPECT_EQ(Windows::find(Form11::kName), nullptr);
    EXPECT_TRUE(Windows::find(Form1::kName)->isEnabled());
    EXPECT_FALSE(m1().printersfrommain);
    // A name longer than the record is cut to it.
    EXPECT_EQ(printerRecord(QString(300, u'x')), QByteArray(255, 'x'));
}

TEST_F(PrinterChoice, ChoosingAfterAStartWithoutPrinterEnablesEveryPrintingControl) {
    auto* main = Windows::get<Form1>(Form1::kName);
    // Simulates a start with no printer: the flag and all three printing controls are off before
    // the choice is made.
    m1().printeravailable = false;
    main->Command9->setEnabled(false);
    main->Command10->setEnabled(false);
    main->mnuTicketPrinting->setEnabled(false);
    Form11& w = openFromMain();
    w.Command1_Click();
    EXPECT_TRUE(m1().printeravailable);
    // Their own state: the frame around them is disabled while no game is loaded.
    EXPECT_FALSE(main->Command9->testAttribute(Qt::WA_ForceDisabled));
    EXPECT_FALSE(main->Command10->testAttribute(Qt::WA_ForceDisabled));
    // The menu item is not forced on; it ends in the same state as mnuFilter.
    EXPECT_EQ(main->mnuTicketPrinting->isEnabled(), main->mnuFilter->isEnabled());
}

TEST_F(PrinterChoice, ChoosingFromTheSettingsWindowEnablesItsPrint) {
    installPrinters({});
    // With no printers installed, opening the settings window reports that printing is disabled,
    // so the message is expected before open().
    messages().expect(
        "Printing has been disabled due to the fact that no printer drivers can be detected.");
    configure& settings = open();
    platform::doEvents();
    EXPECT_FALSE(settings.mnuPrintCurrent->isEnabled());
    installPrinters({"Office"});  // installed since
    settings.mnuPrinterSelection_Click();
    Windows::live<Form11>(Form11::kName)->close();  // the close box is Close
    // Closing Form11 that was opened from the settings window turns its print item back on and
    // re-enables that window; "Office", preselected as the only printer, is remembered.
    EXPECT_TRUE(settings.mnuPrintCurrent->isEnabled());
    EXPECT_TRUE(settings.isEnabled());
    EXPECT_EQ(readFile("print.dat"), record("Office"));
}

TEST_F(PrinterChoice, NoPrinterInstalledChangesNothing) {
    installPrinters({});
    writeFile("print.dat", record("Office"));
    Form11& w = openFromMain();
    // The placeholder is the only item, so Close must not save it as a printer name: the old
    // record stays.
    EXPECT_EQ(w.Combo1->count(), 1);
    EXPECT_EQ(w.Combo1->currentText(), "No Printers Installed");
    w.Command1_Click();
    EXPECT_EQ(readFile("print.dat"), record("Office"));
    EXPECT_TRUE(Windows::find(Form1::kName)->isEnabled());

    // A printer listing that fails is shown like an empty one.
    printer().failListing(true);
    Form11& failing = openFromMain();
    EXPECT_EQ(failing.Combo1->currentText(), "No Printers Installed");
    failing.Command1_Click();
}

class PrinterChoiceWriteFailure : public PrinterChoice,
                                  public ::testing::WithParamInterface<Step> {};

TEST_P(PrinterChoiceWriteFailure, IsReportedAndTheOldChoiceKept) {
    installPrinters({"Office", "Label"});
    writeFile("print.dat", record("Office"));
    Form11& w = openFromMain();
    w.Combo1->setCurrentIndex(1);
    // The first save fails at the chosen step; for Write, Flush and Commit alike the previous
    // print.dat must survive.
    fileFaults().failAt(GetParam(), 1);
    messages().expect(QStringLiteral("The printer choice could not be saved for the next start. ") +
                      FileFaults::reason(GetParam()));
    w.Command1_Click();
    EXPECT_EQ(readFile("print.dat"), record("Office"));
    EXPECT_EQ(printer().currentName(), "Label");  // used for this run all the same
    EXPECT_TRUE(Windows::find(Form1::kName)->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Steps, PrinterChoiceWriteFailure,
                         ::testing::Values(Step::Write, Step::Flush, Step::Commit));

}  // namespace
