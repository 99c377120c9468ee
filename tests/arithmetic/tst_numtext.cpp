/*
 * Tests numtext's conversions between text and numbers as QtTest data-driven pairs: each *_data
 * function builds a table of rows, and its slot fetches each row and compares the result of one
 * call. The cases cover reading a leading number from text, ten-significant-digit output,
 * splitting a number from its unit, fitting a number text into a character budget, 64-bit integer
 * text, mask formatting with its rounding and sign rules, and cutting to a number of decimals.
 * QTEST_APPLESS_MAIN runs them without creating an application object.
 */
#include "arithmetic/numtext.h"

#include <QTest>

#include <cmath>
#include <limits>

class TestNumText : public QObject {
    Q_OBJECT

private slots:
    void textToNumber_data();
    void textToNumber();
    void numberToText_data();
    void numberToText();
    void numberAndUnit_data();
    void numberAndUnit();
    void numberTextWithin_data();
    void numberTextWithin();
    void integerToText_data();
    void integerToText();
    void formatMask_data();
    void formatMask();
    void cutToDecimals_data();
    void cutToDecimals();
};

void TestNumText::textToNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    // Only the longest leading number is read, up to the first character that cannot continue it.
    // Text with no number reads 0, as do overflow, "nan" and "inf".
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    // A blank between the sign and the digits breaks the number, so "- 5" reads 0. Blanks before
    // the number are skipped, as " 12 " and "\t3.5" show.
    QTest::newRow("sign then blank") << "- 5" << 0.0;
    QTest::newRow("trailing letters") << "5abc" << 5.0;
    QTest::newRow("blanks around") << " 12 " << 12.0;
    QTest::newRow("tab before") << "\t3.5" << 3.5;
    QTest::newRow("overflow") << "1e400" << 0.0;
    QTest::newRow("negative overflow") << "-1e400" << 0.0;
    QTest::newRow("underflow") << "1e-400" << 0.0;
    QTest::newRow("nan") << "nan" << 0.0;
    QTest::newRow("inf") << "inf" << 0.0;
    QTest::newRow("infinity with sign") << "-infinity" << 0.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("point alone") << "." << 0.0;
    // An exponent with no digits is dropped and the mantissa kept: "1e" reads 1 and "2e-" reads 2.
    QTest::newRow("exponent without digits") << "1e" << 1.0;
    QTest::newRow("exponent sign without digits") << "2e-" << 2.0;
    QTest::newRow("exponent then letters") << "1e-3x" << 0.001;
    QTest::newRow("exponent after trailing point") << "5.e3" << 5000.0;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("negative") << "-146.52" << -146.52;
    QTest::newRow("hex is not read") << "0x10" << 0.0;
    QTest::newRow("comma ends the number") << "3,5" << 3.0;
    QTest::newRow("second point ends the number") << "1.2.3" << 1.2;
}

void TestNumText::textToNumber()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    const double read = numtext::textToNumber(text);
    // Every row must come back finite, so overflowing and non-finite texts have to map to 0 rather
    // than pass through.
    QVERIFY(std::isfinite(read));
    QCOMPARE(read, number);
}

void TestNumText::numberToText_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("text");
    // Ten significant digits are kept and trailing zeros dropped. So 0.1 + 0.2, stored as
    // 0.30000000000000004, prints "0.3".
    QTest::newRow("ten significant digits") << 3.392857142857143 << "3.392857143";
    QTest::newRow("binary noise hidden") << 0.1 + 0.2 << "0.3";
    QTest::newRow("whole") << 146.0 << "146";
    QTest::newRow("trailing zeros dropped") << 9.7 << "9.7";
    QTest::newRow("negative") << -3.38 << "-3.38";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("large gets exponent") << 1e20 << "1e+20";
    // The exponent form starts past ten integer digits and below 0.0001. Its exponent keeps at
    // least two digits, as in "1e-07".
    QTest::newRow("ten digits still plain") << 1234567890.0 << "1234567890";
    QTest::newRow("eleven digits get exponent") << 12345678901.0 << "1.23456789e+10";
    QTest::newRow("small still plain") << 0.0001 << "0.0001";
    QTest::newRow("small gets exponent") << 1e-7 << "1e-07";
}

void TestNumText::numberToText()
{
    QFETCH(double, number);
    QFETCH(QString, text);
    QCOMPARE(numtext::numberToText(number), text);
}

