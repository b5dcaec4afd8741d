// Get Latest List and Install against the loopback test server: the connection and site
// checks, the list, and a downloaded settings file installed only when it is whole and its name
// is a game's settings file in the data folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include "app/Form1.h"
#include "platform/application.h"
#include "platform/internetcheck.h"
#include "platform/webservers.h"
#include "platform/windows.h"
#include "playslips/Form11.h"
#include "playslips/PrintManager.h"
#include "playslips_helpers.h"
#include "shared/filefaults.h"
#include "shared/module1.h"
#include "support/playerfolder.h"
#include "support/testhttpserver.h"
#include "support/waits.h"

using platform::MsgAnswer;
using platform::Windows;
using Step = FileFaults::Step;

namespace {

const QString kListPath = QStringLiteral("/playslips/XW/playslips.txt");
const QString kFilePath = QStringLiteral("/playslips/XW/XWLotto.dat");
const QString kFailedList = QStringLiteral("Failed to retrieve the data.");
const QString kConfirm = QStringLiteral(
    "This will replace any current configuration for this game. Are you sure you want to "
    "proceed?");
const QString kFailed = QStringLiteral("Download Failed");
// The wait for progress of the cases that stall.
constexpr std::chrono::milliseconds kStallTimeout{500};

class PlayslipDownload : public PlayslipTest {
protected:
    void SetUp() override {
        PlayslipTest::SetUp();
        w = &openPrintManager(server.url());
        // The field keeps the address of the window that openPrintManager gives back, and every
        // test drives that same window through it.
        w->requestTimeout = kPatientWait;  // no busy machine ends a reply at this one
        // Two rows, so that a test can check the first field of each and that the second row's
        // file name is kept in configfiletable.
        server.serve(kListPath, "Lotto 6/49#XWLotto.dat#\r\nDaily Game#XWDaily.dat#\r\n");
    }
    // Reads List1's texts in order, so that a test compares the whole shown list in one check.
    QStringList listed() const {
        QStringList items;
        for (int i = 0; i < w->List1->count(); ++i) {
            items << w->List1->item(i)->text();
        }
        return items;
    }
    // Gets the list and installs its first row.
    void install(const QString& message) {
        w->Command8_Click();
        w->List1->setCurrentRow(0);
        // The boxes are queued before the click and must come in this order: the confirmation,
        // answered Yes, then the box that ends the install.
        messages().expect(kConfirm, MsgAnswer::Yes);
        messages().expect(message);
        w->Command6_Click();
    }
    // Only plain files count, so comparing before and after shows whether an install left a
    // scratch file in the data folder.
    QStringList dataFiles() const { return QDir(dataPath()).entryList(QDir::Files); }

    TestHttpServer server;
    PrintManager* w = nullptr;
    const QByteArray record = fixture::slip(25, -1, 0, 5, 150);
    // A different settings file from record, so a settings file that an install did not touch
    // still reads as old.
    const QByteArray old = fixture::slip(35, 0, 0, 3, 100);
};

TEST_F(PlayslipDownload, TheListShowsTheFirstFieldOfEveryRow) {
    w->Command8_Click();
    EXPECT_EQ(listed(), QStringList({"Lotto 6/49", "Daily Game"}));
    EXPECT_TRUE(w->Command6->isEnabled());
    // An ASSERT, because the next line indexes the second row.
    ASSERT_EQ(w->configfiletable.size(), 2U);
    EXPECT_EQ(w->configfiletable[1].file, "XWDaily.dat");
    EXPECT_EQ(server.requests(kListPath), 1);
}

TEST_F(PlayslipDownload, NothingToInstallDisablesInstall) {
    // A row whose file name field is empty: its text is still listed, but there is nothing to
    // install.
    server.serve(kListPath, "There are no files currently available for installing.##");
    w->Command8_Click();
    EXPECT_EQ(listed(), QStringList({"There are no files currently available for installing."}));
    EXPECT_FALSE(w->Command6->isEnabled());
}

TEST_F(PlayslipDownload, AnyListFailureSaysSoAndLeavesTheListEmpty) {
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"web page with 200", [&] { server.serveHtmlPage(kListPath); }},
        {"404", [&] { server.serveStatus(kListPath, 404); }},
        {"500", [&] { server.serveStatus(kListPath, 500); }},
        {"cut off", [&] { server.serveAndCloseAfter(kListPath, QByteArray(400, 'a'), 100); }},
        {"stall",
         [&] {
             // The reply stops after five bytes, and the timeout drops to kStallTimeout so the
             // request gives up within half a second.
             server.serveAndStallAfter(kListPath, "Lotto#XWLotto.dat#", 5);
             w->requestTimeout = kStallTimeout;
         }},
        // A reply of 200 that holds no row is no list either.
        {"200 without a row", [&] { server.serve(kListPath, "\x1f\x8b\x08 no row here"); }},
        {"empty 200", [&] { server.serve(kListPath, {}); }},
    };
    for (const auto& [what, serve] : cases) {
        SCOPED_TRACE(what);
        // Reset on every round, because the stall case lowers it.
        w->requestTimeout = kPatientWait;
        // A leftover row shows that a failed list clears List1 rather than leaving what was there.
        w->List1->addItem(QStringLiteral("from before"));
        serve();
        messages().expect(kFailedList);
        w->Command8_Click();
        EXPECT_EQ(w->List1->count(), 0);
        EXPECT_TRUE(w->configfiletable.empty());
    }
}

