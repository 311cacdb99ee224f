// Project files, continued: a file the program writes, from spots of every kind, opens as it
// was saved, and one it would not have written (a value of the wrong type or missing, a figure
// beyond what the spot allows or the Setup page takes, a card repeated or on the board, links
// that do not make a tree, a node unlike any of its type, streets that do not fit the board, a
// lock the lock field could not have set) is refused naming the value, with nothing changed; so, before it is read, is a
// file that cannot be a project or would not fit in memory; cached answers for nodes the tree
// does not have are dropped; opening and saving in the background give what the direct calls
// give while the GUI thread stays free.
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <functional>
#include <variant>
#include <vector>

#include "app_controller_test_support.h"
#include "backend/project_file/project_file.h"

using namespace app_controller_test;

namespace {

// Solves one small turn spot once per suite, asks it for every kind of answer at three nodes and
// sets locks on it, so that a file saved from it carries each kind of saved answer and lock. The
// tests write that file, or the base suite's solved one, change a copy with withEdits or
// asEarlierBuild, and open it in fresh controllers. Opening goes either through open(), which
// waits for the projectOpened signal as the dialog does, or through loadProject directly. Answers
// are compared through canonical(), and whole files through ordered(), which sorts their lists
// first. The statics set in SetUpTestSuite are read by every test, so the setup must have run
// before any of them.
class ProjectLoadTest : public SolvedProjectSuite {
 protected:
  // Runs once before the suite's tests; every static the tests read is set here.
  static void SetUpTestSuite() {
    // The base suite's solve comes first, since its solved controller is used on the next line.
    SolvedProjectSuite::SetUpTestSuite();
    // Asks the base suite's solved controller for OOP seat combos at the root, so files saved from
    // it hold a seat-combos entry; CachedAnswersOutsideTheTreeAreDroppedOnLoad copies the first
    // entry of that list and needs it non-empty.
    solved->nodeSeatHandCombos(0, "OOP");
    turn = std::make_unique<AppController>();
    turn->startSolveWithConfig(smallTurnSpot());
    // Stops the setup if the solve never reports finished; the status must then also read Done,
    // not only finished.
    ASSERT_TRUE(waitFor([] { return solveFinished(*turn); }));
    ASSERT_EQ(turn->statusText(), "Done");
    // Answers of every kind for the root, its first child and the first
    // decision after a river card; locks at two nodes.
    const int n = turn->treeNodeCount();
    // Scans from node 1 because the root is a decision node; the loop condition ends it at the
    // first chance node found, whose first action deals the first river card.
    for (int node = 1; node < n && chance < 0; ++node) {
      if (turn->nodeMeta(node).value("nodeType") == "chance") chance = node;
    }
    // A turn tree deals the river somewhere; without a chance node the indices below would point
    // at nothing.
    ASSERT_GE(chance, 0);
    // dealt is the child of that first river card, so it sits on the four-card board plus the
    // river card; the malformed cases use it for board and river-card checks.
    dealt = turn->nodeActions(chance)[0].toMap().value("childIndex").toInt();
    // inner is reached by the root's first action, the check (the root has check and bet, as
    // asserted in the malformed-file test).
    inner = turn->nodeActions(0)[0].toMap().value("childIndex").toInt();
    // Both must be decision nodes, because the answers and locks below are only asked at nodes
    // where a player acts.
    ASSERT_EQ(turn->nodeMeta(dealt).value("nodeType"), "decision");
    ASSERT_EQ(turn->nodeMeta(inner).value("nodeType"), "decision");
    // Each query fills one cache entry for its node, and a save writes one entry per node and
    // kind: hence 3 entries per kind and 6 seat entries (3 nodes times OOP and IP) in the saved
    // file.
    for (int node : {0, inner, dealt}) {
      turn->nodeHandStrategy(node);
      turn->nodeActionStats(node);
      turn->nodeHandCombos(node);
      turn->nodeHandBuckets(node);
      turn->nodeSeatHandCombos(node, "OOP");
      turn->nodeSeatHandCombos(node, "IP");
    }
    // AA at the root, locked to action 1 (the bet) with weight 0.25.
    turn->setNodeLock(0, "AA", 1, 0.25);
    // KK at dealt, fully on action 0; with 76s at weight 0 on action 1 and AA at the root these
    // are the 3 locks the file keeps.
    turn->setNodeLock(dealt, "KK", 0, 1.0);
    turn->setNodeLock(dealt, "76s", 1, 0.0);
    // The action chosen at a node of more actions: never applied, not saved.
    turn->setNodeLock(dealt, "QQ", 4, 0.5);
  }
  // Releases the turn controller before the base suite tears down its own state, the reverse of
  // the setup's order.
  static void TearDownTestSuite() {
    turn.reset();
    SolvedProjectSuite::TearDownTestSuite();
  }

  // Saves the base suite's solved controller with the full project state and gives back the file
  // as JSON.
  QJsonObject saveSolved(const QString& name) {
    return saveSolvedWith(name, fullProjectState());
  }
  // Saves the turn controller with a four-card board and a turn start, then reads the file back; a
  // failed save is only recorded, and the read still runs.
  QJsonObject saveTurn(const QString& name) {
    EXPECT_TRUE(turn->saveProject(url(path(name)),
                                  fullProjectState({{"boardText", "AhKsQd7c"}, {"startingStreet", "turn"}})));
    return QJsonDocument::fromJson(readAll(path(name))).object();
  }

  // Opens `root` as the open dialog does and returns the answer.
  QVariantMap open(AppController& c, const QJsonObject& root) {
    // Every call writes the same file name, so each open reads only the root just given.
    EXPECT_TRUE(writeFile(path("open.velmoraproj"), QJsonDocument(root).toJson()));
    // The spy exists before openProject is called, so an answer sent during the call is caught
    // too.
    QSignalSpy opened(&c, &AppController::projectOpened);
    c.openProject(url(path("open.velmoraproj")));
    // Waits up to 20 seconds; on timeout the failure is recorded and an empty map comes back,
    // which reads as not ok.
    EXPECT_TRUE(waitFor([&] { return !opened.isEmpty(); }, 20000));
    // The signal's first argument is the answer map, read by the tests for ok, error, project and
    // hasResults.
    return opened.isEmpty() ? QVariantMap() : opened.takeFirst().at(0).toMap();
  }

