/*
 * Fills the 100-family detail page from a unit's fan values. The shared base handles identity,
 * program buttons and dictionary texts. This page adds the unit-specific conversions of room area
 * and 2nd-room extract, and switches the temperature field for de-icing.
 */
#include "DetailedInfoTab.h"

#include "DataDict.h"
#include "PC/FanValues.h"
#include "TextCatalogue.h"
#include "ui_DetailedInfoTab.h"

namespace {

const char* const kDeicingTitleStyle = "QGroupBox::title { background-color: rgb(  183, 183, 0); }";

} // namespace

CDetailedInfoTab::CDetailedInfoTab(QWidget* parent)
    : CDetailedInfoTabBase(parent)
{
    // This text shows only until the first setCurrentValues, whose showField replaces it with the
    // dictionary's texts.
    m_pUi->RadioMinTOut->setText(catalogueString(TC_OutsideBelowMinus22C));
}

QString CDetailedInfoTab::roomAreaText(int nRoomArea, QString* pUnit)
{
    if (nRoomArea <= 9) {
        int nFlow = nRoomArea;
        // Example: 1 gives "(40)", 2 gives "(60)", and other codes such as 5 show as themselves,
        // "(5)"; 25 gives "25" with m².
        if (nRoomArea == 1)
            nFlow = 40;
        else if (nRoomArea == 2)
            nFlow = 60;
        if (pUnit)
            *pUnit = QStringLiteral("m³/h");
        return QStringLiteral("(%1)").arg(nFlow);
    }
    if (pUnit)
        *pUnit = QStringLiteral("m²");
    return QString::number(nRoomArea);
}

QString CDetailedInfoTab::secondRoomExtractText(int nMax2ndRoomExtract)
{
    // Example: 90 gives "100" and 60 gives "60".
    return QString::number(nMax2ndRoomExtract == 90 ? 100 : nMax2ndRoomExtract);
}

void CDetailedInfoTab::setCurrentValues(const CFanValues& values, int nSerialNr, const QString& strHWVer,
                                        const QString& strSWVer, int nOperatingHours, int nFilterHours,
                                        bool bDeicing)
{
    Ui::CDetailedInfoTab& ui = *m_pUi;
    ui.EditOperationMode->setText(values.operationModeText());
    ui.EditComfortLevel->setText(QString::number(values.comfortLevel()));
    showIdentity(nSerialNr, strHWVer, strSWVer, nOperatingHours);

    QString strUnit;
    ui.EditRoomArea->setText(roomAreaText(values.roomArea(), &strUnit));
    ui.LabelRoomArea_Unit->setText(strUnit);

    ui.EditMax2ndRoomExtract->setText(secondRoomExtractText(values.max2ndRoomExtract()));
    ui.CheckBoxDeicing->setChecked(values.deicing());
    // The flags are numbers; any non-zero value checks the box.
    ui.CheckBoxFilterSupplyFull->setChecked(values.filterSupplyFull() != 0);
    ui.CheckBoxFilterExtractFull->setChecked(values.filterExtractFull() != 0);
    ui.EditFanExtractRPM->setText(QString::number(values.fanExtractRPM()));
    ui.EditFanSupplyRPM->setText(QString::number(values.fanSupplyRPM()));
    ui.EditFilterHours->setText(QString::number(nFilterHours));

    showProgram(values.programField());

    // With de-icing configured the unit heats the outer wall instead of
    // reducing the flow at low temperatures; the group title says so in colour.
    ui.GroupBoxReduction->setStyleSheet(bDeicing ? QString::fromLatin1(kDeicingTitleStyle) : QString());
    // The button and its abbreviation switch to the de-icing field's texts when de-icing is
    // configured, and back when it is not.
    showField(ui.RadioMinTOut, ui.LabelMinTOut_Abbr, bDeicing ? DDF_MinTOutDeicing : DDF_MinTOut);

    ui.EditMinimumVentilation->setText(values.minVentilationText());

    const int nReason = values.reductionReasonField();
    // Both defrost reasons check the one defrost button; a reason matching none of the four leaves
    // them all unchecked through setRadioChecked.
    setRadioChecked(ui.RadioDefrostBypass, nReason == DDF_DefrostBypass || nReason == DDF_DefrostSupply);
    setRadioChecked(ui.RadioHumInput, nReason == DDF_HumInput);
    setRadioChecked(ui.RadioSupplyCondensing, nReason == DDF_SupplyCondensing);
    setRadioChecked(ui.RadioMinTOut, nReason == DDF_MinTOut);
}
