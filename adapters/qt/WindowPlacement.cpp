#include "adapters/qt/WindowPlacement.h"

#include <QSettings>
#include <QWidget>

namespace velmo {

namespace {

constexpr const char* GEOMETRY_KEY = "window/geometry";
constexpr const char* SETTINGS_NAME = "velmo";

}  // namespace

void RestoreWindowPlacement(QWidget& window) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, SETTINGS_NAME, SETTINGS_NAME);
    QByteArray geometry = settings.value(GEOMETRY_KEY).toByteArray();
    if (!geometry.isEmpty()) window.restoreGeometry(geometry);
}

void SaveWindowPlacement(const QWidget& window) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, SETTINGS_NAME, SETTINGS_NAME);
    settings.setValue(GEOMETRY_KEY, window.saveGeometry());
    settings.sync();
}

}  // namespace velmo