TEST_F(PlayslipDownload, NoConnectionOrNoSiteDisablesInstall) {
    // With the first check failing, the connection box comes and Install stays disabled.
    platform::setInternetCheckHandler({[] { return false; }, [] { return true; }});
    messages().expect(QStringLiteral("You appear not to be connected to the internet"));
    w->Command8_Click();
    EXPECT_FALSE(w->Command6->isEnabled());

    platform::setInternetCheckHandler({[] { return true; }, [] { return true; }});
    // Only the third address refuses connections; the site box follows, and the zero count below
    // shows that no list was asked for from the other two.
    platform::setWebServers({server.url(), server.url(), TestHttpServer::refusedUrl()});
    messages().expect(QStringLiteral("Site not responding at the moment"));
    w->Command8_Click();
    EXPECT_FALSE(w->Command6->isEnabled());
    EXPECT_EQ(server.totalRequests(), 0);
}

// The listed name XWLotto.dat is installed as Lotto.dat, the name without its first two
// characters, over the old settings.
TEST_F(PlayslipDownload, InstallWritesTheGamesSettingsFileUnderTheShortenedName) {
    writeFile("Lotto.dat", old);
    const QStringList before = dataFiles();
    server.serve(kFilePath, record);
    install(QStringLiteral("Done"));
    EXPECT_EQ(readFile("Lotto.dat"), record);
    EXPECT_EQ(dataFiles(), before);  // no scratch file left
}

TEST_F(PlayslipDownload, ASettingsRecordWithATailIsInstalledAsTheRecordAlone) {
    // The tail is 566 bytes, so the download is 17434 + 566 = 18000 bytes; the 567-byte tail below
    // makes 18001 and is refused.
    server.serve(kFilePath, record + QByteArray(18000 - 17434, 'z'));
    install(QStringLiteral("Done"));
    EXPECT_EQ(readFile("Lotto.dat"), record);
}

TEST_F(PlayslipDownload, ABadDownloadLeavesTheSettingsAsTheyWere) {
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"16999 bytes", [&] { server.serve(kFilePath, record.left(16999)); }},
        {"18001 bytes", [&] { server.serve(kFilePath, record + QByteArray(567, 'z')); }},
        {"17000 bytes, a record cut off", [&] { server.serve(kFilePath, record.left(17000)); }},
        {"empty", [&] { server.serve(kFilePath, {}); }},
        {"cut off by the server", [&] { server.serveAndCloseAfter(kFilePath, record, 9000); }},
        {"longer than its length header",
         [&] { server.serveWithLength(kFilePath, record, 17000); }},
        {"web page with 200", [&] { server.serveHtmlPage(kFilePath); }},
        {"404", [&] { server.serveStatus(kFilePath, 404); }},
        {"stall",
         [&] {
             server.serveAndStallAfter(kFilePath, record, 1000);
             w->requestTimeout = kStallTimeout;
         }},
        {"a board count beyond J",
         [&] { server.serve(kFilePath, fixture::slip(25, -1, 0, 11, 150)); }},
    };
    // The old settings are written once; each failed case must leave them as they were.
    writeFile("Lotto.dat", old);
    const QStringList before = dataFiles();
    for (const auto& [what, serve] : cases) {
        SCOPED_TRACE(what);
        // Reset on every round, because the stall case lowers it.
        w->requestTimeout = kPatientWait;
        serve();
        install(kFailed);
        EXPECT_EQ(readFile("Lotto.dat"), old);
    }
    // Nothing half-written is left behind.
    EXPECT_EQ(dataFiles(), before);
}

