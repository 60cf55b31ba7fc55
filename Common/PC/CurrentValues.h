#ifndef CURRENTVALUES_H
#define CURRENTVALUES_H

#include "PC/FanFamily.h"
#include "PC/FanValues.h"
#include "PC/FanValues70.h"

#include <QVariant>

// The current values of a unit of any family: the value class of its family
// holds them, the others stay default. A plain value, copied across threads.
struct SCurrentValues
{
    EFamily family = CFanFamily::Unidentified;
    CFanValues values100;
    CFanValues70 values70;

    const SFamilyInfo& familyInfo() const { return CFanFamily::info(family); }
    // The value the family's value class holds under a dictionary field;
    // invalid for a field it does not carry.
    QVariant familyValue(int nDataDictField) const;
    // Whether the set may be shown: the 100 family's records carry a sum
    // that must match; the 70 family's carry none.
    bool isTrustworthy() const;
};

#endif // CURRENTVALUES_H
