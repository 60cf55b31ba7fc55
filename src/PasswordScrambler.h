#ifndef PASSWORDSCRAMBLER_H
#define PASSWORDSCRAMBLER_H

#include <QByteArray>

// Keeps stored passwords from being read at a glance in the settings: 32
// random bytes go in front and every byte is chained with the one before it
// and a fixed key. Not encryption; a reader of the program can undo it.
class CPasswordScrambler
{
public:
    static constexpr int PrefixSize = 32;

    // With a fresh random prefix: two calls for the same password differ.
    static QByteArray scramble(const QByteArray& password);
    // With the given prefix of PrefixSize bytes (shorter ones are padded with 0).
    static QByteArray scramble(const QByteArray& password, const QByteArray& prefix);
    // The password; empty for data shorter than the prefix.
    static QByteArray unscramble(const QByteArray& scrambled);
};

#endif // PASSWORDSCRAMBLER_H
