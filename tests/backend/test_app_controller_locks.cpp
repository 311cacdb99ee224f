// Node locks belong to the spot they were set on: a start of another spot (another tree, hands or
// payoffs) drops them, and says how many; the budget, the target, the threads and the board's
// spelling make no other spot, and a start refused before the result goes keeps the locks of that
// result. A project file keeps the locks with that spot, also while no result is shown.
#include <cmath>

#include <gtest/gtest.h>

#include "app_controller_test_support.h"

using namespace app_controller_test;

namespace {

TEST(NodeLockSpotTest, AStartOfAnotherSpotDropsTheLocks) {
  clearSettings();
  const std::tuple<QString, QVariantMap, bool> variants[] = {
      {"budget, target, threads", {{"max_iterations", 12}, {"target_exploitability", 0.5}, {"thread_count", 1}}, true},
      {"board spelling", {{"board", "ahKSqd 7C2h"}}, true},
      {"refused start", {{"oop_flop_bet_sizes", "33 75"}}, true},
      {"river card", {{"board", "Ah Ks Qd 7c 3h"}}, false},
      {"OOP range", {{"oop_range", "AA, KK, QQ, JJ, AKs, 76s"}}, false},
      {"IP range", {{"ip_range", "AA,JJ,TT,AQs,KQs,98s"}}, false},
      {"pot", {{"starting_pot", 120}}, false},
      {"stack", {{"effective_stack", 90}}, false},
      {"rake", {{"rake_percent", 5.0}}, false},
      {"river size", {{"ip_river_bet_sizes", "75"}}, false},
      {"all-in", {{"oop_river_add_all_in", true}}, false},
      {"jam threshold", {{"ip_add_all_in_jam_threshold_enabled", true}, {"ip_add_all_in_jam_threshold_pct", 40}}, false},
  };
  AppController c;
  QStringList wrong;
  for (const auto& [name, change, kept] : variants) {
    c.startSolveWithConfig(riverSpot(10));
    ASSERT_TRUE(waitFor([&] { return solveFinished(c); }));
    c.setNodeLock(0, "AA", 1, 0.37);
    QVariantMap cfg = riverSpot(10);
    cfg.insert(change);
    cfg.insert("apply_node_locks", true);  // as a re-solve asks: dropped locks must not reach this run either
    c.startSolveWithConfig(cfg);
    if (c.nodeLocks(0).isEmpty() == kept) wrong << name;
    const int told = c.droppedNodeLockCount();
    if (told != (kept ? 0 : 1)) wrong << QStringLiteral("%1 (told %2 dropped)").arg(name).arg(told);
    ASSERT_TRUE(waitFor([&] { return !c.running(); }));
    if (c.statusText() != "Done") continue;
    const QVariantList aa = c.nodeHandStrategy(0).value("actionProbs").toMap().value("AA").toList();
    const bool applied = aa.size() > 1 && std::abs(aa[1].toDouble() - 0.37) < 1e-4;
    if (applied != kept) wrong << QStringLiteral("%1 (solved as locked: %2)").arg(name).arg(applied);
  }
  EXPECT_TRUE(wrong.isEmpty()) << wrong.join(", ").toStdString();
}

// A save made while a re-solve runs, after it was cancelled, or after a start refused for its sizes
// keeps both locks with the spot they were set on: the file holds them, and once opened (as after
// New) its re-solve solves that spot with them.
TEST(NodeLockSpotTest, ASaveKeepsTheLocksWithTheSpotTheyWereSetOn) {
  clearSettings();
  QTemporaryDir dir;
  for (const char* then : {"during a re-solve", "after a cancelled re-solve", "after a refused start"}) {
    SCOPED_TRACE(then);
    const QUrl file = QUrl::fromLocalFile(dir.filePath(QString::fromLatin1(then)));
    AppController c;
    c.startSolveWithConfig(riverSpot(10));
    ASSERT_TRUE(waitFor([&] { return solveFinished(c); }));
    c.setNodeLock(0, "AA", 1, 0.37);
    c.setNodeLock(0, "KK", 1, 0.37);
    if (QString(then).contains("refused")) {
      QVariantMap refused = riverSpot(10);
      refused.insert("oop_river_bet_sizes", "33 75");
      c.startSolveWithConfig(refused);
      ASSERT_TRUE(c.statusText().startsWith("Error: "));
    } else {
      c.reSolveWithNodeLocks();
      ASSERT_TRUE(c.running());
      if (QString(then).contains("cancelled")) {
        c.cancelSolve();
        ASSERT_TRUE(waitFor([&] { return c.lastRunOutcome() == "cancelled"; }));
      }
    }
    ASSERT_TRUE(c.saveProject(file, fullProjectState()));
    c.cancelSolve();

    const QJsonObject saved = QJsonDocument::fromJson(readAll(file.toLocalFile())).object();
    EXPECT_EQ(saved["nodeLocks"].toArray().size(), 2);
    EXPECT_EQ(saved["lastUiCfg"]["oop_river_bet_sizes"].toString(), "50");
    AppController opened;
    ASSERT_TRUE(opened.loadProject(file).value("ok").toBool());
    EXPECT_EQ(opened.nodeLocks(0).size(), 2);
    opened.reSolveWithNodeLocks();
    ASSERT_TRUE(waitFor([&] { return solveFinished(opened); }));
    EXPECT_EQ(opened.droppedNodeLockCount(), 0);
    const QVariantMap probs = opened.nodeHandStrategy(0).value("actionProbs").toMap();
    for (const char* hand : {"AA", "KK"}) EXPECT_NEAR(probs.value(hand).toList().value(1).toDouble(), 0.37, 1e-4) << hand;
  }
}

}  // namespace
