#ifndef CURRENTVALUERECORDS_H
#define CURRENTVALUERECORDS_H

#include "PC/FanValues.h"
#include "PC/FanValues70.h"

#include <cmath>

// Builds the current-state record a unit would send, field by field in the
// record's own units, and decodes it as the supervisor does: page tests get
// value sets that could come from a unit.
class CPrimLogBuilder
{
public:
    CPrimLogBuilder& set(SPrimLogEntry::EField field, int nValue)
    {
        m_Entry.setField(field, nValue);
        return *this;
    }
    // degC in 1/8 steps
    CPrimLogBuilder& temp(SPrimLogEntry::EField field, double dTemp)
    {
        return set(field, int(std::lround(dTemp * 8)));
    }
    // The commanded flow (a multiple of 10) and the extract flow the unit reports.
    CPrimLogBuilder& flow(int nFanFlow, int nExtractFlow)
    {
        set(SPrimLogEntry::F_FanFlow, nFanFlow / 10);
        const int nCode = nExtractFlow == nFanFlow ? 20 : nExtractFlow == 0 ? 1
                                                                            : nExtractFlow;
        return set(SPrimLogEntry::F_AverageFlow, nCode);
    }
    CPrimLogBuilder& co2(int nPpm) { return set(SPrimLogEntry::F_CO2, nPpm / 16); }
    CPrimLogBuilder& enthalpy(bool bYes) { return set(SPrimLogEntry::F_DIPSwitch2, bYes ? 4 : 0); }

    CFanValues values() const { return CFanValues(m_Entry); }

private:
    SPrimLogEntry m_Entry;
};

class CPrimLogBuilder70
{
public:
    CPrimLogBuilder70& set(SPrimLogEntry_70::EField field, int nValue)
    {
        m_Entry.setField(field, nValue);
        return *this;
    }
    CPrimLogBuilder70& temp(SPrimLogEntry_70::EField field, double dTemp)
    {
        return set(field, int(std::lround(dTemp * 8)));
    }
    // Air quality as the unit reports it: the record holds the value minus 100.
    CPrimLogBuilder70& airQuality(int nExtract, int nSupply)
    {
        set(SPrimLogEntry_70::F_ExtractCO270, nExtract - 100);
        return set(SPrimLogEntry_70::F_SupplyCO270, nSupply - 100);
    }

    CFanValues70 values() const { return CFanValues70(m_Entry); }

private:
    SPrimLogEntry_70 m_Entry;
};

#endif // CURRENTVALUERECORDS_H
