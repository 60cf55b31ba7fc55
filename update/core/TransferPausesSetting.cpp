/*
 * Reads the upload pauses from an environment variable as three comma-separated millisecond
 * counts. fromEnvironment falls back to the defaults when the value is missing or unreadable.
 */
#include "TransferPausesSetting.h"

#include <QList>

bool CTransferPausesSetting::parse(const QByteArray& value, CFanBase::STransferPauses& pauses)
{
    const QList<QByteArray> parts = value.split(',');
    if (parts.size() != 3)
        return false;
    int numbers[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool bValid = false;
        // Spaces around each number are trimmed, so "200, 0 ,50" parses; a negative or non-numeric
        // part rejects the whole value.
        numbers[i] = parts.at(i).trimmed().toInt(&bValid);
        if (!bValid || numbers[i] < 0)
            return false;
    }
    pauses.settleMs = numbers[0];
    pauses.slowStartMs = numbers[1];
    pauses.slowChunkMs = numbers[2];
    return true;
}

CFanBase::STransferPauses CTransferPausesSetting::fromEnvironment(bool* pbInvalid)
{
    CFanBase::STransferPauses pauses;
    const QByteArray value = qgetenv(EnvironmentVariable);
    // An unset or empty variable is not invalid, so the defaults are used silently.
    const bool bInvalid = !value.isEmpty() && !parse(value, pauses);
    if (pbInvalid)
        *pbInvalid = bInvalid;
    return pauses;
}
