#ifndef DATADICTDATA_H
#define DATADICTDATA_H

// The rows behind CDataDict, one per field index. Literal texts are marked for
// lupdate in context "CDataDict"; the others name an entry of the text catalogue.

#include "DataDictField.h"
#include "TextCatalogue.h"

namespace DataDictData {

struct SRow
{
    EDataDictField field; // the row's own index, checked when compiled
    const char* key;
    const char* column; // "" for a field that is never stored
    int dataType;       // CDataDict::EDataType
    int tableMask;      // CDataDict::ETableMask bits
    int colorGroup;
    bool curve;
    const char* abbreviation;        // literal; nullptr when abbreviationText names it
    ECatalogueText abbreviationText; // or TC_NoText
    const char* description;         // literal ("" for none); nullptr when descriptionText names it
    ECatalogueText descriptionText;  // or TC_NoText
    const char* unit;                // literal; "" for a field without unit
};

extern const SRow rows[DDF_Count];

} // namespace DataDictData

#endif // DATADICTDATA_H
