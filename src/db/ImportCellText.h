#ifndef IMPORTCELLTEXT_H
#define IMPORTCELLTEXT_H

// What the CSV import makes of a cell's text. Cell texts are read where
// they are stored: as Latin-1 bytes (QLatin1String) or, in a row with wider
// characters, as a QString; both give at() and size(), so every rule is one
// template for both.

#include <QtGlobal>

namespace ImportCellText {

// "[0-9]*:[0-9]{2,2}" as h*3600 + m*60. Hour digits beyond what fits a
// duration are no duration: the text is kept as it is.
template <typename Text>
bool durationSeconds(const Text& text, qint64& nSeconds)
{
    const int nLength = text.size();
    const int MaxHourDigits = 12;
    if (nLength < 3 || nLength > MaxHourDigits + 3 || text.at(nLength - 3).unicode() != ':')
        return false;
    qint64 nHours = 0;
    for (int i = 0; i < nLength - 3; ++i) {
        const ushort c = text.at(i).unicode();
        if (c < '0' || c > '9')
            return false;
        nHours = nHours * 10 + (c - '0');
    }
    const ushort m1 = text.at(nLength - 2).unicode();
    const ushort m2 = text.at(nLength - 1).unicode();
    if (m1 < '0' || m1 > '9' || m2 < '0' || m2 > '9')
        return false;
    nSeconds = nHours * 3600 + ((m1 - '0') * 10 + (m2 - '0')) * 60;
    return true;
}

// A whole number of at most 18 digits (so it fits), with an optional minus.
template <typename Text>
bool wholeNumber(const Text& text, qint64& nNumber)
{
    const int nLength = text.size();
    const int MaxDigits = 18;
    const bool bNegative = nLength > 0 && text.at(0).unicode() == '-';
    const int nFirst = bNegative ? 1 : 0;
    if (nLength == nFirst || nLength - nFirst > MaxDigits)
        return false;
    nNumber = 0;
    for (int i = nFirst; i < nLength; ++i) {
        const ushort c = text.at(i).unicode();
        if (c < '0' || c > '9')
            return false;
        nNumber = nNumber * 10 + (c - '0');
    }
    if (bNegative)
        nNumber = -nNumber;
    return true;
}

// What a cell is stored as. "-" is 0 and h:mm is seconds in every column. In
// a number column an empty cell is no value, as it was exported, and a whole
// number is bound as a number: SQLite would turn the text into that same
// number, binding it spares the conversion of most cells. Everything else is
// bound as text, and the column's type converts what is numeric.
struct SCellValue
{
    enum EKind {
        Text,
        Integer,
        Null
    };
    EKind kind = Text;
    qint64 nInteger = 0;
};

template <typename Text>
SCellValue cellValue(const Text& text, bool bNumericColumn)
{
    SCellValue value;
    if (text.size() == 1 && text.at(0).unicode() == '-') {
        value.kind = SCellValue::Integer;
    } else if (durationSeconds(text, value.nInteger)) {
        value.kind = SCellValue::Integer;
    } else if (bNumericColumn) {
        if (text.size() == 0)
            value.kind = SCellValue::Null;
        else if (wholeNumber(text, value.nInteger))
            value.kind = SCellValue::Integer;
    }
    return value;
}

// What SQLite takes for a number in a number column: an optional sign,
// digits with at most one decimal point, an optional exponent, blanks around.
// A decimal comma, as a spreadsheet in a German setting saves it, counts as
// the point (bComma). Anything else would be stored as text and spoil every
// value computed from the column.
template <typename Text>
bool isNumberText(const Text& text, bool& bComma)
{
    const int nLength = text.size();
    int i = 0;
    auto at = [&text](int n) { return text.at(n).unicode(); };
    auto isDigit = [](ushort c) { return c >= '0' && c <= '9'; };
    while (i < nLength && at(i) == ' ')
        ++i;
    if (i < nLength && (at(i) == '+' || at(i) == '-'))
        ++i;
    int nDigits = 0;
    while (i < nLength && isDigit(at(i))) {
        ++i;
        ++nDigits;
    }
    bComma = false;
    if (i < nLength && (at(i) == '.' || at(i) == ',')) {
        bComma = at(i) == ',';
        ++i;
        while (i < nLength && isDigit(at(i))) {
            ++i;
            ++nDigits;
        }
    }
    if (nDigits == 0)
        return false;
    if (i < nLength && (at(i) == 'e' || at(i) == 'E')) {
        ++i;
        if (i < nLength && (at(i) == '+' || at(i) == '-'))
            ++i;
        int nExponentDigits = 0;
        while (i < nLength && isDigit(at(i))) {
            ++i;
            ++nExponentDigits;
        }
        if (nExponentDigits == 0)
            return false;
    }
    while (i < nLength && at(i) == ' ')
        ++i;
    return i == nLength;
}

} // namespace ImportCellText

#endif // IMPORTCELLTEXT_H
