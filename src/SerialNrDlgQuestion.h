#ifndef SERIALNRDLGQUESTION_H
#define SERIALNRDLGQUESTION_H

#include "db/SerialNrQuestion.h"

// The import's serial-number question, answered by the user in CSerialNrDlg
// (a modal dialog without parent).
class CSerialNrDlgQuestion : public CSerialNrQuestion
{
public:
    int askSerialNr() override;
};

#endif // SERIALNRDLGQUESTION_H
