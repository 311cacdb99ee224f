// Project files changed after they were saved: a file the program writes keeps a digest of
// its result, and one edit of that result (a seat, a node's figures, the board, a figure of
// the result, saved answers moved or changed) is refused as a change, with the project shown
// before still shown; a file of an earlier build, without the digest, is held against the
// ranges its result was solved with and the actions of each node. A file whose result has
// lost its flag, one whose setup text is longer than its field holds, and one that lacks a
// value of its setup are refused too; a file saved by this version keeps opening.
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTranslator>

#include <functional>
#include <vector>

#include "app_controller_test_support.h"

using namespace app_controller_test;

namespace {

// A river spot whose OOP range holds QQ at half weight and no K6s.
QVariantMap halfQueensSpot() {
  QVariantMap spot = riverSpot(40);
  spot.insert("oop_range", "AA, KK, QQ:0.5, JJ, AKs, 76s, 54s");
  return spot;
}

class ProjectChangesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    clearSettings();
    solved = std::make_unique<AppController>();
    solved->startSolveWithConfig(halfQueensSpot());
    ASSERT_TRUE(waitFor([] { return solveFinished(*solved); }));
    ASSERT_EQ(solved->statusText(), "Done");
    // Answers of every kind at the root (IP's seat combos aside), and of
    // most kinds at the nodes after it: a file whose digest is taken beside
    // its writing and reading.
    solved->nodeSeatHandCombos(0, "OOP");
    for (int node = 1; node < solved->treeNodeCount(); ++node) {
      solved->nodeSeatHandCombos(node, "OOP");
      solved->nodeSeatHandCombos(node, "IP");
      if (solved->nodeMeta(node).value("nodeType") != "decision") continue;
      solved->nodeHandStrategy(node);
      solved->nodeActionStats(node);
      solved->nodeHandBuckets(node);
    }
  }
  static void TearDownTestSuite() { solved.reset(); }
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }

  QString path(const QString& name) const { return dir.filePath(name); }
  QUrl url(const QString& name) const { return QUrl::fromLocalFile(path(name)); }

  // Opens `root` as a file, through the controller's open.
  QVariantMap open(AppController& c, const QJsonObject& root) {
    EXPECT_TRUE(writeFile(path("open.velmoraproj"), QJsonDocument(root).toJson()));
    return c.loadProject(url("open.velmoraproj"));
  }

  inline static std::unique_ptr<AppController> solved;
  QTemporaryDir dir;
};

// Whether IP's range ("AA, JJ, TT, AQs, KQs, 98s") holds the combo of a row.
bool inIpRange(const QJsonValue& row) {
  const QString a = row["c1"].toString(), b = row["c2"].toString();
  if (a[0] == b[0]) return QStringLiteral("AJT").contains(a[0]);
  const QString ranks = a[0] > b[0] ? QString(a[0]) + b[0] : QString(b[0]) + a[0];
  return a[1] == b[1] && (ranks == "QA" || ranks == "QK" || ranks == "98");
}

// The first row of `rows` IP's range does not hold.
int firstNotIps(const QJsonArray& rows) {
  for (int r = 0; r < rows.size(); ++r) {
    if (!inIpRange(rows[r])) return r;
  }
  return -1;
}

