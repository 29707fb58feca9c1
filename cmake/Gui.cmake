# The executable: main.cpp, platform/qt and platform/sdl over the core.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
