#include "backend/project_file/project_file.h"

#include <QLatin1StringView>

#include <array>
#include <bitset>
#include <vector>

#include "backend/project_file/file_digest.h"
#include "backend/project_file/json_stream_writer.h"
#include "session/threads.h"

namespace project_file {
namespace {

using namespace Qt::StringLiterals;

constexpr int kProjectVersion = 1;
// The text goes to the file a buffer at a time.
constexpr qsizetype kWriteBuffer = qsizetype(1) << 20;

// The node tables, from the tree's compact records; each of its texts is
// escaped once.
void writeTables(const ResultTree* tree, JsonStreamWriter& out, bool meta) {
  out.beginArray();
  if (tree) {
    std::vector<QByteArray> texts(tree->textCount());
    for (std::uint32_t id = 0; id < tree->textCount(); ++id) texts[id] = JsonStreamWriter::escaped(tree->textAt(id));
    for (int node = 0; node < tree->nodeCount(); ++node) {
      if (meta) {
        out.beginObject();
        // A node without a meta record is an empty object.
        if (const ResultTree::Meta* m = tree->metaAt(node)) {
          out.key("chanceDeal"_L1); out.rawString(texts[m->chanceDeal]);
          out.key("effectiveStack"_L1); out.integer(m->effectiveStack);
          out.key("hasChildren"_L1); out.boolean(m->hasChildren);
          out.key("investedIp"_L1); out.integer(m->investedIp);
          out.key("investedOop"_L1); out.integer(m->investedOop);
          out.key("nodeType"_L1); out.rawString(texts[m->nodeType]);
          out.key("player"_L1); out.rawString(texts[m->player]);
          out.key("pot"_L1); out.integer(m->pot);
        }
        out.endObject();
        continue;
      }
      out.beginArray();
      const ResultTree::Action* actions = tree->actionsOf(node);
      for (int a = 0; a < tree->actionCount(node); ++a) {
        out.beginObject();
        out.key("actionType"_L1); out.rawString(texts[actions[a].actionType]);
        out.key("childIndex"_L1); out.integer(actions[a].childIndex);
        // A figure without a value is written as null, as every figure is.
        out.key("frequency"_L1); out.number(tree->frequencyOf(actions[a]));
        out.key("name"_L1); out.rawString(texts[actions[a].name]);
        out.endObject();
      }
      out.endArray();
    }
  }
  out.endArray();
}

// "results": the figures and the two node tables, keys in order.
void writeResults(const ProjectSnapshot& s, JsonStreamWriter& out) {
  const QLatin1StringView tables[] = {"treeNodeActions"_L1, "treeNodeMeta"_L1};
  std::size_t nextTable = 0;
  const auto writeTablesUpTo = [&](const QString* key) {
    while (nextTable < std::size(tables) && (!key || QString(tables[nextTable]) <= *key)) {
      out.key(tables[nextTable]);
      writeTables(s.tree.get(), out, nextTable == 1);
      ++nextTable;
    }
  };
  out.beginObject();
  for (auto it = s.resultFigures.cbegin(); it != s.resultFigures.cend(); ++it) {
    const bool isTable = it.key() == tables[0] || it.key() == tables[1];
    writeTablesUpTo(&it.key());
    // The tables are the tree's; a member Qt would drop is left out.
    if (isTable || JsonStreamWriter::dropped(it.value())) continue;
    out.key(QStringView(it.key()));
    out.writeVariant(it.value());
  }
  writeTablesUpTo(nullptr);
  out.endObject();
}

// The texts a file repeats for every combo, in their written form.
struct WrittenTexts {
  std::array<QByteArray, 52> cards;
  std::array<QByteArray, results::kTagCount> tags;
  WrittenTexts() {
    for (std::size_t c = 0; c < cards.size(); ++c) cards[c] = JsonStreamWriter::escaped(results::cardText(static_cast<std::uint8_t>(c)));
    for (std::size_t t = 0; t < tags.size(); ++t) {
      tags[t] = JsonStreamWriter::escaped(QString(results::tagName(static_cast<int>(t))));
    }
  }
};
const WrittenTexts& writtenTexts() {
  static const WrittenTexts texts;
  return texts;
}

template <class T>
void numbers(JsonStreamWriter& out, const T* values, int count) {
  out.beginArray();
  for (int i = 0; i < count; ++i) out.number(static_cast<double>(values[i]));
  out.endArray();
}

void strings(JsonStreamWriter& out, const QStringList& values) {
  out.beginArray();
  for (const QString& v : values) out.string(v);
  out.endArray();
}

// Each answer as the query gives it to QML, its keys in order (floats
// written as the doubles they are).
void writeAnswer(JsonStreamWriter& out, const results::StrategyTable& t) {
  const auto classes = [&](const std::bitset<results::kClassCount>& present, const auto& value) {
    out.beginObject();
    for (const std::uint8_t c : results::classesInKeyOrder()) {
      if (!present[c]) continue;
      out.key(QStringView(results::classLabel(c)));
      value(c);
    }
    out.endObject();
  };
  out.beginObject();
  out.key("actionNames"_L1); strings(out, t.actionNames);
  out.key("actionProbs"_L1); classes(t.probed, [&](int c) { numbers(out, t.row(c), t.actions); });
  out.key("actionTypeList"_L1); strings(out, t.actionTypes);
  out.key("dominantActionTypes"_L1);
  classes(t.dominated, [&](int c) { out.string(t.dominantTexts.at(t.dominant[static_cast<std::size_t>(c)])); });
  out.key("weights"_L1);
  classes(t.weighted, [&](int c) { out.number(static_cast<double>(t.weights[static_cast<std::size_t>(c)])); });
  out.endObject();
}

void writeAnswer(JsonStreamWriter& out, const results::ActionStatsTable& t) {
  out.beginArray();
  for (const results::ActionStatsRow& r : t.rows) {
    out.beginObject();
    out.key("actionType"_L1); out.string(r.actionType);
    out.key("combos"_L1); out.number(r.combos);
    out.key("equity"_L1); out.number(r.equity);
    out.key("ev"_L1); out.number(r.ev);
    out.key("frequency"_L1); out.number(static_cast<double>(r.frequency));
    out.key("name"_L1); out.string(r.name);
    out.endObject();
  }
  out.endArray();
}

void writeCards(JsonStreamWriter& out, const results::ComboCards& cards) {
  const WrittenTexts& texts = writtenTexts();
  out.key("c1"_L1); out.rawString(texts.cards[cards[0]]);
  out.key("c2"_L1); out.rawString(texts.cards[cards[1]]);
}

void writeAnswer(JsonStreamWriter& out, const results::CombosTable& t) {
  const WrittenTexts& texts = writtenTexts();
  out.beginArray();
  for (int r = 0; r < t.rows(); ++r) {
    const auto row = static_cast<std::size_t>(r);
    out.beginObject();
    out.key("actionEvs"_L1); numbers(out, t.actionEvs.data() + r * t.actions, t.actions);
    out.key("actionProbs"_L1); numbers(out, t.actionProbs.data() + r * t.actions, t.actions);
    out.key("buckets"_L1);
    out.beginArray();
    for (int tag = 0; tag < results::kTagCount; ++tag) {
      if ((t.tags[row] >> tag & 1u) != 0) out.rawString(texts.tags[static_cast<std::size_t>(tag)]);
    }
    out.endArray();
    writeCards(out, t.cards[row]);
    out.key("ev"_L1); out.number(t.evs[row]);
    out.key("weight"_L1); out.number(t.weights[row]);
    out.endObject();
  }
  out.endArray();
}

void writeAnswer(JsonStreamWriter& out, const results::BucketsTable& t) {
  out.beginArray();
  for (int r = 0; r < t.rows(); ++r) {
    out.beginObject();
    out.key("actionProbs"_L1); numbers(out, t.actionProbs.data() + r * t.actions, t.actions);
    out.key("combos"_L1); out.number(t.combos[static_cast<std::size_t>(r)]);
    out.key("name"_L1); out.string(QString(results::bucketName(t.names[static_cast<std::size_t>(r)])));
    out.endObject();
  }
  out.endArray();
}

void writeAnswer(JsonStreamWriter& out, const results::SeatCombosTable& t) {
  out.beginArray();
  for (int r = 0; r < t.rows(); ++r) {
    out.beginObject();
    writeCards(out, t.cards[static_cast<std::size_t>(r)]);
    out.key("weight"_L1); out.number(t.weights[static_cast<std::size_t>(r)]);
    out.endObject();
  }
  out.endArray();
}

// The answers of one kind, `get(tables)` of each node, as the entries
// {"data", "nodeIndex"[, "seat"]} in node order.
template <class Get>
void writeEntries(const results::SavedAnswers& answers, JsonStreamWriter& out, Get get, QLatin1StringView seat = {}) {
  for (const auto& [node, tables] : answers) {
    const auto* table = get(tables);
    if (!table) continue;
    out.beginObject();
    out.key("data"_L1); writeAnswer(out, *table);
    out.key("nodeIndex"_L1); out.integer(node);
    if (!seat.isEmpty()) {
      out.key("seat"_L1);
      out.string(QString(seat));
    }
    out.endObject();
  }
}

void writeCaches(const results::SavedAnswers& answers, JsonStreamWriter& out) {
  using Tables = results::NodeAnswerTables;
  const auto array = [&](QLatin1StringView key, auto get) {
    out.key(key);
    out.beginArray();
    writeEntries(answers, out, get);
    out.endArray();
  };
  out.beginObject();
  array("actionStatsByNode"_L1, [](const Tables& t) { return t.stats.get(); });
  array("handBucketsByNode"_L1, [](const Tables& t) { return t.buckets.get(); });
  array("handCombosByNode"_L1, [](const Tables& t) { return t.combos.get(); });
  array("handStrategyByNode"_L1, [](const Tables& t) { return t.strategy.get(); });
  // All OOP entries first, then all IP entries.
  out.key("seatHandCombosByNode"_L1);
  out.beginArray();
  writeEntries(answers, out, [](const Tables& t) { return t.seats[0].get(); }, "OOP"_L1);
  writeEntries(answers, out, [](const Tables& t) { return t.seats[1].get(); }, "IP"_L1);
  out.endArray();
  out.endObject();
}

// The file's text (Qt's indented JSON form) written to `out`, finished. A
// file with a result keeps the digest of the parts an open trusts.
void writeProject(const ProjectSnapshot& s, JsonStreamWriter& out) {
  FileDigest digest;
  // The value `write` writes, hashed as the digest's `part` where there is a result.
  const auto digested = [&](DigestPart part, const auto& write) {
    if (s.hasResults) {
      digest.begin(part);
      out.beginTap([&digest](const char* data, qsizetype size) { digest.add(data, size); });
    }
    write();
    if (s.hasResults) out.endTap();
  };
  // The top-level keys in order.
  out.beginObject();
  out.key("format"_L1); out.string(u"velmora_project");
  out.key("hasResults"_L1); out.boolean(s.hasResults);
  out.key("lastUiCfg"_L1);
  digested(DigestPart::LastUiCfg, [&] { out.writeVariant(s.lastUiCfg); });
  if (s.hasResults) {
    out.key("nodeCaches"_L1);
    digested(DigestPart::NodeCaches, [&] { writeCaches(s.answers, out); });
  }
  out.key("nodeLocks"_L1); out.writeVariant(s.nodeLocks);
  out.key("project"_L1); out.writeVariant(s.project);
  if (s.hasResults) {
    out.key("results"_L1);
    digested(DigestPart::Results, [&] { writeResults(s, out); });
  }
  out.key("version"_L1); out.integer(kProjectVersion);
  if (s.hasResults) {
    out.key(kDigestKey);
    out.string(digest.text());
  }
  out.endObject();
  out.finish();
}

constexpr std::uint64_t kMiB = std::uint64_t(1) << 20;

}  // namespace

// Measured: a save of a 263 MiB file grows the resident size by less than
// 1 MiB (project_file_bench); the digest's blocks come on top.
std::uint64_t memoryToSave() {
  return static_cast<std::uint64_t>(kWriteBuffer) + 7 * kMiB + FileDigest::memoryBytes();
}

std::uint64_t addressSpaceToSave() {
  // For the writing thread and the digest's hashing thread each: its stack
  // and the 64 MiB arena the allocator may map for it.
  return memoryToSave() + 2 * (static_cast<std::uint64_t>(velmora_app::kThreadStackBytes) + 64 * kMiB);
}

local_files::WriteOutcome saveProjectFile(const QString& path, const ProjectSnapshot& snapshot) {
  return local_files::writeAtomically(path, [&snapshot](const local_files::PieceWriter& write) {
    JsonStreamWriter out(write, kWriteBuffer);
    writeProject(snapshot, out);
  });
}

}  // namespace project_file
