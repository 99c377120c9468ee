// Numbers written from code show whole in their field or label: the control holds the whole
// default text, which the window reads back, and only where that text is too wide is it drawn
// rounded to as many significant digits as fit, never fewer than 4, sign and exponent kept. A
// click into the field shows every digit; leaving it draws it rounded again, and neither raises
// a text change. Other texts, and text the user types, are drawn as they stand.
#include "arithmetic/numtext.h"
#include "windowtest.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Fields and labels of the widths the windows use, in the face of the layouts.
const ControlSpec kControls[] = {
    textField("Wide", {10, 10, 120, 22}),
    textField("Narrow", {10, 40, 80, 22}),
    textField("Tiny", {10, 70, 30, 22}),
    textField("Small", {10, 100, 40, 22}),
    label("NarrowLabel", {10, 130, 60, 20}),
    // A result label whose box runs on under the caption that follows it on its line.
    label("BeforeCaption", {100, 130, 80, 20}),
    label("Caption", {175, 130, 40, 20}, "Zo:"),
    // Pairs of one size and alignment: one shows a number rounded, the other holds that text.
    textField("LeftRounded", {140, 10, 80, 22}),
    textField("LeftPlain", {140, 40, 80, 22}),
    textField("RightRounded", {140, 70, 80, 22}).alignRight(),
    textField("RightPlain", {140, 100, 80, 22}).alignRight(),
    textField("CentredRounded", {230, 10, 80, 22}).alignCenter(),
    textField("CentredPlain", {230, 40, 80, 22}).alignCenter(),
    textField("ReadOnlyRounded", {230, 70, 80, 22}).readOnly(),
    textField("ReadOnlyPlain", {230, 100, 80, 22}).readOnly(),
    label("LabelRounded", {230, 130, 60, 20}),
    label("LabelPlain", {230, 150, 60, 20}),
};

class FitWindow : public CalcWindow {
public:
    FitWindow() : CalcWindow("FitWindow", WindowDesign{.title = "Fit", .width = 320, .height = 180})
    {
        createControls(kControls);
    }

    QString shownText(const QString& name) const
    {
        QWidget* shown = control(name);
        if (auto* field = qobject_cast<TextField*>(shown))
            return field->shownText();
        return qobject_cast<TextLabel*>(shown)->shownText();
    }
};

void showActive(QWidget* window)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

} // namespace

class TestNumberFit : public WindowTest {
    Q_OBJECT
private slots:

