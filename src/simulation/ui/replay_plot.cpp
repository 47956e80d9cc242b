/*
 * Draws the picked input rows as line series over one time axis and one value axis. The series are
 * rebuilt only when the list of line names changes; otherwise each draw replaces the points of the
 * existing series, which match the lines by position. Both axes are fitted anew on every draw.
 */
#include "simulation/ui/replay_plot.h"

#include "simulation/value_history.h"

#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <limits>

namespace zz {

ReplayPlot::ReplayPlot(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing, false);
    auto* c = chart();
    timeAxis_ = new QValueAxis(c);
    valueAxis_ = new QValueAxis(c);
    c->addAxis(timeAxis_, Qt::AlignBottom);
    c->addAxis(valueAxis_, Qt::AlignLeft);
    c->legend()->setAlignment(Qt::AlignBottom);
}

void ReplayPlot::setTexts(const QString& nothingPicked, const QString& timeAxis) {
    nothingPicked_ = nothingPicked;
    timeAxis_->setTitleText(timeAxis);
    if (names_.empty()) chart()->setTitle(nothingPicked_);
}

void ReplayPlot::draw(const ValueHistory& history, const std::vector<Line>& lines, double nowSeconds,
                      double spanSeconds) {
    QChart* c = chart();
    std::vector<QString> names;
    for (const Line& l : lines)
        names.push_back(l.name);
    if (names != names_) {
        c->removeAllSeries();
        for (const QString& name : names) {
            auto* series = new QLineSeries(c);
            series->setName(name);
            c->addSeries(series);
            series->attachAxis(timeAxis_);
            series->attachAxis(valueAxis_);
        }
        names_ = std::move(names);
        c->setTitle(names_.empty() ? nothingPicked_ : QString());
    }
    // The bounds start inverted so the first point drawn sets both; with nothing drawn they stay
    // inverted, which is handled below.
    double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
    const auto series = c->series();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& points = history.points(lines[i].historyRow);
        QList<QPointF> drawn;
        drawn.reserve(static_cast<qsizetype>(points.size()) + 1);
        for (const auto& p : points) {
            // Points are in time order, so the first one past the present ends the line.
            if (p.seconds > nowSeconds) break;
            drawn.append({p.seconds, p.value});
            low = std::min(low, p.value);
            high = std::max(high, p.value);
        }
        // The value holds until now.
        if (!drawn.isEmpty() && drawn.back().x() < nowSeconds) drawn.append({nowSeconds, drawn.back().y()});
        static_cast<QLineSeries*>(series[static_cast<qsizetype>(i)])->replace(drawn);
    }
    // No point drawn in any line: the value axis is put around 0.
    if (low > high) low = high = 0;
    const double margin = std::max(1e-9, (high - low) * 0.05);
    // A flat range would be zero wide, so all values 5 give 4 to 6; otherwise a 5% margin, so 10
    // to 30 gives 9 to 31.
    valueAxis_->setRange(low == high ? low - 1 : low - margin, low == high ? high + 1 : high + margin);
    // The time axis is at least a millisecond wide, so a span of 0 (no log or a live run at its
    // start) still gives a usable range.
    timeAxis_->setRange(0, std::max(spanSeconds, 1e-3));
}

} // namespace zz
