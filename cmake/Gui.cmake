# The executable: main.cpp, platform/qt and platform/sdl over the core. platform/sdl is added
# first so that the executable can link its library.
foreach(sub platform/sdl platform/qt)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${sub}/CMakeLists.txt)
        add_subdirectory(${sub})
    endif()
endforeach()
