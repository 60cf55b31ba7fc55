/*
 * The test panel of a 100-family unit creates its CTestSession100, hands it to
 * CDebugWidget::setSession, and builds its input rows and flap group into the family area. Data
 * runs both ways between the widgets and the session. Any user edit reaches inputsEdited, which
 * reads every widget into an SSimInputs100 and stores it in the session. When the session signals
 * changed inputs, for instance from a test case, showInputs writes them back into the widgets with
 * m_bShowing set, so those writes are not sent back again. Buttons only forward to the session,
 * while the two absolute humidities are recomputed here from the typed texts.
 */
#include "DebugZyvent100.h"

#include "MainDialogNew.h"
#include "TestSession100.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Units up to this serial number have a power-line switch where later ones
// switch the first room off.
constexpr quint32 kLastPowerLineSerial = 3000;

} // namespace

// Order matters: showInputs needs both the session and the widgets, so the session is created
// first, the rows are built next, and the inputs are shown only then.
CDebugZyvent100::CDebugZyvent100(CMainDialogNew* pDialog, quint32 nSerialNumber, QWidget* parent)
    : CDebugWidget(pDialog, parent)
{
    setObjectName(QStringLiteral("debugZyvent100"));
    // The lambda calls device() each time it runs, so the session always reaches the dialog's
    // current device object rather than the one present when the panel was made.
    m_pSession100 = new CTestSession100(testFilePath(), messenger(), [this] { return device(); });
    setSession(m_pSession100);
    buildRows(nSerialNumber);
    // Fills the widgets from the session before the inputs signal is connected. The textChanged
    // and toggled signals fired by these writes reach inputsEdited, where m_bShowing stops them.
    showInputs();
    connect(m_pSession100, &CTestSession::signalInputsChanged, this, &CDebugZyvent100::showInputs);
    // Fills the read-only absolute humidities from the texts now shown, whatever textChanged
    // signals showInputs did or did not produce.
    slotCalcHum();
}

