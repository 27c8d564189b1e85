#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <chrono>

namespace orvane::app {

// Texts whose form is the locale's own, made with ICU: Qt has no list formatter and no
// skeleton-to-pattern lookup.

// The parts joined as the locale's "and" list in its wide form: "A", "A and B", "A, B, and C"
// in US English.
QString andList(const QStringList &parts, const QLocale &locale);

// A calendar date as the locale writes a day and an abbreviated month ("Mar 3" in US English,
// "3 Mar" in British English). The date is formatted as the calendar date it is, whatever
// zone ICU or the process would default to.
QString dayAndMonth(std::chrono::year_month_day date, const QLocale &locale);

} // namespace orvane::app
