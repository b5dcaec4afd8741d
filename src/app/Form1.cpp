/*
 * Builds the main window: the menu bar, four group boxes of controls, and the wiring from every
 * button, option, date picker, picture and menu item to Form1's handler methods. The constructor
 * runs buildMenus, buildControls, connectHandlers and makeUpgradeTransfer in that order, because
 * each step uses widget pointers that the step before it sets. Sizes and positions are given in
 * twips and converted with twipsToPixels. The ball strip, however, is placed by absolute geometry
 * rather than by a layout. mainWindow looks the window up by its registered name.
 */
#include "app/Form1.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/pictureicons.h"
#include "platform/menus.h"
#include "platform/twips.h"
#include "platform/windows.h"

using platform::named;
using platform::twipsToPixels;

using platform::menuItem;
using platform::submenu;

namespace {

// Makes the read-only count box used for both the entry count and the win count. It starts at "0",
// is right-aligned and is kept to 900 twips wide so it shows a short number rather than
// stretching.
QLineEdit* countBox(QWidget* parent, const char* name) {
    auto* box = named(new QLineEdit(QStringLiteral("0"), parent), name);
    box->setReadOnly(true);
    // Only read: Tab goes from the buttons straight on.
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(twipsToPixels(900));
    return box;
}

}  // namespace

// buildMenus must come before buildControls, which hands menuBar to the root layout.
// connectHandlers must come after both, or it would connect pointers that have not been set yet.
Form1::Form1(QWidget* parent) : platform::Form(kName, parent) {
    setWindowTitle(kTitle);
    // Escape must not end the program.
    setEscapeCloses(false);
    buildMenus();
    buildControls();
    connectHandlers();
    makeUpgradeTransfer();
}

