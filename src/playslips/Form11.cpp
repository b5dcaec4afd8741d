/*
 * The printer selection dialog lists the installed printers and selects the one remembered in the
 * data folder's printer file. Every way of closing (the button, the close box, or Escape through
 * closeBox) goes through Command1_Click. That path selects the chosen printer for this run, saves
 * it for the next start and hands back to the window that opened the dialog. The first time a
 * printer becomes usable, the print commands of the main window and the settings window are
 * switched on if those windows are live.
 */
#include "playslips/Form11.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/Form1.h"
#include "platform/messagebox.h"
#include "platform/printer.h"
#include "platform/twips.h"
#include "platform/windows.h"
#include "playslips/configure.h"
#include "playslips/logic/printerchoice.h"
#include "playslips/slipnotice.h"
#include "shared/gamefiles.h"
#include "shared/module1.h"

using platform::named;
using platform::Windows;

Form11::Form11(QWidget* parent) : platform::Form(kName, parent) {
    setWindowTitle(QStringLiteral("Printer Selection"));
    Frame1 = named(new QGroupBox(QStringLiteral("Select Printer"), this), "Frame1");
    Combo1 = named(new QComboBox(Frame1), "Combo1");
    Combo1->setPlaceholderText(QStringLiteral("No Printer Available"));
    Combo1->setMinimumWidth(platform::twipsToPixels(4200));
    auto* frame = new QVBoxLayout(Frame1);
    frame->addWidget(Combo1);
    Command1 = named(new QPushButton(QStringLiteral("Close"), this), "Command1");
    // As the default button, Close is what Enter clicks when no other button has the focus.
    Command1->setDefault(true);
    auto* root = new QVBoxLayout(this);
    root->addWidget(Frame1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    root->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, &Form11::Command1_Click);
}

void Form11::Form_Load() {
    const QString path = dataFile(m1().datapath, kPrinterFileName);
    Unusable why = Unusable::No;
    const QString remembered = readPrinterChoice(path, &why);
    noteUnusableSlipFile(*this, printerChoiceFile(), path, why);
    try {
        const QStringList names = platform::printers().deviceNames();
        // Throwing here lets an empty list share the catch below with a failing printer query.
        if (names.isEmpty()) {
            throw platform::PrinterError("No printer is installed.");
        }
        Combo1->addItems(names);
        Combo1->setCurrentIndex(printerIndex(names, remembered));
    } catch (const platform::PrinterError&) {
        // Clearing drops any names added before a failure, so the placeholder is the only entry.
        Combo1->clear();
        Combo1->addItem(QStringLiteral("No Printers Installed"));
        Combo1->setCurrentIndex(0);
    }
}

void Form11::choose(const QString& deviceName) {
    try {
        // The list is asked for again at the moment of choosing. The placeholder text, or a
        // printer removed since loading, therefore selects and saves nothing.
        if (!platform::printers().deviceNames().contains(deviceName)) {
            return;  // "No Printers Installed", or a printer gone since the list was made
        }
        platform::printers().select(deviceName);
    } catch (const platform::PrinterError&) {
        return;  // the printer in use stays as it was
    }
    QString error;
    // This is reached only after select succeeded, so a failed save never undoes the choice made
    // for this run.
    if (!writePrinterChoice(dataFile(m1().datapath, kPrinterFileName), deviceName, &error)) {
        // The printer serves this run all the same; only the next start will not find it.
        platform::msgBox(
            QStringLiteral("The printer choice could not be saved for the next start. ") + error);
    }
    // The check confines the enabling to the change from no printer to a printer; later choices
    // skip it.
    if (!m1().printeravailable) {
        m1().printeravailable = true;
        enablePrinting();
    }
}

void Form11::enablePrinting() {
    if (auto* main = Windows::live<Form1>(Form1::kName)) {
        main->Command9->setEnabled(true);
        main->Command10->setEnabled(true);
        // Playslip printing, like every menu of a game, only when a game is loaded.
        main->mnuTicketPrinting->setEnabled(main->mnuFilter->isEnabled());
    }
    if (auto* settings = Windows::live<configure>(configure::kName)) {
        settings->mnuPrintCurrent->setEnabled(true);
    }
}

void Form11::Command1_Click() {
    choose(Combo1->currentText());
    // Back to whichever window opened the dialog.
    setOpener(m1().printersfrommain ? windownames::Form1 : windownames::configure,
              platform::HandBack::EnableAndRaise);
    m1().printersfrommain = false;
    handBackAndUnload();
}

void Form11::closeBox() {
    // The close box takes the same path as the button, so the choice is saved and handed back on
    // every close.
    Command1_Click();
}
