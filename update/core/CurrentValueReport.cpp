/*
 * Turns one reading of a unit's current values into install-and-test text: a family switch picks
 * the 100 or 70 formatter, a unit still starting gets a one-line notice, and otherwise a runtime
 * line, the error state and one named, unit-marked line per field present follow.
 */
#include "CurrentValueReport.h"

#include "DataDict.h"
#include "DataDictField.h"
#include "PC/CurrentValues.h"
#include "PC/FanValues.h"
#include "PC/FanValues70.h"

#include <QCoreApplication>

namespace {

// The exact humidity that, with stopped fans, marks an application still starting.
constexpr int kStartingHumidity = 50;

// The 100 family's fields in report order; the 70 family reports those of
// them its record carries, with its own supply temperature, air qualities
// and single fan.
const int kFields100[] = { DDF_OutdoorTemp, DDF_ExtractTemp, DDF_SupplyTemp, DDF_ExhaustTemp, DDF_OutdoorHum,
                           DDF_ExtractHum, DDF_Pressure, DDF_CO2, DDF_FanSupplyRPM, DDF_FanExtractRPM,
                           DDF_RoomArea, DDF_Max2ndRoomExtract };
// The 70 family's own field list; valueLines drops any field its record gives no valid value for.
const int kFields70[] = { DDF_ExtractTemp, DDF_SupplyTemp70, DDF_OutdoorHum, DDF_ExtractHum, DDF_ExtractCO270,
                          DDF_SupplyCO270, DDF_FanRPM70, DDF_RoomArea };

QString startingText(qint64 nSeconds)
{
    return CCurrentValueReport::runtimeText(nSeconds) + QLatin1String(" - ")
        + QCoreApplication::translate("CMainDialogNew", "Application starting...");
}

template <typename TValues, size_t N>
QString valueLines(qint64 nSeconds, const TValues& values, int nErrorField, const int (&fields)[N])
{
    const CDataDict* dict = CDataDict::instance();
    QString text = QStringLiteral("\n") + CCurrentValueReport::runtimeText(nSeconds);
    // The label comes from DDF_ErrorState and the text from the description of the field that
    // stands for the current error.
    text += QStringLiteral("\n%1: %2").arg(dict->text(DDF_ErrorState, CDataDict::TextAbbreviation), dict->text(nErrorField, CDataDict::TextDescription));
    for (int nField : fields) {
        const QVariant value = values.value(nField);
        // Fields without a value are skipped, so one list can serve records that carry only part
        // of it.
        if (!value.isValid())
            continue;
        text += QStringLiteral("\n%1: %2 %3").arg(dict->text(nField, CDataDict::TextAbbreviation), value.toString(), dict->text(nField, CDataDict::TextUnit));
    }
    return text;
}

} // namespace

QString CCurrentValueReport::runtimeText(qint64 nSeconds)
{
    // Minutes are not capped at 59 and width 2 is only a minimum: 3725 s gives "62:05", 6000 s
    // gives "100:00".
    return QCoreApplication::translate("CMainDialogNew", "Runtime: %1:%2")
        .arg(nSeconds / 60, 2, 10, QLatin1Char('0'))
        .arg(nSeconds % 60, 2, 10, QLatin1Char('0'));
}

QString CCurrentValueReport::failedText(qint64 nSeconds)
{
    return runtimeText(nSeconds) + QLatin1String(" - ")
        + QCoreApplication::translate("CMainDialogNew", "getCurrentState() failed");
}

QString CCurrentValueReport::text(qint64 nSeconds, const CFanValues& values)
{
    // Both fans must read 0 and both humidities exactly 50; a reading of 50 and 51 gives the full
    // report.
    if (values.fanSupplyRPM() == 0 && values.fanExtractRPM() == 0 && values.extractHum() == kStartingHumidity
        && values.outdoorHum() == kStartingHumidity)
        return startingText(nSeconds);
    return valueLines(nSeconds, values, CFanValues::errorField(values.errorStateCode()), kFields100);
}

QString CCurrentValueReport::text(qint64 nSeconds, const CFanValues70& values)
{
    if (values.fanRPM() == 0 && values.extractHum() == kStartingHumidity && values.outdoorHum() == kStartingHumidity)
        return startingText(nSeconds);
    return valueLines(nSeconds, values, values.errorField(), kFields70);
}

QString CCurrentValueReport::text(qint64 nSeconds, const SCurrentValues& values)
{
    switch (values.family) {
    case FAM_100: return text(nSeconds, values.values100);
    case FAM_70: return text(nSeconds, values.values70);
    }
    // A family other than FAM_100 and FAM_70 gets the failure text.
    return failedText(nSeconds);
}
