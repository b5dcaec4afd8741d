// The download run against a loopback server: every way a transfer ends, and the game's history
// byte for byte as it was whenever a download did not succeed.
#include <cstdio>
#include <string_view>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "app/Form1.h"
#include "platform/events.h"
#include "platform/webservers.h"
#include "platform/windows.h"
#include "shared/filefaults.h"
#include "shared/module1.h"
#include "support/bytes.h"
#include "support/inplace.h"
#include "support/testhttpserver.h"
#include "support/waits.h"
#include "updates_helpers.h"

using namespace std::chrono_literals;
using platform::MsgAnswer;
using platform::Windows;

namespace {

// Where the first server serves each game; the second server is asked under /dwnld/ instead, as
// the second-server case shows.
const QString kPowerballPath = QStringLiteral("/results/XWQPowerball.rtl");
const QString kMegaMillionsPath = QStringLiteral("/results/XWQMegaMillions.rtl");
// The question shown when a transfer fails; answering No ends the run with kFailedLabel.
const char* const kFailedAskOther =
    "The download failed or was cancelled for Powerball Do you want to try the other server?";
const char* const kCorrupt =
    "The download was corrupt for Powerball Do you want to continue downloading the other "
    "results?";
const char* const kFailedLabel =
    "Download Failed or Was Cancelled. Some results may not have been updated.";

// All three server slots point at one loopback server, so the first and second server differ only
// in path. Local and served histories differ in draw count, so whichever ends up in a file can be
// told apart.
class Download : public UpdatesTest {
protected:
    void SetUp() override {
        UpdatesTest::SetUp();
        platform::setWebServers({server.url(), server.url(), server.url()});
        writeFile("Powerball.rtl", kLocalPowerball);
        writeFile("MegaMillions.rtl", kLocalMegaMillions);
    }
    // The downloader with only Powerball checked, unless both are asked for.
    RDL& open(bool both = false) {
        RDL& w = openRDL();
        // Only a case that stalls meets a short wait for progress; no busy machine ends
        // another at this one.
        w.requesttimeout = kPatientWait;
        // Only Check[8] is set here, to `both`; the other boxes stay as the window opens them.
        w.Check[8]->setChecked(both);
        return w;
    }
    // Every *.rtl file in the data folder, sorted by name; a backup such as temp.rtl or a file
    // under a server's name would show here, though a .part file would not.
    QStringList files() const {
        return QDir(dataPath()).entryList({QStringLiteral("*.rtl")}, QDir::Files, QDir::Name);
    }
    // Both histories byte for byte as before, and nothing received or backed up left behind.
    void expectHistoriesUnchanged() {
        EXPECT_EQ(readFile("Powerball.rtl"), kLocalPowerball);
        EXPECT_EQ(readFile("MegaMillions.rtl"), kLocalMegaMillions);
        EXPECT_EQ(files(), (QStringList{"MegaMillions.rtl", "Powerball.rtl"}));
    }
    // Ready for another run: Command1 and Command3 enabled, Command2 (the cancel the mid-transfer
    // case clicks) disabled.
    static bool idle(const RDL& w) {
        return w.Command1->isEnabled() && w.Command3->isEnabled() && !w.Command2->isEnabled();
    }

