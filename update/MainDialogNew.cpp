/*
 * The update dialog builds its widgets in code and leaves the update work to a CUpdateController
 * it creates from the options. It mirrors the controller through signals: state changes enable and
 * disable widgets, status, step and progress fill labels, and reports go to the text area. In
 * debug mode it holds CDebugWidget::makePanel as a factory and swaps the test panel at each
 * identification the controller announces. Both reject and closeEvent go through mayClose, so
 * Escape and closing the window follow one rule. showEvent sizes the window each time it is shown,
 * and moves it to a screen corner when auto-programming is pending.
 */
#include "MainDialogNew.h"

#include "DebugWidget.h"
#include "MessageBoxMessenger.h"
#include "UpdateRules.h"

#include "TextCatalogue.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The starting size outside debug mode, applied in the constructor.
constexpr int kInitialWidth = 470;
constexpr int kInitialHeight = 400;
constexpr int kScreenMargin = 50;
// The upper bound of the serial-number validator, which limits the entry to six digits.
constexpr int kLargestSerial = 999999;
// The smallest width of the text area in debug mode, kept beside the test panel.
constexpr int kDebugTextWidth = 320;
// The smallest screen the debug window is made for, less a window frame
// and a desktop panel: beyond it the test panel scrolls.
constexpr int kDebugMaxWidth = 1280 - 10;
constexpr int kDebugMaxHeight = 800 - 60;

// Packs the positional flags of the older constructor into one SUpdateOptions so that constructor
// can delegate.
SUpdateOptions optionsOf(bool bInstallAndTest, bool bForceBootloader, bool bForceApplication, bool bForceC,
                         bool bOwner, bool bAutoProgram, const QString& strSerialNumber,
                         const QString& strIgnoredPort, bool bDebug, const QString& strTestValuesPath)
{
    SUpdateOptions options;
    options.installAndTest = bInstallAndTest;
    options.forceBootloader = bForceBootloader;
    options.forceApplication = bForceApplication;
    options.forceC = bForceC;
    options.owner = bOwner;
    options.autoProgram = bAutoProgram;
    options.serialNumber = strSerialNumber;
    options.ignoredPort = strIgnoredPort;
    options.debug = bDebug;
    options.testValuesPath = strTestValuesPath;
    return options;
}

// Wide enough for "999999" and "2.25.AX" when the dialog takes its smallest size.
void fitVersionText(QLineEdit* pEdit)
{
    // The edit is measured with a sample string in its own font, plus 12 pixels of room, so the
    // minimum follows the font in use.
    pEdit->setMinimumWidth(pEdit->fontMetrics().horizontalAdvance(QStringLiteral("8888.88.AX")) + 12);
}

// A disabled edit works as a read-only display. Its text is set only by code, here by showVersions
// and by the constructor for the available versions.
QLineEdit* displayEdit(const QString& strName)
{
    auto* pEdit = new QLineEdit;
    pEdit->setObjectName(strName);
    pEdit->setEnabled(false);
    fitVersionText(pEdit);
    return pEdit;
}

// Platforms without a configured fixed font (offscreen) answer with the
// ordinary one; the family name and style hint find a monospaced one there.
QFont fixedPitchFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // QFontInfo reports the font actually resolved, not the one requested, so the check sees what
    // the platform delivered.
    if (!QFontInfo(font).fixedPitch()) {
        font.setFamily(QStringLiteral("monospace"));
        font.setStyleHint(QFont::TypeWriter);
    }
    return font;
}

QLabel* catalogueLabel(ECatalogueText entry)
{
    return new QLabel(catalogueString(entry));
}

} // namespace

// Delegates to the options constructor with a default-constructed SSetup.
CMainDialogNew::CMainDialogNew(bool bInstallAndTest, bool bForceBootloader, bool bForceApplication, bool bForceC,
                               bool bOwner, bool bAutoProgram, QString strSerialNumber, QString strIgnoredPort,
                               bool bDebug, QString strTestValuesPath, QWidget* parent)
    : CMainDialogNew(optionsOf(bInstallAndTest, bForceBootloader, bForceApplication, bForceC, bOwner, bAutoProgram,
                               strSerialNumber, strIgnoredPort, bDebug, strTestValuesPath),
                     SSetup(), parent)
{
}

