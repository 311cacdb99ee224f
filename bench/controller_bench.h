// Shared pieces of the benches that drive the program's own controller: the
// spot file read into the solve configuration map the Setup page hands over,
// the usual command-line options, the node queries the Results page makes
// for a node it shows, the event loop run until something holds, and the
// process's own memory figures.
#pragma once

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>

#include "backend/app_controller.h"
#include "backend/platform/system_info.h"

namespace controller_bench {

// Runs the event loop until `done` holds; false after `timeoutMs`.
inline bool runUntil(const std::function<bool()>& done, qint64 timeoutMs) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Outside exec() nothing deletes what deleteLater() left; the event
    // loop of the program does, so the bench does too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return true;
}

inline void settle(qint64 ms) {
  QElapsedTimer t;
  t.start();
  runUntil([&] { return t.elapsed() >= ms; }, ms + 1000);
}

// A field of /proc/self/status ("VmRSS", "VmHWM", "VmSize", "VmPeak") in
// bytes; 0 where it cannot be read.
inline long long statusBytes(const char* field) {
  std::uint64_t bytes = 0;
  velmora_platform::readProcField("/proc/self/status", field, bytes);
  return static_cast<long long>(bytes);
}

// Resets the high-water mark (VmHWM) to the resident size of the moment;
// false where the kernel does not allow it.
inline bool resetPeak() {
  std::ofstream out("/proc/self/clear_refs");
  out << "5";
  return static_cast<bool>(out.flush());
}

// The "iterations" and "threads" options with their defaults, and "project".
inline void addRunOptions(QCommandLineParser& parser, const char* iterations, const char* threads) {
  parser.addOption({QStringLiteral("iterations"), QStringLiteral("iteration budget"), QStringLiteral("N"),
                    QString::fromLatin1(iterations)});
  parser.addOption({QStringLiteral("threads"), QStringLiteral("solver threads"), QStringLiteral("N"),
                    QString::fromLatin1(threads)});
}

inline void addProjectOption(QCommandLineParser& parser) {
  parser.addOption({QStringLiteral("project"), QStringLiteral("project file to write and read"),
                    QStringLiteral("PATH")});
}

// The spot file at `path` as a solve configuration map, run for
// `iterations` on `threads` threads with no target; nothing (with a line on
// standard error) when it cannot be read.
inline std::optional<QVariantMap> readSpot(const QString& path, int iterations, int threads) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
    return std::nullopt;
  }
  QVariantMap spot = QJsonDocument::fromJson(file.readAll()).object().toVariantMap();
  spot.insert(QStringLiteral("max_iterations"), iterations);
  spot.insert(QStringLiteral("target_exploitability"), 0.0);
  spot.insert(QStringLiteral("thread_count"), threads);
  return spot;
}

// What the Results page asks of a node it shows: its strategy, action
// figures, combos, buckets and both seats' combos.
inline void lookAt(AppController& c, int node) {
  c.nodeHandStrategy(node);
  c.nodeActionStats(node);
  c.nodeHandCombos(node);
  c.nodeHandBuckets(node);
  c.nodeSeatHandCombos(node, QStringLiteral("OOP"));
  c.nodeSeatHandCombos(node, QStringLiteral("IP"));
}

inline bool isDecision(AppController& c, int node) {
  return c.nodeMeta(node).value(QStringLiteral("nodeType")).toString() == QLatin1String("decision");
}

// The shell's project state for a solve configuration map, all 37 keys, as
// the Home page saves it beside the result: a file without one of them is
// refused when opened. The spot is solved to its iterations, without a target.
inline QVariantMap projectStateOf(const QVariantMap& spot) {
  const auto value = [&spot](const char* key) { return spot.value(QLatin1String(key)); };
  QVariantMap p{{QStringLiteral("boardText"), value("board").toString()},
                {QStringLiteral("oopRangeText"), value("oop_range").toString()},
                {QStringLiteral("ipRangeText"), value("ip_range").toString()},
                {QStringLiteral("betSizesText"), QString()},
                {QStringLiteral("maxIterations"), value("max_iterations").toInt()},
                {QStringLiteral("startingPot"), value("starting_pot").toInt()},
                {QStringLiteral("effectiveStack"), value("effective_stack").toInt()},
                {QStringLiteral("threadCount"), value("thread_count").toInt()},
                {QStringLiteral("startingStreet"), value("starting_street").toString()},
                {QStringLiteral("targetExploitability"), 0.0},
                {QStringLiteral("rakePercent"), value("rake_percent").toDouble()},
                {QStringLiteral("rakeCap"), value("rake_cap").toInt()}};
  for (const char* seat : {"oop", "ip"}) {
    for (const char* street : {"flop", "turn", "river"}) {
      const QString from = QStringLiteral("%1_%2_").arg(QLatin1String(seat), QLatin1String(street));
      const QString to = QLatin1String(seat) + QChar(QLatin1Char(street[0])).toUpper() + QLatin1String(street + 1);
      p.insert(to + QStringLiteral("BetSizesText"), spot.value(from + QStringLiteral("bet_sizes")).toString());
      p.insert(to + QStringLiteral("RaiseSizesText"), spot.value(from + QStringLiteral("raise_sizes")).toString());
      p.insert(to + QStringLiteral("AddAllIn"), spot.value(from + QStringLiteral("add_all_in")).toBool());
      if (QLatin1String(seat) == QLatin1String("oop")) {
        p.insert(to + QStringLiteral("DontDonk"), spot.value(from + QStringLiteral("dont_donk")).toBool());
      }
    }
    const QString from = QLatin1String(seat) + QStringLiteral("_add_all_in_jam_threshold_");
    const QString to = QLatin1String(seat) + QStringLiteral("AddAllInIfJamLt");
    p.insert(to + QStringLiteral("Enabled"), spot.value(from + QStringLiteral("enabled")).toBool());
    p.insert(to + QStringLiteral("Pct"), spot.value(from + QStringLiteral("pct")).toDouble());
  }
  return p;
}

}  // namespace controller_bench