    // Built with the fixture, before SetUp reads its URL.
    TestHttpServer server;
    const QByteArray kLocalPowerball = history(4);
    const QByteArray kLocalMegaMillions = history(6, 20);
    const QByteArray kServedPowerball = history(7, 3);
    const QByteArray kServedMegaMillions = history(9, 30);
};

// Text1 ends on MegaMillions because it is fetched after Powerball, as the corrupt-answered-No
// case confirms.
TEST_F(Download, GoodFilesReplaceBothHistoriesByteForByte) {
    server.serve(kPowerballPath, kServedPowerball);
    server.serve(kMegaMillionsPath, kServedMegaMillions);
    RDL& w = open(true);
    w.Command1_Click();
    EXPECT_EQ(w.Label1->text(), "All Selected Results Downloaded Successfully.");
    EXPECT_EQ(readFile("Powerball.rtl"), kServedPowerball);
    EXPECT_EQ(readFile("MegaMillions.rtl"), kServedMegaMillions);
    EXPECT_EQ(files(), (QStringList{"MegaMillions.rtl", "Powerball.rtl"}));
    EXPECT_EQ(w.Text1->text(), "Downloading MegaMillions");
    EXPECT_EQ(w.ProgressBar1->value(), 100);
    EXPECT_TRUE(idle(w));
}

TEST_F(Download, TheMainWindowsMenuWaitsForItAndGetsItBackAfterClose) {
    server.serve(kPowerballPath, kServedPowerball);
    Form1& main = *Windows::get<Form1>(Form1::kName);
    // mnuResults_Click returns only after the downloader closes, so the window's part runs as a
    // zero-delay shot inside that wait; the main window is disabled meanwhile and Command3 closes
    // the downloader.
    QTimer::singleShot(0, &main, [this, &main] {
        auto* w = Windows::live<RDL>(RDL::kName);
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(main.isEnabled());
        w->Check[8]->setChecked(false);
        w->Command1->click();
        EXPECT_EQ(w->Label1->text(), "All Selected Results Downloaded Successfully.");
        w->Command3->click();
    });
    main.mnuResults_Click();
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(Windows::find(RDL::kName), nullptr);
    EXPECT_EQ(readFile("Powerball.rtl"), kServedPowerball);
}

TEST_F(Download, AStaleReceivedFileLeavesNoTailInTheHistory) {
    // A leftover .part of 30 draws, longer than the seven served: received bytes written over it
    // without truncating would leave its tail in the history.
    writeFile("XWQPowerball.rtl.part", history(30));
    // A file under the server's name is the player's (the loader takes it from any folder).
    writeFile("XWQPowerball.rtl", history(12));
    server.serve(kPowerballPath, kServedPowerball);
    RDL& w = open();
    w.Command1_Click();
    EXPECT_EQ(readFile("Powerball.rtl"), kServedPowerball);
    EXPECT_FALSE(exists("XWQPowerball.rtl.part"));
    // The player's own file under the server's name is left as it was.
    EXPECT_EQ(readFile("XWQPowerball.rtl"), history(12));
    EXPECT_EQ(w.Label1->text(), "All Selected Results Downloaded Successfully.");
}

// A transfer that fails: the other server is offered; No ends the run with the history kept.
struct Failing {
    const char* label;
    void (*serve)(TestHttpServer&, const QByteArray&);
};

void PrintTo(const Failing& f, std::ostream* os) {
    *os << f.label;
}

class FailedTransfer : public Download, public ::testing::WithParamInterface<Failing> {};

TEST_P(FailedTransfer, OffersTheOtherServerAndKeepsTheHistory) {
    GetParam().serve(server, kServedPowerball);
    RDL& w = open();
    // A stall would otherwise last the full kPatientWait; half a second ends it as a timeout.
    if (std::string_view(GetParam().label) == "Stall") {
        w.requesttimeout = 500ms;
    }
    messages().expect(kFailedAskOther, MsgAnswer::No);
    w.Command1_Click();
    EXPECT_EQ(w.Label1->text(), kFailedLabel);
    expectHistoriesUnchanged();
    EXPECT_TRUE(idle(w));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedTransfer,
    ::testing::Values(
        Failing{"NotFound", [](TestHttpServer&, const QByteArray&) {}},
        Failing{"ServerError",
                [](TestHttpServer& s, const QByteArray&) { s.serveStatus(kPowerballPath, 500); }},
        Failing{"Truncated",
                [](TestHttpServer& s, const QByteArray& b) {
                    // The connection closes after 100 of the 7 × 28 = 196 bytes.
                    s.serveAndCloseAfter(kPowerballPath, b, 100);
                }},
        Failing{"LengthAboveTheBody",
                [](TestHttpServer& s, const QByteArray& b) {
                    // The declared length is 224 while only 196 bytes arrive.
                    s.serveWithLength(kPowerballPath, b, b.size() + 28);
                }},
        Failing{"NoLengthHeader",
                [](TestHttpServer& s, const QByteArray& b) {
                    // The whole body but no declared length, which the download also counts as
                    // failed.
                    s.serveWithoutLength(kPowerballPath, b);
                }},
        Failing{"Stall", [](TestHttpServer& s,
                            const QByteArray& b) { s.serveAndStallAfter(kPowerballPath, b, 56); }},
        Failing{"Refused",
                [](TestHttpServer&, const QByteArray&) {
                    // Nothing listens at any of the three addresses, so the connection itself
                    // fails.
                    platform::setWebServers({TestHttpServer::refusedUrl(),
                                             TestHttpServer::refusedUrl(),
                                             TestHttpServer::refusedUrl()});
                }}),
    [](const auto& info) { return std::string(info.param.label); });

// A file that arrives whole but is no results history: refused as corrupt.
class RefusedFile : public Download, public ::testing::WithParamInterface<Failing> {};

// Yes to continue leaves nothing more to fetch with only Powerball checked, so the run ends on the
// partial-failure label.
TEST_P(RefusedFile, IsReportedCorruptAndTheHistoryKept) {
    GetParam().serve(server, kServedPowerball);
    RDL& w = open();
    messages().expect(kCorrupt, MsgAnswer::Yes);
    w.Command1_Click();
    EXPECT_EQ(w.Label1->text(), "Some Selected Results Failed to Download.");
    expectHistoriesUnchanged();
    EXPECT_TRUE(idle(w));
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedFile,
                         ::testing::Values(Failing{"HtmlPage",
                                                   [](TestHttpServer& s, const QByteArray&) {
                                                       // A complete transfer that is an HTML page rather
                                                       // than a history.
                                                       s.serveHtmlPage(kPowerballPath);
                                                   }},
                                           Failing{"CutAtARecord",
                                                   [](TestHttpServer& s, const QByteArray& b) {
                                                       // 84 bytes, three whole records of the seven-draw
                                                       // file, so unlike Truncated the transfer itself
                                                       // succeeds and only the content is short.
                                                       s.serve(kPowerballPath, b.left(3 * 28));
                                                   }},
                                           Failing{"CountZero",
                                                   [](TestHttpServer& s, const QByteArray& b) {
                                                       // The first four bytes replaced with zero, the rest
                                                       // as served.
                                                       s.serve(kPowerballPath,
                                                               fixture::le32(0) + b.mid(4));
                                                   }},
                                           Failing{"LaterBallOutOfRange",
                                                   [](TestHttpServer& s, const QByteArray& b) {
                                                       QByteArray bad = b;
                                                       // Byte 12 of the sixth 28-byte block, offset 5 × 28
                                                       // + 12 = 152, set to 70.
                                                       bad[5 * 28 + 12] = 70;
                                                       s.serve(kPowerballPath, bad);
                                                   }}),
                         [](const auto& info) { return std::string(info.param.label); });

// Powerball is fetched first, so No to its corrupt question means MegaMillions is never requested.
TEST_F(Download, CorruptAnsweredNoEndsTheRunBeforeTheOtherGames) {
    server.serveHtmlPage(kPowerballPath);
    server.serve(kMegaMillionsPath, kServedMegaMillions);
    RDL& w = open(true);
    messages().expect(kCorrupt, MsgAnswer::No);
    w.Command1_Click();
    EXPECT_EQ(w.Label1->text(), "Download Failed. Some results may not have been updated.");
    EXPECT_EQ(server.requests(kMegaMillionsPath), 0);
    expectHistoriesUnchanged();
}

// The first server serves Powerball but not MegaMillions, so MegaMillions fails; after Yes the
// second server is asked for both games again, and Powerball ends as the second server's
// history(8, 11), not the first's history(5).
TEST_F(Download, TheSecondServerFetchesEveryCheckedGameAgain) {
    server.serve(kPowerballPath, history(5));
    const QByteArray secondPowerball = history(8, 11);
    server.serve("/dwnld/XWQPowerball.rtl", secondPowerball);
    server.serve("/dwnld/XWQMegaMillions.rtl", kServedMegaMillions);
    RDL& w = open(true);
    messages().expect(
        "The download failed or was cancelled for MegaMillions Do you want to try the other "
        "server?",
        MsgAnswer::Yes);
    w.Command1_Click();
    EXPECT_EQ(server.requests(kPowerballPath), 1);
    EXPECT_EQ(server.requests(kMegaMillionsPath), 1);
    EXPECT_EQ(server.requests("/dwnld/XWQPowerball.rtl"), 1);
    EXPECT_EQ(readFile("Powerball.rtl"), secondPowerball);
    EXPECT_EQ(readFile("MegaMillions.rtl"), kServedMegaMillions);
    EXPECT_EQ(w.Label1->text(), "All Selected Results Downloaded Successfully.");
    EXPECT_TRUE(idle(w));
}

// Nothing is served anywhere: each server's failure asks about the other, both answered Yes, and
// then a notice says both were tried. Each path is requested once.
TEST_F(Download, BothServersFailingLeavesTheButtonsReadyForAnotherTry) {
    RDL& w = open();
    messages().expect(kFailedAskOther, MsgAnswer::Yes);
    messages().expect(kFailedAskOther, MsgAnswer::Yes);
    messages().expect("Both servers tried please try again later");
    w.Command1_Click();
    EXPECT_EQ(server.requests(kPowerballPath), 1);
    EXPECT_EQ(server.requests("/dwnld/XWQPowerball.rtl"), 1);
    EXPECT_TRUE(idle(w));
    EXPECT_EQ(w.Label1->text(), kFailedLabel);
    expectHistoriesUnchanged();
}

TEST_F(Download, CancelInTheMiddleOfTheBodyKeepsTheHistory) {
    // The body dribbles out slowly, so the run is still receiving when the condition is checked.
    server.serveDripping(kPowerballPath, history(200), 256, 20ms);
    RDL& w = open();
    // Cancel is off before a run starts.
    EXPECT_FALSE(w.Command2->isEnabled());
    // Queued before the click because Command1_Click does not return until the run ends; the check
    // runs inside the run's own event loop and presses cancel once the response has started
    // arriving.
    whenTrue(
        &w,
        [&] {
            return server.requests(kPowerballPath) == 1 &&
                   w.Label1->text() == "Receiving a response from the host computer";
        },
        [&] {
            EXPECT_TRUE(w.Command2->isEnabled());
            EXPECT_FALSE(w.Command1->isEnabled());
            EXPECT_FALSE(w.Command3->isEnabled());
            w.Command2->click();
        });
    messages().expect(kFailedAskOther, MsgAnswer::No);
    w.Command1_Click();
    EXPECT_EQ(w.Label1->text(), kFailedLabel);
    expectHistoriesUnchanged();
    EXPECT_TRUE(idle(w));
}

TEST_F(Download, TheCloseBoxDuringARunCancelsItAndThenCloses) {
    server.serveDripping(kPowerballPath, history(200), 256, 20ms);
    RDL& w = open();
    whenTrue(
        &w, [&] { return w.Label1->text() == "Receiving a response from the host computer"; },
        [&] { w.close(); });
    w.Command1_Click();
    // One more pass of the event loop before the window is looked for.
    platform::doEvents();
    EXPECT_EQ(Windows::find(RDL::kName), nullptr);
    EXPECT_TRUE(m1().windowdone);
    expectHistoriesUnchanged();
}

TEST_F(Download, AFailedReplacementIsReportedAndKeepsTheHistory) {
    server.serve(kPowerballPath, kServedPowerball);
    RDL& w = open();
    fileFaults().failAt(FileFaults::Step::Commit, 2);  // the backup is written first
    messages().expect(QStringLiteral("The results for Powerball could not be replaced (%1). Your "
                                     "results for Powerball were not changed.")
                          .arg(FileFaults::reason(FileFaults::Step::Commit)));
    w.Command1_Click();
    // The replacement fails after its backup, yet both histories read as before and no extra .rtl
    // file remains.
    EXPECT_EQ(w.Label1->text(), "Some Selected Results Failed to Download.");
    expectHistoriesUnchanged();
}

// What is no file in a history's place stays as it is; a history larger than any is replaced, as
// a damaged one is.
TEST_F(Download, WhatIsNoFileInAHistorysPlaceStaysAndOneTooLargeIsReplaced) {
    server.serve(kPowerballPath, kServedPowerball);
    RDL& w = open();
    const QString history = file("Powerball.rtl");
    // Each kind of thing putInPlace can leave at the history's path; only OneByteTooLarge is
    // treated as a damaged history and replaced, and every other one must stay and be named in the
    // message.
    for (const InPlace what : everyThingInPlace()) {
        SCOPED_TRACE(inPlaceName(what));
        putInPlace(history, what, kLargestDrawFile);
        const QString before = thingAt(history);
        const bool replaced = what == InPlace::OneByteTooLarge;
        if (!replaced) {
            messages().expect(
                QStringLiteral("The results for Powerball could not be replaced (%1). "
                               "Your results for Powerball were not changed.")
                    .arg(unusableReasonText("results history", history, what)));
        }
        {
            // The received file is read once, and nothing of the thing in place.
            const ReadWatch watch("downloading over the history", 2 * kLargestDrawFile);
            w.Command1_Click();
        }
        // Each pass that expected a message must have shown it.
        EXPECT_TRUE(messages().allAnswered());
        if (replaced) {
            EXPECT_EQ(readFile("Powerball.rtl"), kServedPowerball);
        } else {
            EXPECT_EQ(thingAt(history), before);
        }
    }
}

TEST_F(Download, AReceivedFileThatCannotBeWrittenSaysWhyAndEndsTheRun) {
    server.serve(kPowerballPath, kServedPowerball);
    server.serve(kMegaMillionsPath, kServedMegaMillions);
    RDL& w = open(true);
    // The first write of the received file fails: the run stops there, so MegaMillions is never
    // requested.
    fileFaults().failAt(FileFaults::Step::Write, 1);
    messages().expect(QStringLiteral("The results could not be saved. %1")
                          .arg(FileFaults::reason(FileFaults::Step::Write)));
    w.Command1_Click();
    EXPECT_EQ(w.Label1->text(), "Download Failed. Some results may not have been updated.");
    EXPECT_EQ(server.requests(kMegaMillionsPath), 0);
    expectHistoriesUnchanged();
    EXPECT_TRUE(idle(w));
}

TEST_F(Download, ADeclinedReplacementIsReportedAsKept) {
    server.serve(kPowerballPath, kServedPowerball);
    server.serve(kMegaMillionsPath, kServedMegaMillions);
    RDL& w = open(true);
    // mnuYes_Click turns on a question before each replacement; without it only a shorter history
    // is asked about, as the next case shows.
    w.mnuYes_Click();
    // Seven served Powerball draws end 2 × 6 = 12 days after 1/3/2012, on 13/3; nine MegaMillions
    // draws end 16 days after, on 17/3.
    messages().expect(
        "Do you want to replace your current results for Powerball with those up to 13/3/2012",
        MsgAnswer::No);
    messages().expect(
        "Do you want to replace your current results for MegaMillions with those up to 17/3/2012",
        MsgAnswer::Yes);
    w.Command1_Click();
    EXPECT_EQ(w.Label1->text(),
              "Selected Results Downloaded. Kept your current results for Powerball.");
    EXPECT_EQ(readFile("Powerball.rtl"), kLocalPowerball);
    EXPECT_EQ(readFile("MegaMillions.rtl"), kServedMegaMillions);
    EXPECT_EQ(files(), (QStringList{"MegaMillions.rtl", "Powerball.rtl"}));
}

TEST_F(Download, AShorterHistoryIsAskedAboutUnderTheDefault) {
    // Three served draws against four local ones.
    server.serve(kPowerballPath, history(3));
    RDL& w = open();
    messages().expect(
        "You seem to have more results in your history file for Powerball than the downloaded "
        "ones. Do you still want to overwrite your current result history with the downloaded "
        "result history.",
        MsgAnswer::No);
    w.Command1_Click();
    EXPECT_EQ(w.Label1->text(),
              "Selected Results Downloaded. Kept your current results for Powerball.");
    expectHistoriesUnchanged();
}

// Junk in the history is no draw that a download could lose: three draws replace two and junk
// without a question.
TEST_F(Download, JunkIsNoDrawToLose) {
    QByteArray local = history(2);
    // The first four bytes set to 6, so the file claims the two real draws plus the four junk
    // copies appended next; three downloaded draws must still replace it without the
    // shorter-history question.
    local.replace(0, 4, fixture::le32(6));
    local += fixture::draw(0, 3, 31, 2, 2012, {1, 2, 3, 4, 5}, 9).repeated(4);
    writeFile("Powerball.rtl", local);
    server.serve(kPowerballPath, history(3));
    RDL& w = open();
    w.Command1_Click();
    EXPECT_EQ(w.Label1->text(), "All Selected Results Downloaded Successfully.");
    EXPECT_EQ(readFile("Powerball.rtl"), history(3));
}

// Run in a process of its own by the tests below, which end that process mid-download: while
// the body arrives, or (KESTROVA_CHILD_WRITING set) while the received file is being written.
TEST_F(Download, DISABLED_ChildDownloadsUntilEnded) {
    // DISABLED_ keeps it out of normal runs; even when run, it skips unless the parent set
    // KESTROVA_CHILD_DATA.
    const QString folder = qEnvironmentVariable("KESTROVA_CHILD_DATA");
    if (folder.isEmpty()) {
        GTEST_SKIP();
    }
    m1().datapath = folder;
    // Only the first server slot is set, to the parent's server.
    platform::setWebServers({qEnvironmentVariable("KESTROVA_CHILD_SERVER"), {}, {}});
    RDL& w = open();
    // A long request timeout, so only the parent's kill ends the run.
    w.requesttimeout = 60s;
    const bool writing = qEnvironmentVariableIsSet("KESTROVA_CHILD_WRITING");
    const QString part = QDir(folder).filePath("XWQPowerball.rtl.part");
    if (writing) {
        // Every pass of the event loop takes a while, so each chunk does: the ending finds the
        // file half written.
        auto* slow = new QTimer(&w);
        QObject::connect(slow, &QTimer::timeout, slow, [] { QThread::msleep(5); });
        slow->start(0);
    }
    // Tells the test that ends this process that the moment has come.
    whenTrue(
        &w,
        [&] {
            // While writing, the moment is the .part file holding some bytes; otherwise it is the
            // response starting to arrive.
            return writing ? QFileInfo(part).size() > 0
                           : w.Label1->text() == "Receiving a response from the host computer";
        },
        [] {
            // The leading newline puts the marker on its own line whatever was printed before;
            // flushing sends it now, since stdout to a pipe is buffered.
            std::fputs("\nkestrova-receiving\n", stdout);
            std::fflush(stdout);
            // Held here until the test ends this process: however busy the machine, the moment
            // told is the moment ended, never a finished download.
            for (;;) {
                QThread::sleep(1);
            }
        },
        60s);
    w.Command1_Click();
}

class EndedDownload : public Download {
protected:
    // Runs the case above in a child process and ends it (kill -9) once it says the moment came.
    void runAndKill(bool whileWriting) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KESTROVA_CHILD_DATA", dataPath());
        env.insert("KESTROVA_CHILD_SERVER", server.url());
        // offscreen lets the child show windows with no display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        if (whileWriting) {
            env.insert("KESTROVA_CHILD_WRITING", "1");
        }
        // The ended process cannot remove its own temporary folder: it goes with this test's.
        ASSERT_TRUE(QDir(dataPath()).mkpath("tmp"));
        env.insert("TMPDIR", file("tmp"));
        child.setProcessEnvironment(env);
        // Runs this same test binary, limited to the child case and with disabled tests allowed.
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_also_run_disabled_tests",
                     "--gtest_filter=Download.DISABLED_ChildDownloadsUntilEnded"});
        ASSERT_TRUE(child.waitForStarted(kChildProcessWaitMs));
        QByteArray output;
        // Output is gathered across reads because the marker can arrive split; the wait also stops
        // if the child exits early, which the next check reports along with what it printed.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                output += child.readAllStandardOutput();
                return output.contains("kestrova-receiving") ||
                       child.state() == QProcess::NotRunning;
            },
            kChildProcessWaitMs));
        EXPECT_TRUE(output.contains("kestrova-receiving")) << output.toStdString();
        EXPECT_EQ(server.requests(kPowerballPath), 1);
        // SIGKILL gives the child no chance to tidy up; Qt reports that as a crash exit.
        child.kill();
        ASSERT_TRUE(child.waitForFinished(kChildProcessWaitMs));
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    }
    // Nothing under a received file's final name, and the histories as they were.
    void expectNothingReceivedInstalled() {
        EXPECT_EQ(readFile("Powerball.rtl"), kLocalPowerball);
        EXPECT_EQ(readFile("MegaMillions.rtl"), kLocalMegaMillions);
        // No XWQ*.rtl file in the data folder; a leftover .part does not match the pattern.
        EXPECT_EQ(QDir(dataPath()).entryList({"XWQ*.rtl"}, QDir::Files), QStringList());
        EXPECT_FALSE(exists("temp.rtl"));
    }
};

