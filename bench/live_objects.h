// Counts the QObjects alive in this process, by class, through Qt's object
// hooks (the ones debugging tools use): each object is noted as it is made
// and forgotten as it goes.
#pragma once

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>

#include <map>
#include <string>

extern "C" Q_DECL_IMPORT quintptr qtHookData[];

namespace live_objects {

inline QMutex& lock() {
  static QMutex m;
  return m;
}
inline QSet<QObject*>& alive() {
  static QSet<QObject*> s;
  return s;
}

// Counts while it lives; objects made before are not counted. The objects
// counted should go before it does, or after the process's statics are gone
// their going would reach the hooks.
struct Counting {
  Counting();
  ~Counting() { qtHookData[3] = qtHookData[4] = 0; }
};

inline Counting::Counting() {
  // Slots 3 and 4 hold the add and remove callbacks.
  qtHookData[3] = reinterpret_cast<quintptr>(+[](QObject* o) {
    QMutexLocker l(&lock());
    alive().insert(o);
  });
  qtHookData[4] = reinterpret_cast<quintptr>(+[](QObject* o) {
    QMutexLocker l(&lock());
    alive().remove(o);
  });
}

// Live objects by class name (a QML type's name where it has one).
inline std::map<std::string, int> byClass() {
  QMutexLocker l(&lock());
  std::map<std::string, int> out;
  for (QObject* o : alive()) ++out[o->metaObject()->className()];
  return out;
}

inline int count() {
  QMutexLocker l(&lock());
  return static_cast<int>(alive().size());
}

}  // namespace live_objects
