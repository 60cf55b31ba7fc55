/*
 * Base of the per-family test panels. It has a common area with report buttons, secondary-log
 * controls, update buttons forwarded to the dialog and the test-case row, and a family area below
 * that a subclass fills. makePanel picks the subclass by family. A subclass hands its CTestSession
 * to setSession(), which parents it and wires its signals to the test-case box, the countdown
 * display and the debug text; the box in turn selects cases in the session. Device and messenger
 * are looked up through the dialog at each use, and actions do nothing when there is none.
 */
#include "DebugWidget.h"

#include "DebugDravik70.h"
#include "DebugReports.h"
#include "DebugZyvent100.h"
#include "MainDialogNew.h"
#include "TestSession.h"
#include "UpdateMessenger.h"

#include "PC/FanBase.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The widest text of an absolute-humidity edit.
const QString kWidestHumidity = QStringLiteral("g/Kg: 88.88, g/m³: 88.88");

} // namespace

CDebugWidget::CDebugWidget(CMainDialogNew* pDialog, QWidget* parent)
    : QWidget(parent)
    , m_pDialog(pDialog)
{
    setObjectName(QStringLiteral("debugWidget"));
    m_pCommonArea = new QWidget(this);
    m_pCommonArea->setObjectName(QStringLiteral("commonArea"));
    // The family panel fills it; the layout below adopts it.
    m_pFamilyArea = new QWidget;
    m_pFamilyArea->setObjectName(QStringLiteral("familyArea"));

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pCommonArea);
    pLayout->addWidget(m_pFamilyArea);
    pLayout->addStretch();
    // The common area is built here, before any subclass runs, because setSession() connects to
    // its counter display and automatic check box.
    buildCommonArea();

    // Without a dialog the path stays empty; subclass constructors read it, and it is set before
    // them since the base constructor finishes first.
    m_strTestFilePath = pDialog ? pDialog->testValuesPath() : QString();
}

CDebugWidget::~CDebugWidget() = default;

QWidget* CDebugWidget::makePanel(CMainDialogNew* pDialog, EFamily family, quint32 nSerialNumber)
{
    // Only FAM_70 gets the 70-family panel; FAM_100 and any other value fall through to the
    // 100-family panel, which receives the serial number.
    switch (family) {
    case FAM_70: return new CDebugDravik70(pDialog);
    case FAM_100: break;
    }
    return new CDebugZyvent100(pDialog, nSerialNumber);
}

void CDebugWidget::addRoom(QHBoxLayout* pRow, int nPixels)
{
    // Fixed horizontal room: a preferred width of nPixels and no height.
    pRow->addSpacerItem(new QSpacerItem(nPixels, 0, QSizePolicy::Preferred, QSizePolicy::Minimum));
}

QComboBox* CDebugWidget::itemBox(const QStringList& items, const QString& strName)
{
    auto* pBox = new QComboBox;
    pBox->setObjectName(strName);
    pBox->addItems(items);
    return pBox;
}

QLineEdit* CDebugWidget::addEdit(QHBoxLayout* pRow, const QString& strLabel, const QString& strName, int nWidth)
{
    auto* pEdit = new QLineEdit;
    pEdit->setObjectName(strName);
    // A width of zero or less means the width of the widest humidity text plus 16 pixels; a
    // positive width is used exactly.
    pEdit->setFixedWidth(nWidth > 0 ? nWidth : pEdit->fontMetrics().horizontalAdvance(kWidestHumidity) + 16);
    pRow->addWidget(new QLabel(strLabel));
    pRow->addWidget(pEdit);
    // inputsEdited is virtual, so this connection reaches the subclass's override for every edit
    // made here.
    connect(pEdit, &QLineEdit::textChanged, this, &CDebugWidget::inputsEdited);
    return pEdit;
}

QPushButton* CDebugWidget::addButton(QHBoxLayout* pRow, const char* pszText, const QString& strName)
{
    // Callers mark the texts with QT_TR_NOOP; the translation is looked up here.
    auto* pButton = new QPushButton(tr(pszText));
    pButton->setObjectName(strName);
    pButton->setAutoDefault(false);
    pRow->addWidget(pButton);
    return pButton;
}

