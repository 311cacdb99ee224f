/*
 * Words a project file's fault as a translatable sentence for the user. reason picks a sentence by
 * the problem and fills it with place, which names the key and record the value sits in, with the
 * value as shown_text::piece gives it, and with expected for a wrong type. damagedFileText puts
 * that sentence after a fixed opening. Entries and rows are counted from 1 here, nodes from 0 as
 * stored.
 */
#include <QCoreApplication>
#include <QLocale>

#include <cmath>

#include "backend/project_file/project_file.h"
#include "backend/shown_text.h"

namespace project_file {
namespace {

// The texts are the controller's, translated in its context.
struct Text {
  // Gives Text::tr the translation context AppController, so these strings are translated along
  // with the controller's other texts.
  Q_DECLARE_TR_FUNCTIONS(AppController)
};

using Part = Fault::Part;
using Problem = Fault::Problem;

QString quoted(const QString& key) { return QLatin1Char('"') + key + QLatin1Char('"'); }

// The saved answers of a node, by the part they belong to.
QString savedAnswers(const Fault& f) {
  // Only the six saved-answer parts have a phrase; any other part gives an empty text.
  switch (f.part) {
    case Part::Strategy: return Text::tr("the saved strategy of node %1").arg(f.node);
    case Part::ActionStats: return Text::tr("the saved action figures of node %1").arg(f.node);
    case Part::Combos: return Text::tr("the saved combos of node %1").arg(f.node);
    case Part::Buckets: return Text::tr("the saved buckets of node %1").arg(f.node);
    case Part::OopCombos: return Text::tr("the saved OOP combos of node %1").arg(f.node);
    case Part::IpCombos: return Text::tr("the saved IP combos of node %1").arg(f.node);
    default: break;
  }
  return QString();
}

// Where the value sits: its key and the record it belongs to.
QString place(const Fault& f) {
  // A record's entry is stored from 0 but shown from 1, so entry 0 reads as "root action 1"; the
  // top-level parts have no record and are named by their key alone.
  const QString key = quoted(f.key);
  const bool hasKey = !f.key.isEmpty();
  const int entry = f.entry + 1;
  switch (f.part) {
    case Part::File:
    case Part::Project:
    case Part::Results: return key;
    case Part::RootAction:
      return hasKey ? Text::tr("\"%1\" of root action %2").arg(f.key).arg(entry) : Text::tr("root action %1").arg(entry);
    case Part::NodeMeta:
      return hasKey ? Text::tr("\"%1\" of node %2").arg(f.key).arg(f.node) : Text::tr("the record of node %1").arg(f.node);
    case Part::NodeAction:
      // An entry below 0 names the node's actions as a whole rather than one action.
      if (f.entry < 0) return Text::tr("the actions of node %1").arg(f.node);
      return hasKey ? Text::tr("\"%1\" of action %2 of node %3").arg(f.key).arg(entry).arg(f.node)
                    : Text::tr("action %1 of node %2").arg(entry).arg(f.node);
    case Part::Lock:
      return hasKey ? Text::tr("\"%1\" of node lock %2").arg(f.key).arg(entry) : Text::tr("node lock %1").arg(entry);
    case Part::Strategy:
    case Part::ActionStats:
    case Part::Combos:
    case Part::Buckets:
    case Part::OopCombos:
    case Part::IpCombos: {
      const QString answers = savedAnswers(f);
      // A row is named only when the entry is 0 or more; otherwise the key within the answers, or
      // the answers alone, are named.
      if (f.entry >= 0) {
        return hasKey ? Text::tr("\"%1\" of row %2 in %3").arg(f.key).arg(entry).arg(answers)
                      : Text::tr("row %1 in %2").arg(entry).arg(answers);
      }
      // The two-argument arg fills both markers in one pass, so a key holding text such as %2 is
      // not filled in its turn.
      return hasKey ? Text::tr("\"%1\" in %2").arg(f.key, answers) : answers;
    }
  }
  // Reached only for a part value outside the enumerators.
  return key;
}

QString expected(const Fault& f) {
  switch (f.expected) {
    case Fault::Expected::Text: return Text::tr("a text");
    case Fault::Expected::Number: return Text::tr("a number");
    case Fault::Expected::WholeNumber: return Text::tr("a whole number");
    case Fault::Expected::Flag: return Text::tr("true or false");
    case Fault::Expected::List: return Text::tr("a list");
    case Fault::Expected::Object: return Text::tr("an object");
    case Fault::Expected::Card: return Text::tr("a card");
    case Fault::Expected::HandClass: return Text::tr("a hand class");
    case Fault::Expected::HandCategory: return Text::tr("a hand category");
    case Fault::Expected::Board: return Text::tr("a board of 3 to 5 different cards");
    case Fault::Expected::OneOf: return Text::tr("one of %1").arg(f.choices);
    case Fault::Expected::ActionType: return Text::tr("an action type");
  }
  return QString();
}

// The reason, naming the value.
QString reason(const Fault& f) {
  const QString at = place(f);
  const QString value = shown_text::piece(f.value);
  switch (f.problem) {
    // None has no reason: the empty text returned below makes damagedFileText fall back to its
    // plain sentence.
    case Problem::None: break;
    case Problem::Missing: return Text::tr("%1 is missing").arg(at);
    case Problem::WrongType: return Text::tr("%1 holds %2, not %3").arg(at, value, expected(f));
    case Problem::OutOfRange:
      return Text::tr("%1 is %2, outside the range %3 to %4").arg(at, value, plainNumber(f.minimum), plainNumber(f.maximum));
    case Problem::NotOne: return Text::tr("the action frequencies of node %1 add up to %2, not 1").arg(f.node).arg(value);
    case Problem::OnBoard: return Text::tr("%1 is %2, a card already on the board").arg(at, value);
    case Problem::Repeated: return Text::tr("%1 repeats the card %2").arg(at, value);
    case Problem::NoSuchNode: return Text::tr("%1 is %2, not a node of the game tree").arg(at, value);
    case Problem::NotDecision: return Text::tr("%1 is %2, a node where no player acts").arg(at, value);
    case Problem::NoSuchAction: return Text::tr("%1 is %2, not an action of its node").arg(at, value);
    case Problem::NoLaterNode:
      return Text::tr("%1 is %2, but node %3 is the last node of the game tree").arg(at, value).arg(f.node);
    case Problem::ReachedTwice: return Text::tr("node %1 is reached by more than one action").arg(f.node);
    case Problem::Unreached: return Text::tr("node %1 is reached by no action").arg(f.node);
    case Problem::CountDiffers: return Text::tr("%1: %2 entries for %3 actions").arg(at, value).arg(f.count);
    case Problem::SumNotOne: return Text::tr("%1 adds up to %2, not 1").arg(at, value);
    case Problem::RepeatedCombo: return Text::tr("%1 repeats the combo %2").arg(at, value);
    case Problem::NotTheTrees:
      return Text::tr("%1 is %2, where the game tree has %3").arg(at, value, shown_text::piece(f.treeValue));
    case Problem::NotTheRoots:
    // Both root problems share one sentence; the counts appear only in logText.
    case Problem::RootCountDiffers: return Text::tr("the root actions of its solve result are not those of its game tree");
    case Problem::NoResults: return Text::tr("it says it holds a solve result, but the result is missing");
    case Problem::NoTree: return Text::tr("its solve result holds no game tree");
    case Problem::TablesDiffer: return Text::tr("the node tables of its solve result do not fit together");
    case Problem::NotAtNode:
      return Text::tr("%1 holds %2, which a %3 node does not have").arg(at, value, quoted(f.choices));
    case Problem::ChildrenDiffer:
      // count is the node's number of actions, so the file's flag follows from it: with 3 actions,
      // "hasChildren" must have been false.
      return f.count > 0 ? Text::tr("%1 is false, but node %2 has actions").arg(at).arg(f.node)
                         : Text::tr("%1 is true, but node %2 has no actions").arg(at).arg(f.node);
    case Problem::NotTheSum:
      return Text::tr("%1 is %2, not the starting pot plus what both players put in (%3)")
          .arg(at, value, plainNumber(f.maximum));
    // The root is node 0, and count is what the root holds under the same key.
    case Problem::NotAsAtRoot: return Text::tr("%1 is %2, not %3 as at node 0").arg(at, value).arg(f.count);
    case Problem::CardsOut:
      return Text::tr("%1 is %2, but the board holds %3 cards there").arg(at, value).arg(f.count);
    case Problem::ShortShowdown:
      return Text::tr("node %1 ends in a showdown with %2 cards on the board").arg(f.node).arg(f.count);
    case Problem::Changed: return Text::tr("it was changed after it was saved");
    case Problem::TooLong:
      return Text::tr("%1 holds a text of %2 characters, more than the %3 its field takes")
          .arg(at, value, plainNumber(f.maximum));
  }
  return QString();
}

}  // namespace

// Fixed notation below 1e9 keeps chip figures free of exponents (1000000 stays 1000000, where 'g'
// gives 1e+06); larger magnitudes use 'g'. The shortest precision writes the fewest digits that
// read back as the same double, so 0.1 stays 0.1.
QString plainNumber(double v) {
  return QString::number(v, std::abs(v) < 1e9 ? 'f' : 'g', QLocale::FloatingPointShortest);
}

// An empty reason, from Problem::None or an unknown problem, leaves only the plain opening.
QString damagedFileText(const LoadedProject& loaded) {
  const QString why = reason(loaded.fault);
  return why.isEmpty() ? Text::tr("The project file is damaged") : Text::tr("The project file is damaged: %1").arg(why);
}

}  // namespace project_file