// The data folder is a folder of its own here, so that a name leading out of it lands in the
// test's folder, where it shows.
TEST_F(PlayslipDownload, ANameFromTheServerOutsideTheGamesSettingsIsNeverFetched) {
    ASSERT_TRUE(QDir(dataPath()).mkdir(QStringLiteral("data")));
    ASSERT_TRUE(QDir(dataPath()).mkdir(QStringLiteral("elsewhere")));
    const QString data = file(QStringLiteral("data"));
    // Both the data path and the application path point at the inner folder, so a name with ..
    // would land in dataPath(), where beside catches it.
    m1().datapath = data;
    platform::setAppPath(data);
    writeFile("data/game1.dat", "slot");
    writeFile("data/print.dat", "printer");
    const QStringList beside =
        QDir(dataPath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // The XW prefix comes before an absolute path, so taking off the first two characters leaves a
    // name outside the data folder.
    const QByteArray absolute =
        "XW" + QFile::encodeName(file(QStringLiteral("elsewhere"))) + "/Lotto.dat";
    // Names that lead out of the folder or are absolute, a game slot, the printer file, a scratch
    // name, an adjustments file, an executable and an empty name: none is a game's settings file.
    for (const QByteArray& name :
         {QByteArray("XW../Lotto.dat"), absolute, QByteArray("XWgame1.dat"),
          QByteArray("XWprint.dat"), QByteArray("XWtempfile.dat"), QByteArray("XWLottoadjusts.dat"),
          QByteArray("XWLotto.exe"), QByteArray()}) {
        SCOPED_TRACE(name.toStdString());
        server.serve(kListPath, "Bad#" + name + "#");
        // The file is served at that name too, so any fetch would succeed and show in the request
        // count.
        server.serve(QStringLiteral("/playslips/XW/") + QString::fromUtf8(name), record);
        install(kFailed);
    }
    // Only the site check and the list were asked for.
    EXPECT_EQ(server.totalRequests(), server.requests(kListPath) + server.requests("/"));
    EXPECT_EQ(readFile("data/game1.dat"), "slot");
    EXPECT_EQ(readFile("data/print.dat"), "printer");
    EXPECT_FALSE(exists("data/Lotto.dat"));
    // Nothing beside the data folder, nor at the absolute name.
    EXPECT_EQ(QDir(dataPath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              beside);
    EXPECT_TRUE(QDir(file(QStringLiteral("elsewhere")))
                    .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST_F(PlayslipDownload, InstallNeedsALineAndAYes) {
    w->Command8_Click();
    messages().expect(QStringLiteral("You have not selected a Game from the list to install."));
    w->Command6_Click();
    w->List1->setCurrentRow(0);
    // The confirmation must also offer No as its default; answering No ends the install.
    messages().expect(kConfirm, MsgAnswer::No, platform::MsgDefault::No);
    w->Command6_Click();
    // Neither refused click fetches the settings file.
    EXPECT_EQ(server.requests(kFilePath), 0);
}

class PlayslipInstallFailure : public PlayslipDownload,
                               public ::testing::WithParamInterface<Step> {};

TEST_P(PlayslipInstallFailure, IsReportedAndTheOldSettingsKept) {
    writeFile("Lotto.dat", old);
    server.serve(kFilePath, record);
    // The chosen step of writing the settings file fails, and the box must end with ". " and that
    // step's reason.
    fileFaults().failAt(GetParam(), 1);
    install(kFailed + QStringLiteral(". ") + FileFaults::reason(GetParam()));
    EXPECT_EQ(readFile("Lotto.dat"), old);
}

// One run each for a failed write, a failed flush and a failed commit.
INSTANTIATE_TEST_SUITE_P(Steps, PlayslipInstallFailure,
                         ::testing::Values(Step::Write, Step::Flush, Step::Commit));

// A folder the player may only read, tried as the player: every playslip file the windows would
// write is refused with the system's reason, and the folder stays as it was.
class PlayslipPlayerFolder : public PlayslipTest {};

TEST_F(PlayslipPlayerFolder, EveryWriteSaysWhy) {
    writeFile("Lotto.dat", fixture::slip(35, 0, 0, 3, 100));
    writeFile("print.dat", fixture::text("Office", 255));
    const Files before = dataFiles();
    const PlayerRun run = runAsPlayer(
        dataPath(), QStringLiteral("PlayslipPlayerFolder.DISABLED_EveryWriteAsThePlayer"));
    if (!run.skipped.isEmpty()) {
        GTEST_SKIP() << run.skipped.toStdString();
    }
    EXPECT_TRUE(run.passed) << run.output.toStdString();
    // Every refused write left the folder's files as they were.
    EXPECT_EQ(dataFiles(), before);
}

// Run by the case above, as the player, in the folder it laid out.
TEST_F(PlayslipPlayerFolder, DISABLED_EveryWriteAsThePlayer) {
    // An empty player folder means the case was not started by the one above, so it skips.
    if (playerFolder().isEmpty()) {
        GTEST_SKIP();
    }
    // Every refusal ends with this system reason, which begins with its own space, so the download
    // box joins it to "." alone.
    const QString denied = QStringLiteral(" Permission denied");
    TestHttpServer server;
    // A server of its own, since this fixture is not PlayslipDownload.
    server.serve(kListPath, "Lotto 6/49#XWLotto.dat#\r\n");
    server.serve(kFilePath, fixture::slip(25, -1, 0, 5, 150));

    // The print manager's first opening for a game makes its adjustments file.
    messages().expect(QStringLiteral("The adjustments file of this game could not be created.") +
                      denied);
    PrintManager& w = openPrintManager(server.url());
    w.requestTimeout = kPatientWait;
    w.Text3->setText(QStringLiteral("4"));
    messages().expect(QStringLiteral("The adjustments were not saved.") + denied);
    // Saving the adjustment of 4 is refused.
    w.Command5_Click();
    w.Command8_Click();
    w.List1->setCurrentRow(0);
    messages().expect(kConfirm, MsgAnswer::Yes);
    messages().expect(kFailed + QStringLiteral(".") + denied);
    w.Command6_Click();

    // The settings window for the current game; a save and then a clear answered Yes are each
    // refused.
    configure& settings = open();
    settings.Text1[0]->setText(QStringLiteral("1"));
    messages().expect(QStringLiteral("The playslip settings could not be saved.") + denied);
    settings.mnuSave_Click();
    messages().expect(
        QStringLiteral("This will permanently clear all settings for the current game "
                       "and allow you to reconfigure the game from scratch. Do you "
                       "want to proceed"),
        MsgAnswer::Yes);
    messages().expect(QStringLiteral("The playslip settings could not be cleared.") + denied);
    settings.mnuClearKill_Click();
    // All windows are closed before the printer choice is opened from the main window.
    Windows::unloadAll();

    installPrinters({"Office", "Label"});
    Windows::get<Form1>(Form1::kName)->mnuprinters_Click();
    auto* choice = Windows::live<Form11>(Form11::kName);
    ASSERT_NE(choice, nullptr);
    // Choosing the second of the two printers forces a save of the choice, which is refused.
    choice->Combo1->setCurrentIndex(1);
    messages().expect(QStringLiteral("The printer choice could not be saved for the next start.") +
                      denied);
    choice->Command1_Click();
    // Every box queued above came, so each write was refused.
    EXPECT_TRUE(messages().allAnswered());
}

}  // namespace
