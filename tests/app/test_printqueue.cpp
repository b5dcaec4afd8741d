// Printing through a real print queue: a private scheduler with a PDF queue, found by start-up,
// printed on through the system's print support, and the PDF read back.
#include <cmath>
#include <deque>

#include <gtest/gtest.h>

#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "entries_helpers.h"
#include "platform/application.h"
#include "platform/printer.h"
#include "support/pdfpages.h"
#include "support/printqueuefixture.h"

namespace {

// The text of each page, its lines trimmed and the empty ones left out.
std::vector<QStringList> pageTexts(const QString& pdf) {
    // pdftotext with -layout and an output of "-" writes the text to standard output and ends each
    // page with a form feed. Splitting on the form feed gives one piece per page plus an empty
    // tail. A page with no non-blank line is dropped, and that drops the tail too.
    std::vector<QStringList> pages;
    for (const QString& page :
         tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
             .split(u'\f')) {
        QStringList lines;
        for (const QString& line : page.split(u'\n')) {
            if (!line.trimmed().isEmpty()) {
                lines << line.trimmed();
            }
        }
        if (!lines.isEmpty()) {
            pages.push_back(lines);
        }
    }
    return pages;
}

// There are 1440 twips and 25.4 mm to the inch, so 1440 twips is 25.4 mm and 1000 twips is about
// 17.64 mm.
constexpr double kMmPerTwip = 25.4 / 1440;

class RealPrintQueue : public WithPrintQueue<EntriesTest> {
protected:
    // Returns whatever PDFs turned up, which may be fewer than asked for, so callers assert the
    // size before indexing. A shortfall prints the queue's diagnosis.
    QStringList printed(int count) {
        const QStringList pdfs = waitForPdfs(count);
        EXPECT_EQ(pdfs.size(), count) << queue_->diagnosis().toStdString();
        return pdfs;
    }
};

TEST_F(RealPrintQueue, StartUpKeepsPrintingAndTheEntryListPrintsItsLines) {
    // Start-up finds the queue: no message, the print buttons stay enabled.
    Form1& form = startGame(6, 49, 26);
    EXPECT_TRUE(form.Command9->isEnabledTo(&form));
    EXPECT_TRUE(form.Command10->isEnabledTo(&form));
    EXPECT_EQ(platform::printers().current().deviceName(), queue_->queueName());
    platform::setAppTitle(queue_->jobTitle());

    // Each row prints as its balls padded to two digits, then PB and the extra ball: {3} with 9
    // becomes "03 PB 09".
    listDated(form, {{{1, 5, 12, 23, 34, 45}, 7}, {{2, 6, 13, 24, 35, 46}, 8}, {{3}, 9}});
    // Counted before the click, so the check below sees this job alone.
    const int jobsBefore = queue_->completedJobs();
    form.Command9_Click();
    // A job in which nothing is printed sends no page and no file.
    platform::printers().current().endDoc();

    const QStringList pdfs = printed(1);
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(queue_->completedJobs(), jobsBefore + 1);
    // The page count is read from the PDF itself, apart from the text, so a blank page would still
    // show.
    EXPECT_EQ(pageCount(pdfs[0]), 1);
    const auto pages = pageTexts(pdfs[0]);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0],
              (QStringList{"01 05 12 23 34 45 PB 07", "02 06 13 24 35 46 PB 08", "03 PB 09"}));
}

TEST_F(RealPrintQueue, ALongListRunsOntoASecondPage) {
    Form1& form = startGame(6, 49, 26);
    platform::setAppTitle(queue_->jobTitle());
    QStringList expected;
    // Ninety lines numbered "01" to "90", too many for one page.
    for (int i = 1; i <= 90; ++i) {
        const QString line =
            QStringLiteral("line %1 of the winning lines").arg(i, 2, 10, QChar(u'0'));
        form.List2->addItem(line);
        expected << line;
    }
    form.Command10_Click();
    const QStringList pdfs = printed(1);
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(pageCount(pdfs[0]), 2);
    const auto pages = pageTexts(pdfs[0]);
    ASSERT_EQ(pages.size(), 2u);
    // The pages joined must equal the list in order, so no line is lost, doubled or reordered at
    // the break.
    EXPECT_EQ(pages[0] + pages[1], expected);
    EXPECT_GT(pages[1].size(), 0);
}

