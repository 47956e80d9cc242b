#pragma once
// The plot of the replay: the rows picked in the value tables over the log's time, each as a stepped
// line from the value history, drawn up to the replay's present.
#include <QChartView>
#include <QString>
#include <cstddef>
#include <vector>

class QValueAxis;

namespace zz {

class ValueHistory;

class ReplayPlot : public QChartView {
    Q_OBJECT
  public:
    explicit ReplayPlot(QWidget* parent);

    struct Line {
        std::size_t historyRow = 0;
        QString name;
    };
    // Draws `lines` from `history` over the log's first `spanSeconds`, each to `nowSeconds`.
    void draw(const ValueHistory& history, const std::vector<Line>& lines, double nowSeconds,
              double spanSeconds);
    // The title while nothing is picked, and the time axis's title.
    void setTexts(const QString& nothingPicked, const QString& timeAxis);

  private:
    std::vector<QString> names_;
    QString nothingPicked_;
    QValueAxis* timeAxis_ = nullptr;
    QValueAxis* valueAxis_ = nullptr;
};

} // namespace zz
