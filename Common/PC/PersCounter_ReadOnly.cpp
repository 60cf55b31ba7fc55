/*
 * Names the unit's persistent counters 0 to 73 in the current language. A table indexed by
 * identifier holds, for each counter, an English text marked with QT_TRANSLATE_NOOP in the
 * "CFanBase" context, a text catalogue entry, or neither. name() checks the range, then returns
 * the translated text if the entry has one, else the catalogue string, else an empty string. A
 * static_assert keeps the table's length equal to NamedCount, so a new counter needs a new entry
 * and a raised count together.
 */
#include "PC/PersCounter_ReadOnly.h"

#include "TextCatalogue.h"

#include <QCoreApplication>
#include <iterator>

namespace {

// A counter's name is either an English text of the device object's
// translation context or an entry of the text catalogue; neither: no name.
struct SCounterName
{
    // English source text. It is null when the name comes from the catalogue or there is none, and
    // name() checks it first.
    const char* pszText;
    // TC_NoText marks an entry without a catalogue text.
    ECatalogueText catalogue;
};

// Each helper fills at most one source, so name() never has to choose between a text and a
// catalogue entry.
constexpr SCounterName Text(const char* pszText) { return { pszText, TC_NoText }; }
constexpr SCounterName Catalogue(ECatalogueText entry) { return { nullptr, entry }; }
constexpr SCounterName None() { return { nullptr, TC_NoText }; }

// The double blanks of 35 and 36 belong to the texts.
const SCounterName kNames[] = {
    /*  0 */ Text(QT_TRANSLATE_NOOP("CFanBase", "Number of Flash write cycles")),
    /*  1 */ Text(QT_TRANSLATE_NOOP("CFanBase", "Total operating hours")),
    /*  2 */ Text(QT_TRANSLATE_NOOP("CFanBase", "Filter operating hours")),
    /*  3 */ Text(QT_TRANSLATE_NOOP("CFanBase", "Number of boot cycles")),
    /*  4 */ Text(QT_TRANSLATE_NOOP("CFanBase", "Sensor supply temperature value")),
    /*  5 */ Text(QT_TRANSLATE_NOOP("CFanBase", "Sensor outdoor temperature value")),
    /*  6 */ Text(QT_TRANSLATE_NOOP("CFanBase", "Sensor outdoor humidity value")),
    /*  7 */ Text(QT_TRANSLATE_NOOP("CFanBase", "Sensor exhaust temperature value")),
    /*  8 */ Text(QT_TRANSLATE_NOOP("CFanBase", "Sensor extract temperature value")),
    /*  9 */ Text(QT_TRANSLATE_NOOP("CFanBase", "Sensor extract humidity value")),
    /* 10 */ Text(QT_TRANSLATE_NOOP("CFanBase", "Sensor CO2 value")),
    /* 11 */ Text(QT_TRANSLATE_NOOP("CFanBase", "Comfort level")),
    /* 12 */ Catalogue(TC_SystemValueFilterOperatingHours),
    /* 13 */ Catalogue(TC_SystemValueFilterDirtyAirHandicap),
    /* 14 */ Catalogue(TC_SystemValueTemperatureSensorOutsideAir),
    /* 15 */ Catalogue(TC_SystemValueTemperatureSensorExhaustAir),
    /* 16 */ Catalogue(TC_SystemValueTemperatureSensorExtractAir),
    /* 17 */ Catalogue(TC_SystemValueTemperatureSensorSupplyAir),
    /* 18 */ Catalogue(TC_SystemValueHumiditySensorOutsideAir),
    /* 19 */ Catalogue(TC_SystemValueHumiditySensorExtractAir),
    /* 20 */ Catalogue(TC_SystemValueCO2Sensor),
    /* 21 */ Catalogue(TC_SystemValueFlapExtractAir),
    /* 22 */ Catalogue(TC_SystemValueFlapExtractAirSecondRoom),
    /* 23 */ Catalogue(TC_SystemValueFlapSupplyAir),
    /* 24 */ Catalogue(TC_SystemValueFlapBypass),
    /* 25 */ Catalogue(TC_SystemValueFanExtractAir),
    /* 26 */ Catalogue(TC_SystemValueFanSupplyAir),
    /* 27 */ Catalogue(TC_SystemValueDIPSwitch),
    /* 28 */ Catalogue(TC_SystemValueCO2Content),
    /* 29 */ Catalogue(TC_SystemValueFire),
    /* 30 */ Text(QT_TRANSLATE_NOOP("CFanBase", "An illegal instruction have been detected")),
    /* 31 */ Text(QT_TRANSLATE_NOOP("CFanBase", "A Stack overflow have been detected")),
    /* 32 */ Text(QT_TRANSLATE_NOOP("CFanBase", "The Watchdog has expired")),
    /* 33 */ Text(QT_TRANSLATE_NOOP("CFanBase", "The SW version of the application prior to the current application")),
    /* 34 */ Text(QT_TRANSLATE_NOOP("CFanBase", "The current SW version of the application")),
    /* 35 */ Text(QT_TRANSLATE_NOOP("CFanBase", "The secondary log with 15 min  per log has been erased")),
    /* 36 */ Text(QT_TRANSLATE_NOOP("CFanBase", "The secondary log with  1 day  per log has been erased")),
    /* 37 */ Text(QT_TRANSLATE_NOOP("CFanBase", "The secondary log with 30 days per log has been erased")),
    /* 38 */ Catalogue(TC_SystemValueAirPressureSensor),
    /* 39 */ Text(QT_TRANSLATE_NOOP("CFanBase", "Min. switch off temperature (de-icing)")),
    /* 40 */ Text(QT_TRANSLATE_NOOP("CFanBase", "Min. exhaust temperature (de-icing)")),
    /* 41 */ Text(QT_TRANSLATE_NOOP("CFanBase", "Fan supply characteristics based on pressure (FSC)")),
    /* 42 */ Text(QT_TRANSLATE_NOOP("CFanBase", "Fan extract characteristics based on pressure (FEC)")),
    /* 43 */ Text(QT_TRANSLATE_NOOP("CFanBase", "Fan communication FCA")),
    /* 44 */ Text(QT_TRANSLATE_NOOP("CFanBase", "Fan communication FCF")),
    /* 45 */ None(),
    None(),
    None(),
    None(),
    None(),
    // Flap statistics: extract, second room, supply, bypass for each quantity.
    /* 50 */ Catalogue(TC_SystemValueFlapExtractAirNotPresent),
    /* 51 */ Catalogue(TC_SystemValueFlapExtractAirCurrent),
    /* 52 */ Catalogue(TC_SystemValueFlapExtractAirTime),
    /* 53 */ Catalogue(TC_SystemValueFlapExtractAirLoose),
    /* 54 */ Catalogue(TC_SystemValueFlapExtractAirSpeedClose),
    /* 55 */ Catalogue(TC_SystemValueFlapExtractAirSpeedOpen),
    /* 56 */ Catalogue(TC_SystemValueFlapExtractAirSecondRoomNotPresent),
    /* 57 */ Catalogue(TC_SystemValueFlapExtractAirSecondRoomCurrent),
    /* 58 */ Catalogue(TC_SystemValueFlapExtractAirSecondRoomTime),
    /* 59 */ Catalogue(TC_SystemValueFlapExtractAirSecondRoomLoose),
    /* 60 */ Catalogue(TC_SystemValueFlapExtractAirSecondRoomSpeedClose),
    /* 61 */ Catalogue(TC_SystemValueFlapExtractAirSecondRoomSpeedOpen),
    /* 62 */ Catalogue(TC_SystemValueFlapSupplyAirNotPresent),
    /* 63 */ Catalogue(TC_SystemValueFlapSupplyAirCurrent),
    /* 64 */ Catalogue(TC_SystemValueFlapSupplyAirTime),
    /* 65 */ Catalogue(TC_SystemValueFlapSupplyAirLoose),
    /* 66 */ Catalogue(TC_SystemValueFlapSupplyAirSpeedClose),
    /* 67 */ Catalogue(TC_SystemValueFlapSupplyAirSpeedOpen),
    /* 68 */ Catalogue(TC_SystemValueFlapBypassNotPresent),
    /* 69 */ Catalogue(TC_SystemValueFlapBypassCurrent),
    /* 70 */ Catalogue(TC_SystemValueFlapBypassTime),
    /* 71 */ Catalogue(TC_SystemValueFlapBypassLoose),
    /* 72 */ Catalogue(TC_SystemValueFlapBypassSpeedClose),
    /* 73 */ Catalogue(TC_SystemValueFlapBypassSpeedOpen),
};
// The position in kNames is the identifier, so the five None() entries 45 to 49 must stay.
// Dropping one would shift the flap names of 50 to 73 down by one, and this assertion would then
// reject the 73-entry table.
static_assert(std::size(kNames) == CPersCounter_ReadOnly::NamedCount, "one name per counter 0 to 73");

} // namespace

QString CPersCounter_ReadOnly::name(int nId)
{
    // Negative identifiers and those of 74 or above give an empty string before kNames is indexed;
    // for example, name(74) is empty.
    if (nId < 0 || nId >= NamedCount)
        return QString();
    const SCounterName& entry = kNames[nId];
    // QT_TRANSLATE_NOOP only marked the text for translation. The lookup happens here with the
    // same context "CFanBase", and Qt returns the English text when no translation is loaded; for
    // example, identifier 1 gives "Total operating hours".
    if (entry.pszText)
        return QCoreApplication::translate("CFanBase", entry.pszText);
    // Catalogue entries such as identifier 12 (TC_SystemValueFilterOperatingHours) are looked up
    // through catalogueString.
    if (entry.catalogue != TC_NoText)
        return catalogueString(entry.catalogue);
    // Reached only for 45 to 49, whose entries carry neither a text nor a catalogue entry.
    return QString();
}
