set(VORLAK_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <vector> <fmt/core.h> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>)

# add_floor(NAME [ON floors below] [USES libraries that show in its headers] [WRAPS libraries that do not])
#
# Builds src/NAME as the library vorlak_NAME. A floor's include path holds a link to its own folder and nothing else, so
# including a header from a floor above does not compile.
function(add_floor name)
    cmake_parse_arguments(PARSE_ARGV 1 floor "" "" "ON;USES;WRAPS")
    list(TRANSFORM floor_ON PREPEND vorlak_)
    set(view ${PROJECT_BINARY_DIR}/floors/${name})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${view}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(vorlak_${name} STATIC ${sources})
    target_include_directories(vorlak_${name} PUBLIC ${view})
    target_link_libraries(vorlak_${name} PUBLIC ${floor_ON} ${floor_USES} PRIVATE ${floor_WRAPS})
    target_precompile_headers(vorlak_${name} PRIVATE ${VORLAK_COMMON_HEADERS})
endfunction()
