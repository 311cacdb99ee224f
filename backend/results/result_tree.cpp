/*
 * Holds a solve result's node tables in compact form and turns them into QVariant maps only when a
 * node is asked for. Each text is stored once and named by id. Each node has a meta record and a
 * span into one shared action array. A node is built by appendMeta, then beginNode, then
 * appendAction for each of its actions, in node order. dealtCards and pathTo walk up to root 0
 * through a parent table that is built once and shared.
 */
#include "backend/results/result_tree.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace {

// Keys of the maps that meta() and actions() return.
const QString kNodeType = QStringLiteral("nodeType");
const QString kChanceDeal = QStringLiteral("chanceDeal");
const QString kPlayer = QStringLiteral("player");
const QString kPot = QStringLiteral("pot");
const QString kEffectiveStack = QStringLiteral("effectiveStack");
const QString kInvestedOop = QStringLiteral("investedOop");
const QString kInvestedIp = QStringLiteral("investedIp");
const QString kHasChildren = QStringLiteral("hasChildren");
const QString kName = QStringLiteral("name");
const QString kActionType = QStringLiteral("actionType");
const QString kFrequency = QStringLiteral("frequency");
const QString kChildIndex = QStringLiteral("childIndex");

}  // namespace

// Storing the empty text first gives it id 0, so a Meta or Action field left at its default of 0
// reads as "".
ResultTree::ResultTree() { text(QString()); }  // id 0 is the empty text

// A text seen before keeps its id; a new one gets the next position in m_texts, so the first text
// after the empty one gets 1.
std::uint32_t ResultTree::text(const QString& s) {
  const auto it = m_textIds.constFind(s);
  if (it != m_textIds.cend()) return it.value();
  const auto id = static_cast<std::uint32_t>(m_texts.size());
  m_texts.push_back(s);
  m_textIds.insert(s, id);
  return id;
}

void ResultTree::reserve(std::size_t nodes, std::size_t actions) {
  m_meta.reserve(nodes);
  m_actionSpans.reserve(nodes);
  m_actions.reserve(actions);
}

void ResultTree::beginNode() {
  // The span starts at the current end of m_actions with count 0, and it grows with each action
  // appended until the next beginNode.
  m_actionSpans.push_back(Span{static_cast<std::uint32_t>(m_actions.size()), 0});
}

void ResultTree::appendAction(const Action& action) {
  m_actions.push_back(action);
  // Must follow a beginNode, because the action is counted into the last span.
  ++m_actionSpans.back().count;
}

const ResultTree::Meta* ResultTree::metaAt(int node) const {
  // The bound is metaCount, not nodeCount, because the two tables may differ in length.
  return node >= 0 && node < metaCount() ? &m_meta[static_cast<std::size_t>(node)] : nullptr;
}

const ResultTree::Action* ResultTree::actionsOf(int node) const {
  if (node < 0 || node >= nodeCount()) return nullptr;
  return m_actions.data() + m_actionSpans[static_cast<std::size_t>(node)].first;
}

int ResultTree::actionCount(int node) const {
  return node >= 0 && node < nodeCount() ? static_cast<int>(m_actionSpans[static_cast<std::size_t>(node)].count) : 0;
}

QVariant ResultTree::frequencyValue(double f) const {
  // A solve's frequencies are narrowed back to float, so the map carries the 32-bit value the
  // snapshot gave.
  return m_floatFrequencies ? QVariant::fromValue(static_cast<float>(f)) : QVariant(f);
}

QVariantMap ResultTree::meta(int node) const {
  const Meta* m = metaAt(node);
  if (!m) return QVariantMap();
  return metaRecord(*m);
}

QVariantMap ResultTree::metaRecord(const Meta& m) const {
  QVariantMap out;
  out.insert(kNodeType, m_texts[m.nodeType]);
  out.insert(kChanceDeal, m_texts[m.chanceDeal]);
  out.insert(kPlayer, m_texts[m.player]);
  out.insert(kPot, m.pot);
  out.insert(kEffectiveStack, m.effectiveStack);
  out.insert(kInvestedOop, m.investedOop);
  out.insert(kInvestedIp, m.investedIp);
  out.insert(kHasChildren, m.hasChildren);
  return out;
}

QVariantList ResultTree::actions(int node) const {
  QVariantList out;
  const int count = actionCount(node);
  const Action* actions = actionsOf(node);
  // Outside the tree the count is 0, so the loop never reads the null actions pointer.
  out.reserve(count);
  for (int a = 0; a < count; ++a) {
    QVariantMap entry;
    entry.insert(kName, m_texts[actions[a].name]);
    entry.insert(kActionType, m_texts[actions[a].actionType]);
    entry.insert(kFrequency, frequencyValue(actions[a].frequency));
    entry.insert(kChildIndex, actions[a].childIndex);
    out.append(entry);
  }
  return out;
}

QString ResultTree::actionType(int node, int a) const {
  // actionCount returns 0 for a bad node, so this one check also rejects an invalid node.
  if (a < 0 || a >= actionCount(node)) return QString();
  return m_texts[actionsOf(node)[a].actionType];
}