TEST_F(ProjectChangesTest, ChangedFilesAreRefusedAndEarlierBuildsFilesAreHeldToTheirRanges) {
  ASSERT_TRUE(solved->saveProject(url("saved.velmoraproj"), fullProjectState()));
  const QJsonObject saved = QJsonDocument::fromJson(readAll(path("saved.velmoraproj"))).object();
  ASSERT_TRUE(saved.value("writtenDigest").isString());
  const QJsonArray actions = saved["results"]["treeNodeActions"].toArray();
  const QJsonArray meta = saved["results"]["treeNodeMeta"].toArray();
  // The root (OOP: check, bet), IP facing the bet (fold, call, raise) and
  // the two hands that end there.
  ASSERT_EQ(meta[0]["player"].toString(), "OOP");
  ASSERT_EQ(actions[0][1]["actionType"].toString().left(3), "bet");
  const int checked = actions[0][0]["childIndex"].toInt();
  const int facing = actions[0][1]["childIndex"].toInt();
  ASSERT_EQ(actions[facing][0]["actionType"].toString(), "fold");
  ASSERT_EQ(actions[facing][1]["actionType"].toString(), "call");
  const int folded = actions[facing][0]["childIndex"].toInt();
  const int called = actions[facing][1]["childIndex"].toInt();
  ASSERT_NE(meta[folded]["pot"], meta[called]["pot"]);
  const int strategy = cacheEntry(saved, "handStrategyByNode", 0);
  const int stats = cacheEntry(saved, "actionStatsByNode", 0);
  const int combos = cacheEntry(saved, "handCombosByNode", 0);
  const int buckets = cacheEntry(saved, "handBucketsByNode", 0);
  const int seat = cacheEntry(saved, "seatHandCombosByNode", 0, "OOP");
  ASSERT_TRUE(strategy >= 0 && stats >= 0 && combos >= 0 && buckets >= 0 && seat >= 0);
  ASSERT_EQ(cacheEntry(saved, "handCombosByNode", checked), -1);
  ASSERT_GT(readAll(path("saved.velmoraproj")).size(), 300 << 10);  // more than one block of the digest
  ASSERT_EQ(cacheEntry(saved, "seatHandCombosByNode", 0, "IP"), -1);
  const QJsonArray comboRows = saved["nodeCaches"]["handCombosByNode"][combos]["data"].toArray();
  const QJsonArray seatRows = saved["nodeCaches"]["seatHandCombosByNode"][seat]["data"].toArray();
  int queens = -1;  // a row of QQ, which the range holds at 0.5
  for (int r = 0; r < comboRows.size() && queens < 0; ++r) {
    if (comboRows[r]["c1"].toString().startsWith('Q') && comboRows[r]["c2"].toString().startsWith('Q')) queens = r;
  }
  ASSERT_GE(queens, 0);
  ASSERT_EQ(comboRows[queens]["weight"].toDouble(), 0.5);
  // OOP's first rows IP's range does not hold, each of weight 1.
  const int notIps = firstNotIps(comboRows), seatNotIps = firstNotIps(seatRows);
  ASSERT_TRUE(notIps >= 0 && seatNotIps >= 0);
  ASSERT_EQ(comboRows[notIps]["weight"].toDouble() * seatRows[seatNotIps]["weight"].toDouble(), 1.0);
  const QJsonObject newRow{{"c1", "6h"}, {"c2", "5h"}, {"weight", 1}};  // 65s: not in the range

  const auto cache = [](const char* list, int entry, std::vector<Step> rest) {
    std::vector<Step> path{"nodeCaches", list, entry, "data"};
    path.insert(path.end(), rest.begin(), rest.end());
    return path;
  };
  const auto beyond = [](const QString& place, const char* value, const char* most) {
    return QStringLiteral("%1 is %2, outside the range 0 to %3").arg(place, value, most);
  };
  const auto row = [](const char* key, int r, const QString& answers) {
    return QStringLiteral("\"%1\" of row %2 in the saved %3").arg(key).arg(r + 1).arg(answers);
  };
  const QString changedAfterSaving = "it was changed after it was saved";
  const QString noSuch = "\"weights[54s]\" in the saved strategy of node 0";  // 4 combos where the range holds none
  struct Case {
    const char* name;
    std::vector<Edit> edits;
    QString asSaved;         // the refusal of the file changed
    QString ofEarlierBuild;  // of the same change to a file without the digest; empty: it opens
  };
  const std::vector<Case> cases = {
      // The result's tree and figures, the last start.
      {"IP to act at the root", {{{"results", "treeNodeMeta", 0, "player"}, "IP"}}, changedAfterSaving,
       beyond(noSuch, "4", "0")},
      {"a fold and a call swapped",
       {{{"results", "treeNodeMeta", folded}, meta[called]}, {{"results", "treeNodeMeta", called}, meta[folded]}},
       changedAfterSaving, {}},
      {"another river", {{{"results", "resultBoard"}, "AhKsQd7c2d"}}, changedAfterSaving, {}},
      {"OOP's EV beside IP's", {{{"results", "resultEvOop"}, 200}}, changedAfterSaving, {}},
      {"rake on a rake-free solve", {{{"results", "resultRakePercent"}, 5}}, changedAfterSaving, {}},
      {"2e9 iterations", {{{"results", "resultIterations"}, 2e9}}, changedAfterSaving, {}},
      {"exploitability below 0", {{{"results", "resultExploitability"}, -0.04}},
       beyond("\"resultExploitability\"", "-0.04", "300"), beyond("\"resultExploitability\"", "-0.04", "300")},
      {"the last start's range", {{{"lastUiCfg", "oop_range"}, "AA"}}, changedAfterSaving, beyond(noSuch, "4", "0")},
      // Saved answers moved.
      {"the root's combos at IP's node", {{{"nodeCaches", "handCombosByNode", combos, "nodeIndex"}, checked}},
       changedAfterSaving, beyond(row("weight", notIps, QStringLiteral("combos of node %1").arg(checked)), "1", "0")},
      {"OOP's combos as IP's", {{{"nodeCaches", "seatHandCombosByNode", seat, "seat"}, "IP"}}, changedAfterSaving,
       beyond(row("weight", seatNotIps, "IP combos of node 0"), "1", "0")},
      // Saved answers beyond OOP's range, which holds 22.5 combos at the root.
      {"500 combos of an action", {{cache("actionStatsByNode", stats, {0, "combos"}), 500}}, changedAfterSaving,
       beyond(row("combos", 0, "action figures of node 0"), "500", "22.5")},
      {"500 combos of a bucket", {{cache("handBucketsByNode", buckets, {0, "combos"}), 500}}, changedAfterSaving,
       beyond(row("combos", 0, "buckets of node 0"), "500", "22.5")},
      {"K6s, which the range lacks", {{cache("handStrategyByNode", strategy, {"weights", "K6s"}), 2}},
       changedAfterSaving, beyond("\"weights[K6s]\" in the saved strategy of node 0", "2", "0")},
      {"QQ at 3 for QQ:0.5", {{cache("handStrategyByNode", strategy, {"weights", "QQ"}), 3}}, changedAfterSaving,
       beyond("\"weights[QQ]\" in the saved strategy of node 0", "3", "1.5")},
      {"a QQ combo at 1", {{cache("handCombosByNode", combos, {queens, "weight"}), 1}}, changedAfterSaving,
       beyond(row("weight", queens, "combos of node 0"), "1", "0.5")},
      {"a seat row of a combo not in the range",
       {{cache("seatHandCombosByNode", seat, {static_cast<int>(seatRows.size())}), newRow}}, changedAfterSaving,
       beyond(row("weight", static_cast<int>(seatRows.size()), "OOP combos of node 0"), "1", "0")},
      {"a dominant fold at a root without one",
       {{cache("handStrategyByNode", strategy, {"dominantActionTypes", "AA"}), "fold"}},
       "\"dominantActionTypes[AA]\" in the saved strategy of node 0 is \"fold\", not an action of its node",
       "\"dominantActionTypes[AA]\" in the saved strategy of node 0 is \"fold\", not an action of its node"},
      // A result without its flag; setup texts past their fields (a board
      // of 50 million characters held the window for a minute).
      {"no result flag", {{{"hasResults"}, QJsonValue::Undefined}}, "\"hasResults\" is missing",
       "\"hasResults\" is missing"},
      {"a board of 50 million characters", {{{"project", "boardText"}, QString(50000000, 'A')}},
       "\"boardText\" holds a text of 50000000 characters, more than the 64 its field takes",
       "\"boardText\" holds a text of 50000000 characters, more than the 64 its field takes"},
      {"a size text of 1001 characters", {{{"project", "ipTurnRaiseSizesText"}, QString(1001, '3')}},
       "\"ipTurnRaiseSizesText\" holds a text of 1001 characters, more than the 1000 its field takes",
       "\"ipTurnRaiseSizesText\" holds a text of 1001 characters, more than the 1000 its field takes"},
  };

  AppController c;
  ASSERT_TRUE(open(c, saved).value("ok").toBool());
  ASSERT_TRUE(open(c, asEarlierBuild(saved)).value("ok").toBool());
  const auto shown = [&] {
    QVariantList state{c.statusText(), c.treeNodeCount(), c.rootActions(), c.resultIterations(), c.resultBoardText()};
    for (int node : {0, facing}) state << c.nodeHandStrategy(node) << c.nodeHandCombos(node) << c.nodeMeta(node);
    return canonical(state);
  };
  const QByteArray before = shown();
  QSignalSpy results(&c, &AppController::resultsChanged);
  int opened = 0;
  const QString damaged = "The project file is damaged: ";
  for (const Case& bad : cases) {
    const QJsonObject file = withEdits(saved, bad.edits);
    QElapsedTimer timer;
    timer.start();
    const QVariantMap r = open(c, file);
    EXPECT_FALSE(r.value("ok").toBool()) << bad.name;
    EXPECT_EQ(r.value("error").toString().toStdString(), (damaged + bad.asSaved).toStdString()) << bad.name;
    EXPECT_TRUE(r.value("project").toMap().isEmpty()) << bad.name;
    EXPECT_LT(timer.elapsed(), 5000) << bad.name;
    const QVariantMap old = open(c, asEarlierBuild(file));
    const QString oldError = bad.ofEarlierBuild.isEmpty() ? QString() : damaged + bad.ofEarlierBuild;
    EXPECT_EQ(old.value("error").toString().toStdString(), oldError.toStdString()) << bad.name << ", earlier build";
    // An earlier build's file that opens is what it holds; the saved one is opened again after it.
    if (old.value("ok").toBool()) {
      opened += 2;
      ASSERT_TRUE(open(c, asEarlierBuild(saved)).value("ok").toBool());
    }
  }
  EXPECT_EQ(results.count(), opened);
  EXPECT_EQ(shown(), before);

  // The change, and a text past its field, in the user's language.
  QTranslator german;
  ASSERT_TRUE(german.load("velmora_de", ":/Velmora/i18n") && QCoreApplication::installTranslator(&german));
  EXPECT_EQ(open(c, withEdits(saved, cases[0].edits)).value("error").toString().toStdString(),
            "Die Projektdatei ist beschädigt: sie wurde nach dem Speichern verändert");
  const QJsonObject longBoard = withEdits(saved, {{{"project", "boardText"}, QString(65, ' ')}});
  EXPECT_EQ(open(c, longBoard).value("error").toString().toStdString(),
            "Die Projektdatei ist beschädigt: \"boardText\" enthält einen Text von 65 Zeichen, mehr als die 64, die "
            "sein Feld fasst");
  QCoreApplication::removeTranslator(&german);

  // The file as written opens, and saved again it is the same file to the byte.
  const QVariantMap r = open(c, saved);
  ASSERT_TRUE(r.value("ok").toBool());
  ASSERT_TRUE(c.saveProject(url("again.velmoraproj"), r.value("project").toMap()));
  EXPECT_EQ(readAll(path("again.velmoraproj")), readAll(path("saved.velmoraproj")));
}