// The sensor values and DIP switches in rows; the flap controls (positions,
// moves, statistics) in a group of two lines below them, so that the panel
// fits beside the text area on a screen of 1280 pixels.
void CDebugZyvent100::buildRows(quint32 nSerialNumber)
{
    // The rows sit in a column with a stretch after it, so they keep their natural width at the
    // left of the family area instead of spreading when the window widens.
    auto* pColumns = new QHBoxLayout(familyArea());
    pColumns->setContentsMargins(0, 0, 0, 0);
    auto* pRows = new QVBoxLayout;
    pColumns->addLayout(pRows);

    auto* pRow1 = new QHBoxLayout;
    m_pTOutdoor = addEdit(pRow1, tr("TOutdoor:"), QStringLiteral("lineEditTOutdoor"));
    m_pTExtract = addEdit(pRow1, tr("TExtract:"), QStringLiteral("lineEditTExtract"));
    m_pTExhaust = addEdit(pRow1, tr("TExhaust:"), QStringLiteral("lineEditTExhaust"));
    m_pTSupply = addEdit(pRow1, tr("TSupply:"), QStringLiteral("lineEditTSupply"));
    pRow1->addStretch();
    pRows->addLayout(pRow1);

    auto* pRow2 = new QHBoxLayout;
    m_pRelHumOut = addEdit(pRow2, tr("Rel.Hum.Out:"), QStringLiteral("lineEditRelHumOut"));
    m_pRelHumExt = addEdit(pRow2, tr("Rel.Hum.Ext:"), QStringLiteral("lineEditRelHumExt"));
    m_pCO2 = addEdit(pRow2, tr("CO2:"), QStringLiteral("lineEditCO2"));
    // The averages here rather than beside the wide absolute humidities: the
    // rows and the flap group fit beside the text area on a 1280-pixel screen.
    m_pAverHumExt = addEdit(pRow2, tr("Aver.HExt:"), QStringLiteral("lineEditAverHExt"));
    m_pAverTempOut = addEdit(pRow2, tr("Aver.TOut:"), QStringLiteral("lineEditAverTOut"));
    pRow2->addStretch();
    pRows->addLayout(pRow2);

    auto* pRow3 = new QHBoxLayout;
    // Width 0 gives these two edits the width of an absolute humidity. They are read-only because
    // slotCalcHum derives their text, so typing never sends them to the session.
    m_pAbsHumOut = addEdit(pRow3, tr("Abs.Hum.Out:"), QStringLiteral("lineEditAbsHumOut"), 0);
    m_pAbsHumExt = addEdit(pRow3, tr("Abs.Hum.Ext:"), QStringLiteral("lineEditAbsHumExt"), 0);
    m_pAbsHumOut->setReadOnly(true);
    m_pAbsHumExt->setReadOnly(true);
    pRow3->addStretch();
    pRows->addLayout(pRow3);

    auto* pRow4 = new QHBoxLayout;
    auto* pSet = new QPushButton(tr("Set Values 100"));
    pSet->setObjectName(QStringLiteral("ButtonSetValues"));
    pSet->setAutoDefault(false);
    connect(pSet, &QPushButton::clicked, this, &CDebugZyvent100::slotButtonSetValues);
    pRow4->addWidget(pSet);
    addRoom(pRow4, 100);
    pRow4->addWidget(new QLabel(tr("DIP Switch:")));
    m_pRoomArea = itemBox(CSimulationValues::roomAreaItems(), QStringLiteral("comboRoomArea"));
    m_pCooling = itemBox(CSimulationValues::coolingItems100(), QStringLiteral("comboCooling"));
    m_pSecondRoomFlow = itemBox(CSimulationValues::secondRoomFlowItems(), QStringLiteral("comboSecondRoomFlow"));
    // The serial number only chooses the label; the state goes to dipCheck either way. For
    // example, serial 3000 shows "Power Line" and 3001 shows "First Room Off".
    m_pDipCheck = new QCheckBox(nSerialNumber <= kLastPowerLineSerial ? tr("Power Line") : tr("First Room Off"));
    m_pDipCheck->setObjectName(QStringLiteral("checkBoxDip"));
    // Each box is connected after itemBox has filled it, so filling it does not reach
    // inputsEdited; only later index changes do.
    for (QComboBox* pBox : { m_pRoomArea, m_pCooling, m_pSecondRoomFlow }) {
        pRow4->addWidget(pBox);
        connect(pBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CDebugZyvent100::inputsEdited);
    }
    pRow4->addWidget(m_pDipCheck);
    connect(m_pDipCheck, &QCheckBox::toggled, this, &CDebugZyvent100::inputsEdited);
    pRow4->addStretch();
    pRows->addLayout(pRow4);

    auto* pRow5 = new QHBoxLayout;
    pRow5->addWidget(new QLabel(tr("Operation Mode:")));
    m_pHumReduction = new QCheckBox(tr("Hum.Reduction"));
    m_pHumReduction->setObjectName(QStringLiteral("checkBoxHumReduction"));
    connect(m_pHumReduction, &QCheckBox::toggled, this, &CDebugZyvent100::inputsEdited);
    pRow5->addWidget(m_pHumReduction);
    m_pComfortLevel = addEdit(pRow5, tr("Com.Level:"), QStringLiteral("lineEditComLevel"));
    pRow5->addStretch();
    pRows->addLayout(pRow5);

    pRows->addWidget(buildFlapGroup());
    pColumns->addStretch();

    // Only these four texts feed the two absolute humidities (outdoor and extract, each a
    // temperature with its humidity), so only they trigger a recalculation.
    for (QLineEdit* pEdit : { m_pTOutdoor, m_pTExtract, m_pRelHumOut, m_pRelHumExt })
        connect(pEdit, &QLineEdit::textChanged, this, &CDebugZyvent100::slotCalcHum);
}

QGroupBox* CDebugZyvent100::buildFlapGroup()
{
    auto* pGroup = new QGroupBox(tr("Flaps"));
    pGroup->setObjectName(QStringLiteral("groupFlaps"));
    auto* pLines = new QVBoxLayout(pGroup);
    // QButtonGroup is not a widget, so it is parented to the panel. Each radio's id is its
    // position code, so checkedId() yields the code directly, or -1 when no radio is checked.
    m_pPosition = new QButtonGroup(this);
    auto addPosition = [this](QHBoxLayout* pLine, const QString& strText, int nCode) {
        auto* pRadio = new QRadioButton(strText);
        pRadio->setObjectName(QStringLiteral("radioPosition%1").arg(nCode));
        m_pPosition->addButton(pRadio, nCode);
        pLine->addWidget(pRadio);
    };
    // These buttons are parented to the group box at once; the layout they join is installed there
    // only later, when pLine2 is added to pLines.
    auto addButton = [pGroup](QHBoxLayout* pLine, const QString& strText, const QString& strName) {
        auto* pButton = new QPushButton(strText, pGroup);
        pButton->setObjectName(strName);
        pButton->setAutoDefault(false);
        pLine->addWidget(pButton);
        return pButton;
    };

    // Flap position codes: 31 open, 24 and 1 the last and first step, 25
    // closed, 30 to 26 the angles 75 to 15 degrees.
    auto* pLine1 = new QHBoxLayout;
    addPosition(pLine1, tr("Open"), 31);
    addPosition(pLine1, tr("Tick+"), 24);
    addPosition(pLine1, tr("Tick-"), 1);
    addPosition(pLine1, tr("Close"), 25);
    addPosition(pLine1, QStringLiteral("75"), 30);
    addPosition(pLine1, QStringLiteral("60"), 29);
    addPosition(pLine1, QStringLiteral("45"), 28);
    addPosition(pLine1, QStringLiteral("30"), 27);
    addPosition(pLine1, QStringLiteral("15"), 26);
    pLine1->addStretch();
    pLines->addLayout(pLine1);

    // QT_TR_NOOP only marks the texts for translation; tr() translates them when each button is
    // made.
    const char* const moves[] = { QT_TR_NOOP("Move Extract"), QT_TR_NOOP("Move 2nd"), QT_TR_NOOP("Move Supply"),
                                  QT_TR_NOOP("Move Bypass") };
    auto* pLine2 = new QHBoxLayout;
    for (int iVent = 0; iVent < 4; ++iVent) {
        QPushButton* pMove = addButton(pLine2, tr(moves[iVent]), QStringLiteral("ButtonMoveVent%1").arg(iVent));
        // iVent is captured by value, so each button passes its own index (0 to 3, in the order of
        // moves) to onButonMoveVent_clicked.
        connect(pMove, &QPushButton::clicked, this, [this, iVent] { onButonMoveVent_clicked(iVent); });
    }
    connect(addButton(pLine2, tr("Get Vent Info"), QStringLiteral("ButtonGetVentInfo")), &QPushButton::clicked, this,
            &CDebugZyvent100::on_ButtonGetVentInfo_clicked);
    pLine2->addStretch();
    pLines->addLayout(pLine2);
    return pGroup;
}

