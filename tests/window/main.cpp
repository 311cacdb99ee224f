// Entry point of the real-window tests: the program's window on the X
// server given by DISPLAY, settings of the test's own, and every QObject
// counted from before the application exists.
#include <QGuiApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include "backend/platform/memory_limits.h"
#include "bench/live_objects.h"
#include "bench/window_bench.h"

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

int main(int argc, char** argv) {
  live_objects::Counting counting;
  QStandardPaths::setTestModeEnabled(true);
  window_bench::beforeApp();
  QGuiApplication app(argc, argv);
  window_bench::nameApp("real_window_tests");
  QTemporaryDir settingsDir;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
  velmora_platform::setControlGroupPaths("/nonexistent", "/nonexistent/groups");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
