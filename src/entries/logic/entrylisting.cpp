/*
 * Turns the bytes of an entry file into display lines and judges whether an entry file is damaged.
 * The file's name chooses between the Pick 3 or Pick 4 record layout and the lotto draw layout.
 * Only records that pass the entry soundness check of their layout are listed.
 */
#include "entries/logic/entrylisting.h"

#include <vector>

#include <QFileInfo>

#include "pick34/logic/pickrecord.h"
#include "shared/soundrecords.h"
#include "shared/textforms.h"

namespace {

// Numbers 0 to 9 get a leading zero, and every number is followed by a space: 7 gives "07 ", 23
// gives "23 ".
void appendTwoDigits(QString& line, int n) {
    if (n >= 0 && n < 10) {
        line += u'0';
    }
    line += QString::number(n);
    line += u' ';
}

// Balls 3, 14, 25 and then zeros, with extra 9 in a file that is not wild, give "03 14 25 BB 09".
// The first three balls always appear, later ones only above 0, and the chop removes the space
// after the extra.
QString lottoLine(const DrawRecord& r, bool wild) {
    QString line;
    for (int i = 0; i < 7; ++i) {
        const int b = r.balls[static_cast<std::size_t>(i)];
        if (i < 3 || b > 0) {
            appendTwoDigits(line, b);
        }
    }
    if (r.extra > 0) {
        if (wild) {
            line += QStringLiteral("WC ") + cardname(r.extra);
        } else {
            line += QStringLiteral("BB ");
            appendTwoDigits(line, r.extra);
            line.chop(1);
        }
    }
    return line;
}

}  // namespace

// The test is case-sensitive and looks anywhere in the name, so "pick3" is read as a lotto file.
bool isPickFileName(const QString& fileName) {
    return fileName.contains(QStringLiteral("Pick3")) || fileName.contains(QStringLiteral("Pick4"));
}

bool entryFileDamaged(const QString& path) {
    // Only the file name, not the folders of the path, decides the kind.
    if (!isPickFileName(QFileInfo(path).fileName())) {
        return drawFileDamaged(path, DrawKind::Entries);
    }
    return pickFileDamaged(path, PickKind::Entries);
}

QStringList entryFileLines(const QString& fileName, const QByteArray& bytes) {
    QStringList lines;
    if (isPickFileName(fileName)) {
        // Any Pick name without "Pick3" is taken to hold four digits.
        const int digits = fileName.contains(QStringLiteral("Pick3")) ? 3 : 4;
        const PickImage image(bytes);
        for (int r = 1; r <= image.count(); ++r) {
            if (!image.sound(r, PickKind::Entries)) {
                continue;
            }
            const PickRecord entry = image.record(r);
            QStringList parts;
            for (int d = 0; d < digits; ++d) {
                parts << QString::number(entry.digits[static_cast<std::size_t>(d)]);
            }
            lines << parts.join(u' ');
        }
        return lines;
    }
    // The lotto records pass through soundRecords first, and only the image it gives is listed.
    const DrawImage image = soundRecords(DrawImage(bytes), DrawKind::Entries).image;
    const int n = image.count();
    // A case-sensitive prefix of the file name decides whether the extra shows as a card.
    const bool wild = fileName.startsWith(QStringLiteral("Wil"));
    lines.reserve(n);
    for (int r = 1; r <= n; ++r) {
        lines << lottoLine(image.read(r), wild);
    }
    return lines;
}
