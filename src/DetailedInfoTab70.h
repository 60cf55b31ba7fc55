#ifndef DETAILEDINFOTAB70_H
#define DETAILEDINFOTAB70_H

#include "DetailedInfoTabBase.h"

class CFanValues70;

// The detailed information page of a 70-family unit: one fan, no filter
// counter, no de-icing and no 2nd room; programs that add CO2 or humidity
// show as two buttons that can both be checked.
class CDetailedInfoTab70 : public CDetailedInfoTabBase
{
    Q_OBJECT

public:
    explicit CDetailedInfoTab70(QWidget* parent = nullptr);

    // The same arguments as the 100 family's page; nFilterHours and bDeicing are not shown.
    virtual void setCurrentValues(const CFanValues70& values, int nSerialNr, const QString& strHWVer,
                                  const QString& strSWVer, int nOperatingHours, int nFilterHours, bool bDeicing);
};

#endif // DETAILEDINFOTAB70_H
