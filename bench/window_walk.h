// A user's walk through the Results page of the program's own window: clicks
// on the window's items (tree actions, chance cards in the picker, hand
// matrix cells, bucket rows, the Hand Details list scrolled), delivered as
// the window system delivers a mouse, so the real window draws what a user
// makes it draw. Seeded: the same seed walks the same way over one result.
#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "bench/window_bench.h"

namespace window_walk {

using window_bench::findNamed;
using window_bench::settle;

// The named items under `root` that are shown (visible with a size).
inline QList<QQuickItem*> shownNamed(QObject* root, const std::function<bool(const QString&)>& wanted) {
  QList<QQuickItem*> out;
  QList<QObject*> queue{root};
  while (!queue.isEmpty()) {
    QObject* o = queue.takeFirst();
    auto* item = qobject_cast<QQuickItem*>(o);
    if (item && !item->isVisible()) continue;
    if (item && wanted(o->objectName()) && item->width() > 0 && item->height() > 0) out.append(item);
    if (item)
      for (QQuickItem* child : item->childItems()) queue.append(child);
    if (auto* w = qobject_cast<QQuickWindow*>(o)) queue.append(w->contentItem());
  }
  return out;
}

// Scrolls the flickables around `item` so that its centre is in view, as a
// user's wheel would.
inline void bringIntoView(QQuickItem* item) {
  for (QQuickItem* p = item->parentItem(); p; p = p->parentItem()) {
    if (!p->inherits("QQuickFlickable")) continue;
    const QPointF c = item->mapToItem(p, QPointF(item->width() / 2, item->height() / 2));
    const auto scroll = [p](const char* at, const char* extent, qreal centre, qreal size) {
      if (centre >= 0 && centre <= size) return;
      const qreal most = std::max<qreal>(0, p->property(extent).toReal() - size);
      p->setProperty(at, std::clamp<qreal>(p->property(at).toReal() + centre - size / 2, 0, most));
    };
    scroll("contentY", "contentHeight", c.y(), p->height());
    scroll("contentX", "contentWidth", c.x(), p->width());
  }
}

// A left click at the centre of `item`, through the window system's queue.
inline void click(QQuickItem* item) {
  bringIntoView(item);
  settle(30);
  QQuickWindow* window = item->window();
  const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
  QTest::mouseMove(window, at.toPoint());
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
}

// The program's window at a desktop's size and made active, as a window
// manager would (Xvfb has none), so that keys reach it; null when it did
// not load or could not be made active.
inline QQuickWindow* showWindow(window_bench::App& app) {
  auto* window = qobject_cast<QQuickWindow*>(app.root());
  if (!window) return nullptr;
  window->resize(1600, 1000);
  window->requestActivate();
  if (!QTest::qWaitForWindowActive(window, 5000)) return nullptr;
  settle(1500);
  return window;
}

// Ctrl+4 to the Results page, as a user goes there once a solve is done;
// the page once it shows, else null.
inline QObject* toResults(QQuickWindow* window, QObject* shell) {
  QTest::keyClick(window, Qt::Key_4, Qt::ControlModifier);
  if (!window_bench::runUntil([&] { return shell->property("navIndex").toInt() == 3; }, 10000)) return nullptr;
  settle(1500);
  return findNamed(window, QStringLiteral("resultsPage"));
}

// The resident size once the script garbage is collected and the heap's
// free pages are handed back: a figure that moves with what is kept only.
inline long long settledResident(window_bench::App& app) {
  app.engine.collectGarbage();
  settle(300);
  malloc_trim(0);
  return controller_bench::statusBytes("VmRSS");
}

inline QQuickItem* fieldWithKey(QObject* root, const char* key) {
  QList<QObject*> queue{root};
  while (!queue.isEmpty()) {
    QObject* o = queue.takeFirst();
    if (o->property("key").toString() == QLatin1String(key)) return qobject_cast<QQuickItem*>(o);
    if (auto* item = qobject_cast<QQuickItem*>(o))
      for (QQuickItem* child : item->childItems()) queue.append(child);
  }
  return nullptr;
}

// Quick Solve with the stack typed into the Setup page; the solve's
// thread count and budget set as the Solve page's own controls set them.
inline bool enterQuickSolve(window_bench::App& app, QQuickWindow* window, QObject* shell, int effectiveStack,
                            int threads, int iterations) {
  auto* quick = qobject_cast<QQuickItem*>(findNamed(app.root(), QStringLiteral("quickAction1")));
  if (!quick) return false;
  click(quick);
  settle(500);
  QQuickItem* stack = fieldWithKey(findNamed(app.root(), QStringLiteral("projectPage")), "effectiveStack");
  if (!stack) return false;
  click(stack);
  QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
  for (const QChar ch : QString::number(effectiveStack)) QTest::keyClick(window, ch.toLatin1());
  QTest::keyClick(window, Qt::Key_Tab);
  shell->setProperty("threadCount", threads);
  shell->setProperty("maxIterations", iterations);
  shell->setProperty("targetExploitability", 0.0);
  return true;
}

// Once the estimate of the spot typed in has landed: whether the Setup page
// calls it Ready (false also where it is held back by memory).
inline bool readyToSolve(QObject* shell) {
  const auto decided = [&] {
    return shell->property("canSolve").toBool() || shell->property("solveNeedsMoreMemory").toBool();
  };
  window_bench::runUntil(decided, 120000);
  // The estimates of the texts typed on the way (6, 64, 645) may land first.
  settle(3000);
  window_bench::runUntil(decided, 120000);
  return shell->property("canSolve").toBool();
}

// Quick Solve with the stack typed in, started with F5, run to its end.
inline bool solveAsAUser(window_bench::App& app, QQuickWindow* window, QObject* shell, int effectiveStack,
                         int threads, int iterations) {
  if (!enterQuickSolve(app, window, shell, effectiveStack, threads, iterations)) return false;
  AppController& c = app.controller;
  if (!readyToSolve(shell)) {
    std::fprintf(stderr, "the spot is not ready to solve: %s\n", qPrintable(c.solveRequiredMemoryText()));
    return false;
  }
  QTest::keyClick(window, Qt::Key_F5);
  if (!window_bench::runUntil([&] { return c.running(); }, 10000)) return false;
  return window_bench::runUntil([&] { return !c.running(); }, 3600000) && c.resultIterations() > 0;
}

class Walk {
 public:
  Walk(QObject* resultsPage, quint32 seed) : m_page(resultsPage), m_random(seed) {}

