// "Log Periodic Antenna": the log-periodic dipole array designer. The "Design" tab takes the
// band, sigma, tau, the feed resistance and two diameters and, on Calculate, shows the
// bandwidth, element count, boom, feeder and a table of elements; "Gain Graph" shows the
// design chart of directivity over tau and sigma.
#pragma once

#include "platform/calcwindow.h"

class LogPeriodicWindow : public CalcWindow {
    Q_OBJECT
public:
    LogPeriodicWindow();

    void TabPanel1_Open();
    void TabPanel1_Change(int page);
    void CalcButton_Action();
    void MetricPopup_Change(int row);
};
