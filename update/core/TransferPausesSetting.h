#ifndef TRANSFERPAUSESSETTING_H
#define TRANSFERPAUSESSETTING_H

#include "PC/FanBase.h"

#include <QByteArray>

// The pauses the boot loader is given during an upload, from the environment
// variable ZYVENT_UPDATE_PAUSES ("SETTLE,START,CHUNK" in ms; a simulated
// unit needs none: 0,0,0). Read by every program that updates units.
class CTransferPausesSetting
{
public:
    static constexpr const char* EnvironmentVariable = "ZYVENT_UPDATE_PAUSES";

    // False (pauses unchanged) for anything but three numbers of 0 or more.
    static bool parse(const QByteArray& value, CFanBase::STransferPauses& pauses);
    // The variable's pauses, or the unit's defaults when it is unset; a value
    // that cannot be read keeps the defaults and sets *pbInvalid.
    static CFanBase::STransferPauses fromEnvironment(bool* pbInvalid = nullptr);
};

#endif // TRANSFERPAUSESSETTING_H
