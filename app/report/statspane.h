#pragma once

#include "report/weekmodel.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace orvane::app {

class GroupLabel;
class OVButton;
class PrimaryButton;
class ReportEntryView;
class SessionController;
class StatCard;
class WeekChart;

// The weekly report tab: a header that steps between weeks, then either five number cards, the
// list by block and the chart by day, or an empty state that can start the selected timeline.
//
// The week is read again on every tick of the controller's clock, but computed only when the
// week's bounds or something it shows (log, blocks, tries, session, selection, language)
// changed, and each part is rebuilt only when its own share of the result changed.
class StatsPane : public QWidget {
    Q_OBJECT

public:
    explicit StatsPane(SessionController &controller, QWidget *parent = nullptr);
    ~StatsPane() override;

    std::int64_t weekOffset() const { return offset_; }
    const WeekModel &model() const { return model_; }

    // What the controller's signals call; public for tests and benchmarks.
    void refresh();

    // How many times the week was computed and how many times a part was rebuilt.
    struct Counts {
        std::int64_t computed = 0;
        std::int64_t bodies = 0;  // the filled or empty body made anew
        std::int64_t entries = 0; // the list's entries made anew
        std::int64_t charts = 0;  // the chart given a new model
    };
    const Counts &counts() const { return counts_; }

    QLabel *titleLabel() const { return title_; }
    QLabel *sentenceLabel() const { return sentence_; }
    OVButton *previousButton() const { return previous_; }
    OVButton *thisWeekButton() const { return thisWeek_; }
    OVButton *nextButton() const { return next_; }
    // Null while the week is empty.
    WeekChart *chart() const { return chart_; }
    const std::vector<StatCard *> &cards() const { return cards_; }
    const std::vector<ReportEntryView *> &entries() const { return entries_; }
    // Null unless the empty state offers it.
    PrimaryButton *startButton() const { return start_; }
    QWidget *body() const { return body_; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void markChanged();
    void stepTo(std::int64_t offset);
    void apply(const WeekModel &model);
    void applyHeader(const WeekModel &model);
    void replaceBody(QWidget *body);
    QWidget *makeEmptyBody(const WeekModel &model);
    QWidget *makeFilledBody();
    void applyFilled(const WeekModel &model);
    void applySecondaryColour();

    SessionController &controller_;
    std::int64_t offset_ = 0;
    // Set by every change the week depends on apart from the clock.
    bool changed_ = true;
    bool refreshQueued_ = false;
    bool hasModel_ = false;
    WeekModel model_;
    Counts counts_;

    QScrollArea *scroll_;
    QVBoxLayout *column_;
    QLabel *title_;
    QLabel *sentence_;
    OVButton *previous_;
    OVButton *thisWeek_;
    OVButton *next_;

    QWidget *body_ = nullptr;
    // The parts of the filled body, null while the empty state shows.
    std::vector<StatCard *> cards_;
    QVBoxLayout *entriesLayout_ = nullptr;
    std::vector<ReportEntryView *> entries_;
    WeekChart *chart_ = nullptr;
    PrimaryButton *start_ = nullptr;
};

} // namespace orvane::app
