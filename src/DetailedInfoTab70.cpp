/*
 * Adapts the shared detail page to a 70-family unit. The constructor hides the rows this unit
 * lacks and relabels others. setCurrentValues fills the remaining fields and turns the program
 * into checks of the CO2 and humidity inputs.
 */
#include "DetailedInfoTab70.h"

#include "DataDictField.h"
#include "PC/FanValues70.h"
#include "ui_DetailedInfoTab.h"

CDetailedInfoTab70::CDetailedInfoTab70(QWidget* parent)
    : CDetailedInfoTabBase(parent)
{
    Ui::CDetailedInfoTab& ui = *m_pUi;
    // The defrost and condensing reasons are hidden too, so the reduction group keeps only the two
    // input buttons.
    for (QWidget* pWidget : std::initializer_list<QWidget*> {
             ui.LabelFanSupplyRPM, ui.LabelFanSupplyRPM_Abbr, ui.EditFanSupplyRPM, ui.LabelFanSupplyRPM_Unit,
             ui.LabelDeicing, ui.LabelDeicing_Abbr, ui.CheckBoxDeicing,
             // The plus family sends no filter-full flags.
             ui.LabelFilterSupplyFull, ui.LabelFilterSupplyFull_Abbr, ui.CheckBoxFilterSupplyFull,
             ui.LabelFilterExtractFull, ui.LabelFilterExtractFull_Abbr, ui.CheckBoxFilterExtractFull,
             ui.LabelMax2ndRoomExtract, ui.LabelMax2ndRoomExtract_Abbr, ui.EditMax2ndRoomExtract,
             ui.LabelMax2ndRoomExtract_Unit,
             ui.LabelMinimumVentilation, ui.LabelMinimumVentilation_Abbr, ui.EditMinimumVentilation,
             ui.LabelMinimumVentilation_Unit,
             ui.LabelFilterHours, ui.LabelFilterHours_Abbr, ui.EditFilterHours,
             ui.RadioDefrostBypass, ui.LabelDefrostBypass_Abbr, ui.RadioSupplyCondensing,
             ui.LabelSupplyCondensing_Abbr })
        pWidget->hide();

    // With the colon every other row's label has.
    ui.LabelFanExtractRPM->setText(tr("Fan Speed") + QLatin1Char(':'));
    // The extract fan's row shows the single fan's speed.
    ui.LabelFanExtractRPM_Abbr->setText(tr("(FS)"));
    // The minimum-outside-temperature button is reused for the CO2 input; this page never calls
    // showField, so the text stays.
    ui.RadioMinTOut->setText(tr("CO2 Input"));
    ui.LabelMinTOut_Abbr->setText(tr("(CO2in)"));
    // Both buttons are made non-exclusive so they can be checked together for the combined
    // program.
    ui.RadioMinTOut->setAutoExclusive(false);
    ui.RadioHumInput->setAutoExclusive(false);
}

void CDetailedInfoTab70::setCurrentValues(const CFanValues70& values, int nSerialNr, const QString& strHWVer,
                                          const QString& strSWVer, int nOperatingHours, int /*nFilterHours*/,
                                          bool /*bDeicing*/)
{
    Ui::CDetailedInfoTab& ui = *m_pUi;
    ui.EditOperationMode->setText(values.operationModeText());
    ui.EditComfortLevel->setText(QString::number(values.comfortLevel()));
    showIdentity(nSerialNr, strHWVer, strSWVer, nOperatingHours);
    ui.EditRoomArea->setText(QString::number(values.roomArea()));
    ui.EditFanExtractRPM->setText(QString::number(values.fanRPM()));

    const int nProgram = values.programField();
    showProgram(nProgram);
    // Example: DDF_HumUndCO2Inp checks both buttons, DDF_CO2Inp only CO2, DDF_HumInp only
    // humidity, and any other program neither.
    setRadioChecked(ui.RadioMinTOut, nProgram == DDF_CO2Inp || nProgram == DDF_HumUndCO2Inp);
    setRadioChecked(ui.RadioHumInput, nProgram == DDF_HumUndCO2Inp || nProgram == DDF_HumInp);
}
