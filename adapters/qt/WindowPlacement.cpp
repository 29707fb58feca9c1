/*
 * Keeps the window's geometry and one flag in a per-user settings file. Each function opens its
 * own QSettings, so reader and writer share nothing but the key and the file's name.
 */
#include "adapters/qt/WindowPlacement.h"

#include <QSettings>
#include <QWidget>

namespace velmo {

namespace {

constexpr const char* GEOMETRY_KEY = "window/geometry";
constexpr const char* JUMP_SEEN_KEY = "tip/jumpSeen";
constexpr const char* SETTINGS_NAME = "velmo";

}  // namespace

void RestoreWindowPlacement(QWidget& window) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, SETTINGS_NAME, SETTINGS_NAME);
    QByteArray geometry = settings.value(GEOMETRY_KEY).toByteArray();
    // On a first run the key is missing, its value converts to an empty array, and the window
    // stays as it is.
    if (!geometry.isEmpty()) window.restoreGeometry(geometry);
}

void SaveWindowPlacement(const QWidget& window) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, SETTINGS_NAME, SETTINGS_NAME);
    settings.setValue(GEOMETRY_KEY, window.saveGeometry());
    settings.sync();
}

bool ReadJumpSeen() {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, SETTINGS_NAME, SETTINGS_NAME);
    return settings.value(JUMP_SEEN_KEY, false).toBool();
}

void WriteJumpSeen() {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, SETTINGS_NAME, SETTINGS_NAME);
    settings.setValue(JUMP_SEEN_KEY, true);
    settings.sync();
}

}  // namespace velmo
