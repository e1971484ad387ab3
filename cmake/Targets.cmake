# The standard and glm headers that nearly every source needs.
set(COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <string> <vector>
    <fmt/core.h> <glm/gtc/quaternion.hpp>)

# A layer is every source below the folder of its name. The other arguments are the libraries it links.
function(add_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${name}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} ${ARGN} PRIVATE nlohmann_json::nlohmann_json)
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
endfunction()

# Compiles a file into the target as `std::string_view ll::embedded::<function>()`.
function(embed_file target function path)
    file(READ ${path} bytes HEX)
    string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${bytes}")
    file(SIZE ${path} size)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/embedded/${function}.cpp)
    file(CONFIGURE OUTPUT ${source} @ONLY CONTENT
         "#include <string_view>\nnamespace ll::embedded {\nstd::string_view @function@() { return {\"@bytes@\", @size@}; }\n}\n")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
    target_sources(${target} PRIVATE ${source})
endfunction()
