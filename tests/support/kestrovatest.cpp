/*
 * Sets up each window and routine test: a data folder, reset module and fault state, and handlers
 * in the platform layer that record sounds, shell calls and printing and answer message boxes from
 * a script. SetUp installs every handler and TearDown clears each again, so no test sees
 * another's. MessageScript answers boxes in the order they were expected and reports any box
 * unexpected, any expected box never shown, and any Cancel given to a box that has no Cancel.
 */
#include "support/kestrovatest.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include "platform/application.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/internetcheck.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/systemlocale.h"
#include "platform/webservers.h"
#include "platform/windows.h"
#include "shared/filefaults.h"
#include "shared/module1.h"
#include "support/abruptend.h"
#include "support/inplace.h"
#include "support/playerfolder.h"

MessageScript::MessageScript() {
    // Each box is recorded before it is checked, so shown() also lists boxes that fail the test.
    platform::setMessageHandler(
        [this](const QString& text, platform::MsgButtons buttons, platform::MsgDefault byDefault) {
            shown_ << text;
            defaults_ << byDefault;
            buttons_ << buttons;
            const QWidget* owner = platform::boxOwner();
            owners_ << (owner != nullptr ? owner->objectName() : QString());
            if (expected_.empty()) {
                ADD_FAILURE() << "Unexpected message box: " << text.toStdString();
                // An unexpected box is answered No, so the code under test goes on and the failure
                // is reported.
                return platform::MsgAnswer::No;
            }
            const Expected next = expected_.front();
            expected_.pop_front();
            EXPECT_EQ(next.text.toStdString(), text.toStdString());
            if (next.byDefault) {
                // Only whether each default is No is compared; two different defaults that are not
                // No pass.
                EXPECT_EQ(*next.byDefault == platform::MsgDefault::No,
                          byDefault == platform::MsgDefault::No)
                    << "default answer of: " << text.toStdString();
            }
            if (next.answer == platform::MsgAnswer::Cancel &&
                buttons != platform::MsgButtons::YesNoCancel) {
                ADD_FAILURE() << "Cancel answered to a box without Cancel: " << text.toStdString();
                return platform::MsgAnswer::No;
            }
            return next.answer;
        });
}

MessageScript::~MessageScript() {
    // The handler is cleared first, so a box shown after this point no longer reaches a destroyed
    // script.
    platform::setMessageHandler({});
    for (const Expected& e : expected_) {
        ADD_FAILURE() << "Expected message box never shown: " << e.text.toStdString();
    }
}

void MessageScript::expect(const QString& text, platform::MsgAnswer answer,
                           std::optional<platform::MsgDefault> byDefault) {
    expected_.push_back({text, answer, byDefault});
}

void KestrovaTest::SetUp() {
    resetModule1();
    fileFaults().reset();
    platform::resetProgramEnded();
    // A case that runAsPlayer runs again works in the folder its parent laid out.
    folder_ = playerFolder();
    // With no folder from runAsPlayer, a fresh temporary folder is made and registered, so an
    // abrupt end still removes it.
    if (folder_.isEmpty()) {
        dir_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(dir_->isValid());
        folder_ = dir_->path();
        removeOnAbruptEnd(folder_);
    }
    platform::setAppPath(folder_);
    messages_ = std::make_unique<MessageScript>();
    // The printer system is installed after the message script, so a box from setting it up is
    // already scripted.
    installPrinters({QStringLiteral("Recording Printer")});
    platform::setSoundHandler([this](const QString& path) { soundsPlayed << path; });
    platform::setShellHandler({
        [this](const QString& path) {
            shellOpened << path;
            return shellOpenResult;
        },
        [this](const QString& url) {
            webPagesOpened << url;
            return true;
        },
        [this](const QString& path) {
            programsStarted << path;
            return startProgramResult;
        },
    });
    platform::setInternetCheckHandler({[] { return true; }, [] { return true; }});
    // Every test runs at noon on 5 March 2012, whatever the real date.
    platform::setClock([] { return QDateTime(QDate(2012, 3, 5), QTime(12, 0)); });
}

void KestrovaTest::TearDown() {
    // Windows are unloaded while the message script still exists, so boxes shown on closing are
    // still answered and checked.
    platform::Windows::unloadAll();
    expectZeroDevicesIntact();
    // Destroying the script reports expected boxes never shown.
    messages_.reset();
    platform::setPrinterSystem({});
    platform::setSoundHandler({});
    platform::setShellHandler({});
    platform::setInternetCheckHandler({});
    platform::setClock({});
    platform::setWebServers({});
    platform::setShortDateFormat({});
    platform::setAppPath({});
    fileFaults().reset();
    if (dir_) {
        // Forgotten before the temporary folder deletes itself, so an abrupt end later does not
        // delete it again.
        forgetOnAbruptEnd(dir_->path());
    }
    dir_.reset();
}

platform::RecordingPrinterSystem& KestrovaTest::installPrinters(const QStringList& names) {
    auto system = std::make_unique<platform::RecordingPrinterSystem>(names);
    // Only a pointer is kept; the system object now belongs to the platform layer.
    printer_ = system.get();
    platform::setPrinterSystem(std::move(system));
    return *printer_;
}

void KestrovaTest::writeFile(const QString& name, const QByteArray& bytes) const {
    QFile f(file(name));
    // Replaces any file of that name; the data folder must already exist.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray KestrovaTest::readFile(const QString& name) const {
    QFile f(file(name));
    // A file that cannot be opened reads as empty, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

KestrovaTest::Files KestrovaTest::dataFiles() const {
    Files all;
    // Only the top level of the folder; files in subfolders are not listed.
    for (const QString& name : QDir(dataPath()).entryList(QDir::Files | QDir::Hidden)) {
        all[name.toStdString()] = readFile(name).toStdString();
    }
    return all;
}

bool KestrovaTest::exists(const QString& name) const {
    return QFile::exists(file(name));
}
