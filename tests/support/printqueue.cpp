/*
 * Runs a private CUPS scheduler with one cups-pdf queue and collects the PDFs it writes. start()
 * checks the needed system files, lays out spool, temp, cache, state and log folders in a
 * temporary directory, writes the scheduler's two configuration files, bind-mounts a backend
 * configuration where the process has mounts of its own, launches cupsd, points CUPS_SERVER at its
 * socket, polls until it answers and adds the queue. Every lpstat and lpadmin call goes through
 * run(). waitForPdfs() keeps taken_ and jobsTaken_ between calls, so that each call returns only
 * what came after the one before.
 */
#include "support/printqueue.h"

#include <algorithm>

#include <pwd.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include "support/processhome.h"

namespace {

constexpr const char* kPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
constexpr const char* kBackend = "/usr/lib/cups/backend/cups-pdf";
constexpr const char* kBackendConfig = "/etc/cups/cups-pdf.conf";

// Fails when the file cannot be opened, when fewer bytes than the UTF-8 text are written, or when
// the flush fails.
bool writeText(const QString& path, const QString& text) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) == text.toUtf8().size() &&
           f.flush();
}

// The filters run as the scheduler's `lp` user: every folder they read must be open to it.
void openToAll(const QString& path) {
    // Mode 0755: the owner keeps write access, and everyone else may read and enter.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                    QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                    QFileDevice::ExeOther);
}

// Where the queue's folder goes: the temporary folder when `lp` can reach it, else /tmp (a
// TMPDIR of pam_tmpdir's is closed to other users).
QString queueParent() {
    // Walks up from the temporary path and checks each folder's execute bit for others, stopping
    // before "/"; for /tmp/user/0 it checks /tmp/user/0, /tmp/user and /tmp. The first closed one
    // sends the queue to /tmp.
    for (QString path = QDir::tempPath(); !QDir(path).isRoot(); path = QFileInfo(path).path()) {
        if (!QFileInfo(path).permission(QFileDevice::ExeOther)) {
            return QStringLiteral("/tmp");
        }
    }
    return QDir::tempPath();
}

}  // namespace

// Title example: pid 4321 with random value 0xabc gives "KestrovaQueueTest4321x00000abc", because
// the value is padded to 8 hex digits.
PrivatePrintQueue::PrivatePrintQueue() : dir_(queueParent() + QStringLiteral("/kq-XXXXXX")) {
    // Unique among the suites that may print on this machine at the same time.
    title_ = QStringLiteral("KestrovaQueueTest%1x%2")
                 .arg(QCoreApplication::applicationPid())
                 .arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0'));
}

// stop() runs first, so bound_ is false and pdfs() searches the folder named by the machine's
// configuration. A bound run's output lay inside dir_, which QTemporaryDir removes.
PrivatePrintQueue::~PrivatePrintQueue() {
    stop();
    for (const QString& pdf : pdfs()) {
        QFile::remove(pdf);
    }
}

// The only check is the effective user id; whether cupsd or the backend is installed is checked
// later by start().
std::optional<QString> PrivatePrintQueue::unavailable() {
    if (geteuid() != 0) {
        return QStringLiteral(
            "the PDF print backend runs only under a print scheduler started by root");
    }
    return std::nullopt;
}

// stdout and stderr are merged. A program that fails to start or runs past the wait is killed,
// reports exit code -1, and returns a message in place of its output. A crash also gives -1.
QString PrivatePrintQueue::run(const QString& program, const QStringList& args, int* exitCode) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(kChildProcessWaitMs)) {
        p.kill();
        p.waitForFinished();
        if (exitCode) {
            *exitCode = -1;
        }
        return program + QStringLiteral(" did not finish: ") + p.errorString();
    }
    if (exitCode) {
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    return QString::fromLocal8Bit(p.readAll());
}