// The texts of list cells that are shown whole by rounding their number: one number, with or
// without its unit; anything else (feet and inches, names, placeholders) is text.
void TestNumText::numberAndUnit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("unit");
    // A text counts as a number only if it starts with the number itself. Anything after must
    // begin with a blank, and the unit keeps that blank, as in " inches".
    QTest::newRow("number alone") << "0.1968503937" << true << 0.1968503937 << "";
    QTest::newRow("negative with exponent") << "-5.846221805e-05" << true << -5.846221805e-05 << "";
    QTest::newRow("with unit") << "0.1968503937 inches" << true << 0.1968503937 << " inches";
    QTest::newRow("unit of two words") << "2.5 k Ohm" << true << 2.5 << " k Ohm";
    QTest::newRow("feet and inches") << "18 feet, 10.17 inches" << false << 0.0 << "";
    QTest::newRow("unit without its blank") << "5mm" << false << 0.0 << "";
    QTest::newRow("name") << "Metal - Bonded Elements" << false << 0.0 << "";
    QTest::newRow("placeholder") << "-" << false << 0.0 << "";
    // A leading blank rejects the text here, although textToNumber skips such blanks.
    QTest::newRow("blank before") << " 5" << false << 0.0 << "";
    // A number out of double range is rejected even with a valid unit after it.
    QTest::newRow("out of range") << "1e400 mm" << false << 0.0 << "";
}

void TestNumText::numberAndUnit()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, number);
    QFETCH(QString, unit);
    const std::optional<numtext::NumberAndUnit> read = numtext::numberAndUnit(text);
    QCOMPARE(read.has_value(), isNumber);
    if (read) {
        QCOMPARE(read->value, number);
        QCOMPARE(read->unit.toString(), unit);
    }
}

// How a number text is drawn in a room counted in characters: rounded to the most digits that
// fit, never fewer than 4, keeping the sign it shows, its exponent and its unit.
void TestNumText::numberTextWithin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("room");
    QTest::addColumn<QString>("shown");
    // Room is measured by the lambda given as the third argument, which here counts characters.
    // "0.1160541586" is 12 characters and fits 12. At 11 it rounds to 9 significant digits; with a
    // minus sign, 8 digits are left.
    QTest::newRow("fits: as it stands") << "0.1160541586" << 12 << "0.1160541586";
    QTest::newRow("one digit fewer") << "0.1160541586" << 11 << "0.116054159";
    QTest::newRow("minus kept") << "-0.1160541586" << 11 << "-0.11605416";
    QTest::newRow("plus kept") << "+0.1160541586" << 11 << "+0.11605416";
    // A 32-digit number in a room of 6 becomes "+1e+32", and its plus sign is kept.
    QTest::newRow("plus of a long number") << "+99999999999999999322094867436162" << 6 << "+1e+32";
    // The exponent "e-07" stays whole. The mantissa shrinks to 6 digits so that 11 characters hold
    // it all.
    QTest::newRow("exponent kept") << "4.291968437e-07" << 11 << "4.29197e-07";
    QTest::newRow("unit kept") << "0.1968503937 inches" << 13 << "0.1969 inches";
    QTest::newRow("never fewer than 4 digits") << "0.1160541586" << 3 << "0.1161";
    // Fewer digits would switch to a wider exponent form: the narrowest text is kept.
    QTest::newRow("large number stays plain") << "123456.789" << 5 << "123457";
    QTest::newRow("no number: as it stands") << "18 feet, 10.17 inches" << 5 << "18 feet, 10.17 inches";
}

void TestNumText::numberTextWithin()
{
    QFETCH(QString, text);
    QFETCH(int, room);
    QFETCH(QString, shown);
    QCOMPARE(numtext::numberTextWithin(text, room, [](QStringView t) { return double(t.size()); }), shown);
}

void TestNumText::integerToText_data()
{
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0";
    QTest::newRow("negative") << qint64(-3) << "-3";
    // Both ends of qint64 are tested. The minimum has no positive counterpart in qint64, so its
    // text must come out whole.
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << "-9223372036854775808";
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "9223372036854775807";
}

void TestNumText::integerToText()
{
    QFETCH(qint64, number);
    QFETCH(QString, text);
    QCOMPARE(numtext::integerToText(number), text);
}

