#ifndef QUIETDBMESSENGER_H
#define QUIETDBMESSENGER_H

// The log database's boxes, dropped: arbitrary input makes it warn all the
// time, and what a target checks is the data, not the texts.

#include "db/DBMessenger.h"

class CQuietDBMessenger : public CDBMessenger
{
public:
    void warning(const QString&) override { }
    void critical(const QString&) override { }
};

#endif // QUIETDBMESSENGER_H
