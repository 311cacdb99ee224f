// Usage statistics kept in the per-user settings: play-against-the-solution
// training counters (all time and per day) and solve activity per day. Each
// record is written through at once, added to the figures the settings file
// holds as it is written (another copy of the program may have added to them
// just before); one that does not reach the file is told through
// settingsWriteFailed.
#include <QDebug>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <exception>

#include "backend/app_controller.h"
#include "backend/settings_store.h"

namespace {

// All-time training counters live in this group; the per-day ones sit beside it under
// playVsSolution/<ISO date>/, so removing the playVsSolution group clears both.
const QString kTrainingTotalPrefix = QStringLiteral("playVsSolution/total/");

}  // namespace

// Each calendar day gets its own key group, so a new day's counters start at zero without any
// reset step.
QString AppController::playVsSolutionDayPrefix(const QDate& date) {
  return QStringLiteral("playVsSolution/%1/").arg(date.toString(Qt::ISODate));
}

QString AppController::solveActivityDayPrefix(const QDate& date) {
  return QStringLiteral("solveActivity/%1/").arg(date.toString(Qt::ISODate));
}

// ---------------------------------------------------------------------------
// Training

void AppController::addPlayVsSolutionHand(const QSettings& settings, const QString& prefix, bool isMistake,
                                          double evLoss, QVariantMap& values) {
  // The figures come from the settings object passed in, read at write time, so anything another
  // copy of the program has just added is kept; a missing key reads as 0.
  const int hands = settings.value(prefix + QStringLiteral("hands"), 0).toInt();
  const int mistakes = settings.value(prefix + QStringLiteral("mistakes"), 0).toInt();
  const double evLossSum = settings.value(prefix + QStringLiteral("evLossSum"), 0.0).toDouble();
  // Nothing is written here: the updated figures go into values, which the caller hands to
  // settings_store::writeStatus together with the other prefix's entries.
  values.insert(prefix + QStringLiteral("hands"), hands + 1);
  values.insert(prefix + QStringLiteral("mistakes"), isMistake ? mistakes + 1 : mistakes);
  values.insert(prefix + QStringLiteral("evLossSum"), evLossSum + evLoss);
}

// Opens its own QSettings and returns the figures under one prefix, with the rates derived from
// them.
QVariantMap AppController::readPlayVsSolutionStats(const QString& prefix) {
  QSettings settings;
  const int hands = settings.value(prefix + QStringLiteral("hands"), 0).toInt();
  const int mistakes = settings.value(prefix + QStringLiteral("mistakes"), 0).toInt();
  const double evLossSum = settings.value(prefix + QStringLiteral("evLossSum"), 0.0).toDouble();
  QVariantMap out;
  out.insert(QStringLiteral("hands"), hands);
  out.insert(QStringLiteral("mistakes"), mistakes);
  // Example: 10 hands with 3 mistakes gives 70%. Zero hands gives 0 rather than dividing by zero,
  // and std::max keeps the result from going below 0 if mistakes exceed hands.
  out.insert(QStringLiteral("accuracyPct"),
             hands > 0 ? static_cast<double>(std::max(0, hands - mistakes)) / hands * 100.0 : 0.0);
  // Example: an evLossSum of 4.5 over 3 hands gives 1.5.
  out.insert(QStringLiteral("avgEvLoss"), hands >= 1 ? evLossSum / hands : 0.0);
  return out;
}

void AppController::recordPlayVsSolutionHand(bool isMistake, double evLoss) {
  try {
    // NaN, infinite, zero and negative losses all add 0, so the stored sum stays finite and never
    // shrinks.
    const double loss = (std::isfinite(evLoss) && evLoss > 0.0) ? evLoss : 0.0;
    // Any positive loss counts as a mistake even when the caller passed false; for example,
    // isMistake false with evLoss 0.3 still adds a mistake.
    const bool mistake = isMistake || loss > 0.0;
    // The day is taken once, outside the lambda, so the total and the day record count the same
    // hand.
    const QString day = playVsSolutionDayPrefix(QDate::currentDate());
    // The lambda receives the settings file as writeStatus reads it and returns the new values for
    // both prefixes, so each record adds onto the file's current figures.
    const auto addHand = [&](const QSettings& file) {
      QVariantMap values;
      addPlayVsSolutionHand(file, kTrainingTotalPrefix, mistake, loss, values);
      addPlayVsSolutionHand(file, day, mistake, loss, values);
      return values;
    };
    const QVariantMap status = settings_store::writeStatus(addHand, QStringLiteral("trainingStats"));
    // This signal is emitted even when the write failed, so views re-read whatever the file now
    // holds.
    emit playVsSolutionStatsChanged();
    if (!settings_store::isOk(status)) emit settingsWriteFailed(status);
  } catch (const std::exception& e) {
    qWarning() << "recordPlayVsSolutionHand failed:" << e.what();
  } catch (...) {
    qWarning() << "recordPlayVsSolutionHand failed";
  }
}

