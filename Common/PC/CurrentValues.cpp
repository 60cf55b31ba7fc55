/*
 * Reads a field from whichever family's value class is filled, and lets the 100 family's checksum
 * decide whether the set may be shown.
 */
#include "PC/CurrentValues.h"

QVariant SCurrentValues::familyValue(int nDataDictField) const
{
    switch (family) {
    case FAM_100: return values100.value(nDataDictField);
    case FAM_70: return values70.value(nDataDictField);
    }
    return QVariant();
}

bool SCurrentValues::isTrustworthy() const
{
    return family != FAM_100 || values100.hasValidChecksum();
}
