// The program's window as users run it, on an X server: which renderer
// draws it, that it opens where no OpenGL context can be made, and that
// looking at many result nodes keeps no more than looking at a few.
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include "backend/window/scene_graph_choice.h"
#include "bench/live_objects.h"
#include "bench/window_walk.h"

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

using velmora_window::isProcessorRasterizer;

TEST(SceneGraphChoiceTest, RasterizersOnTheProcessorAreKnownByTheirRendererName) {
  const struct {
    const char* renderer;
    bool onProcessor;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa X11 swrast", true},
      // A GPU driver built with LLVM names it too.
      {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
      {"", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(isProcessorRasterizer(QString::fromLatin1(c.renderer)), c.onProcessor) << c.renderer;
}

// Whether the picture holds more than one colour: a window drawn, not blank.
bool drawn(const QImage& picture) {
  if (picture.isNull()) return false;
  const QRgb first = picture.pixel(0, 0);
  for (int y = 0; y < picture.height(); y += 7)
    for (int x = 0; x < picture.width(); x += 7)
      if (picture.pixel(x, y) != first) return true;
  return false;
}

// The window opens on Home and a click takes it on, on whatever renderer
// the program chose here; where OpenGL draws on the processor or no OpenGL
// context can be made at all (run so again by ctest: indirect GLX refused,
// no GLX integration, a driver that cannot be loaded), that is the software
// renderer, without which such a start ended in an abort.
TEST(RealWindowTest, OpensOnHomeAndAnswersAClick) {
  QQuickStyle::setStyle(QStringLiteral("Basic"));  // the program's style
  window_bench::App app;
  QQuickWindow* window = window_walk::showWindow(app);
  ASSERT_NE(window, nullptr);
  const QString renderer = velmora_window::openGlRenderer();
  if (renderer.isEmpty() || isProcessorRasterizer(renderer)) {
    EXPECT_EQ(window->rendererInterface()->graphicsApi(), QSGRendererInterface::Software)
        << "OpenGL here: " << (renderer.isEmpty() ? std::string("none") : renderer.toStdString());
  }
  QObject* shell = window_bench::shellOf(window_bench::findNamed(window, QStringLiteral("homePage")));
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(shell->property("navIndex").toInt(), 0);
  const QImage home = window->grabWindow();
  EXPECT_TRUE(drawn(home));
  auto* quickSolve = qobject_cast<QQuickItem*>(window_bench::findNamed(window, QStringLiteral("quickAction1")));
  ASSERT_NE(quickSolve, nullptr);
  window_walk::click(quickSolve);
  EXPECT_TRUE(window_bench::runUntil([&] { return shell->property("navIndex").toInt() == 1; }, 10000));
  window_bench::settle(500);
  const QImage setup = window->grabWindow();
  EXPECT_TRUE(drawn(setup));
  EXPECT_NE(setup, home) << "the window did not draw the Setup page";
}

// Live objects of a class beyond what there were: the classes that grew.
// A Behavior makes its animation when it first runs (a matrix cell or a
// card first hovered): those are held to one a Behavior instead.
std::string grown(const std::map<std::string, int>& before, const std::map<std::string, int>& after, int allowed) {
  std::string out;
  const auto count = [&](const char* name) {
    const auto it = after.find(name);
    return it == after.end() ? 0 : it->second;
  };
  if (count("QQuickNumberAnimation") > count("QQuickBehavior") + allowed) out += "animations beyond the Behaviors; ";
  for (const auto& [name, n] : after) {
    if (name == "QQuickNumberAnimation") continue;
    const auto was = before.find(name);
    const int then = was == before.end() ? 0 : was->second;
    if (n - then > allowed) out += name + " " + std::to_string(then) + " -> " + std::to_string(n) + "; ";
  }
  return out;
}

TEST(RealWindowTest, LookingAtManyNodesKeepsNoMoreThanLookingAtAFew) {
  // Every QObject the window makes is counted, until after the window has
  // gone (it is declared first).
  live_objects::Counting counting;
  QQuickStyle::setStyle(QStringLiteral("Basic"));  // the program's style
  window_bench::App app;
  QQuickWindow* window = window_walk::showWindow(app);
  ASSERT_NE(window, nullptr);
  const QString renderer = velmora_window::openGlRenderer();
  if (isProcessorRasterizer(renderer)) {
    EXPECT_EQ(window->rendererInterface()->graphicsApi(), QSGRendererInterface::Software)
        << "OpenGL here is " << renderer.toStdString();
  }
  QObject* shell = window_bench::shellOf(window_bench::findNamed(window, QStringLiteral("homePage")));
  ASSERT_NE(shell, nullptr);
  ASSERT_TRUE(window_walk::solveAsAUser(app, window, shell, 60, 2, 2));
  QObject* page = window_walk::toResults(window, shell);
  ASSERT_NE(page, nullptr);

  // A few nodes: the pages' first drawings, the chance picker, the lists.
  window_walk::Walk walk(page, 11);
  const auto walkTo = [&](int nodes) {
    for (int i = 0; i < nodes * 25 && walk.distinct() < nodes; ++i) walk.step(60);
  };
  walkTo(15);
  walk.backToRoot();
  const long long fewBytes = window_walk::settledResident(app);
  const auto fewObjects = live_objects::byClass();
  walkTo(60);
  ASSERT_GE(walk.distinct(), 50) << "the walk found too few nodes";
  walk.backToRoot();
  const long long manyBytes = window_walk::settledResident(app);
  // Back where it was: items, images and textures are objects, and none is
  // kept for the nodes looked at since (a class may grow by the few its
  // items make on first use).
  EXPECT_EQ(grown(fewObjects, live_objects::byClass(), 20), "");
  // Where the window keeps what each node draws, 45 nodes take tens of MiB.
  // (A sanitizer holds freed memory back for a while: its resident size
  // tells nothing of what is kept.)
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
  EXPECT_LT(manyBytes - fewBytes, 12LL << 20) << walk.distinct() << " nodes";
#else
  (void)manyBytes;
  (void)fewBytes;
#endif
}

}  // namespace
