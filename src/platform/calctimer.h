// A window's timer: raises its action every period while it is on. A test raises a tick with
// fire() instead of waiting for one.
#pragma once

#include <QObject>
#include <QTimer>

class CalcTimer : public QObject {
    Q_OBJECT
public:
    CalcTimer(int periodMs, QObject* parent);

    int period() const { return m_timer.interval(); }
    void setPeriod(int periodMs) { m_timer.setInterval(periodMs); }
    bool isOn() const { return m_timer.isActive(); }
    void setOn(bool on);
    // One tick now, as the period's end would bring it.
    void fire() { emit action(); }

signals:
    void action();

private:
    QTimer m_timer;
};