void CDebugWidget::buildCommonArea()
{
    auto* pRows = new QVBoxLayout(m_pCommonArea);
    pRows->setContentsMargins(0, 0, 0, 0);

    auto* pRow1 = new QHBoxLayout;
    connect(addButton(pRow1, QT_TR_NOOP("Get Ident"), QStringLiteral("ButtonIdent")), &QPushButton::clicked, this,
            &CDebugWidget::slotButtonIdent);
    connect(addButton(pRow1, QT_TR_NOOP("Report Time"), QStringLiteral("ButtonRepTime")), &QPushButton::clicked,
            this, &CDebugWidget::slotButtonRepTime);
    connect(addButton(pRow1, QT_TR_NOOP("Get Counters"), QStringLiteral("ButtonRepCnt")), &QPushButton::clicked,
            this, &CDebugWidget::slotButtonRepCnt);
    connect(addButton(pRow1, QT_TR_NOOP("Get Part Table"), QStringLiteral("ButtonGetPT")), &QPushButton::clicked,
            this, &CDebugWidget::slotButtonGetPT);
    connect(addButton(pRow1, QT_TR_NOOP("Calc.Ave.Sensor Values"), QStringLiteral("ButtonCalcAveSenVal")),
            &QPushButton::clicked, this, &CDebugWidget::slotCalcAveSenVal);
    pRow1->addStretch();
    pRows->addLayout(pRow1);

    // Rows short enough for the panel and the text area beside it to fit a
    // screen of 1280 pixels: the memory dump beside the primary log, the
    // secondary-log controls on two lines of their own.
    auto* pRowLogs = new QHBoxLayout;
    connect(addButton(pRowLogs, QT_TR_NOOP("Report Prim Log"), QStringLiteral("ButtonRepPrimLog")),
            &QPushButton::clicked, this, &CDebugWidget::slotButtonRepPrimLog);
    connect(addButton(pRowLogs, QT_TR_NOOP("Erase Log Data"), QStringLiteral("ButtonClearLog")),
            &QPushButton::clicked, this, &CDebugWidget::slotButtonClearLog);
    addRoom(pRowLogs, 20);
    pRowLogs->addWidget(new QLabel(tr("Dump Address:")));
    m_pDumpAddress = new QLineEdit;
    m_pDumpAddress->setObjectName(QStringLiteral("lineEditDumpAddress"));
    m_pDumpAddress->setFixedWidth(100);
    pRowLogs->addWidget(m_pDumpAddress);
    connect(addButton(pRowLogs, QT_TR_NOOP("Dump Memory"), QStringLiteral("ButtonDumpMem")), &QPushButton::clicked,
            this, &CDebugWidget::slotButtonDumpMem);
    pRowLogs->addStretch();
    pRows->addLayout(pRowLogs);

    auto* pRow2 = new QHBoxLayout;
    auto* pSecLog = new QVBoxLayout;
    auto* pSecLogButtons = new QHBoxLayout;
    pSecLogButtons->addWidget(new QLabel(tr("Secondary Log:")));
    connect(addButton(pSecLogButtons, QT_TR_NOOP("Get Sec Log Cnt"), QStringLiteral("ButtonGetSecLogCnt")),
            &QPushButton::clicked, this, &CDebugWidget::slotGetSecLogCnt);
    m_pSpan = new QComboBox;
    m_pSpan->setObjectName(QStringLiteral("comboSpan"));
    // The item index is the time span (0 quarter hour, 1 day, 2 month); the
    // texts also name the span in the reports.
    m_pSpan->addItems({ QStringLiteral("15 min"), QStringLiteral("1 day"), QStringLiteral("30 days") });
    pSecLogButtons->addWidget(m_pSpan);
    connect(addButton(pSecLogButtons, QT_TR_NOOP("Check Sec Log"), QStringLiteral("ButtonCheckSecLog")),
            &QPushButton::clicked, this, &CDebugWidget::slotCheckSecLog);
    connect(addButton(pSecLogButtons, QT_TR_NOOP("Erase Sec Log"), QStringLiteral("ButtonEraseSecLog")),
            &QPushButton::clicked, this, &CDebugWidget::slotEraseSecLog);
    connect(addButton(pSecLogButtons, QT_TR_NOOP("Report Sec Log"), QStringLiteral("ButtonRepSecLog")),
            &QPushButton::clicked, this, &CDebugWidget::slotRepSecLog);
    pSecLog->addLayout(pSecLogButtons);
    auto* pSelection = new QHBoxLayout;
    m_pReportSelection = new QButtonGroup(this);
    // The button ids are 0 to 4. slotRepSecLog() turns ids 1 to 4 into its four flags, and id 0,
    // Report All, sets none.
    const char* const selections[] = { QT_TR_NOOP("Report All"), QT_TR_NOOP("10 Youngest"),
                                       QT_TR_NOOP("100 Youngest"), QT_TR_NOOP("10 Oldest"),
                                       QT_TR_NOOP("100 Oldest") };
    for (int i = 0; i < 5; ++i) {
        auto* pRadio = new QRadioButton(tr(selections[i]));
        pRadio->setObjectName(QStringLiteral("radioReport%1").arg(i));
        m_pReportSelection->addButton(pRadio, i);
        pSelection->addWidget(pRadio);
    }
    m_pReportSelection->button(0)->setChecked(true);
    pSelection->addStretch();
    pSecLog->addLayout(pSelection);
    pRow2->addLayout(pSecLog);
    pRows->addLayout(pRow2);

    auto* pRow3 = new QHBoxLayout;
    QPushButton* pApplication = addButton(pRow3, QT_TR_NOOP("Update Application"), QStringLiteral("ButtonAppl"));
    QPushButton* pWifi = addButton(pRow3, QT_TR_NOOP("Update CC3200"), QStringLiteral("ButtonCC3200"));
    QPushButton* pBootloader = addButton(pRow3, QT_TR_NOOP("Update Bootloader"), QStringLiteral("ButtonBootLdr"));
    // Without a dialog the three update buttons stay unconnected.
    if (m_pDialog) {
        connect(pApplication, &QPushButton::clicked, m_pDialog, &CMainDialogNew::on_ButtonAppl_clicked);
        connect(pWifi, &QPushButton::clicked, m_pDialog, &CMainDialogNew::on_ButtonCC3200_clicked);
        connect(pBootloader, &QPushButton::clicked, m_pDialog, &CMainDialogNew::on_ButtonBootLdr_clicked);
    }
    connect(addButton(pRow3, QT_TR_NOOP("Swap Boot"), QStringLiteral("ButtonSwap")), &QPushButton::clicked, this,
            &CDebugWidget::slotButtonSwap);
    connect(addButton(pRow3, QT_TR_NOOP("Get Wifi Data Debug"), QStringLiteral("ButtonWifiDataDebug")),
            &QPushButton::clicked, this, &CDebugWidget::slotButtonWifiDataDebug);
    pRow3->addStretch();
    pRows->addLayout(pRow3);

    // The test-case controls on a line of their own, for the panel's width.
    auto* pRow4 = new QHBoxLayout;
    pRow4->addWidget(new QLabel(tr("Test case:")));
    m_pTestCase = new QComboBox;
    m_pTestCase->setObjectName(QStringLiteral("comboTestCase"));
    m_pTestCase->setMinimumContentsLength(12);
    m_pTestCase->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    pRow4->addWidget(m_pTestCase);
    // Shows four digits of the session's countdown.
    m_pCounter = new QLCDNumber(4);
    m_pCounter->setObjectName(QStringLiteral("lcdCounter"));
    m_pCounter->setSegmentStyle(QLCDNumber::Flat);
    m_pCounter->setMinimumWidth(60);
    pRow4->addWidget(m_pCounter);
    connect(addButton(pRow4, QT_TR_NOOP("(Re)load Test File"), QStringLiteral("ButtonReloadTestFile")),
            &QPushButton::clicked, this, &CDebugWidget::ReloadTestFile);
    m_pAutomatic = new QCheckBox(tr("Automatic Test Mode"));
    m_pAutomatic->setObjectName(QStringLiteral("checkBoxAutomatic"));
    pRow4->addWidget(m_pAutomatic);
    pRow4->addStretch();
    pRows->addLayout(pRow4);

    // Connected last, after the box is built, so setting it up fires nothing.
    connect(m_pTestCase, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDebugWidget::comboTestCase_curIndexChanged);
}

