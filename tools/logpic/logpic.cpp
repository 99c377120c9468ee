// Draws "LogPic.png", the log-periodic designer's gain graph: the design chart's contours of
// constant directivity over the scale factor tau (across) and the relative spacing sigma (up),
// each labelled in dBi, and the line of optimum sigma dashed. The figures come from the chart
// data beside this tool (lpda-design-chart.tsv, see README.md there).
//     logpic CHART.tsv OUTPUT.png
// Any fault in the data stops the build with a message rather than shipping a wrong chart.
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// The picture fills the window's image well, 410 by 337 pixels.
constexpr int kWidth = 410;
constexpr int kHeight = 337;
const QRect kPlot(56, 24, 340, 266);  // left, top, width, height of the chart's frame

// The chart's ranges: the sigma and tau that the designer accepts, and tau up to 1.
constexpr double kTauFrom = 0.76, kTauTo = 1.00;
constexpr double kSigmaFrom = 0.04, kSigmaTo = 0.22;

// Neighbouring points of one curve lie at most 0.015 apart in sigma. A wider gap separates two
// branches of one contour whose joining nose lies off the chart (6.5 dBi): they stay apart.
constexpr double kBranchGap = 0.03;

const QColor kContourColour(0x1f, 0x4e, 0x9c);
const QColor kOptimumColour(0xc0, 0x39, 0x2b);
const QColor kGridColour(0xe3, 0xe3, 0xe3);

struct ChartPoint {
    double tau, sigma;
};

struct Chart {
    std::map<double, std::vector<std::vector<ChartPoint>>> contours;  // dBi to its branches, by sigma
    std::vector<ChartPoint> optimum;                                  // by tau
};

[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "logpic: %s\n", qPrintable(message));
    std::exit(1);
}

double numberAt(const QStringList& cells, int column, int line)
{
    bool ok = false;
    const double value = cells.at(column).toDouble(&ok);
    if (!ok)
        fail(QStringLiteral("line %1: \"%2\" is not a number").arg(line).arg(cells.at(column)));
    return value;
}

// Rows "directivity_db tau sigma kind source" after '#' comments and one header line. The
// optimum line is drawn through the crossings digitized from the printed chart; the rows
// computed from a program's fit are left to the data file's notes.
Chart readChart(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(QStringLiteral("cannot read ") + path);
    std::map<double, std::vector<ChartPoint>> contourPoints;
    Chart chart;
    bool headerSeen = false;
    int line = 0;
    while (!file.atEnd()) {
        const QString text = QString::fromUtf8(file.readLine()).trimmed();
        ++line;
        if (text.isEmpty() || text.startsWith(u'#'))
            continue;
        if (!headerSeen) {
            headerSeen = true;
            continue;
        }
        const QStringList cells = text.split(u'\t');
        if (cells.size() != 5)
            fail(QStringLiteral("line %1: %2 columns, not 5").arg(line).arg(cells.size()));
        const double db = numberAt(cells, 0, line);
        const ChartPoint point{numberAt(cells, 1, line), numberAt(cells, 2, line)};
        if (point.tau < kTauFrom || point.tau > kTauTo || point.sigma < kSigmaFrom || point.sigma > kSigmaTo)
            fail(QStringLiteral("line %1: tau %2, sigma %3 lie off the chart").arg(line).arg(point.tau).arg(point.sigma));
        if (cells[3] == u"contour")
            contourPoints[db].push_back(point);
        else if (cells[3] == u"optimum" && cells[4] == u"balanis_fig_digitized")
            chart.optimum.push_back(point);
        else if (cells[3] != u"optimum")
            fail(QStringLiteral("line %1: unknown kind \"%2\"").arg(line).arg(cells[3]));
    }
    if (contourPoints.empty() || chart.optimum.size() < 2)
        fail(path + QStringLiteral(" holds no contours or no optimum line"));

    for (auto& [db, points] : contourPoints) {
        std::sort(points.begin(), points.end(), [](ChartPoint a, ChartPoint b) { return a.sigma < b.sigma; });
        auto& branches = chart.contours[db];
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (i == 0 || points[i].sigma - points[i - 1].sigma > kBranchGap)
                branches.emplace_back();
            branches.back().push_back(points[i]);
        }
    }
    std::sort(chart.optimum.begin(), chart.optimum.end(), [](ChartPoint a, ChartPoint b) { return a.tau < b.tau; });
    return chart;
}

QPointF toPixels(ChartPoint point)
{
    return {kPlot.left() + (point.tau - kTauFrom) / (kTauTo - kTauFrom) * kPlot.width(),
            kPlot.bottom() - (point.sigma - kSigmaFrom) / (kSigmaTo - kSigmaFrom) * kPlot.height()};
}

QPainterPath curve(const std::vector<ChartPoint>& points)
{
    QPainterPath path(toPixels(points.front()));
    for (std::size_t i = 1; i < points.size(); ++i)
        path.lineTo(toPixels(points[i]));
    return path;
}

