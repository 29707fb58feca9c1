# The executable (main.cpp and adapters/qt over the core, with the clock and the module loader of
# adapters/media) and the audio module it loads (adapters/sdl). adapters/sdl is added first so
# that the executable can depend on the module.
foreach(sub adapters/sdl adapters/media adapters/qt)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${sub}/CMakeLists.txt)
        add_subdirectory(${sub})
    endif()
endforeach()
