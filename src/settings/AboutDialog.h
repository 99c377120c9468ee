// The About box: product name, maker, version, and the way to the product web page.
#pragma once

#include "platform/calcwindow.h"

class AboutDialog : public CalcWindow {
    Q_OBJECT
public:
    AboutDialog();

    void OKButton_Action();
    void WebPurchaseButton_Action();
    void StaticText3_Open();
};
