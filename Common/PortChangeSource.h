#ifndef PORTCHANGESOURCE_H
#define PORTCHANGESOURCE_H

#include <QObject>

// Tells the port enumerator that the system's serial ports may have changed,
// so that it lists them again only then: listing walks every tty of the
// system and costs far more than waiting for a hint.
class CPortChangeSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts watching; changes before this call are not reported.
    virtual void start() = 0;

signals:
    // A port may have come or gone; several changes may arrive as one.
    void portsChanged();
};

#endif // PORTCHANGESOURCE_H