CFanBase* CDebugWidget::device() const
{
    // Null when the panel has no dialog; otherwise whatever device the controller holds now, which
    // may itself be null.
    return m_pDialog ? m_pDialog->controller()->device() : nullptr;
}

CUpdateMessenger* CDebugWidget::messenger() const
{
    return m_pDialog ? m_pDialog->messenger() : nullptr;
}

void CDebugWidget::report(const QString& strText)
{
    // A null string means there is nothing to report; an empty but non-null text is still
    // appended.
    if (!strText.isNull() && m_pDialog)
        m_pDialog->appendDebugText(strText, true);
}

void CDebugWidget::setSession(CTestSession* pSession)
{
    m_pSession = pSession;
    // Parented to the panel so the session is deleted with it.
    pSession->setParent(this);
    // Ticks wait while the panel is disabled: the dialog disables it while an
    // update writes the unit's flash, and retires it when a new unit appears.
    pSession->setBusyCheck([this] { return !isEnabled(); });
    connect(pSession, &CTestSession::signalCasesChanged, this, &CDebugWidget::fillTestCaseBox);
    connect(pSession, &CTestSession::signalCurrentCase, this, &CDebugWidget::showCurrentCase);
    connect(pSession, &CTestSession::signalCountdown, m_pCounter, QOverload<int>::of(&QLCDNumber::display));
    connect(pSession, &CTestSession::signalNothingRecorded, this,
            [this](int, const QString& strText) { report(strText); });
    connect(m_pAutomatic, &QCheckBox::toggled, pSession, &CTestSession::setAutomatic);
    // toggled fires only on later changes, so the box's present state is applied once here.
    pSession->setAutomatic(m_pAutomatic->isChecked());
}