void TestNumText::formatMask_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("text");
    // In these masks '#' is an optional digit, '0' a required one, '+' or '-' marks where the sign
    // goes, and other characters pass through as literals. At least one integer digit always
    // shows, as the zero rows give "0".
    QTest::newRow("zero before the point") << 0.0105 << "#.####" << "0.0105";
    QTest::newRow("optional decimals dropped") << 2.5 << "###.###" << "2.5";
    QTest::newRow("whole value, optional decimals") << 146.0 << "####.###" << "146";
    QTest::newRow("required decimals kept") << 0.5 << "#.000" << "0.500";
    QTest::newRow("negative, sign-less mask") << -1.234 << "###.##" << "-1.23";
    QTest::newRow("negative, required digits") << -5.0 << "0000" << "-0005";
    // -0.004 rounds to 0 at two decimals. With the optional decimals dropped it prints "0" with no
    // minus.
    QTest::newRow("negative rounding to zero has no sign") << -0.004 << "###.##" << "0";
    QTest::newRow("plus sign, positive") << 3.5 << "+###.00000" << "+3.50000";
    QTest::newRow("plus sign, negative") << -3.5 << "+###.00000" << "-3.50000";
    QTest::newRow("plus sign, zero") << 0.0 << "+###.00000" << "+0.00000";
    // A '-' mask character shows nothing for positive values, whereas '+' shows "+" for positives
    // and zero.
    QTest::newRow("minus mask, positive") << 2.0 << "-###.0" << "2.0";
    QTest::newRow("minus mask, negative") << -2.0 << "-###.0" << "-2.0";
    QTest::newRow("leading zeros") << 5.0 << "0000" << "0005";
    QTest::newRow("wider than the mask") << 123456.0 << "###.#" << "123456";
    QTest::newRow("wider than required digits") << 12345.0 << "0000" << "12345";
    QTest::newRow("wider, with decimals") << 123456.78 << "###.#" << "123456.8";
    QTest::newRow("zero with #") << 0.0 << "#" << "0";
    QTest::newRow("zero with #.###") << 0.0 << "#.###" << "0";
    QTest::newRow("literal suffix") << 12.0 << "### ohms" << "12 ohms";
    // Rounding to the mask's decimals takes halves away from zero.
    QTest::newRow("half 0.25 rounds up") << 0.25 << "###.0" << "0.3";
    QTest::newRow("half 0.75 rounds up") << 0.75 << "###.0" << "0.8";
    // The doubles for 0.35 and 1.005 are both stored just below their written halves. These rows
    // pin down that the first still rounds up and the second, to two decimals, does not.
    QTest::newRow("0.35 rounds up") << 0.35 << "###.0" << "0.4";
    QTest::newRow("0.45 rounds up") << 0.45 << "###.0" << "0.5";
    QTest::newRow("half 2.5 rounds up") << 2.5 << "#" << "3";
    QTest::newRow("negative half rounds away from zero") << -2.5 << "#" << "-3";
    QTest::newRow("1.005 is below the half") << 1.005 << "#.##" << "1";
    // Rounding 9.96 to one decimal carries into the integer part, giving "10.0" with the required
    // decimal kept.
    QTest::newRow("rounding carries into the integer") << 9.96 << "#.0" << "10.0";
    // The minus sign goes where the mask's sign character stands, once.
    QTest::newRow("plus sign alone, negative") << -3.0 << "+" << "-3";
    QTest::newRow("minus sign alone, negative") << -3.0 << "-" << "-3";
    // A sign character after the digits puts the sign there, so -5 with "###-" prints "5-".
    QTest::newRow("minus sign after the digits") << -5.0 << "###-" << "5-";
    QTest::newRow("plus sign after the digits") << 5.0 << "###+" << "5+";
    // With no sign character in the mask, the minus goes just before the digits, after the literal
    // "$".
    QTest::newRow("literal before the number, negative") << -0.5 << "$###.00" << "$-0.50";
    // Every integer digit of the largest double, with the mask's required decimals.
    QTest::newRow("largest double, 100 required decimals")
        << std::numeric_limits<double>::max() << QStringLiteral("#.") + QString(100, u'0')
        << QStringLiteral("17976931348623157081452742373170435679807056752584499659891747680315726078002853876"
                          "05895586327668781715404589535143824642343213268894641827684675467035375169860499105"
                          "76551282076245490090389328944075868508455133942304583236903222948165808559332123348"
                          "274797826204144723168738177180919299881250404026184124858368.")
               + QString(100, u'0');
}

void TestNumText::formatMask()
{
    QFETCH(double, number);
    QFETCH(QString, mask);
    QFETCH(QString, text);
    QCOMPARE(numtext::formatMask(number, mask), text);
}

void TestNumText::cutToDecimals_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("cut");
    // Cutting moves toward minus infinity. 11.996 becomes 11.99, -3.37007 becomes -3.38 and 7.9
    // becomes 7.
    QTest::newRow("never rounded up") << 11.996 << 2 << 11.99;
    QTest::newRow("negative moves away from zero") << -3.3700790 << 2 << -3.38;
    QTest::newRow("no decimals") << 7.9 << 0 << 7.0;
    QTest::newRow("three decimals") << 1.23456 << 3 << 1.234;
    // 1e305 scaled by 10^4 would overflow a double. These rows expect the value back unchanged
    // instead.
    QTest::newRow("too large to scale stays finite") << 1e305 << 4 << 1e305;
    QTest::newRow("too large to scale, negative") << -1e305 << 4 << -1e305;
}

void TestNumText::cutToDecimals()
{
    QFETCH(double, number);
    QFETCH(int, decimals);
    QFETCH(double, cut);
    QCOMPARE(numtext::cutToDecimals(number, decimals), cut);
}

QTEST_APPLESS_MAIN(TestNumText)
#include "tst_numtext.moc"