// Creates every menu and action and stores each in its field, so connectHandlers can wire them and
// other code can enable or disable them by name.
void Form1::buildMenus() {
    menuBar = named(new QMenuBar(this), "menuBar");

    mnuFile = submenu(this, "mnuFile", QStringLiteral("&File"));
    mnuResults = menuItem(mnuFile, "mnuResults", QStringLiteral("&Update Results"));
    mnuLoadRTLs = menuItem(mnuFile, "mnuLoadRTLs", QStringLiteral("&Load Downloaded Results"));
    mnuFile->addSeparator();
    // Configure Game is created with the window as its parent and then hung under File as a
    // submenu. Its five Game items mirror the five game options of Frame1.
    mnuConfigure = submenu(this, "mnuConfigure", QStringLiteral("&Configure Game"));
    mnuFile->addMenu(mnuConfigure);
    mnuName1 = menuItem(mnuConfigure, "mnuName1", QStringLiteral("Game&1"));
    mnuName2 = menuItem(mnuConfigure, "mnuName2", QStringLiteral("Game&2"));
    mnuName3 = menuItem(mnuConfigure, "mnuName3", QStringLiteral("Game&3"));
    mnuName4 = menuItem(mnuConfigure, "mnuName4", QStringLiteral("Game&4"));
    mnuName5 = menuItem(mnuConfigure, "mnuName5", QStringLiteral("Game&5"));
    mnuFile->addSeparator();
    mnuprinters = menuItem(mnuFile, "mnuprinters", QStringLiteral("&Select Printer"));
    mnuTicketPrinting = menuItem(mnuFile, "mnuTicketPrinting", QStringLiteral("&Print Playslips"));
    mnuFile->addSeparator();
    mnuDelete = menuItem(mnuFile, "mnuDelete", QStringLiteral("&Entry File Deletion"));
    mnuFilter = menuItem(mnuFile, "mnuFilter", QStringLiteral("&Filter Current Entry"));
    mnuImport = menuItem(mnuFile, "mnuImport", QStringLiteral("&Import TXT Entry"));
    mnuFile->addSeparator();
    mnuExit = menuItem(mnuFile, "mnuExit", QStringLiteral("E&xit"));
    menuBar->addMenu(mnuFile);

    mnuStand = submenu(this, "mnuStand", QStringLiteral("&Standing Entry"));
    mnustandcreate =
        menuItem(mnuStand, "mnustandcreate", QStringLiteral("&Save as Standing Entry"));
    mnuStandOpen = menuItem(mnuStand, "mnuStandOpen", QStringLiteral("&Open Standing Entry"));
    menuBar->addMenu(mnuStand);

    mnuWheels = submenu(this, "mnuWheels", QStringLiteral("&Wheels"));
    mnuWheelCreate = menuItem(mnuWheels, "mnuWheelCreate", QStringLiteral("&Create"));
    mnuWheelOpen = submenu(this, "mnuWheelOpen", QStringLiteral("&Open"));
    mnuWheels->addMenu(mnuWheelOpen);
    // Adds one Open item per entry of wheelMenuItems(), top to bottom. The index i is both the
    // mnuWheelItem slot and the number later passed to mnuWheelItem_Click. The object name joins
    // the entry's k, d and m fields, so fields 7, 7 and 7 give "mnu777".
    for (std::size_t i = 0; i < wheelMenuItems().size(); ++i) {
        const WheelMenuItem& w = wheelMenuItems()[i];
        mnuWheelItem[i] = mnuWheelOpen->addAction(w.caption);
        mnuWheelItem[i]->setObjectName(QStringLiteral("mnu%1%2%3").arg(w.k).arg(w.d).arg(w.m));
    }
    menuBar->addMenu(mnuWheels);

    mnuOpt = submenu(this, "mnuOpt", QStringLiteral("&Optimized Entry"));
    mnuOptCreate = menuItem(mnuOpt, "mnuOptCreate", QStringLiteral("&Create"));
    menuBar->addMenu(mnuOpt);

    // Pick 3 and Pick 4 are plain actions on the menu bar itself, not menus, so a click fires
    // triggered directly with no dropdown.
    mnupick3 = menuBar->addAction(QStringLiteral("Pick &3"));
    mnupick3->setObjectName(QStringLiteral("mnupick3"));
    mnupick4 = menuBar->addAction(QStringLiteral("Pick &4"));
    mnupick4->setObjectName(QStringLiteral("mnupick4"));

    mnuHelpMenu = submenu(this, "mnuHelpMenu", QStringLiteral("&Help"));
    mnuHelp = menuItem(mnuHelpMenu, "mnuHelp", QStringLiteral("&Kestrova Help"));
    mnuUpgrade = menuItem(mnuHelpMenu, "mnuUpgrade", QStringLiteral("&Check for Upgrade"));
    mnuHelpMenu->addSeparator();
    mnuAbout = menuItem(mnuHelpMenu, "mnuAbout", QStringLiteral("&About Kestrova"));
    menuBar->addMenu(mnuHelpMenu);

    // Exit exists twice, under File and as a top-level action. Each one is connected to its own
    // handler.
    mnuExitMenu = menuBar->addAction(QStringLiteral("E&xit"));
    mnuExitMenu->setObjectName(QStringLiteral("mnuExitMenu"));
}

