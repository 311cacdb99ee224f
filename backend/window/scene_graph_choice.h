// Which renderer draws the window. Where OpenGL is a rasterizer that runs
// on the processor (Mesa's llvmpipe, softpipe or swrast: a desktop without a
// GPU driver, a remote session, Xvfb), the window is drawn by Qt Quick's own
// software renderer instead: it draws the same items on the processor too,
// without the OpenGL path's vertex buffers, which such a driver keeps in the
// program's memory and which grew with every result node looked at. Where
// no OpenGL context can be made at all, the software renderer is the only
// one that can draw it.
#pragma once

#include <QString>

namespace velmora_window {

// True when an OpenGL renderer string (GL_RENDERER) names a rasterizer that
// draws on the processor.
bool isProcessorRasterizer(const QString& glRenderer);

// GL_RENDERER of the platform's OpenGL; empty where no context can be made.
QString openGlRenderer();

struct SceneGraphChoice {
  bool software = false;  // Qt Quick's software renderer was chosen
  QString reason;         // for the log
};

// Chooses before the first window is made, after the application object:
// a renderer the user chose (QT_QUICK_BACKEND, QSG_RHI_BACKEND) is kept, and
// the offscreen platform left to Qt; where no OpenGL context can be made,
// the software renderer draws the window too.
SceneGraphChoice chooseSceneGraph();

}  // namespace velmora_window