// A file the program writes holds the whole project state: one that lacks a
// value of its Setup is refused naming it, with the project shown before
// still shown (the Setup page would keep that project's value in place of
// the one missing). A file without the project state at all:
// MalformedPartsAreRefusedAndChangeNothing.
TEST_F(ProjectChangesTest, FilesLackingTheirSetupAreRefused) {
  AppController other;
  other.startSolveWithConfig(riverSpot(40));
  ASSERT_TRUE(waitFor([&] { return solveFinished(other); }));
  ASSERT_TRUE(other.saveProject(url("shown.velmoraproj"), fullProjectState()));
  ASSERT_TRUE(solved->saveProject(url("whole.velmoraproj"), fullProjectState()));
  const QJsonObject whole = QJsonDocument::fromJson(readAll(path("whole.velmoraproj"))).object();
  AppController c;
  ASSERT_TRUE(c.loadProject(url("shown.velmoraproj")).value("ok").toBool());
  const auto shown = [&] {
    return canonical(QVariantList{c.statusText(), c.treeNodeCount(), c.rootActions(), c.resultIterations(),
                                  c.resultEvOop(), c.resultEvIp(), c.resultExploitability(), c.nodeHandStrategy(0)});
  };
  const QByteArray before = shown();
  QSignalSpy results(&c, &AppController::resultsChanged);
  const struct {
    std::vector<Step> path;
    const char* key;
  } cases[] = {
      {{"project", "boardText"}, "boardText"},
      {{"project", "oopRangeText"}, "oopRangeText"},
      {{"project", "startingPot"}, "startingPot"},
      {{"project", "effectiveStack"}, "effectiveStack"},
  };
  for (const auto& lacking : cases) {
    const QVariantMap r = open(c, withEdits(whole, {{lacking.path, QJsonValue::Undefined}}));
    EXPECT_FALSE(r.value("ok").toBool()) << lacking.key;
    EXPECT_EQ(r.value("error").toString().toStdString(),
              "The project file is damaged: \"" + std::string(lacking.key) + "\" is missing");
  }
  EXPECT_EQ(results.count(), 0);
  EXPECT_EQ(shown(), before);
  // Whole, the file opens and shows its own result.
  EXPECT_TRUE(open(c, whole).value("ok").toBool());
  EXPECT_NE(shown(), before);
}