// Takes every input at once, texts as typed and combo boxes as indexes, so the session always
// receives a complete set rather than single fields.
SSimInputs100 CDebugZyvent100::readInputs() const
{
    SSimInputs100 in;
    in.tOutdoor = m_pTOutdoor->text();
    in.tExtract = m_pTExtract->text();
    in.tExhaust = m_pTExhaust->text();
    in.tSupply = m_pTSupply->text();
    in.relHumOut = m_pRelHumOut->text();
    in.relHumExt = m_pRelHumExt->text();
    in.co2 = m_pCO2->text();
    in.averHumExt = m_pAverHumExt->text();
    in.averTempOut = m_pAverTempOut->text();
    in.comfortLevel = m_pComfortLevel->text();
    in.humReduction = m_pHumReduction->isChecked();
    in.roomArea = m_pRoomArea->currentIndex();
    in.cooling = m_pCooling->currentIndex();
    in.secondRoomFlow = m_pSecondRoomFlow->currentIndex();
    in.dipCheck = m_pDipCheck->isChecked();
    return in;
}

void CDebugZyvent100::showInputs()
{
    const SSimInputs100& in = m_pSession100->inputs();
    // The flag is raised for the whole block because each setText, setChecked and setCurrentIndex
    // below can emit a signal that reaches inputsEdited.
    m_bShowing = true;
    m_pTOutdoor->setText(in.tOutdoor);
    m_pTExtract->setText(in.tExtract);
    m_pTExhaust->setText(in.tExhaust);
    m_pTSupply->setText(in.tSupply);
    m_pRelHumOut->setText(in.relHumOut);
    m_pRelHumExt->setText(in.relHumExt);
    m_pCO2->setText(in.co2);
    m_pAverHumExt->setText(in.averHumExt);
    m_pAverTempOut->setText(in.averTempOut);
    m_pComfortLevel->setText(in.comfortLevel);
    m_pHumReduction->setChecked(in.humReduction);
    m_pRoomArea->setCurrentIndex(in.roomArea);
    m_pCooling->setCurrentIndex(in.cooling);
    m_pSecondRoomFlow->setCurrentIndex(in.secondRoomFlow);
    m_pDipCheck->setChecked(in.dipCheck);
    m_bShowing = false;
}

void CDebugZyvent100::inputsEdited()
{
    // Changes caused by showInputs are dropped here, so the session's own inputs are not written
    // back into it.
    if (!m_bShowing)
        m_pSession100->setInputs(readInputs());
}

void CDebugZyvent100::slotCalcHum()
{
    // Each absolute humidity is computed from the texts of one temperature and one relative
    // humidity; the result is shown as given.
    m_pAbsHumOut->setText(CSimulationValues::absoluteHumidityText(m_pTOutdoor->text(), m_pRelHumOut->text()));
    m_pAbsHumExt->setText(CSimulationValues::absoluteHumidityText(m_pTExtract->text(), m_pRelHumExt->text()));
}

void CDebugZyvent100::slotButtonSetValues()
{
    m_pSession100->sendValues();
}

void CDebugZyvent100::onButonMoveVent_clicked(int iVent)
{
    // When no position radio is checked, the -1 from checkedId() is passed on as it is.
    m_pSession100->moveFlap(iVent, m_pPosition->checkedId());
}

void CDebugZyvent100::on_ButtonGetVentInfo_clicked()
{
    report(m_pSession100->flapStatistics());
}
