#ifndef FANFAMILYTYPES_H
#define FANFAMILYTYPES_H

#include "PC/FanFamily.h"
#include "PC/FanValues.h"
#include "PC/FanValues70.h"
#include "PC/Logging.h"
#include "PC/Logging_70.h"
#include "PC/PrimLogEntry.h"
#include "PC/PrimLogEntry_70.h"
#include "PC/SecLogEntry.h"
#include "PC/SecLogEntry_70.h"

// The record and value classes of each family, for code written once as a
// template over the family (the secondary-log retrieval, for one).
template <EFamily F>
struct SFamilyTypes;

template <>
struct SFamilyTypes<FAM_100>
{
    using State = SPrimLogEntry; // message 19, one primary log entry
    using Values = CFanValues;
    using SecLogEntry = SSecLogEntry;
    using Span = CLogging::EMaxTimeSpan;
};

template <>
struct SFamilyTypes<FAM_70>
{
    using State = SPrimLogEntry_70;
    using Values = CFanValues70;
    using SecLogEntry = SSecLogEntry_70;
    using Span = CLogging_70::EMaxTimeSpan;
};

#endif // FANFAMILYTYPES_H