CMainDialogNew::CMainDialogNew(const SUpdateOptions& options, const SSetup& setup, QWidget* parent)
    : QDialog(parent)
    , m_pBoxes(std::make_unique<CMessageBoxMessenger>(this))
{
    // A messenger given in the setup takes the place of the message boxes. m_pBoxes is created in
    // either case and owned by the dialog, so the fallback is always there.
    m_pMessenger = setup.pMessenger ? setup.pMessenger : m_pBoxes.get();
    // Outside debug mode there is no factory, so replaceTestPanel only removes a panel and never
    // adds one.
    if (options.debug)
        m_TestPanelFactory = &CDebugWidget::makePanel;
    m_pController = new CUpdateController(options, setup.environment, m_pMessenger, this);
    // The widgets must exist before anything below uses them: the title, the status, the signal
    // connections, and setDebugOutput.
    buildWidgets();

    const QString strFamily = m_pController->familyName();
    m_pTitle->setText(QStringLiteral("Orvelle\nUpdate-Zyvent") + tr("-%1").arg(QLatin1String(ProgramVersion)));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    if (!QCoreApplication::applicationName().isEmpty())
        setWindowTitle(QCoreApplication::applicationName());
    // Status and state are read directly from the controller, because signals sent before
    // connectController would not reach the dialog.
    showStatus(m_pController->statusText());
    connectController();
    showState(m_pController->state());

    connect(m_pBurn, &QPushButton::clicked, this, &CMainDialogNew::on_ButtonBurn_clicked);
    connect(m_pClose, &QPushButton::clicked, this, &CMainDialogNew::on_ButtonClose_clicked);
    connect(m_pDeIce, &QCheckBox::clicked, this, &CMainDialogNew::on_ButtonDeIce_clicked);

    // The text area is shown in install-and-test mode and in debug mode, and the panel area only
    // in debug mode.
    m_pTextArea->setVisible(options.installAndTest || options.debug);
    m_pTestPanelScroll->setVisible(options.debug);
    if (options.debug) {
        // From now on the controller writes into the text area, which is why the destructor
        // deletes the controller first.
        m_pController->setDebugOutput(m_pTextArea);
        // The panels' reports are fixed-column text, up to 300 characters a line.
        m_pTextArea->setFont(fixedPitchFont());
        m_pTextArea->setLineWrapMode(QTextEdit::NoWrap);
        m_pTextArea->setMinimumWidth(kDebugTextWidth);
    } else {
        resize(kInitialWidth, kInitialHeight);
    }

    // The available versions are shown once; the unit's own versions arrive later through
    // signalVersions.
    m_pAvailableApplication->setText(CUpdateRules::versionText(m_pController->availableApplication().main,
                                                               m_pController->availableApplication().sub));
    m_pAvailableBootloader->setText(CUpdateRules::versionText(m_pController->availableBootloader().main,
                                                              m_pController->availableBootloader().sub));

    // textEdited fires only for the user's typing, not for setText. Serial numbers sent by the
    // controller through signalSerialEntry are therefore not fed back to it.
    connect(m_pSerial, &QLineEdit::textEdited, this, &CMainDialogNew::on_TextEditedIdentData);
    // The controller is started only after every connection is made, so the signals it sends at
    // start reach the widgets.
    m_pController->start();

    if (options.installAndTest)
        m_pBurn->setText(CUpdateRules::text(TC_InstallAndTest, strFamily));
    // The de-icing group is shown only with the owner option.
    m_pDeIceGroup->setVisible(options.owner);
    m_pDeIce->setStyleSheet(QStringLiteral("QCheckBox:checked { background:yellow;}"));
}

CMainDialogNew::~CMainDialogNew()
{
    // The controller goes first: it may still hold the text area as its debug output.
    delete m_pController;
    m_pController = nullptr;
}

