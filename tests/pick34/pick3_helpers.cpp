/*
 * Prepares and drives the Pick window tests. SetUp registers the app and Pick windows, creates the
 * main window so that its start-up runs, then overwrites the data folder, date order and printer
 * flag it set. open disables the main window and shows the Pick window for the chosen game. The
 * other helpers build entry bytes, the expected damaged-file box and list selections.
 */
#include "pick3_helpers.h"

#include "app/Form1.h"
#include "app/appwindows.h"
#include "pick34/pick34windows.h"
#include "platform/windows.h"
#include "shared/module1.h"

void Pick3Test::SetUp() {
    KestrovaTest::SetUp();
    registerAppWindows();
    registerPick34Windows();
    // The main window's start-up sets the data folder and date order; the test sets its own after.
    platform::Windows::get<Form1>(Form1::kName);
    m1().datapath = dataPath();
    m1().dateorder = QStringLiteral("DDMMYY");
    m1().printeravailable = true;
}

Pick3& Pick3Test::open(int game) {
    platform::Windows::get<Form1>(Form1::kName)->setEnabled(false);
    m1().pickgame = static_cast<qint16>(game);
    // qFatal ends the run if the window registered under this name is not a Pick3.
    auto* pick = dynamic_cast<Pick3*>(platform::Windows::show(Pick3::kName));
    if (pick == nullptr) {
        qFatal("the Pick window is still a stand-in");
    }
    return *pick;
}

QByteArray Pick3Test::entries(std::initializer_list<std::initializer_list<int>> digits) {
    QByteArray all;
    // Only the first record carries the count: three digit lists give counts 3, 0 and 0.
    long count = static_cast<long>(digits.size());
    for (const auto& d : digits) {
        all += fixture::pickEntry(count, d);
        count = 0;
    }
    return all;
}

QString Pick3Test::damagedBox(PickKind kind, const QString& name, int unreadable) const {
    return QStringLiteral(
               "%1 \"%2\" is damaged: %3 could not be read. It is left as it is: what can be "
               "read of it is shown, and nothing is written onto it. A backup of the file can "
               "restore it.")
        .arg(kind == PickKind::Results ? QStringLiteral("The results history")
                                       : QStringLiteral("The entry file"),
             file(name),
             unreadable == 1 ? QStringLiteral("1 record")
                             : QStringLiteral("%1 records").arg(unreadable));
}

void Pick3Test::select(QListWidget& list, std::initializer_list<int> rows) {
    for (int r : rows) {
        // Each row given must already be in the list.
        list.item(r)->setSelected(true);
    }
}
