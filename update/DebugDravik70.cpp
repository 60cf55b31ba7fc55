/*
 * Builds the 70-family test panel's rows in the base panel's family area and ties them to a
 * CTestSession70 that owns the inputs. Data moves both ways. Every edit and box calls
 * inputsEdited(), which copies all fields into the session. The session's signalInputsChanged
 * makes showInputs() write the inputs back into the widgets, with m_bShowing set so those writes
 * do not echo back. The read-only absolute-humidity edits are recalculated from a temperature and
 * a relative humidity whenever one of those four changes, and the Set button asks the session to
 * send the values.
 */
#include "DebugDravik70.h"

#include "TestSession70.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CDebugDravik70::CDebugDravik70(CMainDialogNew* pDialog, QWidget* parent)
    : CDebugWidget(pDialog, parent)
{
    setObjectName(QStringLiteral("debugDravik70"));
    // The session gets a function rather than a device, so it asks for the dialog's current device
    // each time it needs one.
    m_pSession70 = new CTestSession70(testFilePath(), messenger(), [this] { return device(); });
    setSession(m_pSession70);
    // The rows must exist before showInputs() fills them. slotCalcHum() runs last so that the
    // absolute humidities match what is shown, even when no text changed and no textChanged fired.
    buildRows();
    showInputs();
    connect(m_pSession70, &CTestSession::signalInputsChanged, this, &CDebugDravik70::showInputs);
    slotCalcHum();
}

void CDebugDravik70::buildRows()
{
    auto* pRows = new QVBoxLayout(familyArea());
    pRows->setContentsMargins(0, 0, 0, 0);

    auto* pRow1 = new QHBoxLayout;
    m_pTExtract = addEdit(pRow1, tr("TExtract:"), QStringLiteral("lineEditTExtract"));
    m_pTSupply = addEdit(pRow1, tr("TSupply:"), QStringLiteral("lineEditTSupply"));
    m_pCO2Ext = addEdit(pRow1, tr("CO2 Ext:"), QStringLiteral("lineEditCO2Ext"));
    m_pCO2Sup = addEdit(pRow1, tr("CO2 Sup:"), QStringLiteral("lineEditCO2Sup"));
    addRoom(pRow1, 300);
    pRow1->addStretch();
    pRows->addLayout(pRow1);

    auto* pRow2 = new QHBoxLayout;
    m_pRelHumExt = addEdit(pRow2, tr("Rel.Hum.Ext:"), QStringLiteral("lineEditRelHumExt"));
    m_pRelHumSup = addEdit(pRow2, tr("Rel.Hum.Sup:"), QStringLiteral("lineEditRelHumSup"));
    // A width of 0 makes addEdit size these edits to the widest absolute-humidity text.
    m_pAbsHumExt = addEdit(pRow2, tr("Abs.Hum.Ext:"), QStringLiteral("lineEditAbsHumExt"), 0);
    m_pAbsHumSup = addEdit(pRow2, tr("Abs.Hum.Sup:"), QStringLiteral("lineEditAbsHumSup"), 0);
    m_pAbsHumExt->setReadOnly(true);
    m_pAbsHumSup->setReadOnly(true);
    addRoom(pRow2, 300);
    pRow2->addStretch();
    pRows->addLayout(pRow2);

    auto* pRow3 = new QHBoxLayout;
    m_pAverHumExt = addEdit(pRow3, tr("Aver.Hum.Ext:"), QStringLiteral("lineEditAverHumExt"));
    m_pAverTempSup = addEdit(pRow3, tr("Aver.Temp.Sup:"), QStringLiteral("lineEditAverTempSup"));
    addRoom(pRow3, 1500);
    pRow3->addStretch();
    pRows->addLayout(pRow3);

    auto* pRow4 = new QHBoxLayout;
    auto* pSet = new QPushButton(tr("Set Values 70"));
    pSet->setObjectName(QStringLiteral("ButtonSetValues"));
    pSet->setAutoDefault(false);
    connect(pSet, &QPushButton::clicked, this, &CDebugDravik70::slotButtonSetSensorValues);
    pRow4->addWidget(pSet);
    addRoom(pRow4, 200);
    pRow4->addWidget(new QLabel(tr("DIP Switch:")));
    m_pRoomArea = itemBox(CSimulationValues::roomAreaItems(), QStringLiteral("comboRoomArea"));
    m_pCooling = itemBox(CSimulationValues::coolingItems70(), QStringLiteral("comboCooling"));
    // Index changes go through inputsEdited() like text edits; the session stores the index, not
    // the item text.
    for (QComboBox* pBox : { m_pRoomArea, m_pCooling }) {
        pRow4->addWidget(pBox);
        connect(pBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CDebugDravik70::inputsEdited);
    }
    addRoom(pRow4, 200);
    m_pComfortLevel = addEdit(pRow4, tr("Com.Level:"), QStringLiteral("lineEditComLevel"));
    addRoom(pRow4, 1000);
    pRow4->addStretch();
    pRows->addLayout(pRow4);

    // These four also reach inputsEdited() through addEdit's own connection; this second
    // connection keeps the absolute humidities current.
    for (QLineEdit* pEdit : { m_pTExtract, m_pTSupply, m_pRelHumExt, m_pRelHumSup })
        connect(pEdit, &QLineEdit::textChanged, this, &CDebugDravik70::slotCalcHum);
}