void CMainDialogNew::buildWidgets()
{
    // The layout is parented to the dialog, so it becomes the dialog's layout, and showEvent's
    // layout() finds it.
    auto* pMain = new QVBoxLayout(this);

    m_pTitle = new QLabel;
    m_pTitle->setObjectName(QStringLiteral("labelTitle"));
    QFont titleFont = m_pTitle->font();
    titleFont.setItalic(true);
    titleFont.setPointSize(16);
    titleFont.setWeight(QFont::Bold);
    m_pTitle->setFont(titleFont);
    pMain->addWidget(m_pTitle);

    m_pStatus = new QLabel;
    m_pStatus->setObjectName(QStringLiteral("labelStatus"));
    m_pStatus->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    pMain->addWidget(m_pStatus);

    auto* pPanels = new QHBoxLayout;
    m_pTextArea = new QTextEdit;
    m_pTextArea->setObjectName(QStringLiteral("textEdit"));
    m_pTextArea->setReadOnly(true);
    pPanels->addWidget(m_pTextArea);
    m_pTestPanelArea = new QWidget;
    m_pTestPanelArea->setObjectName(QStringLiteral("testPanelArea"));
    m_pTestPanelLayout = new QVBoxLayout(m_pTestPanelArea);
    m_pTestPanelLayout->setContentsMargins(0, 0, 0, 0);
    // On a small screen the panel scrolls rather than pushing the window
    // (and its buttons) beyond the screen's edge.
    m_pTestPanelScroll = new QScrollArea;
    m_pTestPanelScroll->setObjectName(QStringLiteral("testPanelScroll"));
    m_pTestPanelScroll->setFrameShape(QFrame::NoFrame);
    m_pTestPanelScroll->setWidgetResizable(true);
    m_pTestPanelScroll->setWidget(m_pTestPanelArea);
    // Stretch 1 on the scroll area and none on the text area: extra width goes to the test panel.
    pPanels->addWidget(m_pTestPanelScroll, 1);
    // Height beyond what the groups below need goes to the panels.
    pMain->addLayout(pPanels, 1);

    auto* pDeviceGroup = new QGroupBox(catalogueString(TC_ZyventDevice));
    pDeviceGroup->setObjectName(QStringLiteral("groupDevice"));
    auto* pGrid = new QGridLayout(pDeviceGroup);
    m_pSerial = new QLineEdit;
    m_pSerial->setObjectName(QStringLiteral("lineEditSerial"));
    // The validator takes only whole numbers from 0 to 999999, so a sign or a seventh digit cannot
    // be typed.
    m_pSerial->setValidator(new QIntValidator(0, kLargestSerial, m_pSerial));
    fitVersionText(m_pSerial);
    m_pBoard = displayEdit(QStringLiteral("lineEditBoard"));
    m_pApplication = displayEdit(QStringLiteral("lineEditApplication"));
    m_pBootloader = displayEdit(QStringLiteral("lineEditBootloader"));
    pGrid->addWidget(catalogueLabel(TC_SerialNumberLabel), 0, 0);
    pGrid->addWidget(m_pSerial, 0, 1);
    pGrid->addWidget(catalogueLabel(TC_BoardVersionLabel), 0, 2);
    pGrid->addWidget(m_pBoard, 0, 3);
    pGrid->addWidget(catalogueLabel(TC_ApplicationVersionLabel), 1, 0);
    pGrid->addWidget(m_pApplication, 1, 1);
    pGrid->addWidget(catalogueLabel(TC_BootloaderVersionLabel), 1, 4);
    pGrid->addWidget(m_pBootloader, 1, 5);
    pMain->addWidget(pDeviceGroup);

    m_pDeIceGroup = new QGroupBox(catalogueString(TC_DeIcingFunction));
    m_pDeIceGroup->setObjectName(QStringLiteral("groupDeIce"));
    auto* pDeIceLayout = new QVBoxLayout(m_pDeIceGroup);
    pDeIceLayout->addSpacing(5);
    auto* pDeIceRow = new QHBoxLayout;
    m_pDeIce = new QCheckBox(catalogueString(TC_DeIcingOutsideWall));
    m_pDeIce->setObjectName(QStringLiteral("checkBoxDeIce"));
    pDeIceRow->addStretch();
    pDeIceRow->addWidget(m_pDeIce);
    pDeIceRow->addStretch();
    pDeIceLayout->addLayout(pDeIceRow);
    pDeIceLayout->addSpacing(5);
    pMain->addWidget(m_pDeIceGroup);

    auto* pAvailableGroup = new QGroupBox(catalogueString(TC_AvailableSoftware));
    pAvailableGroup->setObjectName(QStringLiteral("groupAvailable"));
    auto* pAvailable = new QHBoxLayout(pAvailableGroup);
    m_pAvailableApplication = displayEdit(QStringLiteral("lineEditAvailableApplication"));
    m_pAvailableBootloader = displayEdit(QStringLiteral("lineEditAvailableBootloader"));
    pAvailable->addWidget(catalogueLabel(TC_AvailableApplicationLabel));
    pAvailable->addWidget(m_pAvailableApplication);
    pAvailable->addWidget(catalogueLabel(TC_AvailableBootloaderLabel));
    pAvailable->addWidget(m_pAvailableBootloader);
    pMain->addWidget(pAvailableGroup);

    m_pStep = new QLabel;
    m_pStep->setObjectName(QStringLiteral("labelStep"));
    m_pStep->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    pMain->addWidget(m_pStep);
    m_pProgress = new QProgressBar;
    m_pProgress->setObjectName(QStringLiteral("progressBar"));
    // The bar shows a percentage; showState sets 100 when the update has completed.
    m_pProgress->setRange(0, 100);
    pMain->addWidget(m_pProgress);
    m_pWarning = new QLabel;
    m_pWarning->setObjectName(QStringLiteral("labelWarning"));
    m_pWarning->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    pMain->addWidget(m_pWarning);

    auto* pButtons = new QHBoxLayout;
    m_pBurn = new QPushButton(catalogueString(TC_UpdateFirmware));
    m_pBurn->setObjectName(QStringLiteral("ButtonBurn"));
    // Without autoDefault, Enter in the serial edit does not press Burn or Close.
    m_pBurn->setAutoDefault(false);
    m_pClose = new QPushButton(catalogueString(TC_Close));
    m_pClose->setObjectName(QStringLiteral("ButtonClose"));
    m_pClose->setAutoDefault(false);
    pButtons->addWidget(m_pBurn);
    pButtons->addWidget(m_pClose);
    pMain->addLayout(pButtons);
}

