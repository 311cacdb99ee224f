/*
 * Picks the renderer for the Qt Quick window. chooseSceneGraph keeps a renderer named in the
 * environment, leaves the offscreen and minimal platforms to Qt, and otherwise reads GL_RENDERER
 * through a short-lived context from openGlRenderer. Where no context can be made, or
 * isProcessorRasterizer matches the string, it switches the graphics API to software globally. The
 * returned reason only explains the choice for the log.
 */
#include "backend/window/scene_graph_choice.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStringList>

namespace velmora_window {

// The context is current only long enough to read one string; any step that fails gives an empty
// string, which callers read as no usable OpenGL.
QString openGlRenderer() {
  QOpenGLContext context;
  if (!context.create()) return {};
  QOffscreenSurface surface;
  surface.setFormat(context.format());
  surface.create();
  // Creating the surface can fail quietly, so validity is checked before it is made current.
  if (!surface.isValid() || !context.makeCurrent(&surface)) return {};
  const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
  QString renderer = name ? QString::fromLatin1(name) : QString();
  context.doneCurrent();
  return renderer;
}

bool isProcessorRasterizer(const QString& glRenderer) {
  static const QStringList kNames{QStringLiteral("llvmpipe"), QStringLiteral("softpipe"), QStringLiteral("swrast"),
                                  QStringLiteral("software rasterizer"), QStringLiteral("lavapipe")};
  // Matching is by substring, ignoring case: "LLVMpipe (…)" counts as a processor rasterizer.
  for (const QString& name : kNames)
    if (glRenderer.contains(name, Qt::CaseInsensitive)) return true;
  return false;
}

SceneGraphChoice chooseSceneGraph() {
  SceneGraphChoice choice;
  QStringList chosen;
  // Any value in either variable counts, and both are named, e.g. "QT_QUICK_BACKEND=software,
  // QSG_RHI_BACKEND=vulkan".
  for (const char* name : {"QT_QUICK_BACKEND", "QSG_RHI_BACKEND"}) {
    if (!qEnvironmentVariableIsEmpty(name))
      chosen.append(QStringLiteral("%1=%2").arg(QLatin1String(name), qEnvironmentVariable(name)));
  }
  if (!chosen.isEmpty()) {
    choice.reason = QStringLiteral("the renderer set in the environment (%1)").arg(chosen.join(QStringLiteral(", ")));
    return choice;
  }
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
    choice.reason = QStringLiteral("Qt's choice on the %1 platform").arg(platform);
    return choice;
  }
  const QString renderer = openGlRenderer();
  if (!renderer.isEmpty() && !isProcessorRasterizer(renderer)) {
    choice.reason = QStringLiteral("OpenGL on %1").arg(renderer);
    return choice;
  }
  // Where no context can be made (a display reached over the network that
  // refuses indirect GLX, a driver that cannot be loaded), Qt's OpenGL
  // renderer would end the program at the window's first frame.
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  choice.software = true;
  choice.reason = renderer.isEmpty()
                      ? QStringLiteral("software: no OpenGL context could be made")
                      : QStringLiteral("software: OpenGL would draw on the processor (%1)").arg(renderer);
  return choice;
}

}  // namespace velmora_window
