/*
 * Wraps a QTimer held by value and forwards each timeout as action; the timer is already running
 * once construction ends.
 */
#include "platform/calctimer.h"

CalcTimer::CalcTimer(int periodMs, QObject* parent) : QObject(parent)
{
    m_timer.setInterval(periodMs);
    connect(&m_timer, &QTimer::timeout, this, &CalcTimer::action);
    m_timer.start();
}

void CalcTimer::setOn(bool on)
{
    if (on)
        m_timer.start();
    else
        m_timer.stop();
}
