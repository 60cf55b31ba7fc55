#ifndef TESTSELECTEDUNIT_H
#define TESTSELECTEDUNIT_H

#include "SelectedUnit.h"

// The unit chosen in the main window, played by a test: unit 4711 of the
// 100 family until the test chooses another.
class CTestSelectedUnit : public CSelectedUnit
{
public:
    int currentSerialNr(bool* pb70 = nullptr) const override
    {
        if (pb70)
            *pb70 = m_b70;
        return m_nSerialNr;
    }

    int m_nSerialNr = 4711;
    bool m_b70 = false;
};

#endif // TESTSELECTEDUNIT_H