void CMainDialogNew::connectController()
{
    CUpdateController* c = m_pController;
    connect(c, &CUpdateController::signalState, this, &CMainDialogNew::showState);
    connect(c, &CUpdateController::signalStatus, this, &CMainDialogNew::showStatus);
    connect(c, &CUpdateController::signalVersions, this, &CMainDialogNew::showVersions);
    // setText does not emit textEdited, so this does not loop back into serialEntryEdited.
    connect(c, &CUpdateController::signalSerialEntry, m_pSerial, &QLineEdit::setText);
    // The controller can enable Burn on its own, apart from showState, which enables it only in
    // the ready state.
    connect(c, &CUpdateController::signalUpdateAllowed, m_pBurn, &QPushButton::setEnabled);
    connect(c, &CUpdateController::signalDeIcingChecked, m_pDeIce, &QCheckBox::setChecked);
    connect(c, &CUpdateController::signalProgress, m_pProgress, &QProgressBar::setValue);
    connect(c, &CUpdateController::signalStep, this, &CMainDialogNew::showStep);
    // Reports are painted at once, not at the next pass of the event loop, so each line shows as
    // it arrives.
    connect(c, &CUpdateController::signalReport, this, [this](const QString& strText) { appendDebugText(strText, true); });
    connect(c, &CUpdateController::signalReportCleared, m_pTextArea, &QTextEdit::clear);
    // Each identification replaces the test panel, even when the panel's own "Get Ident" started
    // it.
    connect(c, &CUpdateController::signalUnitIdentified, this, &CMainDialogNew::replaceTestPanel);
    connect(c, &CUpdateController::signalFinished, this, &CMainDialogNew::signalQuit);
}

