/*
 * Adds one draw to the current game's results history. Form_Load shows the main window's draw date
 * in the user's date order, and the Add button reads the typed balls, checks them with
 * firstFailure, sorts the main balls and inserts the draw into the results file under that date.
 * After a successful write, Add puts the balls on the main window. Add and Cancel both end with
 * handBackAndUnload, and the close box and Escape go through Cancel.
 */
#include "app/Form2.h"

#include <algorithm>

#include "app/Form1.h"
#include "app/module1routines.h"
#include "platform/messagebox.h"
#include "platform/twips.h"
#include "shared/ansitext.h"
#include "shared/gamefiles.h"
#include "shared/module1.h"
#include "shared/numbertext.h"
#include "shared/recordfile.h"
#include "shared/resultshistory.h"
#include "shared/textforms.h"

using platform::twipsToPixels;

namespace {

// Box k sits 600 twips right of box k-1, starting at 240: box 1 is at 240 and box 7 at 3840, the
// same left edge as Label2, so the extra-ball caption stands above the seventh box.
QLineEdit* ballBox(QWidget* parent, int k) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("Text%1").arg(k));
    box->setAlignment(Qt::AlignCenter);
    box->setMaxLength(5);
    box->setGeometry(twipsToPixels(240 + 600 * (k - 1)), twipsToPixels(600), twipsToPixels(495),
                     twipsToPixels(375));
    return box;
}

// The numbers typed, element k = main ball k (1..7), element 8 the extra ball.
using Typed = std::array<qint16, 9>;

// Runs the checks in a fixed order and returns the first message that applies, or an empty string
// when all pass. For example, with mainpool 49 and the mains 3, 3, 20, 31, 40, 45, every range
// test passes, so the duplicate message is the one returned.
QString firstFailure(const Typed& n) {
    const Module1& m = m1();
    for (int k = 1; k <= m.ballsdrawn; ++k) {
        if (n[k] < 1 || n[k] > m.mainpool) {
            return QStringLiteral("One or more of your main numbers is not in the correct range");
        }
    }
    // A game that draws no extra ball has nothing to test there, whatever its pool setting.
    const bool extra = m.bonusdrawn == 1;
    // An extra drawn from the main pool is checked against mainpool, and any other extra against
    // bonuspool.
    if (extra && ((m.bonusfrommain == 1 && (n[8] < 1 || n[8] > m.mainpool)) ||
                  (m.bonusfrommain == 0 && (n[8] < 1 || n[8] > m.bonuspool)))) {
        return QStringLiteral("Your extra number is not in the correct range");
    }
    for (int a = 1; a <= m.ballsdrawn; ++a) {
        for (int b = a + 1; b <= m.ballsdrawn; ++b) {
            if (n[a] == n[b]) {
                return QStringLiteral("You have duplicate main numbers");
            }
        }
    }
    // An extra can equal a main ball only when both come from the same pool.
    if (extra && m.bonusfrommain == 1) {
        for (int k = 1; k <= m.ballsdrawn; ++k) {
            if (n[k] == n[8]) {
                return QStringLiteral(
                    "Your extra ball has already been drawn as a main ball number!");
            }
        }
    }
    return {};
}

}  // namespace