TEST_F(EndedDownload, WhileTheBodyArrivesLeavesTheOldHistory) {
    // 400 draws dribbled out slowly, so the kill lands while the body is still arriving.
    server.serveDripping(kPowerballPath, history(400), 256, 50ms);
    runAndKill(false);
    expectNothingReceivedInstalled();
}

TEST_F(EndedDownload, WhileTheFileIsWrittenLeavesOnlyALeftoverTheNextRunRemoves) {
    // 6000 × 28 = 168000 bytes served at once; the child's slowed event loop makes writing them,
    // not receiving them, take the time.
    const QByteArray big = history(6000);
    server.serve(kPowerballPath, big);
    runAndKill(true);
    expectNothingReceivedInstalled();
    // Part of the body, under the temporary name only.
    const QByteArray left = readFile("XWQPowerball.rtl.part");
    EXPECT_GT(left.size(), 0);
    EXPECT_LT(left.size(), big.size());
    // What was left is a prefix of the body: written in order and cut off, with nothing else mixed
    // in.
    EXPECT_EQ(left, big.left(left.size()));

    // A normal run in this process then replaces the history and removes the leftover .part.
    server.serve(kPowerballPath, kServedPowerball);
    RDL& w = open();
    w.Command1_Click();
    EXPECT_EQ(w.Label1->text(), "All Selected Results Downloaded Successfully.");
    EXPECT_EQ(readFile("Powerball.rtl"), kServedPowerball);
    EXPECT_FALSE(exists("XWQPowerball.rtl.part"));
}

}  // namespace
