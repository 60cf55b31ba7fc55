#ifndef UNITPOLL_H
#define UNITPOLL_H

#include "PC/CurrentValues.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVariant>

// One poll of the unit as the supervisor reports it: the current values of
// the unit's family, its identity and the values derived from the
// persistent counters. A plain value (it depends on the device layer's values
// only), copied from the supervisor's thread; the log database writes it.
struct SUnitPoll : SCurrentValues
{
    QDateTime time; // when the values arrived
    int nSerialNr = -1;
    QString strHWVer;              // board version
    QString strBootloaderVersion;  // "major.minor" of the boot loader (identity bytes 9, 10)
    QString strApplicationVersion; // "major.minor" of the application (identity bytes 11, 12)
    int nOperatingHours = 0;
    int nFilterHours = 0;
    bool bDeicing = false;
    int nFanSupplyCharac = 0;
    int nFanExtractCharac = 0;
    quint32 nFanCmdsSucceeded = 0;
    quint32 nFanCmdsFailed = 0;
    int iRSSI = 0; // families with WiFi only; RssiNotRead when it could not be read

    // The WiFi signal value that stands for "could not be read": the minute
    // row stores it, but it is no signal strength.
    static constexpr int RssiNotRead = 100;

    // "Zyvent100" or "Zyvent plus".
    QString familyName() const;
    // The minute table of the family (its dictionary table bit).
    int minuteTableId() const;
    // The value of a dictionary field as the minute row stores it: the
    // current values plus the serial number and the counters' fields the row
    // carries; invalid for a field the row does not have.
    QVariant value(int nDataDictField) const;
    // Whether that value is a marker for "not read" rather than a reading.
    bool isMarker(int nDataDictField) const;
};

Q_DECLARE_METATYPE(SUnitPoll)

#endif // UNITPOLL_H