Form2::Form2(QWidget* parent) : platform::Form(kName, parent) {
    setWindowTitle(QStringLiteral("Add Result"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(twipsToPixels(120), twipsToPixels(105), twipsToPixels(4170),
                        twipsToPixels(255));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setGeometry(twipsToPixels(3840), twipsToPixels(360), twipsToPixels(495),
                        twipsToPixels(240));
    Text1 = ballBox(this, 1);
    Text2 = ballBox(this, 2);
    Text3 = ballBox(this, 3);
    Text4 = ballBox(this, 4);
    Text5 = ballBox(this, 5);
    Text6 = ballBox(this, 6);
    Text7 = ballBox(this, 7);
    Command1 = new QPushButton(QStringLiteral("Add"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command1->setGeometry(twipsToPixels(1200), twipsToPixels(1140), twipsToPixels(810),
                          twipsToPixels(375));
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(twipsToPixels(2400), twipsToPixels(1140), twipsToPixels(810),
                          twipsToPixels(375));
    setFixedSize(twipsToPixels(4410), twipsToPixels(1680));
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
    // A plain window has no default button of its own: Enter in a box adds, Escape cancels.
    for (QLineEdit* box : texts()) {
        connect(box, &QLineEdit::returnPressed, this, &Form2::Command1_Click);
    }
    setOpener(windownames::Form1);
}

// The date is shown as day/month/year unless the order is MMDDYY or YYMMDD, and parts are not
// padded: day 5 of month 3 shows as 3/5/… in MMDDYY.
void Form2::Form_Load() {
    Label2->setText(m1().extraballid);
    const QDate date = mainWindow().DTPicker1->Value();
    const QString d = QString::number(date.day());
    const QString mo = QString::number(date.month());
    const QString y = QString::number(date.year());
    QString shown = d + u'/' + mo + u'/' + y;
    if (m1().dateorder == u"MMDDYY") {
        shown = mo + u'/' + d + u'/' + y;
    } else if (m1().dateorder == u"YYMMDD") {
        shown = y + u'/' + mo + u'/' + d;
    }
    Label1->setText(m1().gamename + u' ' + shown);
}

// Returns the datekey of the date as decimal text.
QString Form2::getstringdate(qint16 year, qint16 month, qint16 day) {
    return QString::number(datekey(year, month, day));
}

void Form2::Command1_Click() {
    const Module1& m = m1();
    const auto boxes = texts();
    Typed n{};
    // The clamp keeps k inside the array, whose elements 1 to 7 hold the mains.
    const int balls = std::clamp<int>(m.ballsdrawn, 0, 7);
    for (int k = 1; k <= balls; ++k) {
        n[k] = textToInteger(boxes[k - 1]->text());
    }
    // The extra is read only for 3 to 6 mains, from the box just after the last main (boxes[6] for
    // six mains). The wild-card game reads it from Text6 instead, as a card code turned into a
    // number by cardnumber.
    if (m.bonusdrawn == 1 && balls >= 3 && balls <= 6) {
        if (m.gamename == kWildCardGame) {
            QString code = trimBlanks(Text6->text());
            n[8] = static_cast<qint16>(cardnumber(code));
        } else {
            n[8] = textToInteger(boxes[balls]->text());
        }
    }
    if (const QString failure = firstFailure(n); !failure.isEmpty()) {
        platform::msgBox(failure);
        return;
    }
    // Only the mains are sorted and the extra stays in element 8: 12, 3, 40, 7, 21, 5 become 3, 5,
    // 7, 12, 21, 40.
    std::sort(n.begin() + 1, n.begin() + 1 + balls);

    Form1& main = mainWindow();
    const QString path = dataFile(m.datapath, resultsFileName(m.gamename));
    QString error;
    std::optional<ResultsHistory> history = ResultsHistory::read(path, &error);
    if (!history) {
        // trimmed() drops the trailing space when the error text is empty.
        platform::msgBox(QStringLiteral("The draw could not be saved. %1").arg(error).trimmed());
        return;
    }
    // The record limit is tested before inserting, so a full history is never written.
    if (history->count() >= kMaxRecordCount) {
        platform::msgBox(recordLimitMessage());
        return;
    }
    DrawRecord draw;
    // Elements 1 to 7 become the ball positions; positions past the game's ball count stay 0 from
    // the zeroed array.
    std::copy(n.begin() + 1, n.begin() + 8, draw.balls.begin());
    draw.extra = n[8];
    draw.day = static_cast<qint16>(main.DTPicker1->Day());
    draw.month = static_cast<qint16>(main.DTPicker1->Month());
    draw.year = static_cast<qint16>(main.DTPicker1->Year());
    history->insert(draw);
    // A history damaged since Add Draw looked at it is left as it is.
    if (!writeDrawFile(path, history->bytes(), DrawKind::Results, &error)) {
        platform::msgBox(QStringLiteral("The draw could not be saved. %1").arg(error).trimmed());
        return;
    }
    // All seven positions are shown, unused ones as 0, then the extra in position 7.
    for (int position = 0; position < 7; ++position) {
        showball(main, position, draw.balls[position]);
    }
    showball(main, 7, draw.extra);
    handBackAndUnload();
}

void Form2::Command2_Click() {
    handBackAndUnload();
}

// The close box and Escape abandon the entry like Cancel.
void Form2::closeBox() {
    Command2_Click();
}