QFont font(int pixels, bool bold = false)
{
    // The face every supported system has (Debian's fonts-dejavu-core), so the chart comes out
    // the same wherever it is built.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void drawAxes(QPainter& painter)
{
    painter.setFont(font(11));
    const QFontMetrics metrics(painter.font());
    // Grid and ticks every 0.02 in both; tau labelled every 0.04 so the labels keep apart.
    for (int step = 0; step <= 12; ++step) {
        const double tau = kTauFrom + 0.02 * step;
        const double x = toPixels({tau, kSigmaFrom}).x();
        painter.setPen(QPen(kGridColour, 1));
        painter.drawLine(QPointF(x, kPlot.top()), QPointF(x, kPlot.bottom()));
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(QPointF(x, kPlot.bottom()), QPointF(x, kPlot.bottom() + (step % 2 ? 3 : 5)));
        if (step % 2 == 0) {
            const QString text = QString::number(tau, 'f', 2);
            painter.drawText(QPointF(x - metrics.horizontalAdvance(text) / 2.0, kPlot.bottom() + 7 + metrics.ascent()),
                             text);
        }
    }
    for (int step = 0; step <= 9; ++step) {
        const double sigma = kSigmaFrom + 0.02 * step;
        const double y = toPixels({kTauFrom, sigma}).y();
        painter.setPen(QPen(kGridColour, 1));
        painter.drawLine(QPointF(kPlot.left(), y), QPointF(kPlot.right(), y));
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(QPointF(kPlot.left() - 5, y), QPointF(kPlot.left(), y));
        const QString text = QString::number(sigma, 'f', 2);
        painter.drawText(QPointF(kPlot.left() - 8 - metrics.horizontalAdvance(text), y + metrics.ascent() / 2.0 - 1),
                         text);
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(kPlot).adjusted(0, 0, -1, -1));

    painter.setFont(font(12, true));
    painter.drawText(QRect(kPlot.left(), kPlot.bottom() + 22, kPlot.width(), 16), Qt::AlignHCenter,
                     QStringLiteral("Scale factor τ"));
    painter.save();
    painter.translate(4, kPlot.center().y());
    painter.rotate(-90);
    painter.drawText(QRect(-kPlot.height() / 2, 0, kPlot.height(), 16), Qt::AlignHCenter,
                     QStringLiteral("Relative spacing σ"));
    painter.restore();
    painter.drawText(QRect(0, 4, kWidth, 16), Qt::AlignHCenter,
                     QStringLiteral("Directivity of a log-periodic dipole array"));
}

// The tau of a branch at `sigma`, between its two nearest points.
double tauAt(const std::vector<ChartPoint>& branch, double sigma)
{
    for (std::size_t i = 1; i < branch.size(); ++i)
        if (branch[i].sigma >= sigma) {
            const ChartPoint a = branch[i - 1], b = branch[i];
            return a.tau + (b.tau - a.tau) * (sigma - a.sigma) / (b.sigma - a.sigma);
        }
    return branch.back().tau;
}

// Each branch is labelled with its contour's directivity at a free end: the lower branch of a
// contour at its lower end, centred below it or, where it ends against the right of the chart,
// beside it; a further branch (running up out of the chart) on its left, just below the top.
void drawLabels(QPainter& painter, const Chart& chart)
{
    painter.setFont(font(10));
    const QFontMetrics metrics(painter.font());
    painter.setPen(kContourColour);
    for (const auto& [db, branches] : chart.contours)
        for (std::size_t b = 0; b < branches.size(); ++b) {
            const QString text = QString::number(db) + QStringLiteral(" dBi");
            const int width = metrics.horizontalAdvance(text);
            const std::vector<ChartPoint>& branch = branches[b];
            QPointF baseline;
            if (b == 0) {
                const QPointF end = toPixels(branch.front());
                baseline = branch.front().tau >= 0.96 ? QPointF(end.x() + 4, end.y() + metrics.ascent() / 2.0 - 1)
                                                      : QPointF(end.x() - width / 2.0, end.y() + 3 + metrics.ascent());
            } else {
                const double sigma = branch.back().sigma - 0.012;
                const QPointF at = toPixels({tauAt(branch, sigma), sigma});
                baseline = QPointF(at.x() - 5 - width, at.y() + metrics.ascent() / 2.0 - 1);
            }
            painter.drawText(baseline, text);
        }
}

// The dashed line's key, in the empty lower left of the chart.
void drawOptimumKey(QPainter& painter)
{
    painter.setFont(font(11));
    const QFontMetrics metrics(painter.font());
    const double y = kPlot.bottom() - 12;
    painter.setPen(QPen(kOptimumColour, 1.4, Qt::DashLine));
    painter.drawLine(QPointF(kPlot.left() + 8, y), QPointF(kPlot.left() + 30, y));
    painter.setPen(kOptimumColour);
    painter.drawText(QPointF(kPlot.left() + 35, y + metrics.ascent() / 2.0 - 1), QStringLiteral("optimum σ"));
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: logpic CHART.tsv OUTPUT.png\n");
        return 2;
    }
    const Chart chart = readChart(QString::fromLocal8Bit(argv[1]));

    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawAxes(painter);

    painter.setClipRect(kPlot);
    painter.setPen(QPen(kContourColour, 1.6));
    for (const auto& [db, branches] : chart.contours)
        for (const auto& branch : branches)
            painter.drawPath(curve(branch));
    painter.setPen(QPen(kOptimumColour, 1.4, Qt::DashLine));
    painter.drawPath(curve(chart.optimum));
    painter.setClipping(false);
    drawLabels(painter, chart);
    drawOptimumKey(painter);
    painter.end();

    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG"))
        fail(QStringLiteral("cannot write ") + QString::fromLocal8Bit(argv[2]));
    return 0;
}