// A refilled box selects what the session selected, without applying it
// again through the box: the session applies it itself.
void CDebugWidget::fillTestCaseBox(const QStringList& names, int nCurrent)
{
    const QSignalBlocker blocker(m_pTestCase);
    m_pTestCase->clear();
    // Each item's data is its row in names, which is the case number the session expects. An
    // nCurrent of -1 leaves nothing selected.
    for (int i = 0; i < names.size(); ++i)
        m_pTestCase->addItem(names.at(i), i);
    m_pTestCase->setCurrentIndex(nCurrent);
}

void CDebugWidget::showCurrentCase(int nCase)
{
    const QSignalBlocker blocker(m_pTestCase);
    // findData returns -1 for an unknown case, which clears the selection.
    m_pTestCase->setCurrentIndex(m_pTestCase->findData(nCase));
}

int CDebugWidget::testCaseRow() const
{
    if (!m_pSession || m_pTestCase->currentIndex() < 0)
        return -1;
    bool bOk = false;
    const int nRow = m_pTestCase->currentData().toInt(&bOk);
    // -1 when there is no session, nothing is selected, or the item data is no valid row. With 5
    // cases, data 5 gives -1.
    return bOk && nRow >= 0 && nRow < m_pSession->file().caseCount() ? nRow : -1;
}

// Does nothing here; family panels override it.
void CDebugWidget::slotButtonSetSensorValues()
{
}

void CDebugWidget::ReloadTestFile()
{
    if (m_pSession)
        m_pSession->reload();
}

void CDebugWidget::comboTestCase_curIndexChanged(int nIndex)
{
    // -1 arrives when the box is emptied without the blocker; it selects nothing.
    if (nIndex >= 0)
        applyTestCase(m_pTestCase->currentIndex());
}

