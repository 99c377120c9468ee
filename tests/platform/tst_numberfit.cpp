// Numbers written from code show whole in their field or label: where the default text is too
// wide, the number is rounded to as many significant digits as fit, never fewer than 4, with
// its sign and exponent. Other texts, and a field the user is typing in, are left as written.
#include "arithmetic/numtext.h"
#include "windowtest.h"

#include <QLabel>
#include <QLineEdit>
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
};

class FitWindow : public CalcWindow {
public:
    FitWindow() : CalcWindow("FitWindow", WindowDesign{.title = "Fit", .width = 240, .height = 160})
    {
        createControls(kControls);
    }
};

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
        QCOMPARE(window.text(control), shown);
        // What the window reads back is what it shows.
        QCOMPARE(window.number(control), shown.toDouble());
    }

    // Texts that are not a number alone, and placeholders, are written as they stand.
    void otherTextsAreLeftAsWritten()
    {
        FitWindow window;
        window.write("Narrow", QStringLiteral("0.1160541586 uF"));
        QCOMPARE(window.text("Narrow"), QStringLiteral("0.1160541586 uF"));
        window.writeNumber("Narrow", std::nullopt, QStringLiteral("Undefined"));
        QCOMPARE(window.text("Narrow"), QStringLiteral("Undefined"));
        window.writeNumber("NarrowLabel", qInf(), QStringLiteral("-"));
        QCOMPARE(window.text("NarrowLabel"), QStringLiteral("-"));
    }

    // A handler that writes a number into the field the user is typing in rounds nothing under
    // their cursor.
    void typedFieldIsNotRounded()
    {
        FitWindow window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QLineEdit* field = window.field("Narrow");
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("0.116054158"));
        window.writeNumber("Narrow", 0.1160541586);
        QCOMPARE(field->text(), QStringLiteral("0.1160541586"));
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
