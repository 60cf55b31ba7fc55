#ifndef DETAILEDINFOTAB_H
#define DETAILEDINFOTAB_H

#include "DetailedInfoTabBase.h"

class CFanValues;

// The detailed information page of a 100-family unit.
class CDetailedInfoTab : public CDetailedInfoTabBase
{
    Q_OBJECT

public:
    explicit CDetailedInfoTab(QWidget* parent = nullptr);

    // Rewrites every field. nSerialNr is negative when unknown; bDeicing tells
    // that de-icing of the outer wall is configured (a counter of the unit).
    virtual void setCurrentValues(const CFanValues& values, int nSerialNr, const QString& strHWVer,
                                  const QString& strSWVer, int nOperatingHours, int nFilterHours, bool bDeicing);

    // The room-area setting: values up to 9 are codes for a minimum air flow
    // ("(40)" in m³/h), larger ones a room area in m². *pUnit gets the unit.
    static QString roomAreaText(int nRoomArea, QString* pUnit);
    // The 2nd-room extract: the unit's top step of 90 m³/h stands for 100.
    static QString secondRoomExtractText(int nMax2ndRoomExtract);
};

#endif // DETAILEDINFOTAB_H
