/*
 * Puts a 32-byte prefix in front of the password and chains every byte: each output byte is the
 * previous output byte XOR the input byte XOR a key byte picked by position modulo 8. unscramble()
 * undoes this from the scrambled bytes alone and drops the prefix.
 */
#include "PasswordScrambler.h"

#include <QRandomGenerator>

namespace {

constexpr quint8 kKey[8] = { 61, 7, 199, 92, 18, 240, 33, 150 };

} // namespace

QByteArray CPasswordScrambler::scramble(const QByteArray& password)
{
    QByteArray prefix(PrefixSize, '\0');
    for (char& c : prefix)
        c = char(QRandomGenerator::global()->bounded(256));
    return scramble(password, prefix);
}

QByteArray CPasswordScrambler::scramble(const QByteArray& password, const QByteArray& prefix)
{
    QByteArray b = prefix.left(PrefixSize);
    // A 5-byte prefix gets 27 zero bytes, so the password always starts at byte 32; longer
    // prefixes were cut by left().
    b.append(QByteArray(PrefixSize - b.size(), '\0'));
    b.append(password);
    quint8 c = 0;
    for (int i = 0; i < b.size(); ++i) {
        c = quint8(c ^ quint8(b[i]) ^ kKey[i % 8]);
        b[i] = char(c);
    }
    return b;
}

QByteArray CPasswordScrambler::unscramble(const QByteArray& scrambled)
{
    QByteArray out(scrambled.size(), '\0');
    quint8 prev = 0;
    for (int i = 0; i < scrambled.size(); ++i) {
        const quint8 b = quint8(scrambled[i]);
        out[i] = char(b ^ kKey[i % 8] ^ prev);
        prev = b;
    }
    return out.mid(PrefixSize);
}