// A file saved by this version opens, its digest worked out as when it was
// saved: over blocks of 256 KiB (its saved answers take two) of its last
// start, saved answers and result. With a digit of the digest changed, it is
// refused as changed.
TEST_F(ProjectChangesTest, AFileSavedEarlierOpensByItsDigest) {
  const QString fixture = QStringLiteral(VELMORA_SAVED_PROJECT);
  AppController c;
  const QVariantMap r = c.loadProject(QUrl::fromLocalFile(fixture));
  ASSERT_TRUE(r.value("ok").toBool()) << r.value("error").toString().toStdString();
  EXPECT_EQ(c.treeNodeCount(), 15);
  EXPECT_EQ(c.resultIterations(), 40);
  EXPECT_EQ(c.resultBoardText(), "AhKsQd7c2h");
  EXPECT_EQ(c.statusText(), "Loaded project (5 strategy nodes, 4 combo nodes)");

  const QByteArray digest = "71829bc7b6b05ebce0244b55b5ebe742f5c3eed0a47c61ff383320d7edb3b8b5";
  QByteArray text = readAll(fixture);
  ASSERT_EQ(text.count(digest), 1);
  ASSERT_TRUE(writeFile(path("changed.velmoraproj"), text.replace(digest, "8" + digest.mid(1))));
  EXPECT_EQ(c.loadProject(url("changed.velmoraproj")).value("error").toString().toStdString(),
            "The project file is damaged: it was changed after it was saved");
  EXPECT_EQ(c.treeNodeCount(), 15);
}

}  // namespace