TEST_F(RealPrintQueue, MarksLandAtTheirPositionsInMillimetres) {
    platform::setAppTitle(queue_->jobTitle());
    ASSERT_TRUE(platform::printers().deviceNames().contains(queue_->queueName()));
    // An unknown queue name throws PrinterError, and the real queue is selected after it.
    EXPECT_THROW(platform::printers().select(QStringLiteral("No such queue")),
                 platform::PrinterError);
    platform::printers().select(queue_->queueName());
    platform::Printer& printer = platform::printers().current();

    struct Mark {
        double x1, y1, x2, y2;  // twips from the printable area's top-left corner
    };
    // Horizontal and vertical marks as a playslip carries them, spread over an A4 or Letter page.
    const std::vector<Mark> marks = {{1000, 1000, 1150, 1000},    {8000, 1200, 8000, 1400},
                                     {10500, 2000, 10650, 2000},  {2841, 8523, 2841, 8723},
                                     {9999, 12345, 10199, 12345}, {1500, 15000, 1650, 15000},
                                     {11000, 15200, 11000, 15350}};
    // The pen width. The size check below counts it as 25 dots at 600 per inch: 25 × 25.4 / 600 ≈
    // 1.06 mm.
    printer.setDrawWidth(25);
    for (const Mark& m : marks) {
        printer.line(m.x1, m.y1, m.x2, m.y2);
    }
    printer.endDoc();

    const QStringList pdfs = printed(1);
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(pageCount(pdfs[0]), 1);

    // The printable area's corner on the page, as the queue's driver gives it.
    QPrinter probe(QPrinter::HighResolution);
    // The same queue as the job, so its printable-area corner is the one the marks are measured
    // from.
    probe.setPrinterName(queue_->queueName());
    const QPointF origin = probe.pageLayout().paintRect(QPageLayout::Millimeter).topLeft();
    const double widthMm = 25 * 25.4 / 600;

    const std::vector<Box> shapes = darkShapes(pdfs[0], 1);
    // On a count mismatch, the lambda lists the centre of every shape found so the missing or
    // split mark can be spotted.
    ASSERT_EQ(shapes.size(), marks.size()) << [&] {
        std::string found;
        for (const Box& b : shapes) {
            found += std::to_string(b.centreX()) + "," + std::to_string(b.centreY()) + " ";
        }
        return found;
    }();
    for (const Mark& m : marks) {
        // The first mark, 1000 to 1150 by 1000, centres at 1075 × 25.4 / 1440 ≈ 18.96 mm across
        // and 1000 twips ≈ 17.64 mm down, both offset by the printable corner. A shape within 0.5
        // mm on both axes counts as that mark.
        const double cx = origin.x() + (m.x1 + m.x2) / 2 * kMmPerTwip;
        const double cy = origin.y() + (m.y1 + m.y2) / 2 * kMmPerTwip;
        const auto near = std::find_if(shapes.begin(), shapes.end(), [&](const Box& b) {
            return std::abs(b.centreX() - cx) <= 0.5 && std::abs(b.centreY() - cy) <= 0.5;
        });
        ASSERT_NE(near, shapes.end()) << "no mark at " << cx << ", " << cy << " mm";
        // Its length and width, the pen's round ends included.
        EXPECT_NEAR(near->right - near->left, std::abs(m.x2 - m.x1) * kMmPerTwip + widthMm, 0.5);
        EXPECT_NEAR(near->bottom - near->top, std::abs(m.y2 - m.y1) * kMmPerTwip + widthMm, 0.5);
    }
}

TEST_F(RealPrintQueue, AJobTheSpoolerRefusesIsAPrintErrorNotASilentLoss) {
    Form1& form = startGame(6, 49, 26);
    platform::setAppTitle(queue_->jobTitle());
    listDated(form, {{{1, 5, 12, 23, 34, 45}, 7}});
    // cupsreject makes the queue refuse new jobs. execute returns the command's exit code, so 0
    // means the command succeeded.
    ASSERT_EQ(QProcess::execute(QStringLiteral("cupsreject"), {queue_->queueName()}), 0);
    // Re-accepts the queue however the test ends, failed assertions included, so the queue is left
    // taking jobs.
    const auto accept = qScopeGuard(
        [this] { QProcess::execute(QStringLiteral("cupsaccept"), {queue_->queueName()}); });
    // Set up before the click, because the refused job must surface as exactly this message.
    messages().expect("There seems to be an unexpected print error.");
    form.Command9_Click();
}

}  // namespace