const std::vector<std::int32_t>& ResultTree::parents() const {
  // call_once builds the table once, even when several threads ask for it at the same time.
  std::call_once(m_parentsOnce, [this] {
    const int n = nodeCount();
    m_parents.assign(static_cast<std::size_t>(n), -1);
    for (int i = 0; i < n; ++i) {
      const Action* actions = actionsOf(i);
      for (int a = 0; a < actionCount(i); ++a) {
        const int c = actions[a].childIndex;
        // The first node in index order that leads to c becomes its parent. If nodes 1 and 3 both
        // lead to 5, the parent of 5 is 1. Skipping c == 0 keeps the root at -1.
        if (c > 0 && c < n && m_parents[static_cast<std::size_t>(c)] < 0) m_parents[static_cast<std::size_t>(c)] = i;
      }
    }
  });
  return m_parents;
}

QStringList ResultTree::dealtCards(int node) const {
  const int n = nodeCount();
  if (node < 0 || node >= n) return {};
  const std::vector<std::int32_t>& up = parents();
  QStringList dealt;
  // An absent "chance" text yields 0, the empty text's id, and the chance != 0 test below then
  // treats no node as a chance node.
  const std::uint32_t chance = m_textIds.value(QStringLiteral("chance"), 0);
  for (int cur = node, steps = 0; cur != 0; ++steps) {
    const int parent = up[static_cast<std::size_t>(cur)];
    // A node with no parent is off the root's subtree. Stopping after n steps ends a parent loop
    // that never reaches 0. Both cases give an empty list.
    if (parent < 0 || steps >= n) return {};
    const Meta* m = metaAt(parent);
    if (m && chance != 0 && m->nodeType == chance) {
      const Action* actions = actionsOf(parent);
      for (int a = 0; a < actionCount(parent); ++a) {
        if (actions[a].childIndex == cur) {
          // Prepending while walking upward yields the cards in root-first order.
          dealt.prepend(m_texts[actions[a].name]);
          break;
        }
      }
    }
    cur = parent;
  }
  return dealt;
}

std::optional<std::vector<std::pair<int, int>>> ResultTree::pathTo(int node) const {
  const int n = nodeCount();
  if (node < 0 || node >= n) return std::nullopt;
  const std::vector<std::int32_t>& up = parents();
  std::vector<std::pair<int, int>> steps;
  // For the root the loop never runs, so the result is an empty path rather than nullopt.
  for (int cur = node; cur != 0;) {
    const int parent = up[static_cast<std::size_t>(cur)];
    if (parent < 0 || static_cast<int>(steps.size()) >= n) return std::nullopt;
    const Action* actions = actionsOf(parent);
    int position = -1;
    for (int a = 0; a < actionCount(parent) && position < 0; ++a) {
      if (actions[a].childIndex == cur) position = a;
    }
    steps.emplace_back(parent, position);
    cur = parent;
  }
  // Steps are gathered from the node upward. For 0 -(action 1)-> 4 -(action 0)-> 9, pathTo(9)
  // gives [(0,1),(4,0)].
  std::reverse(steps.begin(), steps.end());
  return steps;
}

std::shared_ptr<const ResultTree> ResultTree::fromResult(const velmora_app::SolveResult& result) {
  auto tree = std::make_shared<ResultTree>();
  std::size_t actionTotal = 0;
  // Summing the children first lets m_actions be allocated once.
  for (const velmora_app::ResultNode& node : result.nodes) actionTotal += node.children.size();
  tree->reserve(result.nodes.size(), actionTotal);
  // Frequencies are kept as double but flagged as float, which frequencyOf and frequencyValue
  // honour.
  tree->setFloatFrequencies(true);

  // The snapshot repeats a handful of texts hundreds of thousands of times.
  std::unordered_map<std::string, std::uint32_t> ids;
  // Caching by std::string skips the UTF-8 decoding and the QHash lookup for repeated texts.
  const auto id = [&](const std::string& s) {
    const auto it = ids.find(s);
    if (it != ids.end()) return it->second;
    const std::uint32_t fresh = tree->text(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
    ids.emplace(s, fresh);
    return fresh;
  };

  for (const velmora_app::ResultNode& node : result.nodes) {
    Meta meta;
    meta.nodeType = id(node.kind);
    meta.chanceDeal = id(node.chance_deal);
    meta.player = id(node.seat);
    meta.pot = node.pot;
    meta.effectiveStack = result.effective_stack;
    meta.investedOop = node.invested_oop;
    meta.investedIp = node.invested_ip;
    meta.hasChildren = !node.children.empty();
    // One appendMeta and one beginNode per snapshot node keep both tables indexed by snapshot
    // position, so child_index addresses the node's meta record and its action list alike.
    tree->appendMeta(meta);
    tree->beginNode();
    for (const velmora_app::ResultChild& child : node.children) {
      Action action;
      action.name = id(child.label);
      action.actionType = id(child.key);
      action.childIndex = child.child_index;
      action.frequency = static_cast<double>(child.frequency);
      tree->appendAction(action);
    }
  }
  return tree;
}
