// CFan: the WiFi module (messages 26 and 29).

#include "PC/Fan.h"

#include <QDebug>

// Shared by both getters: request sends the command and fills data from the answer. The first text
// is logged when sending fails and the other three for the receive failures; any failure gives
// false.
bool CFan::receiveWifiData(SHLP_WifiData& data)
{
    return request(command(MSG_WifiData), { "CFan::getWifiData: Error sending request for getting the wifi data", { "CFan::getWifiData: Error getting the wifi data", "CFan::getWifiData: Received wrong packet", "CFan::getWifiData: Packet size mismatch" } },
                   data);
}

bool CFan::getWifiData(qint8& signal)
{
    SHLP_WifiData data;
    if (!receiveWifiData(data))
        return false;
    signal = data.m_Signal;
    // Only the signal strength goes back to the caller; the status goes out through
    // reportWifiStatus on every successful poll.
    reportWifiStatus(data.m_Status);
    return true;
}

bool CFan::getWifiDataDebug(qint8& signal, quint8& a, quint8& b)
{
    SHLP_WifiData data;
    if (!receiveWifiData(data))
        return false;
    signal = data.m_Signal;
    a = 0;
    b = 0;
    return true;
}

// Every poll reports the status again: the WLAN tab shows its message each time.
void CFan::reportWifiStatus(int nStatus)
{
    // Emitted for every status before the switch; statuses 1, 2 and anything above 6 emit only
    // this signal.
    emit signalWifiStatus(nStatus);
    switch (nStatus) {
    case 0: emit signalEnableButtons(); break;
    case 3: emit signalUpdateWlanTabAndOKMsg(); break;
    case 4: emit signalNOKMsg(); break;
    case 5: emit signalDelOKMsg(); break;
    case 6: emit signalDelNOKMsg(); break;
    default: break;
    }
}

bool CFan::setNetworkCredentials(const QString& name, const QString& password, const QString& key,
                                 const QString& email1, const QString& email2, const QString& unitName,
                                 quint8 credType, const quint8* ip)
{
    SHLP_SetNetworkCredentials record;
    record.m_NetworkName = name;
    record.m_Password = password;
    record.m_Key = key;
    record.m_Email1 = email1;
    record.m_Email2 = email2;
    record.m_UnitName = unitName;
    record.m_CredType = credType;
    // The texts are assigned first because textsFit judges the filled record. A text that does not
    // fit, or a null ip, returns setLastError(E_BadRequest) and nothing is sent.
    if (!record.textsFit() || !ip) {
        qDebug() << "CFan::setNetworkCredentials: Credentials do not fit the record";
        return setLastError(E_BadRequest);
    }
    // Copies exactly m_Ip.size() bytes, so ip must point to at least that many.
    for (size_t i = 0; i < record.m_Ip.size(); ++i)
        record.m_Ip[i] = ip[i];
    return exchange(record.toBytes(), { "CFan::setNetworkCredentials: Error sending network credentials", {} },
                    AnswerReader());
}
