/*
 * Moves data between a test-file row and a family's panel inputs, and between the unit's state and
 * the row's result cells. Tables pair column headers with member pointers, and one template,
 * applyColumns, walks them for either family, so a new input column needs only a table entry. The
 * results100 and results70 functions turn a primary-log state into (column, text) pairs, and
 * writeResults stores each pair whose column the file has. waitSeconds reads the row's wait time
 * in whole seconds.
 */
#include "TestCaseRules.h"

#include "TestFile.h"

#include "PC/LogNames.h"
#include "PC/LogNames_70.h"

#include <cmath>

namespace {

// Points to a QString member, so one loop can write any text input of either struct.
template <class TInputs>
struct STextColumn
{
    const char* column;
    QString TInputs::*field;
};

// Holds the index member to set and the function giving the list that the cell's text is matched
// against.
template <class TInputs>
struct SBoxColumn
{
    const char* column;
    int TInputs::*index;
    const QStringList& (*items)();
};

// In the order the cells are copied.
const STextColumn<SSimInputs100> kTexts100[] = {
    { "Com level", &SSimInputs100::comfortLevel },
    { "T-Outdoor", &SSimInputs100::tOutdoor },
    { "T-Extract", &SSimInputs100::tExtract },
    { "T-Exhaust", &SSimInputs100::tExhaust },
    { "T-Supply", &SSimInputs100::tSupply },
    { "Rel. hum. out", &SSimInputs100::relHumOut },
    { "Rel. hum. extract", &SSimInputs100::relHumExt },
    { "CO2", &SSimInputs100::co2 },
    { "Ave RH Ext", &SSimInputs100::averHumExt },
    { "Ave TOut", &SSimInputs100::averTempOut },
};

// "Hum Red" is a check box, not a list box, so apply100 handles it apart from these.
const SBoxColumn<SSimInputs100> kBoxes100[] = {
    { "Room area", &SSimInputs100::roomArea, &CSimulationValues::roomAreaItems },
    { "2nd room flow", &SSimInputs100::secondRoomFlow, &CSimulationValues::secondRoomFlowItems },
    { "Sum Cool Temp", &SSimInputs100::cooling, &CSimulationValues::coolingItems100 },
};

// For this family, "Ave TOut" fills averTempSup.
const STextColumn<SSimInputs70> kTexts70[] = {
    { "Com level", &SSimInputs70::comfortLevel },
    { "T-Extract", &SSimInputs70::tExtract },
    { "T-Supply", &SSimInputs70::tSupply },
    { "Rel. hum. sup", &SSimInputs70::relHumSup },
    { "Rel. hum. extract", &SSimInputs70::relHumExt },
    { "CO2 Ext", &SSimInputs70::co2Ext },
    { "CO2 Sup", &SSimInputs70::co2Sup },
    { "Ave RH Ext", &SSimInputs70::averHumExt },
    { "Ave TOut", &SSimInputs70::averTempSup },
};

const SBoxColumn<SSimInputs70> kBoxes70[] = {
    { "Room area", &SSimInputs70::roomArea, &CSimulationValues::roomAreaItems },
    { "Sum Cool Temp", &SSimInputs70::cooling, &CSimulationValues::coolingItems70 },
};

// A null cell means the column is missing, so the input keeps its value. An empty cell from a
// short row still overwrites a text input, and decimal later reads that empty text as 0.
template <class TInputs, size_t NTexts, size_t NBoxes>
void applyColumns(const CTestFile& file, int nRow, TInputs& inputs, const STextColumn<TInputs> (&texts)[NTexts],
                  const SBoxColumn<TInputs> (&boxes)[NBoxes])
{
    for (const auto& text : texts) {
        const QString strCell = file.cell(nRow, QLatin1String(text.column));
        if (!strCell.isNull())
            inputs.*text.field = strCell;
    }
    for (const auto& box : boxes) {
        const QString strCell = file.cell(nRow, QLatin1String(box.column));
        if (strCell.isNull())
            continue;
        // Only box cells are trimmed here. An empty or all-blank box cell matches item 0, because
        // every item starts with "".
        const int nItem = CSimulationValues::itemStartingWith(box.items(), strCell.trimmed());
        if (nItem >= 0)
            inputs.*box.index = nItem;
    }
}

QString rightAligned(int nValue)
{
    // Pads to seven characters on the left, so 45 becomes "     45", the same width as "  20/60".
    return QStringLiteral("%1").arg(nValue, 7);
}

} // namespace