QString PrivatePrintQueue::start() {
    // Returns before anything is created, so a missing file leaves no scheduler and no mount
    // behind.
    for (const char* needed : {kPpd, kBackend, kBackendConfig, "/usr/sbin/cupsd"}) {
        if (!QFileInfo::exists(QString::fromLatin1(needed))) {
            return QStringLiteral("missing %1: scripts/setup installs it").arg(needed);
        }
    }
    if (!dir_.isValid()) {
        return QStringLiteral("no temporary folder");
    }
    const QString root = dir_.path();
    openToAll(root);
    for (const char* sub : {"spool", "tmp", "cache", "state", "log"}) {
        QDir(root).mkdir(QString::fromLatin1(sub));
        openToAll(root + u'/' + QString::fromLatin1(sub));
    }
    // Qt's permission flags use one hex digit per class, so 0x7777 gives read, write and execute
    // to owner, user, group and others. The filters running as lp need to write their temporary
    // files here.
    QFile::setPermissions(root + QStringLiteral("/tmp"), QFileDevice::Permissions(0x7777));
    socket_ = root + QStringLiteral("/socket");

    const QString files = QStringLiteral(
                              "ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\n"
                              "CacheDir %1/cache\nStateDir %1/state\nServerBin /usr/lib/cups\n"
                              "DataDir /usr/share/cups\nAccessLog %1/log/access_log\n"
                              "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\n"
                              "Printcap %1/printcap\nUser lp\nGroup lp\nSystemGroup root\n"
                              "FileDevice No\n")
                              .arg(root);
    // Only the private socket: no network port, no sharing, no browsing.
    const QString server = QStringLiteral(
                               "Listen %1\nBrowsing No\nBrowseLocalProtocols none\n"
                               "WebInterface No\nDefaultAuthType None\nLogLevel info\n"
                               "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                               "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                               "  </Limit>\n</Policy>\n")
                               .arg(socket_);
    // Both files must be written before cupsd starts, because it reads them only at startup
    // through -c and -s.
    if (!writeText(root + QStringLiteral("/cups-files.conf"), files) ||
        !writeText(root + QStringLiteral("/cupsd.conf"), server)) {
        return QStringLiteral("cannot write the scheduler's configuration");
    }
    // This comes before the scheduler is started, so cupsd and the backends it runs are created
    // after the bind mount and see the queue's configuration.
    if (const QString why = ownBackendFolders(); !why.isEmpty()) {
        return why;
    }

    scheduler_.setProcessChannelMode(QProcess::MergedChannels);
    // The scheduler must not outlive a test that crashes.
    scheduler_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // -f keeps cupsd in the foreground as this QProcess's child, so terminate() and the death
    // signal reach it.
    scheduler_.start(
        QStringLiteral("/usr/sbin/cupsd"),
        {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/cupsd.conf"),
         QStringLiteral("-s"), root + QStringLiteral("/cups-files.conf")});
    if (!scheduler_.waitForStarted(kChildProcessWaitMs)) {
        return QStringLiteral("cupsd does not start: ") + scheduler_.errorString();
    }
    // Set before the first lpstat, so that every later client call talks to the private socket and
    // not to the machine's scheduler.
    qputenv("CUPS_SERVER", socket_.toLocal8Bit());

    // Ready once it answers on its socket.
    const QDateTime deadline = QDateTime::currentDateTime().addMSecs(kChildProcessWaitMs);
    for (;;) {
        int code = 0;
        const QString out = run(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &code);
        if (code == 0 && out.contains(QStringLiteral("is running"))) {
            break;
        }
        // An exited scheduler ends the wait at once instead of polling until the deadline.
        if (scheduler_.state() == QProcess::NotRunning || QDateTime::currentDateTime() > deadline) {
            return QStringLiteral("cupsd does not answer: ") + diagnosis();
        }
        QThread::msleep(100);
    }
    int code = 0;
    // -E enables the queue and makes it accept jobs. cups-pdf:/ is the backend's device URI.
    const QString added =
        run(QStringLiteral("lpadmin"),
            {QStringLiteral("-p"), queueName(), QStringLiteral("-E"), QStringLiteral("-v"),
             QStringLiteral("cups-pdf:/"), QStringLiteral("-P"), QString::fromLatin1(kPpd),
             // This renderer keeps the text of the page readable in the PDF.
             QStringLiteral("-o"), QStringLiteral("pdftops-renderer-default=pdftocairo")},
            &code);
    if (code != 0) {
        return QStringLiteral("lpadmin failed: ") + added;
    }
    // An empty string means success.
    return {};
}

// Can be called more than once: a stopped scheduler is skipped, and the mount is undone only while
// bound_ is set.
void PrivatePrintQueue::stop() {
    if (scheduler_.state() != QProcess::NotRunning) {
        scheduler_.terminate();
        if (!scheduler_.waitForFinished(kChildProcessWaitMs)) {
            scheduler_.kill();
            scheduler_.waitForFinished(kChildProcessWaitMs);
        }
    }
    qunsetenv("CUPS_SERVER");
    if (bound_) {
        ::umount2(kBackendConfig, MNT_DETACH);
        bound_ = false;
    }
}

QString PrivatePrintQueue::ownBackendFolders() {
    // Without private mounts the bind would change the file for the whole machine, so the queue
    // leaves it alone and the backend writes where the system's configuration says.
    if (!ProcessHome::privateMounts()) {
        return {};
    }
    QFile system(QString::fromLatin1(kBackendConfig));
    if (!system.open(QIODevice::ReadOnly)) {
        return QStringLiteral("cannot read ") + QString::fromLatin1(kBackendConfig);
    }
    // The machine's settings, then the folders: the last setting of a name is the one taken.
    const QString root = dir_.path();
    const QString config = QString::fromLocal8Bit(system.readAll()) +
                           QStringLiteral(
                               "\nOut %1/out\nAnonDirName %1/anonymous\nSpool %1/pdfspool\n"
                               "Log %1/log\nGSTmp %1/tmp\n")
                               .arg(root);
    const QString copy = root + QStringLiteral("/cups-pdf.conf");
    if (!writeText(copy, config)) {
        return QStringLiteral("cannot write the PDF backend's configuration");
    }
    openToAll(copy);
    // Binds the copy over the system path only within this mount namespace, which ProcessHome made
    // private.
    if (::mount(QFile::encodeName(copy).constData(), kBackendConfig, nullptr, MS_BIND, nullptr) !=
        0) {
        return QStringLiteral("cannot put the PDF backend's configuration in place: ") +
               QString::fromLocal8Bit(std::strerror(errno));
    }
    bound_ = true;
    return {};
}