// The widgets of a state; the status line arrives separately.
void CMainDialogNew::showState(int nState)
{
    // Every state starts from the same base: no progress, no warning, serial locked, Burn off,
    // Close on. The switch then turns on only what the state needs.
    m_pProgress->setEnabled(false);
    m_pProgress->setValue(0);
    // During an update the step label keeps the running step and its time left, which showStep
    // keeps up to date.
    if (nState != CUpdateRules::ST_Updating)
        m_pStep->clear();
    m_pWarning->clear();
    m_pSerial->setReadOnly(true);
    m_pSerial->setEnabled(false);
    m_pBurn->setEnabled(false);
    m_pClose->setEnabled(true);
    switch (nState) {
    case CUpdateRules::ST_Ready:
        m_pBurn->setEnabled(true);
        break;
    case CUpdateRules::ST_Updating:
        m_pProgress->setEnabled(true);
        // The warning is rich text: a small heading in dark red italics around the catalogue's
        // text.
        m_pWarning->setText(QStringLiteral("<h4><span style=\"color:#aa0000;\"><i>")
                            + catalogueString(TC_DoNotDisconnect) + QStringLiteral("</i></span></h4>"));
        m_pClose->setEnabled(false);
        break;
    case CUpdateRules::ST_Completed:
        m_pProgress->setEnabled(true);
        m_pProgress->setValue(100);
        break;
    case CUpdateRules::ST_SerialNeeded:
        m_pSerial->setReadOnly(false);
        m_pSerial->setEnabled(true);
        break;
    case CUpdateRules::ST_Restart:
        m_pClose->setEnabled(false);
        break;
    default:
        break;
    }
    // De-icing can be switched only while the unit is ready, up to date, or running its
    // application.
    m_pDeIce->setEnabled(nState == CUpdateRules::ST_Ready || nState == CUpdateRules::ST_UpToDate
                         || nState == CUpdateRules::ST_ApplicationRuns);
    // No single operation or test case may talk to the unit between the
    // packets of an update, while the update waits for the unit's restart,
    // or before a unit whose swap went unanswered has restarted (the panel
    // can swap too).
    m_pTestPanelArea->setEnabled(nState != CUpdateRules::ST_Updating && nState != CUpdateRules::ST_Restart
                                 && nState != CUpdateRules::ST_SwapUnknown);
}

void CMainDialogNew::showStatus(const QString& strText)
{
    m_pStatus->setText(strText);
    // The label is painted at once rather than at the next pass of the event loop.
    repaint();
}

void CMainDialogNew::showStep(const QString& strStep, int nSecondsLeft)
{
    // An empty step clears the label. Otherwise the label shows the step, an en dash, and the
    // controller's text for the seconds left, so a step "X" shows as "X – " followed by that time.
    m_pStep->setText(strStep.isEmpty() ? QString()
                                       : strStep + QStringLiteral(" \u2013 ")
                             + CUpdateController::timeLeftText(nSecondsLeft));
}

void CMainDialogNew::showVersions(const QString& strBoard, const QString& strApplication,
                                  const QString& strBootloader)
{
    m_pBoard->setText(strBoard);
    m_pApplication->setText(strApplication);
    m_pBootloader->setText(strBootloader);
}

void CMainDialogNew::replaceTestPanel(EFamily family, quint32 nSerial)
{
    // The panel's own "Get Ident" identifies the unit: the old panel may be
    // on the stack, so it is retired now (disabled: its test run stops
    // ticking) and deleted once control is back in the event loop.
    if (m_pTestPanel) {
        m_pTestPanelLayout->removeWidget(m_pTestPanel);
        m_pTestPanel->setEnabled(false);
        m_pTestPanel->hide();
        m_pTestPanel->deleteLater();
        m_pTestPanel = nullptr;
    }
    // The old panel is removed even without a factory, so a stale panel never stays on screen.
    if (!m_TestPanelFactory)
        return;
    m_pTestPanel = m_TestPanelFactory(this, family, nSerial);
    // The factory may return null; the panel area then stays empty until the next identification.
    if (m_pTestPanel)
        m_pTestPanelLayout->addWidget(m_pTestPanel);
}

