#ifndef MQTTMESSAGE_H
#define MQTTMESSAGE_H

#include <QByteArray>
#include <QList>
#include <QString>

// One message for the broker. Everything watch publishes is retained, so
// that a subscriber that comes later (Home Assistant after a restart) sees
// the last word at once.
struct SMqttMessage
{
    QString strTopic;
    QByteArray payload;
    bool bRetain = true;

    bool operator==(const SMqttMessage& other) const
    {
        return strTopic == other.strTopic && payload == other.payload && bRetain == other.bRetain;
    }
};

using MqttMessageList = QList<SMqttMessage>;

#endif // MQTTMESSAGE_H