  // Shared by every test in the suite; tests save it and query it but never start another solve on
  // it.
  inline static std::unique_ptr<AppController> turn;
  // Stays -1 until SetUpTestSuite finds a chance node, which it asserts it does.
  inline static int chance = -1;  // the turn tree's first chance node
  inline static int dealt = -1;   // the decision after its first river card
  inline static int inner = -1;   // the root's first child
};

// A file's object with its lists in one order: the saved answers by node and
// seat, the locks by node and hand (both follow hash orders).
QJsonObject ordered(QJsonObject root) {
  // Orders entries by node index, then seat, then hand; a key an entry lacks reads as 0 or an
  // empty text, so cache entries (no hand) sort by node and seat, and locks (no seat) by node and
  // hand.
  const auto sorted = [](const QJsonArray& list) {
    std::vector<QJsonValue> items(list.begin(), list.end());
    std::sort(items.begin(), items.end(), [](const QJsonValue& a, const QJsonValue& b) {
      const QJsonObject x = a.toObject(), y = b.toObject();
      return std::make_tuple(x["nodeIndex"].toInt(), x["seat"].toString(), x["hand"].toString()) <
             std::make_tuple(y["nodeIndex"].toInt(), y["seat"].toString(), y["hand"].toString());
    });
    QJsonArray out;
    for (const QJsonValue& v : items) out.append(v);
    return out;
  };
  // Each key of nodeCaches holds one list; each list is sorted on its own and written back under
  // the same key.
  QJsonObject caches = root.value("nodeCaches").toObject();
  for (const QString& key : caches.keys()) caches.insert(key, sorted(caches.value(key).toArray()));
  root.insert("nodeCaches", caches);
  // A file without nodeLocks gains an empty list here; since both sides of a comparison pass
  // through ordered(), they gain it alike.
  root.insert("nodeLocks", sorted(root.value("nodeLocks").toArray()));
  return root;
}

// The text of a file's saved answers, as written.
QByteArray answersText(const QByteArray& file) {
  // The span starts at the caches key and ends at the locks key, so it assumes that order in the
  // text; the test that uses it checks the span is over 1000 bytes.
  const qsizetype from = file.indexOf("\"nodeCaches\"");
  return file.mid(from, file.indexOf("\"nodeLocks\"") - from);
}

// Round trip of the turn project: the tree, the answers at the three nodes, the locks, a second
// save as a whole file and its answers as text.
TEST_F(ProjectLoadTest, FilesTheProgramWritesOpenUnchanged) {
  // The file holds the four-card board and turn start set in saveTurn, with caches for nodes 0,
  // inner and dealt.
  const QJsonObject saved = saveTurn("turn.velmoraproj");
  AppController c;
  const QVariantMap r = open(c, saved);
  ASSERT_TRUE(r.value("ok").toBool()) << r.value("error").toString().toStdString();
  // Asserted, so the node-by-node checks below never index a tree of another size.
  ASSERT_EQ(c.treeNodeCount(), turn->treeNodeCount());
  // The chance node's actions are the river cards, so this checks the dealt cards came through the
  // file.
  EXPECT_EQ(canonical(c.nodeActions(chance)), canonical(turn->nodeActions(chance)));
  for (int node : {0, inner, dealt}) {
    EXPECT_EQ(canonical(c.nodeActions(node)), canonical(turn->nodeActions(node))) << node;
    EXPECT_EQ(canonical(c.nodeHandStrategy(node)), canonical(turn->nodeHandStrategy(node))) << node;
    EXPECT_EQ(canonical(c.nodeActionStats(node)), canonical(turn->nodeActionStats(node))) << node;
    EXPECT_EQ(canonical(c.nodeHandBuckets(node)), canonical(turn->nodeHandBuckets(node))) << node;
    EXPECT_EQ(canonical(c.nodeHandCombos(node)), canonical(turn->nodeHandCombos(node))) << node;
    EXPECT_EQ(canonical(c.nodeSeatHandCombos(node, "IP")), canonical(turn->nodeSeatHandCombos(node, "IP"))) << node;
  }
  // Root locks compare whole: only AA was set there, at weight 0.25.
  EXPECT_EQ(canonical(c.nodeLocks(0)), canonical(turn->nodeLocks(0)));
  EXPECT_EQ(c.nodeLocks(dealt).size(), 2);  // KK and 76s; not QQ of action 4 (of 2)
  // turn itself still lists the QQ lock on action 4; it is left out when the file is written,
  // since the file holds only 3 locks.
  EXPECT_EQ(turn->nodeLocks(dealt).size(), 3);
  // Saved again, the opened project writes the file it was opened from.
  ASSERT_TRUE(c.saveProject(url(path("again.velmoraproj")), r.value("project").toMap()));
  // Lists are sorted on both sides first; any other difference, such as a field lost on opening,
  // fails.
  EXPECT_EQ(ordered(QJsonDocument::fromJson(readAll(path("again.velmoraproj"))).object()), ordered(saved));
  // Its answers, to the byte.
  const QByteArray answers = answersText(readAll(path("turn.velmoraproj")));
  // Over 1000 bytes, so two missing or empty spans cannot pass the byte comparison below.
  EXPECT_GT(answers.size(), 1000);
  EXPECT_EQ(answersText(readAll(path("again.velmoraproj"))), answers);
  // One entry per queried node for each of these kinds: nodes 0, inner and dealt.
  for (const char* key : {"handStrategyByNode", "actionStatsByNode", "handCombosByNode", "handBucketsByNode"}) {
    EXPECT_EQ(saved["nodeCaches"][key].toArray().size(), 3) << key;
  }
  // Seat combos are kept per node and seat: 3 nodes times 2 seats gives 6.
  EXPECT_EQ(saved["nodeCaches"]["seatHandCombosByNode"].toArray().size(), 6);
  // AA at the root, KK and 76s at dealt; the QQ lock on a missing action is not written.
  EXPECT_EQ(saved["nodeLocks"].toArray().size(), 3);
}

// Files written from spots of every kind open, and save again as they were:
// flop, turn and river trees, all-in runouts from the flop, all-in and jam
// thresholds, rake, and the smallest and largest pot and stack the Setup page
// gives.
TEST_F(ProjectLoadTest, FilesOfEverySpotKindOpen) {
  // Turns on the all-in option for both seats on every street, under keys such as
  // oop_flop_add_all_in.
  QVariantMap allIn;
  for (const char* seat : {"oop", "ip"}) {
    for (const char* street : {"flop", "turn", "river"}) {
      allIn.insert(QStringLiteral("%1_%2_add_all_in").arg(seat, street), true);
    }
  }
  // Starts from riverSpot(3) with one small pair of ranges; changes go in after the defaults and
  // more after changes, so on a shared key the later map wins.
  const auto spot = [](const char* board, const char* street, const QVariantMap& changes,
                       const QVariantMap& more = {}) {
    QVariantMap m = riverSpot(3);
    m.insert("board", board);
    m.insert("starting_street", street);
    m.insert("oop_range", "AA, KK, 76s");
    m.insert("ip_range", "QQ, JJ, AKs");
    m.insert(changes);
    m.insert(more);
    return m;
  };
  // Five spots, each solved, saved, opened and saved again below.
  const struct {
    const char* name;
    QVariantMap spot;
  } kinds[] = {
      // A bet of half the pot is all the stack: calls on the flop and turn run out.
      {"flop, all-in runouts, rake", spot("Qs 8s 3d", "flop", allIn,
                                              {{"effective_stack", 50}, {"rake_percent", 5.0}, {"rake_cap", 3}})},
      {"turn, jam thresholds", spot("Qs 8s 3d Th", "turn",
                                    {{"effective_stack", 400},
                                     {"oop_add_all_in_jam_threshold_enabled", true},
                                     {"oop_add_all_in_jam_threshold_pct", 300.0},
                                     {"ip_add_all_in_jam_threshold_enabled", true},
                                     {"ip_add_all_in_jam_threshold_pct", 1000.0}})},
      {"river board, flop sizes", spot("Qs 8s 3d Th 2c", "flop", allIn)},
      {"largest pot and stack",
       spot("Qs 8s 3d Th 2c", "river", {{"starting_pot", 100000}, {"effective_stack", 100000}})},
      {"no pot, no stack", spot("Qs 8s 3d Th 2c", "river", {{"starting_pot", 0}, {"effective_stack", 0}})},
  };
  // Each spot gets its own solving controller s and, after saving, its own opening controller c.
  for (const auto& kind : kinds) {
    AppController s;
    s.startSolveWithConfig(kind.spot);
    // A spot that does not finish stops the test, naming the spot.
    ASSERT_TRUE(waitFor([&] { return solveFinished(s); })) << kind.name;
    ASSERT_EQ(s.statusText(), "Done") << kind.name;
    // The answers of the first nodes, after the cards dealt on the way too.
    for (int node = 0; node < std::min(s.treeNodeCount(), 40); ++node) {
      s.nodeSeatHandCombos(node, "OOP");
      s.nodeSeatHandCombos(node, "IP");
      // Strategy, action figures, combos and buckets are asked only where a player acts; at other
      // nodes the next four calls are skipped.
      if (s.nodeMeta(node).value("nodeType") != "decision") continue;
      s.nodeHandStrategy(node);
      s.nodeActionStats(node);
      s.nodeHandCombos(node);
      s.nodeHandBuckets(node);
    }
    // Only the board is overridden; the rest is fullProjectState's, and this same state goes into
    // the file compared below.
    const QVariantMap state = fullProjectState({{"boardText", kind.spot.value("board")}});
    ASSERT_TRUE(s.saveProject(url(path("kind.velmoraproj")), state));
    const QJsonObject saved = QJsonDocument::fromJson(readAll(path("kind.velmoraproj"))).object();
    AppController c;
    // As an earlier build wrote it (held against its ranges), and as written.
    const QVariantMap old = open(c, asEarlierBuild(saved));
    // Not asserted: a failure of the earlier form is recorded, and the file as written is still
    // tried.
    EXPECT_TRUE(old.value("ok").toBool()) << kind.name << ": " << old.value("error").toString().toStdString();
    // Opened into the same controller, so this open must replace what the earlier-build open
    // loaded.
    const QVariantMap r = open(c, saved);
    ASSERT_TRUE(r.value("ok").toBool()) << kind.name << ": " << r.value("error").toString().toStdString();
    // The opened tree must have as many nodes as the solved one.
    EXPECT_EQ(c.treeNodeCount(), s.treeNodeCount()) << kind.name;
    // Saving what was opened and sorting both files must give back the file written from the
    // solve.
    ASSERT_TRUE(c.saveProject(url(path("again.velmoraproj")), r.value("project").toMap()));
    EXPECT_EQ(ordered(QJsonDocument::fromJson(readAll(path("again.velmoraproj"))).object()), ordered(saved))
        << kind.name;
  }
}

// One table of files the program would not have written, each the saved file with one
// value changed: each is refused naming that value, with the project and the result
// shown before still shown.
TEST_F(ProjectLoadTest, MalformedPartsAreRefusedAndChangeNothing) {
  // The base of every case; each case opens an edited copy of it.
  const QJsonObject good = saveTurn("good.velmoraproj");
  const int nodes = turn->treeNodeCount();
  // The tree's action lists as saved, read for child indices and names that go into the expected
  // messages.
  const QJsonArray actions = good["results"]["treeNodeActions"].toArray();
  int terminal = -1;
  // The first terminal node in the saved node table; the lock and hasChildren cases need a node
  // where no one acts.
  for (int i = 0; i < nodes && terminal < 0; ++i) {
    if (good["results"]["treeNodeMeta"][i]["nodeType"] == "terminal") terminal = i;
  }
  ASSERT_GE(terminal, 0);
  ASSERT_EQ(actions[0].toArray().size(), 2);  // check, bet
  // inner's two actions make the second one's subtree the one a case cuts off.
  ASSERT_EQ(actions[inner].toArray().size(), 2);
  const int innerChild = actions[inner][1]["childIndex"].toInt();  // the subtree of the second action
  // The root's bet, IP to act facing it (fold, call, raise): OOP has put in 50.
  const int bet = actions[0][1]["childIndex"].toInt();
  // With the starting pot of 100, the bet node's pot is 100 + 50 + 0 = 150, the figure the case of
  // a wrong pot there quotes.
  ASSERT_EQ(good["results"]["treeNodeMeta"][bet]["investedOop"].toInt(), 50);
  // The fold leads to a node that ends without a showdown; turning that fold into a check makes it
  // a showdown with 4 cards on the board, which a case must refuse.
  ASSERT_EQ(actions[bet][0]["actionType"].toString(), "fold");
  const int folded = actions[bet][0]["childIndex"].toInt();
  // The name of the first river card, which the cases repeat at the chance node or put into a
  // combo.
  const QString river = actions[chance][0]["name"].toString();
  // Positions in each saved cache list of the entry for the named node and seat, used as path
  // steps below.
  const int strategy = cacheEntry(good, "handStrategyByNode", 0);
  const int strategyInner = cacheEntry(good, "handStrategyByNode", inner);
  const int strategyDealt = cacheEntry(good, "handStrategyByNode", dealt);
  const int stats = cacheEntry(good, "actionStatsByNode", 0);
  const int combos = cacheEntry(good, "handCombosByNode", dealt);
  const int buckets = cacheEntry(good, "handBucketsByNode", 0);
  const int seatIp = cacheEntry(good, "seatHandCombosByNode", dealt, "IP");
  // One assertion for all, so a missing entry stops the test before any path uses a negative
  // position.
  ASSERT_TRUE(strategy >= 0 && strategyInner >= 0 && strategyDealt >= 0 && stats >= 0 && combos >= 0 && buckets >= 0 && seatIp >= 0);
  // First row of the saved combos at dealt; its two cards joined form comboText, the text a
  // repeated-combo refusal names.
  const QJsonValue comboRow = good["nodeCaches"]["handCombosByNode"][combos]["data"][0];
  const QString combo1 = comboRow["c1"].toString();
  const QString comboText = combo1 + comboRow["c2"].toString();
  // First row of the IP seat combos at dealt, copied below to make a repeated seat row.
  const QJsonValue seatRow = good["nodeCaches"]["seatHandCombosByNode"][seatIp]["data"][0];
  // dealt has two actions, actions 0 and 1, which the accepted lock forms further down rely on.
  ASSERT_EQ(actions[dealt].toArray().size(), 2);
  QJsonArray manyCombos;  // more rows than the river leaves combos
  // At dealt 5 cards are out, leaving 47 and 47 times 46 over 2 = 1081 combos; the 3000 rows are
  // all the same, and the expected refusal names the repeat at row 2, not the count.
  for (int i = 0; i < 3000; ++i) manyCombos.append(comboRow);
  // Makes one edit that replaces the whole lock list with a single lock; a field passed as none is
  // left out, so a case can omit one field.
  const auto lock = [](const QJsonValue& node, const QJsonValue& hand, const QJsonValue& action,
                       const QJsonValue& prob) {
    QJsonObject l{{"nodeIndex", node}, {"hand", hand}, {"actionIndex", action}, {"actionProb", prob}};
    for (const QString& key : l.keys()) {
      if (l.value(key).isUndefined()) l.remove(key);
    }
    return Edit{{"nodeLocks"}, QJsonArray{l}};
  };
  // Builds the path to a cache entry's data and appends rest; with an empty rest the edit replaces
  // data itself.
  const auto cache = [](const char* key, int entry, std::vector<Step> rest) {
    std::vector<Step> path{"nodeCaches", key, entry, "data"};
    path.insert(path.end(), rest.begin(), rest.end());
    return path;
  };
  // A saved strategy whose class AA holds the probability of one action only.
  const auto oneOfTwo = [&](int entry) {
    // AA gets one probability where the node has two actions.
    return Edit{cache("handStrategyByNode", entry, {"actionProbs", "AA"}), QJsonArray{1}};
  };
  // An undefined value; as an edit it takes the key away, which is how the cases whose reason is
  // "is missing" are made.
  const QJsonValue none(QJsonValue::Undefined);
  // Turns a node index or count into the text the messages use.
  const auto at = [](int v) { return QString::number(v); };
  // One malformed file: a label for failure output, the edits applied to good in order, and the
  // expected reason after the damaged-file prefix.
  struct Case {
    const char* name;
    std::vector<Edit> edits;
    QString reason;
  };
  // The ranges in the reasons follow from the spot: root pot 100 and stack 100, so no pot exceeds
  // 100 + 100 + 100 = 300 and no EV or exploitability passes 300 either way; a child's index lies
  // between its parent's plus one and the last node; 1326 is the combos of 52 cards and 1128 = 48
  // times 47 over 2 those beside the four-card board; QQ keeps 3 of its 6 combos with a queen on
  // the board.
  const std::vector<Case> cases = {
      // The parts of the file.
      {"project list, results text", {{{"project"}, QJsonArray{1, 2}}, {{"results"}, "x"}},
       "\"project\" holds [1,2], not an object"},
      {"project list", {{{"project"}, QJsonArray{"boardText"}}}, "\"project\" holds [\"boardText\"], not an object"},
      {"project null", {{{"project"}, QJsonValue::Null}}, "\"project\" holds null, not an object"},
      {"no project", {{{"project"}, none}}, "\"project\" is missing"},
      {"results text", {{{"results"}, "x"}}, "\"results\" holds \"x\", not an object"},
      {"results number", {{{"results"}, 7}}, "\"results\" holds 7, not an object"},
      {"results flag as text", {{{"hasResults"}, "true"}}, "\"hasResults\" holds \"true\", not true or false"},
      {"caches of the wrong kind", {{{"nodeCaches"}, QJsonArray()}}, "\"nodeCaches\" holds [], not an object"},
      {"locks of the wrong kind", {{{"nodeLocks"}, QJsonObject()}}, "\"nodeLocks\" holds {}, not a list"},
      {"configuration of the wrong kind", {{{"lastUiCfg"}, QJsonArray{1}}}, "\"lastUiCfg\" holds [1], not an object"},
      // Project values the shell's properties do not take.
      {"pot as a word", {{{"project", "startingPot"}, "abc"}}, "\"startingPot\" holds \"abc\", not a number"},
      {"board as a list", {{{"project", "boardText"}, QJsonArray{"Ah", "Ks"}}},
       "\"boardText\" holds [\"Ah\",\"Ks\"], not a text"},
      {"range as an object", {{{"project", "ipRangeText"}, QJsonObject{{"AA", 1}}}},
       "\"ipRangeText\" holds {\"AA\":1}, not a text"},
      {"flag as a number", {{{"project", "oopFlopAddAllIn"}, 1}}, "\"oopFlopAddAllIn\" holds 1, not true or false"},
      {"unknown street", {{{"project", "startingStreet"}, "preflop"}},
       "\"startingStreet\" holds \"preflop\", not one of \"flop\", \"turn\", \"river\""},
      {"negative iterations", {{{"project", "maxIterations"}, -5}},
       "\"maxIterations\" is -5, outside the range 0 to 2147483647"},
      {"threads as null", {{{"project", "threadCount"}, QJsonValue::Null}}, "\"threadCount\" holds null, not a number"},
      // Result figures.
      {"iterations as text", {{{"results", "resultIterations"}, "200"}},
       "\"resultIterations\" holds \"200\", not a whole number"},
      {"negative iterations run", {{{"results", "resultIterations"}, -5}},
       "\"resultIterations\" is -5, outside the range 0 to 2147483647"},
      {"exploitability beyond the spot", {{{"results", "resultExploitability"}, 1e308}},
       "\"resultExploitability\" is 1e+308, outside the range 0 to 300"},
      {"EV as a list", {{{"results", "resultEvOop"}, QJsonArray{1}}}, "\"resultEvOop\" holds [1], not a number"},
      {"negative exploitability", {{{"results", "resultExploitability"}, -5.0}},
       "\"resultExploitability\" is -5, outside the range 0 to 300"},
      {"EV beyond the pot and stacks", {{{"results", "resultEvIp"}, 100000000050.0}},
       "\"resultEvIp\" is 100000000050, outside the range -300 to 300"},
      {"board no card", {{{"results", "resultBoard"}, "AhKsZz"}},
       "\"resultBoard\" holds \"AhKsZz\", not a board of 3 to 5 different cards"},
      {"rake above 100", {{{"results", "resultRakePercent"}, 101}},
       "\"resultRakePercent\" is 101, outside the range 0 to 100"},
      {"root action frequency as text", {{{"results", "rootActions", 1, "frequency"}, "0.85"}},
       "\"frequency\" of root action 2 holds \"0.85\", not a number"},
      {"root action frequency 7",
       {{{"results", "rootActions", 0}, QJsonObject{{"name", "Check"}, {"actionType", "check"}, {"frequency", 7}}}},
       "\"frequency\" of root action 1 is 7, outside the range 0 to 1"},
      // The tree.
      {"frequencies 1 and 1",
       {{{"results", "treeNodeActions", 0, 0, "frequency"}, 1.0},
        {{"results", "treeNodeActions", 0, 1, "frequency"}, 1.0},
        {{"results", "rootActions", 0, "frequency"}, 1.0},
        {{"results", "rootActions", 1, "frequency"}, 1.0}},
       "the action frequencies of node 0 add up to 2, not 1"},
      {"root actions not the root's", {{{"results", "rootActions", 0, "frequency"}, 0.15},
                                       {{"results", "rootActions", 1, "frequency"}, 0.85}},
       "the root actions of its solve result are not those of its game tree"},
      {"frequency above 1", {{{"results", "treeNodeActions", inner, 1, "frequency"}, 1.5}},
       "\"frequency\" of action 2 of node " + at(inner) + " is 1.5, outside the range 0 to 1"},
      {"one frequency null", {{{"results", "treeNodeActions", inner, 1, "frequency"}, QJsonValue::Null}},
       "\"frequency\" of action 2 of node " + at(inner) + " holds null, not a number"},
      {"both root actions to one node", {{{"results", "treeNodeActions", 0, 1, "childIndex"}, inner}},
       "node " + at(inner) + " is reached by more than one action"},
      {"a subtree no action leads to",
       {{{"results", "treeNodeActions", inner}, QJsonArray{actions[inner][0]}},
        {{"results", "treeNodeActions", inner, 0, "frequency"}, 1.0}},
       "node " + at(innerChild) + " is reached by no action"},
      {"child just past the tree", {{{"results", "treeNodeActions", inner, 0, "childIndex"}, nodes}},
       "\"childIndex\" of action 1 of node " + at(inner) + " is " + at(nodes) + ", outside the range " +
           at(inner + 1) + " to " + at(nodes - 1)},
      {"child back to the root", {{{"results", "treeNodeActions", inner, 0, "childIndex"}, 0}},
       "\"childIndex\" of action 1 of node " + at(inner) + " is 0, outside the range " + at(inner + 1) + " to " +
           at(nodes - 1)},
      {"negative child", {{{"results", "treeNodeActions", inner, 0, "childIndex"}, -7}},
       "\"childIndex\" of action 1 of node " + at(inner) + " is -7, outside the range " + at(inner + 1) + " to " +
           at(nodes - 1)},
      {"huge child", {{{"results", "treeNodeActions", 0, 0, "childIndex"}, 1e20}},
       "\"childIndex\" of action 1 of node 0 is 1e+20, outside the range -2147483648 to 2147483647"},
      {"root leads to itself", {{{"results", "treeNodeActions", 0, 0, "childIndex"}, 0}},
       "\"childIndex\" of action 1 of node 0 is 0, outside the range 1 to " + at(nodes - 1)},
      {"child leads to itself", {{{"results", "treeNodeActions", inner, 0, "childIndex"}, inner}},
       "\"childIndex\" of action 1 of node " + at(inner) + " is " + at(inner) + ", outside the range " +
           at(inner + 1) + " to " + at(nodes - 1)},
      {"child of the last node",
       {{{"results", "treeNodeActions", nodes - 1}, QJsonArray{actions[0][0]}},
        {{"results", "treeNodeActions", nodes - 1, 0, "childIndex"}, 3}},
       "\"childIndex\" of action 1 of node " + at(nodes - 1) + " is 3, but node " + at(nodes - 1) +
           " is the last node of the game tree"},
      {"child as text", {{{"results", "treeNodeActions", inner, 0, "childIndex"}, at(nodes + 3)}},
       "\"childIndex\" of action 1 of node " + at(inner) + " holds \"" + at(nodes + 3) + "\", not a whole number"},
      {"child NaN", {{{"results", "treeNodeActions", 0, 0, "childIndex"}, "NaN"}},
       "\"childIndex\" of action 1 of node 0 holds \"NaN\", not a whole number"},
      {"child 1e999", {{{"results", "treeNodeActions", 0, 0, "childIndex"}, "1e999"}},
       "\"childIndex\" of action 1 of node 0 holds \"1e999\", not a whole number"},
      {"child as a numeric text", {{{"results", "treeNodeActions", 0, 0, "childIndex"}, at(inner)}},
       "\"childIndex\" of action 1 of node 0 holds \"" + at(inner) + "\", not a whole number"},
      {"child missing", {{{"results", "treeNodeActions", inner, 0, "childIndex"}, none}},
       "\"childIndex\" of action 1 of node " + at(inner) + " is missing"},
      {"node type unknown", {{{"results", "treeNodeMeta", inner, "nodeType"}, "action"}},
       "\"nodeType\" of node " + at(inner) + " holds \"action\", not one of \"decision\", \"chance\", \"terminal\""},
      {"pot beyond the spot", {{{"results", "treeNodeMeta", inner, "pot"}, 301}},
       "\"pot\" of node " + at(inner) + " is 301, outside the range 0 to 300"},
      {"river card no card", {{{"results", "treeNodeActions", chance, 0, "name"}, "Zz"}},
       "\"name\" of action 1 of node " + at(chance) + " holds \"Zz\", not a card"},
      {"river card on the board", {{{"results", "treeNodeActions", chance, 0, "name"}, "Qd"}},
       "\"name\" of action 1 of node " + at(chance) + " is Qd, a card already on the board"},
      {"river card twice", {{{"results", "treeNodeActions", chance, 1, "name"}, river}},
       "\"name\" of action 2 of node " + at(chance) + " repeats the card " + river},
      // The result's spot: its figures within what the Setup page takes, every
      // node's figures those of that spot.
      {"starting pot beyond any the Setup takes", {{{"results", "resultStartingPot"}, 2e9}},
       "\"resultStartingPot\" is 2000000000, outside the range 0 to 100000"},
      {"rake cap beyond any the Setup takes", {{{"results", "resultRakeCap"}, 1e12}},
       "\"resultRakeCap\" is 1000000000000, outside the range 0 to 1000000"},
      {"starting pot missing", {{{"results", "resultStartingPot"}, none}}, "\"resultStartingPot\" is missing"},
      {"EV missing", {{{"results", "resultEvOop"}, none}}, "\"resultEvOop\" is missing"},
      {"starting pot not the root's", {{{"results", "resultStartingPot"}, 100000}},
       "\"pot\" of node 0 is 100, not the starting pot plus what both players put in (100000)"},
      {"stack beyond any the Setup takes", {{{"results", "treeNodeMeta", 0, "effectiveStack"}, 200000}},
       "\"effectiveStack\" of node 0 is 200000, outside the range 0 to 100000"},
      {"stack not the root's", {{{"results", "treeNodeMeta", inner, "effectiveStack"}, 120}},
       "\"effectiveStack\" of node " + at(inner) + " is 120, not 100 as at node 0"},
      {"chips put in before the root", {{{"results", "treeNodeMeta", 0, "investedIp"}, 10}},
       "\"investedIp\" of node 0 is 10, outside the range 0 to 0"},
      {"chips put in beyond the stack", {{{"results", "treeNodeMeta", dealt, "investedOop"}, 150}},
       "\"investedOop\" of node " + at(dealt) + " is 150, outside the range 0 to 100"},
      {"chips put in missing", {{{"results", "treeNodeMeta", bet, "investedOop"}, none}},
       "\"investedOop\" of node " + at(bet) + " is missing"},
      {"pot not the chips put in", {{{"results", "treeNodeMeta", bet, "pot"}, 160}},
       "\"pot\" of node " + at(bet) + " is 160, not the starting pot plus what both players put in (150)"},
      // Nodes of a type, and actions, the solver never gives.
      {"node without a type", {{{"results", "treeNodeMeta", inner, "nodeType"}, none}},
       "\"nodeType\" of node " + at(inner) + " is missing"},
      {"decision without a seat", {{{"results", "treeNodeMeta", inner, "player"}, ""}},
       "\"player\" of node " + at(inner) + " holds \"\", not one of \"OOP\", \"IP\""},
      {"decision dealing a card", {{{"results", "treeNodeMeta", inner, "chanceDeal"}, "river"}},
       "\"chanceDeal\" of node " + at(inner) + " holds \"river\", which a \"decision\" node does not have"},
      {"chance node dealing nothing", {{{"results", "treeNodeMeta", chance, "chanceDeal"}, ""}},
       "\"chanceDeal\" of node " + at(chance) + " holds \"\", not one of \"turn\", \"river\""},
      {"seat at a chance node", {{{"results", "treeNodeMeta", chance, "player"}, "OOP"}},
       "\"player\" of node " + at(chance) + " holds \"OOP\", which a \"chance\" node does not have"},
      {"actions without children", {{{"results", "treeNodeMeta", inner, "hasChildren"}, false}},
       "\"hasChildren\" of node " + at(inner) + " is false, but node " + at(inner) + " has actions"},
      {"children without actions", {{{"results", "treeNodeMeta", terminal, "hasChildren"}, true}},
       "\"hasChildren\" of node " + at(terminal) + " is true, but node " + at(terminal) + " has no actions"},
      {"a card dealt at a decision",
       {{{"results", "treeNodeActions", inner, 0, "actionType"}, "chance"},
        {{"results", "treeNodeActions", inner, 0, "name"}, "3c"}},
       "\"actionType\" of action 1 of node " + at(inner) +
           " holds \"chance\", which a \"decision\" node does not have"},
      {"a check at a chance node", {{{"results", "treeNodeActions", chance, 0, "actionType"}, "check"}},
       "\"actionType\" of action 1 of node " + at(chance) + " holds \"check\", which a \"chance\" node does not have"},
      {"action type unknown", {{{"results", "treeNodeActions", inner, 1, "actionType"}, "jam"}},
       "\"actionType\" of action 2 of node " + at(inner) + " holds \"jam\", not an action type"},
      {"bet size without its unit", {{{"results", "treeNodeActions", inner, 1, "actionType"}, "bet 50"}},
       "\"actionType\" of action 2 of node " + at(inner) + " holds \"bet 50\", not an action type"},
      {"frequency missing", {{{"results", "treeNodeActions", inner, 1, "frequency"}, none}},
       "\"frequency\" of action 2 of node " + at(inner) + " is missing"},
      // Streets against the board and the cards dealt.
      {"turn result on a flop", {{{"results", "resultBoard"}, "AhKsQd"}},
       "\"chanceDeal\" of node " + at(chance) + " is \"river\", but the board holds 3 cards there"},
      {"turn result on a river", {{{"results", "resultBoard"}, "AhKsQd7c2s"}},
       "\"chanceDeal\" of node " + at(chance) + " is \"river\", but the board holds 5 cards there"},
      {"a showdown on the turn", {{{"results", "treeNodeActions", bet, 0, "actionType"}, "check"}},
       "node " + at(folded) + " ends in a showdown with 4 cards on the board"},
      {"an older file whose last board is not the result's, and another fault",
       {{{"results", "resultBoard"}, none}, {{"lastUiCfg", "board"}, "Ah Ks Qd"},
        {{"results", "treeNodeActions", inner, 1, "actionType"}, "jam"}},
       "\"actionType\" of action 2 of node " + at(inner) + " holds \"jam\", not an action type"},
      {"a river Unicode reads as a card", {{{"results", "resultBoard"}, QString::fromUtf8("AhKsQd7c2\xc5\xbf")}},
       "\"resultBoard\" holds \"AhKsQd7c2\u017f\", not a board of 3 to 5 different cards"},
      // Saved answers.
      {"strategy of a class that is none", {{cache("handStrategyByNode", strategy, {"weights", "Infinity"}), 1}},
       "\"weights\" in the saved strategy of node 0 holds \"Infinity\", not a hand class"},
      {"strategy for one action of two", {oneOfTwo(strategy)},
       "\"actionProbs[AA]\" in the saved strategy of node 0: 1 entries for 2 actions"},
      {"the first of three such strategies", {oneOfTwo(strategyDealt), oneOfTwo(strategyInner), oneOfTwo(strategy)},
       "\"actionProbs[AA]\" in the saved strategy of node 0: 1 entries for 2 actions"},
      {"combos beyond any range", {{cache("actionStatsByNode", stats, {0, "combos"}), 1e12}},
       "\"combos\" of row 1 in the saved action figures of node 0 is 1000000000000, outside the range 0 to 1326"},
      {"combos beyond the range beside the board", {{cache("actionStatsByNode", stats, {0, "combos"}), 1200}},
       "\"combos\" of row 1 in the saved action figures of node 0 is 1200, outside the range 0 to 1128"},
      {"equity 700 %", {{cache("actionStatsByNode", stats, {1, "equity"}), 7}},
       "\"equity\" of row 2 in the saved action figures of node 0 is 7, outside the range 0 to 1"},
      {"stats data of the wrong kind", {{cache("actionStatsByNode", stats, {}), "x"}},
       "\"data\" in the saved action figures of node 0 holds \"x\", not a list"},
      {"hand EV beyond the spot", {{cache("handCombosByNode", combos, {0, "actionEvs", 1}), 100000000050.0}},
       "\"actionEvs[1]\" of row 1 in the saved combos of node " + at(dealt) +
           " is 100000000050, outside the range -300 to 300"},
      {"the same card twice", {{cache("handCombosByNode", combos, {0, "c2"}), combo1}},
       "\"c2\" of row 1 in the saved combos of node " + at(dealt) + " repeats the card " + combo1},
      {"a card of the board", {{cache("handCombosByNode", combos, {0, "c1"}), "Qd"}},
       "\"c1\" of row 1 in the saved combos of node " + at(dealt) + " is Qd, a card already on the board"},
      {"the river card", {{cache("handCombosByNode", combos, {0, "c1"}), river}},
       "\"c1\" of row 1 in the saved combos of node " + at(dealt) + " is " + river + ", a card already on the board"},
      {"a card that is none", {{cache("handCombosByNode", combos, {0, "c2"}), "Zz"}},
       "\"c2\" of row 1 in the saved combos of node " + at(dealt) + " holds \"Zz\", not a card"},
      {"a suit only Unicode reads as one",
       {{cache("handCombosByNode", combos, {0, "c2"}), QString::fromUtf8("2\xc5\xbf")}},
       "\"c2\" of row 1 in the saved combos of node " + at(dealt) + " holds \"2\u017f\", not a card"},
      {"bucket probability 2", {{cache("handBucketsByNode", buckets, {0, "actionProbs", 0}), 2}},
       "\"actionProbs[0]\" of row 1 in the saved buckets of node 0 is 2, outside the range 0 to 1"},
      {"a node index as text", {{{"nodeCaches", "handStrategyByNode", strategy, "nodeIndex"}, "0"}},
       "\"handStrategyByNode[" + at(strategy) + "].nodeIndex\" holds \"0\", not a whole number"},
      {"seat combo on the board", {{cache("seatHandCombosByNode", seatIp, {0, "c1"}), "7c"}},
       "\"c1\" of row 1 in the saved IP combos of node " + at(dealt) + " is 7c, a card already on the board"},
      // Saved answers that are no reading of a solved game.
      {"combo probabilities adding up to 1.4", {{cache("handCombosByNode", combos, {0, "actionProbs"}), QJsonArray{0.7, 0.7}}},
       "\"actionProbs\" of row 1 in the saved combos of node " + at(dealt) + " adds up to 1.4, not 1"},
      {"class probabilities adding up to 2", {{cache("handStrategyByNode", strategy, {"actionProbs", "AA"}), QJsonArray{1, 1}}},
       "\"actionProbs[AA]\" in the saved strategy of node 0 adds up to 2, not 1"},
      {"bucket probabilities adding up to 1.4",
       {{cache("handBucketsByNode", buckets, {0, "actionProbs"}), QJsonArray{0.9, 0.5}}},
       "\"actionProbs\" of row 1 in the saved buckets of node 0 adds up to 1.4, not 1"},
      {"QQ at weight 6 on a board with a queen", {{cache("handStrategyByNode", strategy, {"weights", "QQ"}), 6}},
       "\"weights[QQ]\" in the saved strategy of node 0 is 6, outside the range 0 to 3"},
      {"a class weight beyond its combos", {{cache("handStrategyByNode", strategy, {"weights", "AKs"}), 4.5}},
       "\"weights[AKs]\" in the saved strategy of node 0 is 4.5, outside the range 0 to 4"},
      {"action figures of another action", {{cache("actionStatsByNode", stats, {0, "name"}), actions[0][1]["name"]}},
       "\"name\" of row 1 in the saved action figures of node 0 is \"" + actions[0][1]["name"].toString() +
           "\", where the game tree has \"" + actions[0][0]["name"].toString() + "\""},
      {"action figures of another kind", {{cache("actionStatsByNode", stats, {1, "actionType"}), "check"}},
       "\"actionType\" of row 2 in the saved action figures of node 0 is \"check\", where the game tree has \"" +
           actions[0][1]["actionType"].toString() + "\""},
      {"action frequencies other than the tree's",
       {{{"results", "treeNodeActions", 0, 0, "frequency"}, 0.25},
        {{"results", "treeNodeActions", 0, 1, "frequency"}, 0.75},
        {{"results", "rootActions", 0, "frequency"}, 0.25},
        {{"results", "rootActions", 1, "frequency"}, 0.75},
        {cache("actionStatsByNode", stats, {0, "frequency"}), 0.5},
        {cache("actionStatsByNode", stats, {1, "frequency"}), 0.5}},
       "\"frequency\" of row 1 in the saved action figures of node 0 is 0.5, where the game tree has 0.25"},
      {"a combo listed twice", {{cache("handCombosByNode", combos, {1}), comboRow}},
       "row 2 in the saved combos of node " + at(dealt) + " repeats the combo " + comboText},
      {"3000 combos where 1081 are left", {{cache("handCombosByNode", combos, {}), manyCombos}},
       "row 2 in the saved combos of node " + at(dealt) + " repeats the combo " + comboText},
      {"a combo listed again in the other card order",
       {{cache("handCombosByNode", combos, {1, "c1"}), comboRow["c2"]},
        {cache("handCombosByNode", combos, {1, "c2"}), comboRow["c1"]}},
       "row 2 in the saved combos of node " + at(dealt) + " repeats the combo " + comboRow["c2"].toString() + combo1},
      {"a seat combo listed twice", {{cache("seatHandCombosByNode", seatIp, {1}), seatRow}},
       "row 2 in the saved IP combos of node " + at(dealt) + " repeats the combo " + seatRow["c1"].toString() +
           seatRow["c2"].toString()},
      {"a combo without its EV", {{cache("handCombosByNode", combos, {0, "ev"}), none}},
       "\"ev\" of row 1 in the saved combos of node " + at(dealt) + " is missing"},
      {"a combo without its action EVs", {{cache("handCombosByNode", combos, {0, "actionEvs"}), none}},
       "\"actionEvs\" of row 1 in the saved combos of node " + at(dealt) + " is missing"},
      {"action figures without an equity", {{cache("actionStatsByNode", stats, {1, "equity"}), none}},
       "\"equity\" of row 2 in the saved action figures of node 0 is missing"},
      {"a strategy without weights", {{cache("handStrategyByNode", strategy, {"weights"}), none}},
       "\"weights\" in the saved strategy of node 0 is missing"},
      {"a bucket without its combos", {{cache("handBucketsByNode", buckets, {0, "combos"}), none}},
       "\"combos\" of row 1 in the saved buckets of node 0 is missing"},
      {"a seat combo without its weight", {{cache("seatHandCombosByNode", seatIp, {0, "weight"}), none}},
       "\"weight\" of row 1 in the saved IP combos of node " + at(dealt) + " is missing"},
      {"a tag that is none", {{cache("handCombosByNode", combos, {0, "buckets", 0}), "pairs"}},
       "\"buckets[0]\" of row 1 in the saved combos of node " + at(dealt) + " holds \"pairs\", not a hand category"},
      {"a bucket that is none", {{cache("handBucketsByNode", buckets, {0, "name"}), "Set"}},
       "\"name\" of row 1 in the saved buckets of node 0 holds \"Set\", not a hand category"},
      // Locks, by the lock field's rules.
      {"lock weight a word", {lock(0, "AA", 0, "abc")}, "\"actionProb\" of node lock 1 holds \"abc\", not a number"},
      {"lock weight with a comma", {lock(0, "AA", 0, "0,5")},
       "\"actionProb\" of node lock 1 holds \"0,5\", not a number"},
      {"lock weight above 1", {lock(0, "AA", 0, 1.5)}, "\"actionProb\" of node lock 1 is 1.5, outside the range 0 to 1"},
      {"lock weight below 0", {lock(0, "AA", 0, -1)}, "\"actionProb\" of node lock 1 is -1, outside the range 0 to 1"},
      {"lock weight null", {lock(0, "AA", 0, QJsonValue::Null)},
       "\"actionProb\" of node lock 1 holds null, not a number"},
      {"lock of no hand class", {lock(0, "Infinity", 0, 0.5)},
       "\"hand\" of node lock 1 holds \"Infinity\", not a hand class"},
      {"lock of a combo", {lock(0, "AhAs", 0, 0.5)}, "\"hand\" of node lock 1 holds \"AhAs\", not a hand class"},
      {"lock without a hand", {lock(0, none, 0, 0.5)}, "\"hand\" of node lock 1 is missing"},
      {"lock of action -1", {lock(0, "AA", -1, 0.5)}, "\"actionIndex\" of node lock 1 is -1, not an action of its node"},
      {"lock of node past the tree", {lock(nodes, "AA", 0, 0.5)},
       "\"nodeIndex\" of node lock 1 is " + at(nodes) + ", not a node of the game tree"},
      {"lock of a chance node", {lock(chance, "AA", 0, 0.5)},
       "\"nodeIndex\" of node lock 1 is " + at(chance) + ", a node where no player acts"},
      {"lock of a terminal node", {lock(terminal, "AA", 0, 0.5)},
       "\"nodeIndex\" of node lock 1 is " + at(terminal) + ", a node where no player acts"},
      {"lock index as text", {lock(0, "AA", "1", 0.5)},
       "\"actionIndex\" of node lock 1 holds \"1\", not a whole number"},
      {"lock of node -1 without a result", {{{"hasResults"}, false}, {{"results"}, none}, lock(-1, "AA", 0, 0.5)},
       "\"nodeIndex\" of node lock 1 is -1, not a node of the game tree"},
  };

  // One controller takes every case in turn, so a refusal that changed its state would also show
  // in the cases after it.
  AppController c;
  // The good file first, so there is a project, a result and cached answers to keep.
  ASSERT_TRUE(open(c, good).value("ok").toBool());
  // A lock set after opening, which no refused file may replace.
  c.setNodeLock(0, "KK", 0, 0.5);
  // What the window shows: status, tree size, root actions, figures, root locks and the answers at
  // nodes 0 and dealt, turned into comparable bytes.
  const auto shown = [&] {
    QVariantList state{c.statusText(), c.treeNodeCount(), c.rootActions(), c.resultIterations(),
                       c.resultExploitability(), c.nodeLocks(0)};
    for (int node : {0, dealt}) state << c.nodeHandStrategy(node) << c.nodeHandCombos(node) << c.nodeActions(node);
    return canonical(state);
  };
  const QByteArray before = shown();
  // Counts resultsChanged from here on; no refused open may send it.
  QSignalSpy results(&c, &AppController::resultsChanged);
  for (const Case& bad : cases) {
    // Each bad file goes through the dialog path and must answer with ok false.
    const QVariantMap r = open(c, withEdits(good, bad.edits));
    EXPECT_FALSE(r.value("ok").toBool()) << bad.name;
    // The whole message is compared: the fixed prefix, then the case's reason.
    EXPECT_EQ(r.value("error").toString().toStdString(), ("The project file is damaged: " + bad.reason).toStdString())
        << bad.name;
    // A refused open gives back no project map and no results flag, so the caller has nothing to
    // apply.
    EXPECT_TRUE(r.value("project").toMap().isEmpty()) << bad.name;
    EXPECT_FALSE(r.value("hasResults").toBool()) << bad.name;
  }
  // No refusal across all the cases sent resultsChanged.
  EXPECT_EQ(results.count(), 0);
  // Status, tree, figures, locks and answers are as before the first case.
  EXPECT_EQ(shown(), before);

  // In the user's language.
  QTranslator german;
  // Loads the German catalogue from the resources; while it is installed, the messages, prefix
  // included, come out in German.
  ASSERT_TRUE(german.load("velmora_de", ":/Velmora/i18n") && QCoreApplication::installTranslator(&german));
  // One case each for a lock, a node and a saved-bucket message, the three ways a reason names its
  // place.
  const std::vector<Case> inGerman = {
      {"lock weight 1.5", {lock(0, "AA", 0, 1.5)},
       "\"actionProb\" von Knotensperre 1 ist 1.5, außerhalb des Bereichs 0 bis 1"},
      {"a showdown on the turn", {{{"results", "treeNodeActions", bet, 0, "actionType"}, "check"}},
       "Knoten " + at(folded) + " endet im Showdown mit 4 Karten auf dem Board"},
      {"bucket probabilities adding up to 1.4",
       {{cache("handBucketsByNode", buckets, {0, "actionProbs"}), QJsonArray{0.9, 0.5}}},
       "\"actionProbs\" von Zeile 1 in den gespeicherten Kategorien von Knoten 0 ergibt zusammen 1.4, nicht 1"},
  };
  for (const Case& bad : inGerman) {
    EXPECT_EQ(open(c, withEdits(good, bad.edits)).value("error").toString().toStdString(),
              ("Die Projektdatei ist beschädigt: " + bad.reason).toStdString())
        << bad.name;
  }
  // Removed, so the opens below and later tests get English messages again.
  QCoreApplication::removeTranslator(&german);

  // Forms the program writes or wrote open: a node no hand reaches (null
  // frequencies), a lock without a weight (1.0), a lock of an action its
  // node lacks (dropped: no solve applies it), a file written before
  // results kept their board, without a last start.
  // Each is made from the saved file as an earlier build wrote it.
  const auto opens = [&](const char* name, const std::vector<Edit>& edits) {
    // Each accepted form is made from the earlier-build file and opened into the same controller;
    // a failed open is recorded with its reason and the next form still runs.
    const QVariantMap r = open(c, asEarlierBuild(withEdits(good, edits)));
    EXPECT_TRUE(r.value("ok").toBool()) << name << " " << r.value("error").toString().toStdString();
  };
  // The action figures at inner, whose frequencies are set to null along with the tree's so the
  // two still agree.
  const int statsInner = cacheEntry(good, "actionStatsByNode", inner);
  // Both of inner's actions and both figure rows get null frequencies: a node no hand reaches.
  opens("node no hand reaches", {{{"results", "treeNodeActions", inner, 0, "frequency"}, QJsonValue::Null},
                                 {{"results", "treeNodeActions", inner, 1, "frequency"}, QJsonValue::Null},
                                 {cache("actionStatsByNode", statsInner, {0, "frequency"}), QJsonValue::Null},
                                 {cache("actionStatsByNode", statsInner, {1, "frequency"}), QJsonValue::Null}});
  // A null frequency comes back as NaN, not as 0.
  EXPECT_TRUE(std::isnan(c.nodeActions(inner)[1].toMap().value("frequency").toDouble()));
  // The lock on QQ at dealt, action 1, without actionProb.
  opens("lock without a weight", {lock(dealt, "QQ", 1, none)});
  // dealt holds only this lock: the file's list, not the locks of files opened before it.
  ASSERT_EQ(c.nodeLocks(dealt).size(), 1);
  // A missing weight reads as 1.0.
  EXPECT_EQ(c.nodeLocks(dealt)[0].toMap().value("actionProb").toDouble(), 1.0);
  // Action 2 at dealt, which has only actions 0 and 1.
  opens("lock of an action the node lacks", {lock(dealt, "QQ", 2, 0.5)});
  // The lock is dropped while the open still succeeds.
  EXPECT_TRUE(c.nodeLocks(dealt).isEmpty());
  // Saved while a start had dropped the result: the locks are kept for the
  // spot of the last start, whose start applies them.
  opens("lock without a result", {{{"hasResults"}, false}, {{"results"}, none}, lock(0, "AA", 0, 0.5)});
  // The root lock is kept though there is no tree to check it against.
  EXPECT_EQ(c.nodeLocks(0).size(), 1);
  // A class no hand holds has every probability 0; cards in either case are
  // the cards the program writes.
  opens("a class no hand holds", {{cache("handStrategyByNode", strategy, {"actionProbs", "AA"}), QJsonArray{0, 0}}});
  // c1 written in lower case.
  opens("cards in lower case", {{cache("handCombosByNode", combos, {0, "c1"}), combo1.toLower()}});
  // The combo comes back in the case the program writes.
  EXPECT_EQ(c.nodeHandCombos(dealt)[0].toMap().value("c1").toString(), combo1);
  // Neither the result nor the last start has a board, and the file still opens.
  opens("an older file without a board", {{{"results", "resultBoard"}, none}, {{"lastUiCfg", "board"}, none}});
  // Its last start's board stands in for the result's, unless it is not the
  // result's: one that reads as no board, or as a flop where the tree deals
  // the river, is not shown.
  for (const QString& last : {QString::fromUtf8("Ah Ks Qd 7\xc5\xbf"), QStringLiteral("Ah Ks Qd")}) {
    opens("an older file whose last board is not the result's",
          {{{"results", "resultBoard"}, none}, {{"lastUiCfg", "board"}, last}});
    // Neither board is shown, and the file still opens.
    EXPECT_EQ(c.resultBoardText(), QString()) << last.toStdString();
  }
  // Four cards with the river still to deal fit the tree, so this last board stands in for the
  // result's.
  opens("an older file with its last board", {{{"results", "resultBoard"}, none}, {{"lastUiCfg", "board"}, "AhKsQd7c"}});
  EXPECT_EQ(c.resultBoardText(), QStringLiteral("AhKsQd7c"));
  // With hasResults false, a results value that is not an object is not checked, and the file
  // opens.
  opens("results text without results", {{{"results"}, "x"}, {{"hasResults"}, false}, {{"nodeLocks"}, QJsonArray()}});
}

// A result the file claims but does not hold whole, and a number of the
// project that its Setup field would not take, are refused with the reason,
// opened as the window opens them; the project shown stays. Whole files,
// the blank spot's zeros among them, open as before.
TEST_F(ProjectLoadTest, ClaimedResultsMustFitAndNumbersMustBeWhatTheFieldsTake) {
  // The base suite's solved project, not the turn one.
  const QJsonObject good = saveSolved("good.velmoraproj");
  AppController c;
  // The node table with its last node removed, so it no longer fits the action table.
  QJsonArray shortMeta = good.value("results")["treeNodeMeta"].toArray();
  shortMeta.removeLast();
  // Result faults carry this prefix; the number cases give the Setup field's label instead.
  const QString damaged = "The project file is damaged: ";
  const struct { Edit edit; QString error; } cases[] = {
      {{{"results"}, QJsonValue::Undefined}, damaged + "it says it holds a solve result, but the result is missing"},
      {{{"results"}, QJsonObject()}, damaged + "its solve result holds no game tree"},
      {{{"results", "treeNodeMeta"}, shortMeta}, damaged + "the node tables of its solve result do not fit together"},
      {{{"results", "rootActions"}, QJsonArray()},
       damaged + "the root actions of its solve result are not those of its game tree"},
      {{{"project", "startingPot"}, -100}, "Starting Pot: -100 is outside the range 1 to 100000"},
      {{{"project", "effectiveStack"}, "100001"}, "Effective Stack: 100001 is outside the range 1 to 100000"},
      {{{"project", "rakePercent"}, 100.5}, "Rake (%): 100.5 is outside the range 0 to 100"},
      {{{"project", "rakeCap"}, -1}, "Rake Cap: -1 is outside the range 0 to 1000000"},
      {{{"project", "targetExploitability"}, 1e308},
       "Target Exploitability (%): 1e+308 is outside the range 0 to 100"},
      {{{"project", "oopAddAllInIfJamLtPct"}, 1000.5},
       "Add all-in if jam less than (OOP, % pot): 1000.5 is outside the range 0 to 1000"},
      {{{"project", "ipAddAllInIfJamLtPct"}, " -0.25 "},
       "Add all-in if jam less than (IP, % pot): -0.25 is outside the range 0 to 1000"},
  };
  // Opened first, so the refused files have a project and a result to leave alone.
  ASSERT_TRUE(open(c, good).value("ok").toBool());
  // A lock set after opening, which no refused file may replace.
  c.setNodeLock(0, "KK", 0, 0.5);
  // A smaller snapshot than in MalformedPartsAreRefusedAndChangeNothing: status, root strategy and
  // root locks.
  const auto shown = [&] { return canonical(QVariantList{c.statusText(), c.nodeHandStrategy(0), c.nodeLocks(0)}); };
  const QByteArray before = shown();
  QSignalSpy results(&c, &AppController::resultsChanged);
  // Every bad file goes through the dialog path; a refusal is ok false, the exact message and no
  // project.
  for (const auto& bad : cases) {
    const QVariantMap r = open(c, withEdits(good, {bad.edit}));
    EXPECT_FALSE(r.value("ok").toBool()) << bad.error.toStdString();
    // A number is shown as read: the text "100001" as 100001, and " -0.25 " without its spaces as
    // -0.25.
    EXPECT_EQ(r.value("error").toString().toStdString(), bad.error.toStdString());
    EXPECT_TRUE(r.value("project").toMap().isEmpty()) << bad.error.toStdString();
  }
  // No refusal sent resultsChanged.
  EXPECT_EQ(results.count(), 0);
  EXPECT_EQ(shown(), before);  // the status, the strategy and the lock set before
  QTranslator german;  // in the user's language
  ASSERT_TRUE(german.load("velmora_de", ":/Velmora/i18n") && QCoreApplication::installTranslator(&german));
  // cases[4] is the starting pot of -100; its label and range come out in German.
  EXPECT_EQ(open(c, withEdits(good, {cases[4].edit})).value("error").toString().toStdString(),
            "Startpot: -100 liegt außerhalb des Bereichs 1 bis 100000");
  // Removed, so later tests get English messages again.
  QCoreApplication::removeTranslator(&german);

  // The blank spot's zeros, the fields' bounds and numbers as texts or rounding into range
  // open (values that are no number are refused: MalformedPartsAreRefusedAndChangeNothing),
  // and reach the shell as the Setup page takes them.
  const struct {
    // Project values written over the saved project before opening.
    QJsonObject values;
    // The values the shell receives where they differ from those written; any key not listed comes
    // back as written.
    QVariantMap taken;
  } opening[] = {
      {{{"startingPot", 0}, {"effectiveStack", 0}, {"rakeCap", 0}, {"rakePercent", 0}}, {}},
      {{{"startingPot", 100000.4}, {"effectiveStack", "1"}, {"rakePercent", 100}, {"rakeCap", 1000000},
        {"targetExploitability", 0}, {"oopAddAllInIfJamLtPct", 1000}, {"ipAddAllInIfJamLtPct", 0}},
       {{"startingPot", qint64(100000)}, {"effectiveStack", qint64(1)}}},
  };
  // Each row changes the saved project, opens it and compares the project map it gives back.
  for (const auto& [values, taken] : opening) {
    QJsonObject project = good.value("project").toObject();
    for (auto it = values.begin(); it != values.end(); ++it) project.insert(it.key(), it.value());
    const QVariantMap r = open(c, withEdits(good, {{{"project"}, project}}));
    EXPECT_TRUE(r.value("ok").toBool()) << r.value("error").toString().toStdString();
    // The project as written, with the taken values put over it: 100000.4 rounds to 100000, inside
    // 1 to 100000, and the text "1" becomes 1.
    QVariantMap expected = project.toVariantMap();
    // The blank spot's zeros come back as written, though the pot's and stack's messages above
    // give 1 as their lowest value.
    expected.insert(taken);
    EXPECT_EQ(r.value("project").toMap(), expected);
  }
}

// What cannot be a project, or would need more memory than there is, is
// refused at once: the file (sparse, 256 GiB long) is never read.
TEST_F(ProjectLoadTest, FilesThatCannotBeOpenedAreRefusedBeforeTheyAreRead) {
  // 256 shifted left by 30: 256 GiB, in bytes.
  const qint64 huge = qint64(256) << 30;
  // Writes head at the start, stretches the file to huge without writing the rest, and returns the
  // direct load's error.
  const auto refusal = [&](AppController& c, const QString& name, const QByteArray& head) {
    QFile f(path(name));
    // All three steps must succeed, or the refusal checked would be of a file that is not there.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(head) == head.size() && f.resize(huge));
    return c.loadProject(url(path(name))).value("error").toString();
  };
  AppController c;
  // Times all the refusals below together; reading the whole file could not fit in the 5-second
  // limit.
  QElapsedTimer timer;
  timer.start();
  // Only zero bytes: no JSON value can start there.
  EXPECT_EQ(refusal(c, "zeros.velmoraproj", QByteArray()), "Invalid JSON");
  // Whitespace before an array: a JSON start, but not an object, so not a project.
  EXPECT_EQ(refusal(c, "array.velmoraproj", " \r\n\t["), "Unrecognized project format");
  // A head that opens an object has a project's shape, so the size decides; the message gives the
  // estimate for the whole size and what the system has free.
  EXPECT_EQ(refusal(c, "object.velmoraproj", "\xEF\xBB\xBF\n{"),
            QString("Not enough RAM (opening it needs about %1, %2 available)")
                .arg(AppController::formatMemoryBytes(project_file::memoryToOpen(huge)), c.systemAvailableMemoryText()));
  // The same from the open dialog's background read.
  QSignalSpy opened(&c, &AppController::projectOpened);
  // The same file through openProject, whose answer comes with projectOpened.
  c.openProject(url(path("object.velmoraproj")));
  ASSERT_TRUE(waitFor([&] { return opened.count() == 1; }, 20000));
  // Only the start of the message is checked; its figures are those the direct call gave.
  EXPECT_TRUE(opened.at(0).at(0).toMap().value("error").toString().startsWith("Not enough RAM (opening it needs about "));
  // Under 5 seconds for all four refusals, so none of them read the file.
  EXPECT_LT(timer.elapsed(), 5000);
  // No project was taken in.
  EXPECT_EQ(c.treeNodeCount(), 0);
}

// Loads a file whose cache lists also hold entries for nodes past the tree, checks those answers
// are empty, and checks a second save holds only the tree's nodes.
TEST_F(ProjectLoadTest, CachedAnswersOutsideTheTreeAreDroppedOnLoad) {
  QJsonObject root = asEarlierBuild(saveSolved("caches.velmoraproj"));
  // Node indices from this count on lie outside the tree.
  const int nodes = solved->treeNodeCount();
  QJsonObject caches = root.value("nodeCaches").toObject();
  // Counted before the extra entries go in; the status after loading must give these counts.
  const int strategyInTree = caches.value("handStrategyByNode").toArray().size();
  const int combosInTree = caches.value("handCombosByNode").toArray().size();
  ASSERT_GT(strategyInTree, 0);
  // The first combo entry; its first row's cards are asked at a node past the tree below.
  const QJsonObject someCombos = caches.value("handCombosByNode").toArray()[0].toObject();
  // Each list gains 50 copies of its first entry, for nodes past the tree.
  for (const char* key : {"handStrategyByNode", "handCombosByNode", "seatHandCombosByNode"}) {
    QJsonArray list = caches.value(key).toArray();
    for (int i = 0; i < 50; ++i) {
      // A copy of the list's first entry, moved past the tree.
      QJsonObject entry = list[0].toObject();
      // Indices nodes to nodes + 49, none of them in the tree.
      entry.insert("nodeIndex", nodes + i);
      list.append(entry);
    }
    caches.insert(key, list);
  }
  root.insert("nodeCaches", caches);
  ASSERT_TRUE(writeFile(path("caches.velmoraproj"), QJsonDocument(root).toJson()));

  AppController c;
  // A direct load; the extra entries must not make it fail.
  ASSERT_TRUE(c.loadProject(url(path("caches.velmoraproj"))).value("ok").toBool());
  // The counts exclude the extra entries: a list of 3 in the tree is 53 in the file, and the
  // status still says 3.
  EXPECT_EQ(c.statusText(),
            QString("Loaded project (%1 strategy nodes, %2 combo nodes)").arg(strategyInTree).arg(combosInTree));
  // Each kind of answer at a node past the tree comes back empty.
  EXPECT_TRUE(c.nodeHandStrategy(nodes).isEmpty());
  EXPECT_TRUE(c.nodeHandCombos(nodes + 49).isEmpty());
  EXPECT_TRUE(c.nodeSeatHandCombos(nodes + 7, "OOP").isEmpty());
  // Empty too for the pocket action EVs of cards that the copied entry lists.
  EXPECT_TRUE(c.nodePocketActionEvs(nodes + 3, "OOP", someCombos.value("data")[0]["c1"].toString(),
                                    someCombos.value("data")[0]["c2"].toString())
                  .isEmpty());
  // The tree's own answers are kept.
  EXPECT_FALSE(c.nodeHandStrategy(0).isEmpty());

  // Saved again, the file holds only the nodes of its tree.
  ASSERT_TRUE(c.saveProject(url(path("again.velmoraproj")), QVariantMap()));
  const QJsonObject again = QJsonDocument::fromJson(readAll(path("again.velmoraproj"))).object();
  for (const char* key : {"handStrategyByNode", "handCombosByNode", "seatHandCombosByNode"}) {
    const QJsonArray list = again.value("nodeCaches").toObject().value(key).toArray();
    // Each list keeps its entries for the tree's nodes.
    EXPECT_FALSE(list.isEmpty()) << key;
    // Every entry left is for a node inside the tree.
    for (const QJsonValue& entry : list) EXPECT_LT(entry.toObject().value("nodeIndex").toInt(), nodes) << key;
  }
}

// Compares the background open and save with loadProject and saveProject on the same file.
TEST_F(ProjectLoadTest, BackgroundOpenAndSaveMatchTheDirectCalls) {
  saveSolved("direct.velmoraproj");
  AppController direct;
  // The direct call's answer, the reference for the background open.
  const QVariantMap expected = direct.loadProject(url(path("direct.velmoraproj")));
  ASSERT_TRUE(expected.value("ok").toBool());

  AppController c;
  QSignalSpy opened(&c, &AppController::projectOpened);
  QSignalSpy busy(&c, &AppController::projectFileBusyChanged);
  QSignalSpy results(&c, &AppController::resultsChanged);
  c.openProject(url(path("direct.velmoraproj")));
  // Busy as soon as openProject returns, before any event runs.
  EXPECT_TRUE(c.projectFileBusy());
  EXPECT_EQ(c.projectFileActivity(), "Opening project...");
  EXPECT_EQ(c.treeNodeCount(), 0);  // nothing is swapped in before the file is read
  // A second file operation while one runs is answered at once, refused.
  QSignalSpy saved(&c, &AppController::projectSaved);
  // Started while the open runs; answered with projectSaved false and no file written.
  c.saveProjectInBackground(url(path("second.velmoraproj")), QVariantMap());
  ASSERT_TRUE(waitFor([&] { return opened.count() == 1 && saved.count() == 1; }, 20000));
  EXPECT_FALSE(saved.at(0).at(0).toBool());
  // The refused save left no file.
  EXPECT_FALSE(QFile::exists(path("second.velmoraproj")));
  const QVariantMap r = opened.at(0).at(0).toMap();
  // The background answer matches the direct one in full.
  EXPECT_EQ(canonical(r), canonical(expected));
  EXPECT_FALSE(c.projectFileBusy());
  // Progress stands at 1.0 once finished.
  EXPECT_DOUBLE_EQ(c.projectFileProgress(), 1.0);
  // At least one signal for going busy and one for going idle.
  EXPECT_GE(busy.count(), 2);
  // One resultsChanged for the one project taken in.
  EXPECT_EQ(results.count(), 1);
  EXPECT_EQ(c.treeNodeCount(), direct.treeNodeCount());
  EXPECT_EQ(c.statusText(), direct.statusText());
  // Every node's meta and actions match the direct load.
  for (int node = 0; node < c.treeNodeCount(); ++node) {
    EXPECT_EQ(canonical(c.nodeMeta(node)), canonical(direct.nodeMeta(node))) << node;
    EXPECT_EQ(canonical(c.nodeActions(node)), canonical(direct.nodeActions(node))) << node;
  }
  EXPECT_EQ(canonical(c.nodeHandCombos(0)), canonical(direct.nodeHandCombos(0)));

  // Saved in the background, the file reads back as the directly saved one.
  QVariantMap project;
  project.insert("boardText", "AhKsQd7c2h");
  // A background save of a project with a five-card board.
  c.saveProjectInBackground(url(path("background.velmoraproj")), project);
  EXPECT_TRUE(c.projectFileBusy());
  EXPECT_EQ(c.projectFileActivity(), "Saving project...");
  // The second projectSaved; the first was the refused save.
  ASSERT_TRUE(waitFor([&] { return saved.count() == 2; }, 20000));
  // The signal carries success and the file's URL.
  EXPECT_TRUE(saved.at(1).at(0).toBool());
  EXPECT_EQ(saved.at(1).at(1).toUrl(), url(path("background.velmoraproj")));
  // A direct save of the same project by the same controller; both files must parse to the same
  // object.
  ASSERT_TRUE(c.saveProject(url(path("direct-again.velmoraproj")), project));
  EXPECT_EQ(QJsonDocument::fromJson(readAll(path("background.velmoraproj"))).object(),
            QJsonDocument::fromJson(readAll(path("direct-again.velmoraproj"))).object());

  // Failures come through the same signals, and change nothing.
  QFile::resize(path("direct.velmoraproj"), 100);
  const QString status = c.statusText();
  // Two opens back to back: one reads the cut file, the other is refused as busy; the answers are
  // accepted in either order.
  c.openProject(url(path("direct.velmoraproj")));
  c.openProject(QUrl("https://example.com/p.velmoraproj"));  // refused at once: a file is being read
  ASSERT_TRUE(waitFor([&] { return opened.count() == 3; }, 20000));
  const QStringList errors = {opened.at(1).at(0).toMap().value("error").toString(),
                              opened.at(2).at(0).toMap().value("error").toString()};
  EXPECT_TRUE(errors.contains("Another project file is being opened or saved")) << errors.join("; ").toStdString();
  EXPECT_TRUE(errors.contains("Invalid JSON")) << errors.join("; ").toStdString();
  // Now idle, the same URL is refused for not naming a local file.
  c.openProject(QUrl("https://example.com/p.velmoraproj"));
  ASSERT_TRUE(waitFor([&] { return opened.count() == 4; }, 20000));
  EXPECT_EQ(opened.at(3).at(0).toMap().value("error").toString(), "Invalid/non-local file URL");
  // None of the failures changed the status or the project loaded before.
  EXPECT_EQ(c.statusText(), status);
  EXPECT_EQ(c.treeNodeCount(), direct.treeNodeCount());
  // A background save to a non-local URL answers false.
  c.saveProjectInBackground(QUrl("https://example.com/p.velmoraproj"), project);
  ASSERT_TRUE(waitFor([&] { return saved.count() == 3; }, 20000));
  EXPECT_FALSE(saved.at(2).at(0).toBool());
}

// Closing the program while a project opens or saves: the open is left
// behind, the save is finished, and neither reaches a destroyed controller.
TEST_F(ProjectLoadTest, DestroyingTheControllerDuringFileWorkIsSafe) {
  // The file each round opens.
  saveSolved("closing.velmoraproj");
  // Five rounds, each starting a background open and destroying the controller at once, before the
  // open answers.
  for (int round = 0; round < 5; ++round) {
    auto c = std::make_unique<AppController>();
    c->openProject(url(path("closing.velmoraproj")));
    c.reset();
  }
  // Loaded directly, so the background save has a result to write.
  auto c = std::make_unique<AppController>();
  ASSERT_TRUE(c->loadProject(url(path("closing.velmoraproj"))).value("ok").toBool());
  c->saveProjectInBackground(url(path("closing-saved.velmoraproj")), fullProjectState());
  // Destroyed right after the save starts, before its answer.
  c.reset();
  // Lets queued events run, so an answer meant for the destroyed controllers would arrive within
  // the test.
  pumpEvents(100);
  AppController check;
  // The background save left a whole file: it loads, with the solved tree's node count.
  EXPECT_TRUE(check.loadProject(url(path("closing-saved.velmoraproj"))).value("ok").toBool());
  EXPECT_EQ(check.treeNodeCount(), solved->treeNodeCount());
}

}  // namespace