void CMainDialogNew::appendDebugText(const QString& strText, bool bRepaint)
{
    m_pTextArea->append(strText);
    if (bRepaint)
        m_pTextArea->repaint();
}

void CMainDialogNew::on_ButtonClose_clicked()
{
    close();
}

void CMainDialogNew::on_ButtonBurn_clicked()
{
    m_pController->runUpdate();
}

void CMainDialogNew::on_DeviceListChanged()
{
    m_pController->deviceListChanged();
}

void CMainDialogNew::on_TextEditedIdentData()
{
    m_pController->serialEntryEdited(m_pSerial->text());
}

// These four upload wrappers return the controller's result to their caller unchanged.
bool CMainDialogNew::on_ButtonAppl_clicked()
{
    return m_pController->uploadApplication();
}

bool CMainDialogNew::on_ButtonCC3200_clicked()
{
    return m_pController->uploadWifi();
}

bool CMainDialogNew::on_ButtonCC3200bridge_clicked()
{
    return m_pController->uploadWifiBridge();
}

bool CMainDialogNew::on_ButtonBootLdr_clicked()
{
    return m_pController->uploadBootloader();
}

// While images are written the window stays (the unit must not be left
// half-written); while the sequence waits for the unit's restart, closing
// ends the wait and the sequence.
bool CMainDialogNew::mayClose()
{
    // While the controller reports an update in progress, closing is refused outright.
    if (m_pController->isUpdating())
        return false;
    // While waiting for the unit's restart, the waits are cancelled first, and closing is then
    // allowed.
    if (m_pController->isWaitingForRestart())
        m_pController->cancelWaits();
    return true;
}

void CMainDialogNew::reject()
{
    // reject covers Escape; closeEvent covers the window's close button and close(), which the
    // Close button calls.
    if (mayClose())
        QDialog::reject();
}

void CMainDialogNew::closeEvent(QCloseEvent* event)
{
    if (!mayClose()) {
        // Ignoring the event keeps the window open.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void CMainDialogNew::onTimerCurrentInfo()
{
    m_pController->reportCurrentValues();
}

void CMainDialogNew::on_ButtonDeIce_clicked(bool bChecked)
{
    // clicked fires only on the user's click, not on setChecked, so signalDeIcingChecked does not
    // loop back into switchDeIcing.
    m_pController->switchDeIcing(bChecked);
}

void CMainDialogNew::showEvent(QShowEvent* event)
{
    // The smallest size the layout allows, then (auto-program) the top right
    // corner of the screen, 50 pixels from its edges, out of the way.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The layout is activated first so that it has already set the dialog's minimum size.
    // resize(10, 10) is then held at that minimum, the smallest size the layout allows.
    if (layout())
        layout()->activate();
    resize(10, 10);
    // With the debug panels: as much of them as a 1280 x 800 screen holds.
    if (m_pTestPanelScroll->isVisibleTo(this)) {
        const QSize panel = m_pTestPanelArea->sizeHint();
        const QSize wanted(width() + panel.width(), height() + panel.height());
        // The panel's size hint is added to the minimum, then limited to the debug maximum. For
        // example, a minimum of 600 x 500 and a panel hint of 900 x 400 give 1500 x 900, which
        // becomes 1270 x 740.
        resize(qMin(wanted.width(), kDebugMaxWidth), qMin(qMax(wanted.height(), height()), kDebugMaxHeight));
    }
    if (m_pController->isAutoStartPending()) {
        if (const QScreen* pScreen = QGuiApplication::primaryScreen()) {
            const QRect available = pScreen->availableGeometry();
            // x places the frame's right edge 50 pixels inside the available area's right edge,
            // and y is 50. For example, an available area at 0, 0 that is 1920 wide, with a frame
            // 500 wide, gives x = 1370.
            move(available.x() + available.width() - kScreenMargin - frameGeometry().width(),
                 kScreenMargin);
        }
    }
    // The base handler runs after the size and position are settled.
    QDialog::showEvent(event);
}
