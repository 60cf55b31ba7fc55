#ifndef SELECTEDUNIT_H
#define SELECTEDUNIT_H

// The unit chosen in the main window's serial-number chooser. Pages ask for it
// whenever they read the database, so the main window implements this and the
// pages run in tests with a stand-in.
class CSelectedUnit
{
public:
    virtual ~CSelectedUnit() = default;
    // Serial number of the selected unit (0: data without a serial number),
    // −1 when nothing is selected; *pb70 tells the family (true: 70 family).
    virtual int currentSerialNr(bool* pb70 = nullptr) const = 0;
};

#endif // SELECTEDUNIT_H
