# Finds every library first and then names all that are missing, so one message tells what to install.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
set(missing "")

set(packages SDL2 glm fmt nlohmann_json CLI11 SQLite3 Freetype)
if(LASTLITRE_TESTS)
    list(APPEND packages GTest benchmark)
endif()
foreach(package IN LISTS packages)
    find_package(${package} QUIET)
    if(NOT ${package}_FOUND)
        list(APPEND missing ${package})
    endif()
endforeach()

# find_package(Bullet) would pick the float32 build.
foreach(module glesv2 egl openal bullet-float64)
    pkg_check_modules(${module} QUIET IMPORTED_TARGET ${module})
    if(NOT ${module}_FOUND)
        list(APPEND missing ${module})
    endif()
endforeach()

find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation)
find_library(RECAST_LIBRARY Recast)
find_library(DETOUR_LIBRARY Detour)
if(NOT RECAST_INCLUDE OR NOT RECAST_LIBRARY OR NOT DETOUR_LIBRARY)
    list(APPEND missing recastnavigation)
endif()

find_path(STB_INCLUDE stb_image_write.h PATH_SUFFIXES stb)
find_library(STB_LIBRARY stb)
if(NOT STB_INCLUDE OR NOT STB_LIBRARY)
    list(APPEND missing stb)
endif()

find_path(INTER_DIRECTORY Inter-Regular.otf PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES opentype/inter inter rsms-inter-fonts OTF)
if(NOT INTER_DIRECTORY)
    list(APPEND missing "the Inter font (Inter-Regular.otf)")
endif()

if(missing)
    list(JOIN missing ", " missing)
    message(FATAL_ERROR "Missing libraries: ${missing}. scripts/packages.txt has their Debian names.")
endif()

add_library(recast INTERFACE)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE})
target_link_libraries(recast INTERFACE ${RECAST_LIBRARY} ${DETOUR_LIBRARY})

add_library(stb INTERFACE)
target_include_directories(stb SYSTEM INTERFACE ${STB_INCLUDE})
target_link_libraries(stb INTERFACE ${STB_LIBRARY})