void Form1::buildControls() {
    auto* root = new QVBoxLayout(this);
    // Giving the menu bar to the root layout places it above all four frames instead of inside the
    // first.
    root->setMenuBar(menuBar);

    // Game selection.
    Frame1 = named(new QGroupBox(QStringLiteral("Select Game Type and Draw Date"), this), "Frame1");
    auto* games = new QHBoxLayout(Frame1);
    // The names and the pointers to the five fields run in parallel. Slot i therefore fills
    // Option(i+1), named "Option(i+1)" and captioned "Game(i+1)"; for example, i = 2 sets Option3
    // to "Game3".
    const char* optionNames[5] = {"Option1", "Option2", "Option3", "Option4", "Option5"};
    std::array<QRadioButton**, 5> optionSlots = {&Option1, &Option2, &Option3, &Option4, &Option5};
    for (int i = 0; i < 5; ++i) {
        *optionSlots[i] =
            named(new QRadioButton(QStringLiteral("Game%1").arg(i + 1), Frame1), optionNames[i]);
        games->addWidget(*optionSlots[i]);
    }
    games->addStretch();
    root->addWidget(Frame1);

    // Draw date and the ball row.
    Frame3 = named(new QGroupBox(QStringLiteral("Draw Date"), this), "Frame3");
    auto* draw = new QGridLayout(Frame3);
    DTPicker1 = named(new platform::DTPicker(Frame3), "DTPicker1");
    Command1 = named(new QPushButton(QStringLiteral("Add Draw"), Frame3), "Command1");
    Command2 = named(new QPushButton(QStringLiteral("Delete Draw"), Frame3), "Command2");
    Image1 = named(new platform::ImageBox(Frame3), "Image1");
    Image1->setPixmap(historyPicture());
    Image1->setToolTip(QStringLiteral("History"));
    Image3 = named(new platform::ImageBox(Frame3), "Image3");
    Image3->setPixmap(statsPicture());
    Image3->setToolTip(QStringLiteral("Stats"));
    // Both pictures act as centred, frameless, clickable buttons. The hand cursor hints that they
    // are clickable, and their clicked signals open the history and stats handlers.
    for (platform::ImageBox* picture : {Image1, Image3}) {
        picture->setAlignment(Qt::AlignCenter);
        picture->setFrameShape(QFrame::NoFrame);
        picture->setCursor(Qt::PointingHandCursor);
        picture->setMinimumSize(twipsToPixels(900), twipsToPixels(450));
    }
    // Inside ballArea the strip and label are positioned by setGeometry, not by a layout. The
    // fixed 900-twip height leaves room for the 630-twip strip plus the label below it.
    ballArea = named(new QWidget(Frame3), "ballArea");
    ballArea->setFixedHeight(twipsToPixels(900));
    ballArea->setMinimumWidth(twipsToPixels(6700));
    Picture1 = named(new QFrame(ballArea), "Picture1");
    // Picture1 is stored as a plain QWidget, so it is cast back to QFrame here to set its panel
    // frame and sunken shadow.
    static_cast<QFrame*>(Picture1)->setFrameShape(QFrame::Panel);
    static_cast<QFrame*>(Picture1)->setFrameShadow(QFrame::Sunken);
    Picture1->setGeometry(twipsToPixels(1700), 0, twipsToPixels(5175), twipsToPixels(630));
    // The seven ball labels sit 720 twips apart from a 60-twip left margin: ball 0 at 60, ball 1
    // at 780, and so on up to ball 6 at 4380. They are hidden when built, so nothing shows until a
    // draw's balls are set.
    for (int i = 0; i < 7; ++i) {
        Image2[i] = new QLabel(Picture1);
        Image2[i]->setObjectName(QStringLiteral("Image2_%1").arg(i));
        Image2[i]->setGeometry(twipsToPixels(60 + 720 * i), twipsToPixels(45), 36, 36);
        Image2[i]->hide();
    }
    Label3 = named(new QLabel(ballArea), "Label3");
    // x = 6080 is ball 6's left edge in ballArea coordinates (strip offset 1700 plus 4380). y =
    // 645 lies just under the 630-twip strip, so the label sits beneath the last ball.
    Label3->setGeometry(twipsToPixels(6080), twipsToPixels(645), twipsToPixels(540),
                        twipsToPixels(240));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->hide();
    draw->addWidget(DTPicker1, 0, 0);
    draw->addWidget(Command1, 0, 1);
    draw->addWidget(Command2, 0, 2);
    // The two pictures span rows 0 and 1, so they stand beside both the date-and-buttons row and
    // the ball row.
    draw->addWidget(Image1, 0, 3, 2, 1);
    draw->addWidget(Image3, 0, 4, 2, 1);
    // The ball area spans the three left columns under the picker and buttons. Column 0 takes the
    // spare width.
    draw->addWidget(ballArea, 1, 0, 1, 3);
    draw->setColumnStretch(0, 1);
    root->addWidget(Frame3);

    // Entries and winning lines side by side.
    auto* lower = new QHBoxLayout;
    Frame5 = named(new QGroupBox(QStringLiteral("My Entries"), this), "Frame5");
    auto* entries = new QGridLayout(Frame5);
    DTPicker2 = named(new platform::DTPicker(Frame5), "DTPicker2");
    Command3 = named(new QPushButton(QStringLiteral("Dated Entry"), Frame5), "Command3");
    List1 = named(new QListWidget(Frame5), "List1");
    // Extended selection lets several entry lines be picked at once with Shift or Ctrl.
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List1->setFont(QFont(QStringLiteral("Courier New"), 10));
    // Every line is one line of one font: the list need not measure each of 32,767.
    List1->setUniformItemSizes(true);
    Text2 = countBox(Frame5, "Text2");
    Command4 = named(new QPushButton(QStringLiteral("Add"), Frame5), "Command4");
    Command6 = named(new QPushButton(QStringLiteral("Edit"), Frame5), "Command6");
    Command5 = named(new QPushButton(QStringLiteral("Delete"), Frame5), "Command5");
    Command9 = named(new QPushButton(QStringLiteral("Print"), Frame5), "Command9");
    Command14 = named(new QPushButton(QStringLiteral("Check"), Frame5), "Command14");
    Command12 = named(new QPushButton(QStringLiteral("History"), Frame5), "Command12");
    auto* entryDate = new QHBoxLayout;
    entryDate->addWidget(new QLabel(QStringLiteral("Entry Date:"), Frame5));
    entryDate->addWidget(DTPicker2, 1);
    entryDate->addWidget(Command3);
    entries->addLayout(entryDate, 0, 0, 1, 2);
    entries->addWidget(List1, 1, 0, 6, 1);
    auto* count = new QHBoxLayout;
    count->addWidget(new QLabel(QStringLiteral("Entries:"), Frame5));
    count->addWidget(Text2);
    count->addStretch();
    entries->addLayout(count, 7, 0);
    // The six buttons fill rows 1 to 6 of column 1, beside List1, which spans the same rows. The
    // loop leaves row at 7, the count row, and that row takes the spare height.
    int row = 1;
    for (QPushButton* b : {Command4, Command6, Command5, Command9, Command14, Command12}) {
        entries->addWidget(b, row++, 1);
    }
    entries->setRowStretch(row, 1);
    // Entries and winning lines share the width in a 3 to 2 ratio.
    lower->addWidget(Frame5, 3);

    Frame6 = named(new QGroupBox(QStringLiteral("Winning Lines"), this), "Frame6");
    auto* wins = new QGridLayout(Frame6);
    List2 = named(new QListWidget(Frame6), "List2");
    List2->setFont(QFont(QStringLiteral("Courier New"), 10));
    List2->setUniformItemSizes(true);
    // The winning lines are for display only, so no line can be selected.
    List2->setSelectionMode(QAbstractItemView::NoSelection);
    Text3 = countBox(Frame6, "Text3");
    Command10 = named(new QPushButton(QStringLiteral("Print"), Frame6), "Command10");
    wins->addWidget(List2, 0, 0, 1, 3);
    wins->addWidget(new QLabel(QStringLiteral("Total Wins"), Frame6), 1, 0);
    wins->addWidget(Text3, 1, 1);
    wins->addWidget(Command10, 1, 2);
    lower->addWidget(Frame6, 2);
    // Stretch 1 gives the lower pair all the window height that the two top frames do not need.
    root->addLayout(lower, 1);

    // This is only the starting size; the layouts allow the window to be resized from it.
    resize(twipsToPixels(11400), twipsToPixels(9000));
}

