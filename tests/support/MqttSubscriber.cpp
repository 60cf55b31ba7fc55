/*
 * Runs the mosquitto_sub client as a child process and turns its tab-separated output lines into a
 * growing list of messages. start builds the command line, read drains standard output and splits
 * off only complete lines, and every query (messages, last, lastJson, the waits) reads first, so
 * results include all output seen so far. waitUntil polls a condition while the process delivers
 * data. stop reads what is left before ending the client, and the destructor calls stop.
 */
#include "MqttSubscriber.h"

#include "TestPrograms.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>

CMqttSubscriber::CMqttSubscriber(int nPort, const QStringList& topics, const QString& strUser,
                                 const QString& strPassword, const QString& strCaFile)
    : m_nPort(nPort)
    , m_Topics(topics)
    , m_strUser(strUser)
    , m_strPassword(strPassword)
    , m_strCaFile(strCaFile)
{
}

CMqttSubscriber::~CMqttSubscriber()
{
    stop();
}

bool CMqttSubscriber::start()
{
    // One line a message: topic, retained flag and payload, tab-separated
    // (the payloads watch publishes hold neither tabs nor line breaks).
    QStringList arguments { "-h", m_strCaFile.isEmpty() ? "127.0.0.1" : "localhost", "-p", QString::number(m_nPort),
                            "-q", "1", "-F", "%t\\t%r\\t%p" };
    // A CA file switches the client to TLS, and the host above becomes "localhost".
    if (!m_strCaFile.isEmpty())
        arguments << "--cafile" << m_strCaFile;
    if (!m_strUser.isEmpty())
        arguments << "-u" << m_strUser << "-P" << m_strPassword;
    for (const QString& strTopic : qAsConst(m_Topics))
        arguments << "-t" << strTopic;
    if (!m_Process.startChecked(QStringLiteral("mosquitto_sub"), arguments)) {
        qWarning("CMqttSubscriber: %s", qPrintable(m_Process.startFailure()));
        return false;
    }
    // Connected and subscribed: give the client a moment, then check it is alive.
    m_Process.waitForFinished(300);
    // waitForFinished returns early only if the client exits within 300 ms, so still running
    // afterwards means it came up; a later exit is not caught here.
    return m_Process.state() == QProcess::Running;
}

void CMqttSubscriber::stop()
{
    if (m_Process.state() == QProcess::NotRunning)
        return;
    // Output already buffered is kept before the client ends, so messages() still has it after
    // stop.
    read();
    m_Process.end(5000);
}

void CMqttSubscriber::read()
{
    // A trailing partial line stays in m_Pending until its newline arrives.
    m_Pending += m_Process.readAllStandardOutput();
    int nEnd;
    while ((nEnd = m_Pending.indexOf('\n')) >= 0) {
        const QByteArray line = m_Pending.left(nEnd);
        m_Pending.remove(0, nEnd + 1);
        const QList<QByteArray> fields = line.split('\t');
        // Lines with fewer than three fields are dropped.
        if (fields.size() < 3)
            continue;
        // The payload is the rest of the line after the second tab, so tabs inside it survive:
        // "a/b\t1\tx\ty" splits into four fields, but mid(3 + 1 + 2) gives "x\ty". Only "1" counts
        // as retained.
        m_Messages.append(SMessage { QString::fromUtf8(fields.at(0)), fields.at(1) == "1",
                                     line.mid(fields.at(0).size() + fields.at(1).size() + 2) });
    }
}

QList<CMqttSubscriber::SMessage> CMqttSubscriber::messages()
{
    read();
    return m_Messages;
}

QList<CMqttSubscriber::SMessage> CMqttSubscriber::messages(const QString& strTopic)
{
    QList<SMessage> list;
    for (const SMessage& message : messages())
        if (message.strTopic == strTopic)
            list.append(message);
    return list;
}

QByteArray CMqttSubscriber::last(const QString& strTopic)
{
    const QList<SMessage> list = messages(strTopic);
    // No message gives a null array, which lastJson turns into an empty object.
    return list.isEmpty() ? QByteArray() : list.last().payload;
}

QJsonObject CMqttSubscriber::lastJson(const QString& strTopic)
{
    return QJsonDocument::fromJson(last(strTopic)).object();
}

bool CMqttSubscriber::waitUntil(const std::function<bool()>& done, int nTimeoutMs)
{
    QDeadlineTimer deadline(nTimeoutMs);
    while (!done() && !deadline.hasExpired()) {
        // At most 50 ms per wait, so the deadline and done() are checked often.
        m_Process.waitForReadyRead(50);
        QCoreApplication::processEvents();
    }
    // Checked once more so data arriving in the last slice still counts.
    return done();
}

bool CMqttSubscriber::waitFor(const QString& strTopic, const QByteArray& payload, int nTimeoutMs)
{
    return waitUntil(
        [&] {
            // A null payload matches any message; an empty non-null one needs an empty payload.
            for (const SMessage& message : messages(strTopic))
                if (payload.isNull() || message.payload == payload)
                    return true;
            return false;
        },
        nTimeoutMs);
}

bool CMqttSubscriber::waitForCount(const QString& strTopic, int nCount, int nTimeoutMs)
{
    // Counts every message of the topic since start, not only new ones.
    return waitUntil([&] { return messages(strTopic).size() >= nCount; }, nTimeoutMs);
}

QString CMqttSubscriber::errors()
{
    // Reading drains standard error, so each call returns only text since the previous call.
    return QString::fromUtf8(m_Process.readAllStandardError());
}