QString PrivatePrintQueue::outputFolder() const {
    if (bound_) {
        return dir_.path() + QStringLiteral("/out");
    }
    // The backend's "Out" setting, with the printing user's home and name put in.
    QString out = QStringLiteral("${HOME}/PDF");
    QFile config(QString::fromLatin1(kBackendConfig));
    if (config.open(QIODevice::ReadOnly)) {
        // Every matching line overwrites out, so the last "Out" line wins, in the same way the
        // appended settings override earlier ones. With "Out ${HOME}/PDF" and user root whose home
        // is /root, the result is /root/PDF.
        for (const QString& line : QString::fromLocal8Bit(config.readAll()).split(u'\n')) {
            const QString t = line.trimmed();
            if (t.startsWith(QStringLiteral("Out ")) || t.startsWith(QStringLiteral("Out\t"))) {
                out = t.mid(4).trimmed();
            }
        }
    }
    // The substitution uses this process's user, which may not be the user the backend wrote as.
    if (const passwd* pw = getpwuid(geteuid())) {
        out.replace(QStringLiteral("${HOME}"), QString::fromLocal8Bit(pw->pw_dir));
        out.replace(QStringLiteral("${USER}"), QString::fromLocal8Bit(pw->pw_name));
    }
    return out;
}

QStringList PrivatePrintQueue::pdfs() const {
    QStringList found;
    const QDir folder(outputFolder());
    // The title in the file name keeps out PDFs from other processes printing on the same machine.
    for (const QFileInfo& f : folder.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files)) {
        if (f.fileName().contains(title_)) {
            found << f.absoluteFilePath();
        }
    }
    // The backend labels each file with its job number.
    const QRegularExpression job(QStringLiteral("job_(\\d+)"));
    // Sorts by job number, not by text: job_3 comes before job_12, where a string sort would put
    // it after. A name without job_ counts as 0.
    std::sort(found.begin(), found.end(), [&](const QString& a, const QString& b) {
        return job.match(a).captured(1).toInt() < job.match(b).captured(1).toInt();
    });
    return found;
}

int PrivatePrintQueue::completedJobs() {
    const QString out =
        run(QStringLiteral("lpstat"),
            {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"), queueName()});
    // Counts the non-empty output lines, one for each completed job.
    return static_cast<int>(out.split(u'\n', Qt::SkipEmptyParts).size());
}

// Polls every 200 ms. found holds this queue's PDFs not handed out by an earlier call.
QStringList PrivatePrintQueue::waitForPdfs(int count, std::chrono::milliseconds timeout) {
    const QDateTime deadline = QDateTime::currentDateTime().addMSecs(timeout.count());
    for (;;) {
        const QString pending =
            run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("not-completed"),
                                           QStringLiteral("-o"), queueName()});
        const int sent = static_cast<int>(
            run(QStringLiteral("lpstat"),
                {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), queueName()})
                .split(u'\n', Qt::SkipEmptyParts)
                .size());
        QStringList found;
        for (const QString& pdf : pdfs()) {
            if (!taken_.contains(pdf)) {
                found << pdf;
            }
        }
        // A job is sent before the wait begins: with none sent since, no pages will come.
        const bool done =
            pending.trimmed().isEmpty() && (found.size() >= count || sent == jobsTaken_);
        if (done || QDateTime::currentDateTime() > deadline) {
            // Updated on timeout as well, so a later call does not return late files from this
            // batch.
            taken_ += found;
            jobsTaken_ = sent;
            return found;
        }
        QThread::msleep(200);
    }
}

// Reading scheduler_ drains its buffer, so a second call shows only newer output. Only the last
// 6000 characters of the error log are kept.
QString PrivatePrintQueue::diagnosis() {
    QFile log(dir_.path() + QStringLiteral("/log/error_log"));
    const QString errors = log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll())
                                                         : QStringLiteral("(no log)");
    return QStringLiteral("scheduler output:\n") + QString::fromLocal8Bit(scheduler_.readAll()) +
           QStringLiteral("\njobs:\n") +
           run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"),
                                          QStringLiteral("-l"), QStringLiteral("-o")}) +
           QStringLiteral("\nerror log:\n") + errors.right(6000);
}
