/*
 * Helpers of the entry file list. It checks that a name is a plain file directly inside a folder,
 * lists entries by their digits alone, compares two paths by their resolved form, and deletes an
 * entry file.
 */
#include "pick34/logic/pickfilelist.h"

#include <QDir>
#include <QFileInfo>

#include "shared/safefile.h"

bool isPlainFileIn(const QString& folder, const QString& name) {
    // A name with a slash, or "." or "..", does not name a file directly in the folder.
    if (name.isEmpty() || name.contains(u'/') || name == u"." || name == u"..") {
        return false;
    }
    const QFileInfo info(QDir(folder).filePath(name));
    return info.isFile() && !info.isSymLink();
}

QString deletionline(const PickRecord& entry, const QString& fileName) {
    // The number of digits comes from the file name; a name with neither marker gives an empty
    // line for each entry.
    int k = 0;
    if (fileName.contains(u"Pick4")) {
        k = 4;
    } else if (fileName.contains(u"Pick3")) {
        k = 3;
    }
    QStringList digits;
    for (int i = 0; i < k; ++i) {
        digits << QString::number(entry.digits[static_cast<std::size_t>(i)]);
    }
    return digits.join(u' ');
}

QStringList deletionlines(const PickImage& entries, const QString& fileName) {
    QStringList lines;
    const int n = entries.count();
    lines.reserve(n);
    for (int r = 1; r <= n; ++r) {
        if (entries.shown(r, PickKind::Entries)) {
            lines << deletionline(entries.record(r), fileName);
        }
    }
    return lines;
}

namespace {

QString resolved(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so the cleaned absolute path is
    // compared in that case.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

}  // namespace

bool sameFile(const QString& a, const QString& b) {
    // An empty path is never the same file as anything, not even another empty path.
    return !a.isEmpty() && !b.isEmpty() && resolved(a) == resolved(b);
}

QString deleteEntryFile(const QString& path) {
    // Gone already: there is nothing left to delete.
    if (!QFileInfo::exists(path)) {
        return {};
    }
    QString error;
    if (removeFile(path, &error)) {
        return {};
    }
    // trimmed drops the trailing blank when the system gives no reason.
    return (QStringLiteral("The file could not be deleted.") + u' ' + error).trimmed();
}
