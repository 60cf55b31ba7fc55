// CFanBase: the operations that only some families have. A device object of
// another family sends nothing for them.

#include "PC/FanBase.h"

#include <QDebug>

bool CFanBase::notOfThisFamily(const char* pOperation)
{
    qDebug().nospace() << "CFanBase::" << pOperation << ": not an operation of the " << familyName() << " family";
    return setLastError(E_BadRequest);
}

bool CFanBase::readCurrentValues(SCurrentValues& /*values*/)
{
    return notOfThisFamily("readCurrentValues");
}

bool CFanBase::getCurrentState(SPrimLogEntry& /*entry*/)
{
    return notOfThisFamily("getCurrentState");
}

bool CFanBase::getCurrentState(SPrimLogEntry_70& /*entry*/)
{
    return notOfThisFamily("getCurrentState");
}

bool CFanBase::getSecLog(QVector<SSecLogEntry>& /*entries*/, CLogging::EMaxTimeSpan /*span*/, UINT16 /*nCount*/,
                         UINT16 /*nStartIndex*/)
{
    return notOfThisFamily("getSecLog");
}

bool CFanBase::getSecLog(QVector<SSecLogEntry_70>& /*entries*/, CLogging_70::EMaxTimeSpan /*span*/,
                         UINT16 /*nCount*/, UINT16 /*nStartIndex*/)
{
    return notOfThisFamily("getSecLog");
}

bool CFanBase::setSimulationValues(const SHLP_SetSimulationValues& /*values*/)
{
    return notOfThisFamily("setSimulationValues");
}

bool CFanBase::setSimulationValues(const SHLP_SetSimulationValues_70& /*values*/)
{
    return notOfThisFamily("setSimulationValues");
}

QString CFanBase::getPrimaryLog()
{
    notOfThisFamily("getPrimaryLog");
    return QString();
}

QString CFanBase::secondaryLogReport(int /*nSpan*/, bool /*b10Youngest*/, bool /*b100Youngest*/,
                                     bool /*b10Oldest*/, bool /*b100Oldest*/, const QString& /*strSpanText*/)
{
    notOfThisFamily("secondaryLogReport");
    return QString();
}

bool CFanBase::getVentInfo(CVents::SVentInfo* /*pInfo*/)
{
    return notOfThisFamily("getVentInfo");
}

bool CFanBase::moveVent(const SHLP_MoveVent& /*move*/)
{
    return notOfThisFamily("moveVent");
}

bool CFanBase::getWifiData(qint8& /*signal*/)
{
    return notOfThisFamily("getWifiData");
}

bool CFanBase::getWifiDataDebug(qint8& /*signal*/, quint8& /*a*/, quint8& /*b*/)
{
    return notOfThisFamily("getWifiDataDebug");
}

bool CFanBase::setNetworkCredentials(const QString& /*name*/, const QString& /*password*/, const QString& /*key*/,
                                     const QString& /*email1*/, const QString& /*email2*/,
                                     const QString& /*unitName*/, quint8 /*credType*/, const quint8* /*ip*/)
{
    return notOfThisFamily("setNetworkCredentials");
}
