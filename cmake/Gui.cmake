# The executable (main.cpp and platform/qt over the core) and the audio module it loads
# (platform/sdl). platform/sdl is added first so that the executable can depend on the module.
foreach(sub platform/sdl platform/qt)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${sub}/CMakeLists.txt)
        add_subdirectory(${sub})
    endif()
endforeach()