  int node() const { return m_page->property("currentNodeIndex").toInt(); }
  int views() const { return m_views; }

  // Back to the root with no hand class chosen, as the page first showed.
  void backToRoot() {
    QMetaObject::invokeMethod(m_page, "navigateToBreadcrumb", Q_ARG(QVariant, QVariant(0)));
    m_page->setProperty("selectedHandClass", QString());
    settle(500);
  }
  int distinct() const { return static_cast<int>(m_seen.size()); }

  // One step: most often down the tree (or back up from its end), else a
  // matrix cell, a bucket row or the Hand Details list scrolled. `settleMs`
  // is left to the window after the click, for the loads it starts.
  void step(int settleMs) {
    const int before = node();
    const quint32 pick = m_random.bounded(100U);
    if (pick < 55) treeStep();
    else if (pick < 80) clickAny(QStringLiteral("cell_"));
    else if (pick < 90) clickAny(QStringLiteral("bucketRow"));
    else scrollCombos();
    settle(settleMs);
    const int after = node();
    if (after != before) {
      ++m_views;
      m_seen.insert(after);
    }
  }

 private:
  QQuickItem* currentLevel() const {
    const int levels = m_page->property("treeLevels").value<QObject*>()->property("count").toInt();
    return qobject_cast<QQuickItem*>(findNamed(m_page, QStringLiteral("treeLevel%1").arg(levels - 1)));
  }

  void treeStep() {
    QQuickItem* level = currentLevel();
    if (!level) return;
    if (level->property("isChance").toBool()) {
      dealCard(level);
      return;
    }
    QList<QQuickItem*> actions =
        shownNamed(level, [](const QString& n) { return n.startsWith(QLatin1String("actionNode")); });
    // At the end of a line (an action chosen into a showdown or a fold), or
    // now and then anywhere: back up the path by clicking an action of an
    // earlier level.
    if (actions.isEmpty() || level->property("selection").toInt() >= 0 || m_random.bounded(8U) == 0) {
      const int levels = level->property("levelIndex").toInt();
      if (levels == 0) return;
      QObject* earlier = findNamed(m_page, QStringLiteral("treeLevel%1").arg(m_random.bounded(levels)));
      actions = earlier ? shownNamed(earlier, [](const QString& n) { return n.startsWith(QLatin1String("actionNode")); })
                        : QList<QQuickItem*>{};
      if (actions.isEmpty()) return;
    }
    click(actions.at(static_cast<int>(m_random.bounded(static_cast<quint32>(actions.size())))));
  }

  void dealCard(QQuickItem* level) {
    auto* chance = qobject_cast<QQuickItem*>(findNamed(level, QStringLiteral("chanceNode")));
    if (!chance) return;
    // The picker is waited for by its state, opened and then closed: on a
    // busy machine its opening takes longer than any fixed pause.
    QObject* picker = findNamed(m_page, QStringLiteral("chanceCardPopup"));
    if (!picker) return;
    click(chance);
    if (!window_bench::runUntil([&] { return picker->property("opened").toBool(); }, 10000)) return;
    QQuickWindow* window = chance->window();
    const QList<QQuickItem*> cards = shownNamed(window, [](const QString& n) {
      return n.startsWith(QLatin1String("chanceCard_"));
    });
    QList<QQuickItem*> dealable;
    for (QQuickItem* c : cards)
      if (!c->property("disabled").toBool()) dealable.append(c);
    if (dealable.isEmpty()) QTest::keyClick(window, Qt::Key_Escape);
    else click(dealable.at(static_cast<int>(m_random.bounded(static_cast<quint32>(dealable.size())))));
    window_bench::runUntil([&] { return !picker->property("visible").toBool(); }, 10000);
  }

  void clickAny(const QString& prefix) {
    const QList<QQuickItem*> items =
        shownNamed(m_page, [&](const QString& n) { return n.startsWith(prefix); });
    if (!items.isEmpty()) click(items.at(static_cast<int>(m_random.bounded(static_cast<quint32>(items.size())))));
  }

  void scrollCombos() {
    auto* list = qobject_cast<QQuickItem*>(findNamed(m_page, QStringLiteral("handComboList")));
    if (!list || !list->isVisible()) return;
    const qreal most = std::max<qreal>(0, list->property("contentHeight").toReal() - list->height());
    list->setProperty("contentY", most * m_random.bounded(1.0));
  }

  QObject* m_page;
  QRandomGenerator m_random;
  QSet<int> m_seen;
  int m_views = 0;
};

}  // namespace window_walk