SSimInputs70 CDebugDravik70::readInputs() const
{
    SSimInputs70 in;
    in.tExtract = m_pTExtract->text();
    in.tSupply = m_pTSupply->text();
    in.relHumExt = m_pRelHumExt->text();
    in.relHumSup = m_pRelHumSup->text();
    in.co2Ext = m_pCO2Ext->text();
    in.co2Sup = m_pCO2Sup->text();
    in.averHumExt = m_pAverHumExt->text();
    in.averTempSup = m_pAverTempSup->text();
    in.comfortLevel = m_pComfortLevel->text();
    // Box positions are stored as indices into the item lists from CSimulationValues.
    in.roomArea = m_pRoomArea->currentIndex();
    in.cooling = m_pCooling->currentIndex();
    return in;
}

void CDebugDravik70::showInputs()
{
    const SSimInputs70& in = m_pSession70->inputs();
    // Each setText fires textChanged and so inputsEdited(). Without the flag, the first field
    // written would push a half-updated set back into the session.
    m_bShowing = true;
    m_pTExtract->setText(in.tExtract);
    m_pTSupply->setText(in.tSupply);
    m_pRelHumExt->setText(in.relHumExt);
    m_pRelHumSup->setText(in.relHumSup);
    m_pCO2Ext->setText(in.co2Ext);
    m_pCO2Sup->setText(in.co2Sup);
    m_pAverHumExt->setText(in.averHumExt);
    m_pAverTempSup->setText(in.averTempSup);
    m_pComfortLevel->setText(in.comfortLevel);
    m_pRoomArea->setCurrentIndex(in.roomArea);
    m_pCooling->setCurrentIndex(in.cooling);
    m_bShowing = false;
}

void CDebugDravik70::inputsEdited()
{
    // Reads every field each time, so a single edited field still sends a complete input set.
    if (!m_bShowing)
        m_pSession70->setInputs(readInputs());
}

void CDebugDravik70::slotCalcHum()
{
    // The texts are passed as typed; absoluteHumidityText gets the temperature first, then the
    // relative humidity.
    m_pAbsHumSup->setText(CSimulationValues::absoluteHumidityText(m_pTSupply->text(), m_pRelHumSup->text()));
    m_pAbsHumExt->setText(CSimulationValues::absoluteHumidityText(m_pTExtract->text(), m_pRelHumExt->text()));
}

void CDebugDravik70::slotButtonSetSensorValues()
{
    // Sends whatever inputs the session holds; inputsEdited() has kept them up to date with the
    // widgets.
    m_pSession70->sendValues();
}