// "Ave TOut" and "Wait time" are read but not required; without them the input keeps its value and
// waitSeconds returns -1.
const QStringList& CTestCaseRules::requiredColumns100()
{
    static const QStringList columns { "Test case", "Description", "Hum Red", "Com level", "Room area",
                                       "2nd room flow", "Sum Cool Temp", "T-Outdoor", "T-Extract", "T-Exhaust",
                                       "T-Supply", "Rel. hum. out", "Rel. hum. extract", "CO2", "Ave RH Ext" };
    return columns;
}

const QStringList& CTestCaseRules::requiredColumns70()
{
    static const QStringList columns { "Test case", "Description", "Com level", "Room area", "Sum Cool Temp",
                                       "T-Extract", "T-Supply", "Rel. hum. extract", "Rel. hum. sup", "CO2 Ext",
                                       "CO2 Sup", "Ave RH Ext" };
    return columns;
}

void CTestCaseRules::apply100(const CTestFile& file, int nRow, SSimInputs100& inputs)
{
    // A row outside the file leaves every input as it was.
    if (nRow < 0 || nRow >= file.caseCount())
        return;
    applyColumns(file, nRow, inputs, kTexts100, kBoxes100);
    const QString strHumRed = file.cell(nRow, QStringLiteral("Hum Red"));
    if (!strHumRed.isNull())
        inputs.humReduction = CSimulationValues::integer(strHumRed) != 0;
}

void CTestCaseRules::apply70(const CTestFile& file, int nRow, SSimInputs70& inputs)
{
    if (nRow < 0 || nRow >= file.caseCount())
        return;
    applyColumns(file, nRow, inputs, kTexts70, kBoxes70);
}

int CTestCaseRules::waitSeconds(const CTestFile& file, int nRow)
{
    const QString strCell = file.cell(nRow, QLatin1String(CTestFile::WaitTimeColumn));
    if (strCell.isNull())
        return -1;
    // A countdown that could never reach 0 would never take results.
    const double dSeconds = CSimulationValues::decimal(strCell);
    if (dSeconds <= 0.0)
        return 0;
    // "1,5" gives 2. The cap at 1e9 keeps a huge time within int.
    return int(std::lround(qMin(dSeconds, 1.0e9)));
}

QVector<CTestCaseRules::SResult> CTestCaseRules::results100(const SPrimLogEntry& state)
{
    // Average-flow code 20 stands for the fan flow itself, 1 for the 20/60 cycle.
    const int nAverage = state.averageFlowCode();
    QString strAirSpeed;
    if (nAverage == 20)
        strAirSpeed = rightAligned(state.fanFlowCode() * 10);
    else if (nAverage == 1)
        strAirSpeed = QStringLiteral("  20/60");
    else
        strAirSpeed = rightAligned(nAverage);
    return {
        { QStringLiteral("R Auto Ctrl"), QString::fromUtf8(CLogNames::reasonName(state.reasonCode())) },
        { QStringLiteral("R Air Speed"), strAirSpeed },
        { QStringLiteral("R Defrost"), QString::fromUtf8(CLogNames::defrostName(state.defrostCode())) },
        { QStringLiteral("R Vent extract"), QString::fromUtf8(CLogNames::ventPositionName(state.ventPosExtract())) },
        { QStringLiteral("R Vent bath"), QString::fromUtf8(CLogNames::ventPositionName(state.ventPosBath())) },
        { QStringLiteral("R Vent supply"), QString::fromUtf8(CLogNames::ventPositionName(state.ventPosSupply())) },
        { QStringLiteral("R Vent bypass"), QString::fromUtf8(CLogNames::ventPositionName(state.ventPosBypass())) },
    };
}

QVector<CTestCaseRules::SResult> CTestCaseRules::results70(const SPrimLogEntry_70& state)
{
    // This family fills only two result cells.
    return {
        { QStringLiteral("R Auto Ctrl"), QString::fromUtf8(CLogNames_70::reasonName(state.reasonCode())) },
        { QStringLiteral("R Air Speed"), rightAligned(state.flow()) },
    };
}

int CTestCaseRules::writeResults(CTestFile& file, int nRow, const QVector<SResult>& results)
{
    int nWritten = 0;
    for (const SResult& result : results) {
        // setCell refuses a missing column or a row outside the file, so those results are skipped
        // without counting.
        if (file.setCell(nRow, result.first, result.second))
            ++nWritten;
    }
    return nWritten;
}