    void numbersShowWhole_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("wide field: all 10 digits") << "Wide" << 0.1160541586 << "0.1160541586";
        QTest::newRow("narrow field: 9 digits") << "Narrow" << 0.1160541586 << "0.116054159";
        QTest::newRow("negative: the sign stays") << "Narrow" << -0.1160541586 << "-0.11605416";
        QTest::newRow("exponent form: the exponent stays") << "Narrow" << 4.291968437e-07 << "4.29197e-07";
        QTest::newRow("short number unchanged") << "Narrow" << 2.5 << "2.5";
        QTest::newRow("never fewer than 4 digits") << "Tiny" << 0.1160541586 << "0.1161";
        // Fewer digits would switch to a wider exponent form: the narrowest text is kept.
        QTest::newRow("large number stays plain") << "Small" << 123456.789 << "123457";
        QTest::newRow("narrow label") << "NarrowLabel" << 0.1160541586 << "0.1160542";
        QTest::newRow("label ends before the next text") << "BeforeCaption" << 1.666666667 << "1.66666667";
    }
    void numbersShowWhole()
    {
        QFETCH(QString, control);
        QFETCH(double, value);
        QFETCH(QString, shown);
        FitWindow window;
        window.writeNumber(control, value);
        QCOMPARE(window.shownText(control), shown);
        // The control holds the whole default text, and the window reads that back.
        QCOMPARE(window.text(control), numtext::numberToText(value));
        QCOMPARE(window.number(control), numtext::textToNumber(numtext::numberToText(value)));
    }

    // A rounded number is drawn exactly where and as the field or label draws that text when it
    // holds it: the same pixels, whatever the alignment, in a window in front or behind, and in
    // a disabled control.
    void roundedNumbersAreDrawnAsTheirText_data()
    {
        QTest::addColumn<bool>("frontWindow");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("window in front") << true << true;
        QTest::newRow("window behind") << false << true;
        QTest::newRow("disabled") << true << false;
    }
    void roundedNumbersAreDrawnAsTheirText()
    {
        QFETCH(bool, frontWindow);
        QFETCH(bool, enabled);
        FitWindow window;
        QWidget other;
        showActive(&window);
        if (!frontWindow)
            showActive(&other);
        QCOMPARE(window.isActiveWindow(), frontWindow);
        for (const QString kind : {"Left", "Right", "Centred", "ReadOnly", "Label"}) {
            const QString rounded = kind + QStringLiteral("Rounded"), plain = kind + QStringLiteral("Plain");
            window.writeNumber(rounded, 4.291968437e-07);
            const QString shown = window.shownText(rounded);
            QVERIFY2(shown != window.text(rounded), qPrintable(kind));
            window.write(plain, shown);
            QCOMPARE(window.shownText(plain), shown);
            window.control(rounded)->setEnabled(enabled);
            window.control(plain)->setEnabled(enabled);
            QCOMPARE(window.control(rounded)->grab().toImage(), window.control(plain)->grab().toImage());
        }
    }

    // Texts that are not a number written from code, and placeholders, are drawn as they stand.
    void otherTextsAreLeftAsWritten()
    {
        FitWindow window;
        window.write("Narrow", QStringLiteral("0.1160541586 uF"));
        QCOMPARE(window.shownText("Narrow"), QStringLiteral("0.1160541586 uF"));
        window.write("NarrowLabel", QStringLiteral("0.1160541586"));
        QCOMPARE(window.shownText("NarrowLabel"), QStringLiteral("0.1160541586"));
        window.writeNumber("Narrow", std::nullopt, QStringLiteral("Undefined"));
        QCOMPARE(window.shownText("Narrow"), QStringLiteral("Undefined"));
        window.writeNumber("NarrowLabel", qInf(), QStringLiteral("-"));
        QCOMPARE(window.shownText("NarrowLabel"), QStringLiteral("-"));
        // A number replaced by other text from code is no longer rounded.
        window.writeNumber("Narrow", 0.1160541586);
        window.write("Narrow", QStringLiteral("0.11605415861"));
        QCOMPARE(window.shownText("Narrow"), QStringLiteral("0.11605415861"));
    }

    // A click or a tab into a rounded field shows every digit, which the user can select and
    // copy; leaving it draws it rounded again. Neither raises a text change or moves any text.
    void focusShowsEveryDigit()
    {
        FitWindow window;
        showActive(&window);
        window.writeNumber("Narrow", 4.291968437e-07);
        window.writeNumber("NarrowLabel", 0.1160541586);
        TextField* field = window.field("Narrow");
        QSignalSpy changes(field, &QLineEdit::textChanged);
        const QImage rounded = field->grab().toImage();

        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, field->height() / 2));
        QVERIFY(field->hasFocus());
        QCOMPARE(field->shownText(), QStringLiteral("4.291968437e-07"));
        QVERIFY(field->grab().toImage() != rounded);

        window.field("Wide")->setFocus();
        QVERIFY(!field->hasFocus());
        QCOMPARE(field->shownText(), QStringLiteral("4.29197e-07"));
        QCOMPARE(field->grab().toImage(), rounded);

        QTest::keyClick(&window, Qt::Key_Tab);  // from Wide to Narrow: all of it selected
        QVERIFY(field->hasFocus());
        QCOMPARE(field->selectedText(), QStringLiteral("4.291968437e-07"));
        field->grab();  // painted while in the field
        window.field("Wide")->setFocus();
        QCOMPARE(field->grab().toImage(), rounded);

        // Tabbing in scrolled the whole text to its end; a click on the first digit drawn still
        // puts the cursor by the first digit.
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, field->height() / 2));
        QVERIFY2(field->cursorPosition() <= 1, qPrintable(QString::number(field->cursorPosition())));
        window.field("Wide")->setFocus();

        QCOMPARE(changes.count(), 0);
        QCOMPARE(field->text(), QStringLiteral("4.291968437e-07"));
        QCOMPARE(window.shownText("NarrowLabel"), QStringLiteral("0.1160542"));
    }

    // Text the user types is never rounded, even when it is a long number; a number written
    // while the user is in the field shows whole there.
    void typedTextIsNotRounded()
    {
        FitWindow window;
        showActive(&window);
        TextField* field = window.field("Narrow");
        window.writeNumber("Narrow", 0.1160541586);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("0.1160541587"));
        window.field("Wide")->setFocus();
        QCOMPARE(field->shownText(), QStringLiteral("0.1160541587"));

        field->setFocus();
        window.writeNumber("Narrow", 0.1160541586);
        QCOMPARE(field->shownText(), QStringLiteral("0.1160541586"));
    }

    // A window asking for a number in a control that shows none fails at once.
    void numberInAControlWithoutTextFails()
    {
        FitWindow window;
        QVERIFY_THROWS_EXCEPTION(std::logic_error, window.writeNumber("Missing", 1.0));
    }
};

QTEST_MAIN(TestNumberFit)
#include "tst_numberfit.moc"