void CDebugWidget::applyTestCase(int nIndex)
{
    if (!m_pSession || nIndex < 0 || nIndex >= m_pTestCase->count())
        return;
    // The item data, not the position, is the case number.
    m_pSession->selectCase(m_pTestCase->itemData(nIndex).toInt());
}

void CDebugWidget::slotTimerTimeOutAll()
{
    // Each timer tick is forwarded; the session's busy check decides whether it waits.
    if (m_pSession)
        m_pSession->tick();
}

void CDebugWidget::slotButtonIdent()
{
    if (!m_pDialog)
        return;
    // Replaces this panel; the dialog deletes it once this handler has returned.
    CUpdateController* pController = m_pDialog->controller();
    // The device is evaluated first so the state is decided on fresh data.
    pController->evaluateDevice();
    pController->decideState();
}

void CDebugWidget::slotButtonRepTime()
{
    if (CFanBase* pDevice = device())
        report(CDebugReports::runningTime(*pDevice));
}

void CDebugWidget::slotButtonRepCnt()
{
    if (CFanBase* pDevice = device())
        report(CDebugReports::counters(*pDevice));
}

void CDebugWidget::slotButtonGetPT()
{
    if (CFanBase* pDevice = device())
        report(CDebugReports::partitionTable(*pDevice));
}

void CDebugWidget::slotCalcAveSenVal()
{
    if (CFanBase* pDevice = device())
        pDevice->calcAveSenVal();
}

// The unit's tool never had a memory dump or a log erase behind these buttons.
void CDebugWidget::slotButtonDumpMem()
{
}

void CDebugWidget::slotButtonClearLog()
{
}

void CDebugWidget::slotButtonRepPrimLog()
{
    if (CFanBase* pDevice = device())
        report(CDebugReports::primaryLog(*pDevice));
}

void CDebugWidget::slotGetSecLogCnt()
{
    if (CFanBase* pDevice = device())
        report(CDebugReports::secLogCounts(*pDevice));
}

void CDebugWidget::slotCheckSecLog()
{
    if (CFanBase* pDevice = device())
        report(CDebugReports::checkSecLog(*pDevice, m_pSpan->currentIndex()));
}

void CDebugWidget::slotEraseSecLog()
{
    const int nSpan = m_pSpan->currentIndex();
    // Span and text are taken before asking, so the erase matches the span named in the question.
    const QString strSpan = m_pSpan->currentText();
    CUpdateMessenger* pMessenger = messenger();
    if (!pMessenger)
        return;
    // A question, not a notice: erasing cannot be undone, so it can be declined.
    QPointer<CDebugWidget> self(this);
    const bool bConfirmed = pMessenger->show(CUpdateMessenger::MK_Question, tr("Confirm Erasing Log"),
                                             tr("The secondary log \"%1\" will be deleted").arg(strSpan), true);
    if (!bConfirmed || !self)
        return;
    if (CFanBase* pDevice = device())
        pDevice->eraseSecLog(CLogging::EMaxTimeSpan(nSpan));
}

void CDebugWidget::slotRepSecLog()
{
    CFanBase* pDevice = device();
    if (!pDevice)
        return;
    const int nChecked = m_pReportSelection->checkedId();
    // For example, 10 Oldest has id 3 and sets only the third flag; the span text names the span
    // in the report.
    report(CDebugReports::secondaryLog(*pDevice, m_pSpan->currentIndex(), nChecked == 1, nChecked == 2,
                                       nChecked == 3, nChecked == 4, m_pSpan->currentText()));
}

void CDebugWidget::slotButtonSwap()
{
    // Swaps the boot loaders on the connected device; nothing happens without one.
    if (CFanBase* pDevice = device())
        pDevice->swapBootloaders();
}

void CDebugWidget::slotButtonWifiDataDebug()
{
    if (CFanBase* pDevice = device())
        report(CDebugReports::wifiDataDebug(*pDevice));
}