// Each signal goes to the Form1 method named after its widget. QRadioButton::clicked fires on a
// user click, not on setChecked, so selecting a game option from code does not run its handler.
void Form1::connectHandlers() {
    connect(Option1, &QRadioButton::clicked, this, &Form1::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &Form1::Option2_Click);
    connect(Option3, &QRadioButton::clicked, this, &Form1::Option3_Click);
    connect(Option4, &QRadioButton::clicked, this, &Form1::Option4_Click);
    connect(Option5, &QRadioButton::clicked, this, &Form1::Option5_Click);
    connect(DTPicker1, &platform::DTPicker::Change, this, &Form1::DTPicker1_Change);
    connect(DTPicker2, &platform::DTPicker::Change, this, &Form1::DTPicker2_Change);
    connect(Image1, &platform::ImageBox::clicked, this, &Form1::Image1_Click);
    connect(Image3, &platform::ImageBox::clicked, this, &Form1::Image3_Click);

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form1::Command6_Click);
    connect(Command9, &QPushButton::clicked, this, &Form1::Command9_Click);
    connect(Command10, &QPushButton::clicked, this, &Form1::Command10_Click);
    connect(Command12, &QPushButton::clicked, this, &Form1::Command12_Click);
    connect(Command14, &QPushButton::clicked, this, &Form1::Command14_Click);

    connect(mnuResults, &QAction::triggered, this, &Form1::mnuResults_Click);
    connect(mnuLoadRTLs, &QAction::triggered, this, &Form1::mnuLoadRTLs_Click);
    connect(mnuName1, &QAction::triggered, this, &Form1::mnuName1_Click);
    connect(mnuName2, &QAction::triggered, this, &Form1::mnuName2_Click);
    connect(mnuName3, &QAction::triggered, this, &Form1::mnuName3_Click);
    connect(mnuName4, &QAction::triggered, this, &Form1::mnuName4_Click);
    connect(mnuName5, &QAction::triggered, this, &Form1::mnuName5_Click);
    connect(mnuprinters, &QAction::triggered, this, &Form1::mnuprinters_Click);
    connect(mnuTicketPrinting, &QAction::triggered, this, &Form1::mnuTicketPrinting_Click);
    connect(mnuDelete, &QAction::triggered, this, &Form1::mnuDelete_Click);
    connect(mnuFilter, &QAction::triggered, this, &Form1::mnuFilter_Click);
    connect(mnuImport, &QAction::triggered, this, &Form1::mnuImport_Click);
    connect(mnuExit, &QAction::triggered, this, &Form1::mnuExit_Click);
    connect(mnustandcreate, &QAction::triggered, this, &Form1::mnustandcreate_Click);
    connect(mnuStandOpen, &QAction::triggered, this, &Form1::mnuStandOpen_Click);
    connect(mnuWheelCreate, &QAction::triggered, this, &Form1::mnuWheelCreate_Click);
    // The lambda captures i by value, so each Open item calls mnuWheelItem_Click with its own
    // position; item 0 passes 0.
    for (int i = 0; i < 24; ++i) {
        connect(mnuWheelItem[i], &QAction::triggered, this, [this, i] { mnuWheelItem_Click(i); });
    }
    connect(mnuOptCreate, &QAction::triggered, this, &Form1::mnuOptCreate_Click);
    connect(mnupick3, &QAction::triggered, this, &Form1::mnupick3_Click);
    connect(mnupick4, &QAction::triggered, this, &Form1::mnupick4_Click);
    connect(mnuHelp, &QAction::triggered, this, &Form1::mnuHelp_Click);
    connect(mnuUpgrade, &QAction::triggered, this, &Form1::mnuUpgrade_Click);
    connect(mnuAbout, &QAction::triggered, this, &Form1::mnuAbout_Click);
    connect(mnuExitMenu, &QAction::triggered, this, &Form1::mnuExitMenu_Click);
}

Form1& mainWindow() {
    // Fetches the window registered under kName from platform::Windows as a Form1 and returns it
    // by reference.
    return *platform::Windows::get<Form1>(Form1::kName);
}
