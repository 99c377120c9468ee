/*
 * Builds the modal About box from a fixed control table, then restyles two labels and fills in the
 * maker text. The version label's placeholder text is replaced with the build's version when the
 * window's Open events run, and the web button opens the product page.
 */
#include "settings/AboutDialog.h"

#include "platform/services.h"
#include "settings/appversion.h"
#include "settings/buildsettings.h"

#include <QLabel>
#include <QUrl>

namespace {

const WindowDesign kDesign{.title = "Quenmoor", .width = 343, .height = 222, .menuBar = false, .modal = true};

const ControlSpec kControls[] = {
    label("StaticText1", {47, 8, 249, 36}, "Ostrel").bold().alignCenter().font(24),
    label("StaticText2", {145, 90, 182, 74}).alignRight().font(10),
    pushButton("OKButton", {265, 184, 62, 20}, "OK").defaultButton().cancelButton(),
    pushButton("WebPurchaseButton", {13, 184, 135, 20}, "Web Site"),
    label("StaticText6", {36, 50, 271, 19}, "Antenna design and RF calculation tools").alignCenter(),
    label("StaticText3", {13, 157, 115, 20}, "Version 3.5.0"),
    label("StaticText4", {75, 67, 193, 20}, "Copyright © Quenmoor"),
};

// The maker's name, then the web address from the build's web host. No postal address is
// known, so none is shown.
QString makerAddress()
{
    // Only the URL's host is kept; an empty setting, or one without a scheme, has no host and
    // leaves the second line empty.
    return QStringLiteral("Quenmoor\n") + QUrl(QStringLiteral(OSTREL_WEB_HOST)).host();
}

void setFontFamily(QLabel* label, const QString& family, QFont::StyleHint fallback)
{
    QFont font = label->font();
    font.setFamily(family);
    // The style hint picks a face of that kind when the family is not installed.
    font.setStyleHint(fallback);
    label->setFont(font);
}

} // namespace

AboutDialog::AboutDialog() : CalcWindow("AboutDialog", kDesign)
{
    createControls(kControls);
    // These families replace the ones the control table set, and word wrap lets the maker text and
    // the tagline break across lines.
    setFontFamily(label("StaticText1"), QStringLiteral("Times"), QFont::Serif);
    setFontFamily(label("StaticText2"), QStringLiteral("Geneva"), QFont::SansSerif);
    label("StaticText2")->setWordWrap(true);
    write("StaticText2", makerAddress());
    label("StaticText6")->setWordWrap(true);
    onOpen("StaticText3", [this] { StaticText3_Open(); });
    onAction("OKButton", [this] { OKButton_Action(); });
    onAction("WebPurchaseButton", [this] { WebPurchaseButton_Action(); });
}

void AboutDialog::OKButton_Action() { close(); }

// The About box stays open; whether the browser could open the page is not reported.
void AboutDialog::WebPurchaseButton_Action()
{
    const QString url = productPageUrl();
    if (!url.isEmpty())
        services().openUrl(QUrl(url));
}

void AboutDialog::StaticText3_Open()
{
    write("StaticText3", QStringLiteral("Version ") + runningVersionText());
}
