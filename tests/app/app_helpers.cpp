/*
 * Helpers for main-window tests. They build game records, write them into numbered game slot files
 * and start the main window. They also compose the damaged-file box texts that tests compare
 * against. SetUp must run first, so the windows are registered before start asks the window model
 * for the main window.
 */
#include "app/app_helpers.h"

#include "app/appwindows.h"
#include "app/standin_helpers.h"
#include "platform/windows.h"

void MainWindowTest::SetUp() {
    KestrovaTest::SetUp();
    registerAppWindows();
    registerStandInWindows();
}

GameRecord MainWindowTest::game(const QString& name, int balls, int pool, int bonus,
                                const QString& id) {
    GameRecord g;
    // Padded with spaces to 12 characters; a longer name is kept whole.
    g.name = name.leftJustified(12);
    g.ballsdrawn = static_cast<qint16>(balls);
    // With a bonus pool the game draws and enters one extra from its own pool. Without one, those
    // fields are 0 and bonusfrommain is 2.
    g.bonusdrawn = bonus > 0 ? 1 : 0;
    g.mainpool = static_cast<qint16>(pool);
    g.bonusfrommain = bonus > 0 ? 0 : 2;
    g.bonuspool = static_cast<qint16>(bonus);
    g.mainperentry = static_cast<qint16>(balls);
    g.bonusperentry = bonus > 0 ? 1 : 0;
    // Prize levels 1..15 are all set to 1, and draw day k is set to k for 1..7; element 0 of each
    // is left as constructed.
    for (int k = 1; k <= 15; ++k) {
        g.prizelevels[k] = 1;
    }
    for (int k = 1; k <= 7; ++k) {
        g.drawdays[k] = static_cast<qint16>(k);
    }
    g.extraballid = id;
    g.extraballname = QString(10, u' ');
    return g;
}

void MainWindowTest::writeGame(int slot, const GameRecord& record) {
    // Slot 3, for example, writes game3.dat.
    writeFile(QStringLiteral("game%1.dat").arg(slot), record.toBytes());
}

Form1& MainWindowTest::start() {
    Form1& form = *platform::Windows::get<Form1>(Form1::kName);
    form.show();
    return form;
}

namespace {

QString unreadRecords(int n) {
    // 1 gives "1 record" and 3 gives "3 records", as the boxes word them.
    return n == 1 ? QStringLiteral("1 record") : QStringLiteral("%1 records").arg(n);
}

}  // namespace

QString MainWindowTest::damagedHistoryBox(const QString& name, int unreadable,
                                          bool downloadable) const {
    // downloadable chooses which restore sentence ends the box.
    return QStringLiteral(
               "The results history \"%1\" is damaged: %2 could not be read. It is left as it "
               "is: what can be read of it is shown, and nothing is written onto it. %3")
        .arg(file(name), unreadRecords(unreadable),
             downloadable ? QStringLiteral("A backup of the file, or Download Results (File > "
                                           "Update Results), can restore it.")
                          : QStringLiteral("A backup of the file can restore it."));
}

QString MainWindowTest::damagedEntryFileBox(const QString& name, int unreadable) const {
    return QStringLiteral(
               "The entry file \"%1\" is damaged: %2 could not be read. It is left as it is: "
               "what can be read of it is shown, and nothing is written onto it. A backup of the "
               "file can restore it.")
        .arg(file(name), unreadRecords(unreadable));
}

QByteArray MainWindowTest::draws(std::initializer_list<QByteArray> records) const {
    // Records are joined in the given order, so the first listed comes first in the file.
    QByteArray all;
    for (const QByteArray& r : records) {
        all += r;
    }
    return all;
}
