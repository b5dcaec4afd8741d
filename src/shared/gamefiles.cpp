/*
 * Builds the names of a game's data files, joins them to the data folder and tells an entry file's
 * kind from its name alone.
 */
#include "shared/gamefiles.h"

#include <QFileInfo>

#include "shared/textforms.h"

QString dataFile(const QString& datapath, const QString& name) {
    QString n = name;
    // Backslashes become slashes and leading slashes are dropped, so "\game1.dat" and "/game1.dat"
    // both join as datapath + "/game1.dat".
    n.replace(u'\\', u'/');
    while (n.startsWith(u'/')) {
        n.remove(0, 1);
    }
    return datapath + u'/' + n;
}

QString slotFileName(int slot) {
    return QStringLiteral("game%1.dat").arg(slot);
}

QString resultsFileName(const QString& gamename) {
    return gamename + QStringLiteral(".rtl");
}

bool resultsDownloadable(const QString& gamename) {
    // The name is trimmed first, so surrounding spaces do not stop a match.
    return kDownloadedGames.contains(gamename.trimmed());
}

QString datedEntryFileName(const QString& gamename, const QDate& date, const QString& dateorder) {
    return gamename + filedate(date, dateorder) + QStringLiteral(".lot");
}

QString standingEntryFileName(const QString& gamename) {
    return QStringLiteral("Stand") + gamename + QStringLiteral(".lot");
}

QString playslipFileName(const QString& gamename) {
    return gamename + QStringLiteral(".dat");
}

QString adjustFileName(const QString& gamename) {
    return gamename + QStringLiteral("adjusts.dat");
}

EntryFileKind entryFileKind(const QString& path, const QString& gamename) {
    if (path.isEmpty()) {
        return EntryFileKind::None;
    }
    QString name = path;
    name.replace(u'\\', u'/');
    // Only the last part of the path is compared, whichever separator it uses.
    name = QFileInfo(name).fileName();
    // Standing is tested before Wheel; any other name, including one of another game, counts as
    // Dated.
    if (name == standingEntryFileName(gamename)) {
        return EntryFileKind::Standing;
    }
    // Game names hold letters and digits only, so a hyphen after the name marks a wheel file.
    if (name.startsWith(gamename + u'-')) {
        return EntryFileKind::Wheel;
    }
    return EntryFileKind::Dated;
}
