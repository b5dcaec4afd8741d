/*
 * Builds entry files byte by byte for the entry-list tests and drives the main window through
 * them. The helpers write and list a dated entry file, set a drawn result, read the list's rows
 * and selection, and select rows.
 */
#include "entries_helpers.h"

#include <gtest/gtest.h>

#include "shared/module1.h"
#include "support/bytes.h"

namespace {
// One 28-byte record: a little-endian 32-bit count, 8 zero bytes, seven 16-bit main balls (0 past
// the row's numbers), then the 16-bit extra.
QByteArray record(long count, const EntryRow& row) {
    QByteArray b = fixture::le32(count) + QByteArray(8, '\0');
    for (std::size_t i = 0; i < 7; ++i) {
        b += fixture::le16(i < row.balls.size() ? row.balls[i] : 0);
    }
    return b + fixture::le16(row.extra);
}
}  // namespace

Form1& EntriesTest::startGame(int balls, int pool, int bonus, const QString& name) {
    writeGame(1, game(name, balls, pool, bonus));
    return start();
}

QByteArray EntriesTest::entryFile(std::initializer_list<EntryRow> rows) {
    QByteArray all;
    // Only the first record carries the row count, and later ones get 0. Three rows give counts 3,
    // 0, 0, and no rows give an empty file.
    long count = static_cast<long>(rows.size());
    for (const EntryRow& row : rows) {
        all += record(count, row);
        count = 0;
    }
    return all;
}

void EntriesTest::listDated(Form1& form, std::initializer_list<EntryRow> rows) {
    // DTPicker2_Change is run after the write, so the window handles the change with the file
    // already in place.
    writeFile(m1().gamename + "05Mar2012.lot", entryFile(rows));
    form.DTPicker2_Change();
}

void EntriesTest::showDraw(Form1& form, std::initializer_list<int> balls, int extra) {
    // Cleared first, so numbers from an earlier call do not remain; element 8 holds the extra.
    m1().drawnumbers = {};
    int i = 1;
    for (int b : balls) {
        m1().drawnumbers[static_cast<std::size_t>(i++)] = static_cast<qint16>(b);
    }
    m1().drawnumbers[8] = static_cast<qint16>(extra);
    form.Image2[0]->show();
}

QStringList EntriesTest::lines(const QListWidget& list) {
    QStringList out;
    for (int i = 0; i < list.count(); ++i) {
        out << list.item(i)->text();
    }
    return out;
}

std::vector<int> EntriesTest::selectedRows(const QListWidget& list) {
    std::vector<int> out;
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->isSelected()) {
            out.push_back(i);
        }
    }
    return out;
}

void EntriesTest::select(Form1& form, std::initializer_list<int> rows) {
    // Cleared first, so afterwards exactly the listed rows that exist are selected.
    form.List1->clearSelection();
    for (int r : rows) {
        // A row the list does not hold fails the case here, not later as a null item.
        QListWidgetItem* item = form.List1->item(r);
        if (item == nullptr) {
            ADD_FAILURE() << "no row " << r << " to select: the entry list holds "
                          << form.List1->count();
            continue;
        }
        item->setSelected(true);
    }
}