QVariantMap AppController::playVsSolutionStats() const {
  QVariantMap out;
  try {
    const QVariantMap total = readPlayVsSolutionStats(kTrainingTotalPrefix);
    const QVariantMap day = readPlayVsSolutionStats(playVsSolutionDayPrefix(QDate::currentDate()));
    out.insert(QStringLiteral("totalHands"), total.value(QStringLiteral("hands")));
    out.insert(QStringLiteral("totalMistakes"), total.value(QStringLiteral("mistakes")));
    out.insert(QStringLiteral("totalAccuracyPct"), total.value(QStringLiteral("accuracyPct")));
    out.insert(QStringLiteral("totalAvgEvLoss"), total.value(QStringLiteral("avgEvLoss")));
    out.insert(QStringLiteral("todayHands"), day.value(QStringLiteral("hands")));
    out.insert(QStringLiteral("todayMistakes"), day.value(QStringLiteral("mistakes")));
    out.insert(QStringLiteral("todayAccuracyPct"), day.value(QStringLiteral("accuracyPct")));
    out.insert(QStringLiteral("todayAvgEvLoss"), day.value(QStringLiteral("avgEvLoss")));
  } catch (...) {
    qWarning() << "playVsSolutionStats failed";
  }
  return out;
}

void AppController::clearPlayVsSolutionStats() {
  try {
    // An invalid value removes the key and everything below it.
    const QVariantMap status =
        settings_store::writeStatus({{QStringLiteral("playVsSolution"), QVariant()}}, QStringLiteral("trainingStats"));
    emit playVsSolutionStatsChanged();
    if (!settings_store::isOk(status)) emit settingsWriteFailed(status);
  } catch (...) {
    qWarning() << "clearPlayVsSolutionStats failed";
  }
}

// ---------------------------------------------------------------------------
// Solve activity

void AppController::recordSolveActivity(int iterations, double exploitability) {
  const QString prefix = solveActivityDayPrefix(QDate::currentDate());
  const auto addSolve = [&](const QSettings& file) {
    const int solves = file.value(prefix + QStringLiteral("solves"), 0).toInt();
    const qint64 iterationsSum = file.value(prefix + QStringLiteral("iterationsSum"), 0).toLongLong();
    const double exploitabilitySum = file.value(prefix + QStringLiteral("exploitabilitySum"), 0.0).toDouble();
    QVariantMap values;
    values.insert(prefix + QStringLiteral("solves"), solves + 1);
    // An iteration count below 1 adds nothing to the sum, but the solve is still counted; for
    // example, iterations 0 raises solves by 1 and leaves iterationsSum as it was, which lowers
    // that day's average.
    values.insert(prefix + QStringLiteral("iterationsSum"), iterationsSum + (iterations < 1 ? 0 : iterations));
    // A non-finite figure would turn the day's sum into NaN for good; it adds nothing.
    values.insert(prefix + QStringLiteral("exploitabilitySum"),
                  exploitabilitySum + (std::isfinite(exploitability) ? exploitability : 0.0));
    return values;
  };
  const QVariantMap status = settings_store::writeStatus(addSolve, QStringLiteral("solveActivity"));
  if (!settings_store::isOk(status)) emit settingsWriteFailed(status);
}

int AppController::solvesToday() const {
  try {
    QSettings settings;
    // Returns 0 when today has no entry yet.
    return settings.value(solveActivityDayPrefix(QDate::currentDate()) + QStringLiteral("solves"), 0).toInt();
  } catch (...) {
    return 0;
  }
}

QVariantList AppController::solveActivityGridLastYear() const {
  QVariantList cells;
  try {
    const QDate now = QDate::currentDate();
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday). Example: on a Wednesday (3), (7-3)%7 moves 4
    // days ahead; on a Sunday, (7-7)%7 is 0, so last is today.
    const QDate last = now.addDays((7 - now.dayOfWeek()) % 7);  // Sunday on or after today
    // 363 days before a Sunday is a Monday, so the grid covers 364 days, exactly 52 full weeks.
    const QDate first = last.addDays(-363);                      // a Monday, 52 weeks earlier

    // Pads the first week up to the first day's weekday; since first is a Monday, this adds no
    // cells.
    for (int i = 1; i < first.dayOfWeek(); ++i) {
      QVariantMap pad;
      pad.insert(QStringLiteral("isPadding"), true);
      cells.append(pad);
    }
    QSettings settings;
    for (QDate day = first; day <= last; day = day.addDays(1)) {
      const QString prefix = solveActivityDayPrefix(day);
      const int solves = settings.value(prefix + QStringLiteral("solves"), 0).toInt();
      const qint64 iterationsSum = settings.value(prefix + QStringLiteral("iterationsSum"), 0).toLongLong();
      const double exploitabilitySum = settings.value(prefix + QStringLiteral("exploitabilitySum"), 0.0).toDouble();
      QVariantMap cell;
      cell.insert(QStringLiteral("isPadding"), false);
      cell.insert(QStringLiteral("date"), day.toString(Qt::ISODate));
      // The days from tomorrow through the closing Sunday appear as future cells.
      cell.insert(QStringLiteral("isFuture"), day > now);
      cell.insert(QStringLiteral("solves"), solves);
      // A day with no solves reports averages of 0 rather than dividing by zero.
      cell.insert(QStringLiteral("avgIterations"), solves > 0 ? static_cast<double>(iterationsSum) / solves : 0.0);
      cell.insert(QStringLiteral("avgExploitability"), solves > 0 ? exploitabilitySum / solves : 0.0);
      cells.append(cell);
    }
    // Rounds the cell count up to whole weeks; 364 day cells with no leading pad gives 364%7 = 0,
    // so no trailing cells are added.
    const int trailing = (7 - (cells.size() % 7)) % 7;
    for (int i = 0; i < trailing; ++i) {
      QVariantMap pad;
      pad.insert(QStringLiteral("isPadding"), true);
      cells.append(pad);
    }
  } catch (...) {
    qWarning() << "solveActivityGridLastYear failed";
    // A failure part-way through returns an empty list, not a partly built grid.
    cells.clear();
  }
  return cells;
}
