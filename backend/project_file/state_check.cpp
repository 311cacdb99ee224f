#include "backend/project_file/state_check.h"

#include <QJsonValue>
#include <QRegularExpression>

#include <cmath>

namespace project_file {
namespace {

enum class Type { Text, Count, Street, Real, Flag };

// Largest count the shell's 32-bit properties hold.
constexpr double kCountLimit = 2147483647.0;

struct KeyRule {
  const char* key;
  Type type;
  // A number's bounds; a count is rounded first.
  double minimum = 0.0;
  double maximum = 0.0;
  // A number of a Setup field: one outside its bounds is refused in the
  // field's words (valueOutOfRange).
  bool field = false;
  // 0 stands for a spot not set up yet, whatever the bounds.
  bool blankAllowed = false;
  // A text's longest, where the Setup page bounds it.
  int longest = 0;
};

constexpr KeyRule text(const char* key, int longest = 0) { return {key, Type::Text, 0, 0, false, false, longest}; }
constexpr KeyRule flag(const char* key) { return {key, Type::Flag}; }
constexpr KeyRule count(const char* key) { return {key, Type::Count, 0, kCountLimit}; }
constexpr KeyRule number(const char* key, Type type, double minimum, double maximum, bool blankAllowed = false) {
  return {key, type, minimum, maximum, true, blankAllowed};
}

// The shell's project state keys in its order
// (Velmora/qml/components/ProjectState.js keeps the same list). The bounds
// of the Setup fields are those of LIMITS in
// Velmora/qml/pages/project/profiles.js, which clamps what the page
// restores: a change here is made there too.
constexpr KeyRule kRules[] = {
    text("boardText", kMostBoardTextLength),
    text("oopRangeText"),
    text("ipRangeText"),
    text("betSizesText", kMostSizeTextLength),
    count("maxIterations"),
    number("startingPot", Type::Count, 1, kMostChips, true),
    number("effectiveStack", Type::Count, 1, kMostChips, true),
    count("threadCount"),
    {"startingStreet", Type::Street},
    number("targetExploitability", Type::Real, 0, 100),
    number("rakePercent", Type::Real, 0, 100),
    number("rakeCap", Type::Count, 0, kMostRakeCap),
    text("oopFlopBetSizesText", kMostSizeTextLength),
    text("oopTurnBetSizesText", kMostSizeTextLength),
    text("oopRiverBetSizesText", kMostSizeTextLength),
    text("oopFlopRaiseSizesText", kMostSizeTextLength),
    text("oopTurnRaiseSizesText", kMostSizeTextLength),
    text("oopRiverRaiseSizesText", kMostSizeTextLength),
    flag("oopFlopAddAllIn"),
    flag("oopTurnAddAllIn"),
    flag("oopRiverAddAllIn"),
    flag("oopFlopDontDonk"),
    flag("oopTurnDontDonk"),
    flag("oopRiverDontDonk"),
    text("ipFlopBetSizesText", kMostSizeTextLength),
    text("ipTurnBetSizesText", kMostSizeTextLength),
    text("ipRiverBetSizesText", kMostSizeTextLength),
    text("ipFlopRaiseSizesText", kMostSizeTextLength),
    text("ipTurnRaiseSizesText", kMostSizeTextLength),
    text("ipRiverRaiseSizesText", kMostSizeTextLength),
    flag("ipFlopAddAllIn"),
    flag("ipTurnAddAllIn"),
    flag("ipRiverAddAllIn"),
    flag("oopAddAllInIfJamLtEnabled"),
    number("oopAddAllInIfJamLtPct", Type::Real, 0, 1000),
    flag("ipAddAllInIfJamLtEnabled"),
    number("ipAddAllInIfJamLtPct", Type::Real, 0, 1000),
};

QString keyOf(const KeyRule& rule) { return QString::fromLatin1(rule.key); }

// A JSON number, or a text in plain decimal notation with a point; one too
// large for a double reads as an infinity, one too small as 0.
std::optional<double> numberOf(const QJsonValue& v) {
  if (v.isDouble()) return v.toDouble();
  if (!v.isString()) return std::nullopt;
  static const QRegularExpression plain(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
  const QString written = v.toString().trimmed();
  if (!plain.match(written).hasMatch()) return std::nullopt;
  return written.toDouble();
}

// The value the shell's property takes for a number read as `d`.
double taken(const KeyRule& rule, double d) { return rule.type == Type::Count ? std::round(d) : d; }

bool withinBounds(const KeyRule& rule, double d) {
  const double v = taken(rule, d);
  if (rule.blankAllowed && v == 0.0) return true;
  return v >= rule.minimum && v <= rule.maximum;
}

std::optional<bool> flagOf(const QJsonValue& v) {
  if (v.isBool()) return v.toBool();
  if (v == QJsonValue(QStringLiteral("true"))) return true;
  if (v == QJsonValue(QStringLiteral("false"))) return false;
  return std::nullopt;
}

Fault fault(Fault::Problem problem, const KeyRule& rule, const QString& value) {
  Fault f;
  f.problem = problem;
  f.part = Fault::Part::Project;
  f.key = keyOf(rule);
  f.value = value;
  return f;
}

Fault wrongType(const KeyRule& rule, const QJsonValue& v, Fault::Expected expected) {
  Fault f = fault(Fault::Problem::WrongType, rule, Fault::jsonText(v));
  f.expected = expected;
  return f;
}

// What is wrong with `v` as the value of `rule`'s key, or an empty fault.
Fault valueFault(const KeyRule& rule, const QJsonValue& v) {
  switch (rule.type) {
    case Type::Text: {
      if (!v.isString()) return wrongType(rule, v, Fault::Expected::Text);
      const qsizetype length = v.toString().size();
      if (rule.longest > 0 && length > rule.longest) {
        Fault f = fault(Fault::Problem::TooLong, rule, QString::number(length));
        f.maximum = rule.longest;
        return f;
      }
      return Fault();
    }
    case Type::Flag: return flagOf(v) ? Fault() : wrongType(rule, v, Fault::Expected::Flag);
    case Type::Street:
      if (v != QJsonValue(QStringLiteral("flop")) && v != QJsonValue(QStringLiteral("turn")) &&
          v != QJsonValue(QStringLiteral("river"))) {
        Fault f = wrongType(rule, v, Fault::Expected::OneOf);
        f.choices = QStringLiteral("\"flop\", \"turn\", \"river\"");
        return f;
      }
      return Fault();
    case Type::Real:
    case Type::Count: {
      const std::optional<double> d = numberOf(v);
      if (!d || !std::isfinite(*d)) return wrongType(rule, v, Fault::Expected::Number);
      if (!withinBounds(rule, *d)) {
        Fault f = fault(Fault::Problem::OutOfRange, rule, Fault::jsonText(v));
        f.minimum = rule.minimum;
        f.maximum = rule.maximum;
        return f;
      }
      return Fault();
    }
  }
  return Fault();
}

}  // namespace

Fault projectTypeFault(const QJsonObject& project) {
  for (const KeyRule& rule : kRules) {
    const QJsonValue v = project.value(keyOf(rule));
    if (v.isUndefined()) continue;
    if (Fault f = valueFault(rule, v)) return f;
  }
  for (const KeyRule& rule : kRules) {
    if (!project.contains(keyOf(rule))) return fault(Fault::Problem::Missing, rule, QString());
  }
  return Fault();
}

std::optional<ValueOutOfRange> valueOutOfRange(const QJsonObject& project) {
  for (const KeyRule& rule : kRules) {
    if (!rule.field) continue;
    const std::optional<double> read = numberOf(project.value(keyOf(rule)));
    if (read && !withinBounds(rule, *read)) return ValueOutOfRange{keyOf(rule), *read, rule.minimum, rule.maximum};
  }
  return std::nullopt;
}

QVariantMap projectStateAsTaken(const QJsonObject& project) {
  QVariantMap out = project.toVariantMap();
  for (const KeyRule& rule : kRules) {
    const QString key = keyOf(rule);
    const QJsonValue v = project.value(key);
    if (rule.type == Type::Flag) {
      if (const std::optional<bool> b = flagOf(v); b && v.isString()) out.insert(key, *b);
    } else if (rule.type == Type::Count || rule.type == Type::Real) {
      const std::optional<double> d = numberOf(v);
      // What the file holds as the property takes it stays as it is.
      if (!d || !std::isfinite(*d) || (v.isDouble() && taken(rule, *d) == *d)) continue;
      if (rule.type == Type::Count) {
        out.insert(key, static_cast<qint64>(taken(rule, *d)));
      } else {
        out.insert(key, *d);
      }
    }
  }
  return out;
}

}  // namespace project_file
