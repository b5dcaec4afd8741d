/*
 * Shared fixtures for the wheel tests. WheelTest supplies a ten-number save input and places wheel
 * data files under "wheels" in the test's file area. boxTexts and scriptedRandom build box arrays
 * and a replayable random source that throws once it runs out. WheelWindowTest registers the
 * windows, writes a one-game record and shows the main form, then opens the wheel window through
 * its menu handler and can write histories and type numbers. openWheel looks up the live main
 * form, so startGame must come first.
 */
#include "wheels_helpers.h"

#include <memory>
#include <stdexcept>

#include <QDir>
#include <QFile>

#include "app/Form1.h"
#include "app/appwindows.h"
#include "platform/windows.h"
#include "shared/gamerecord.h"
#include "shared/module1.h"
#include "support/bytes.h"
#include "wheels/WheelForm.h"
#include "wheels/wheelwindows.h"

// Sorted, these are 5, 10 .. 50, one for each of the ten positions of the 4-4-2-10 wheel.
wheels::WheelSaveInput WheelTest::tenNumberInput(wheels::ExtraRule rule) const {
    wheels::WheelSaveInput in;
    in.datapath = dataPath();
    in.wheelgamename = QStringLiteral("Lotto");
    in.gamename = QStringLiteral("Lotto");
    in.k = 4;
    in.wheeltype = 3;
    in.numballs = 10;
    in.boxes = boxTexts({"50", "5", "45", "10", "40", "15", "35", "20", "30", "25"});
    in.poolsize = 50;
    in.rule = rule;
    in.bonuspool = 5;
    return in;
}

// A failed ASSERT returns from this helper only, so the calling test continues without the file.
void WheelTest::shipWheel(const QString& name) const {
    QDir().mkpath(file(QStringLiteral("wheels")));
    QFile source(QStringLiteral(KESTROVA_DATA "/wheels/") + name);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << name.toStdString();
    writeWheel(name, source.readAll());
}

void WheelTest::writeWheel(const QString& name, const QByteArray& text) const {
    QDir().mkpath(file(QStringLiteral("wheels")));
    writeFile(QStringLiteral("wheels/") + name, text);
}

// Boxes past the given texts stay empty QStrings.
std::array<QString, 24> boxTexts(const std::vector<const char*>& texts) {
    std::array<QString, 24> boxes;
    std::size_t i = 0;
    for (const char* t : texts)
        boxes[i++] = QString::fromLatin1(t);
    return boxes;
}

std::function<double()> scriptedRandom(std::vector<double> values) {
    // The index lives in a shared_ptr, so every copy of the returned function advances one common
    // position.
    auto next = std::make_shared<std::size_t>(0);
    return [values = std::move(values), next] {
        if (*next >= values.size()) {
            // Thrown, not returned: a repeated number would make the caller draw for ever.
            throw std::runtime_error("more random numbers asked than scripted");
        }
        return values[(*next)++];
    };
}

void WheelWindowTest::SetUp() {
    WheelTest::SetUp();
    registerAppWindows();
    registerWheelWindows();
}

// A positive bonuspool gives one extra drawn from its own pool and one per entry. Otherwise
// bonusfrommain is set to 2 and both per-draw and per-entry extras are 0. The name is padded to 12
// characters.
Form1& WheelWindowTest::startGame(int k, int pool, int bonuspool) {
    GameRecord g;
    g.name = QStringLiteral("Lotto").leftJustified(12);
    g.ballsdrawn = static_cast<qint16>(k);
    g.bonusdrawn = bonuspool > 0 ? 1 : 0;
    g.mainpool = static_cast<qint16>(pool);
    g.bonusfrommain = bonuspool > 0 ? 0 : 2;
    g.bonuspool = static_cast<qint16>(bonuspool);
    g.mainperentry = static_cast<qint16>(k);
    g.bonusperentry = bonuspool > 0 ? 1 : 0;
    for (std::size_t level = 1; level <= 15; ++level)
        g.prizelevels[level] = 1;
    for (std::size_t day = 1; day <= 7; ++day)
        g.drawdays[day] = static_cast<qint16>(day);
    g.extraballid = QStringLiteral("PB");
    g.extraballname = QStringLiteral("Powerball");
    writeFile(QStringLiteral("game1.dat"), g.toBytes());
    Form1& main = *platform::Windows::get<Form1>(Form1::kName);
    main.show();
    return main;
}

WheelForm& WheelWindowTest::openWheel() {
    // The menu handler opens the wheel window, which is found by the name for m1().ballsdrawn, the
    // k of the game written by startGame.
    Form1* main = platform::Windows::live<Form1>(Form1::kName);
    EXPECT_NE(main, nullptr);
    main->mnuWheelCreate_Click();
    auto* form = platform::Windows::live<WheelForm>(wheelWindowName(m1().ballsdrawn));
    EXPECT_NE(form, nullptr);
    return *form;
}

void WheelWindowTest::writeHistory(const std::vector<std::vector<int>>& draws, int extra) const {
    QByteArray bytes;
    int r = 0;
    for (const std::vector<int>& balls : draws) {
        ++r;
        // The third field, r % 28 + 1, stays within 1..28 for any number of draws. The balls are
        // written straight into the record at byte offset 12, two bytes each, at most seven.
        QByteArray record = fixture::draw(r == 1 ? static_cast<long>(draws.size()) : 0, r,
                                          r % 28 + 1, 1, 2012, {}, extra);
        for (std::size_t j = 0; j < balls.size() && j < 7; ++j)
            record.replace(12 + 2 * static_cast<int>(j), 2, fixture::le16(balls[j]));
        bytes += record;
    }
    writeFile(QStringLiteral("Lotto.rtl"), bytes);
}

void WheelWindowTest::typeNumbers(WheelForm& form, const std::vector<const char*>& numbers) {
    // Sets the first numbers.size() boxes. Text1 is 0-based, unlike TheBalls.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        form.Text1[i]->setText(QString::fromLatin1(numbers[i]));
}
